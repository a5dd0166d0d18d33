// Folders and files of the services: listing by write time, temporary names, moves.
#include "shell/win/EnvUtils_StatelessWindows.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "shell/Logger.h"

namespace _KORRIN_ {

namespace {

void LogFailure(Logger& L, const wchar_t* Op, int Site, DWORD Err, const std::wstring& Suffix = {}) {
    const std::wstring Fn = std::wstring(L"_KORRIN_::EnvUtils_StatelessWindows::") + Op;
    L.Log(Win32_FailureText(Fn.c_str(), Site, Err, Suffix));
}

bool IsDirectory(const std::wstring& Path) {
    const DWORD A = ::GetFileAttributesW(Path.c_str());
    return A != INVALID_FILE_ATTRIBUTES && (A & FILE_ATTRIBUTE_DIRECTORY);
}

// Where the file name starts: after the last separator or drive colon.
size_t NameStart(const std::wstring& Path) {
    const size_t P = Path.find_last_of(L"\\/:");
    return P == std::wstring::npos ? 0 : P + 1;
}

// The extension of the path's file name with its dot, as the runtime's path splitting gives it
// (the part from the name's last dot); empty when the name has no dot.
std::wstring ExtensionOf(const std::wstring& Path) {
    const size_t Start = NameStart(Path);
    const size_t Dot = Path.rfind(L'.');
    return Dot == std::wstring::npos || Dot < Start ? std::wstring() : Path.substr(Dot);
}

}  // namespace

void EnvUtils_StatelessWindows::EnsureDirExists(const std::wstring& Path, Logger& L) {
    if (::CreateDirectoryW(Path.c_str(), nullptr)) return;
    const DWORD Err = ::GetLastError();
    if (Err == ERROR_ALREADY_EXISTS && IsDirectory(Path)) return;  // the folder is there: nothing to report
    LogFailure(L, L"EnsureDirExists", 978, Err, Path);
}

Files_ByWriteTime EnvUtils_StatelessWindows::ListFiles(const std::wstring& Folder, const std::wstring& Ext) {
    std::vector<std::pair<SysTimeVal, std::wstring>> Found;
    WIN32_FIND_DATAW Fd{};
    const HANDLE Find = ::FindFirstFileW((Folder + L"*").c_str(), &Fd);
    if (Find == INVALID_HANDLE_VALUE) return {};
    do {
        if (Fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        // Case-sensitive on purpose: the program writes its extensions in one spelling.
        if (ExtensionOf(Fd.cFileName) != Ext) continue;
        const SysTimeVal T = static_cast<SysTimeVal>((static_cast<uint64_t>(Fd.ftLastWriteTime.dwHighDateTime) << 32) |
                                                     Fd.ftLastWriteTime.dwLowDateTime);
        Found.emplace_back(T, Folder + Fd.cFileName);
    } while (::FindNextFileW(Find, &Fd));
    ::FindClose(Find);
    // Files written in the same interval are all kept, in path order.
    std::sort(Found.begin(), Found.end());
    Files_ByWriteTime Files;
    for (auto& F : Found) Files.emplace_hint(Files.end(), F.first, std::move(F.second));
    return Files;
}

bool EnvUtils_StatelessWindows::CreateTmpFile(const std::wstring& Folder, std::wstring& Path, Logger& L) {
    wchar_t Name[MAX_PATH + 1] = {};
    if (!::GetTempFileNameW(Folder.c_str(), L"", 0, Name)) {
        LogFailure(L, L"CreateTmpFile", 1047, ::GetLastError());
        return false;
    }
    const HANDLE H = ::CreateFileW(Name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (H == INVALID_HANDLE_VALUE) {
        LogFailure(L, L"CreateTmpFile", 1061, ::GetLastError());
        return false;
    }
    if (!::CloseHandle(H)) {
        LogFailure(L, L"CreateTmpFile", 1066, ::GetLastError());
        return false;
    }
    Path = Name;
    return true;
}

void EnvUtils_StatelessWindows::EnvDeleteFile(const std::wstring& Path, Logger& L) {
    if (!::DeleteFileW(Path.c_str())) LogFailure(L, L"EnvDeleteFile", 1089, ::GetLastError(), Path);
}

bool EnvUtils_StatelessWindows::ChangeFileExt(const std::wstring& Path, const std::wstring& Ext, std::wstring& NewPath, Logger& L) {
    const size_t Start = NameStart(Path);
    const size_t Dot = Path.rfind(L'.');
    std::wstring Target = Dot == std::wstring::npos || Dot < Start ? Path : Path.substr(0, Dot);
    if (!Ext.empty()) Target += Ext[0] == L'.' ? Ext : L"." + Ext;
    if (!::MoveFileW(Path.c_str(), Target.c_str())) {
        LogFailure(L, L"ChangeFileExt", 1126, ::GetLastError(), Path);
        return false;
    }
    NewPath = Target;
    return true;
}

bool EnvUtils_StatelessWindows::MoveFile_NewTmpName(const std::wstring& Src, const std::wstring& Folder, std::wstring& NewPath, Logger& L) {
    SYSTEMTIME Now{};
    ::GetSystemTime(&Now);
    return MoveFile_NewTmpName_Core(Src, Folder, NewPath, Now, L);
}

bool EnvUtils_StatelessWindows::MoveFile_NewTmpName_Core(const std::wstring& Src, const std::wstring& Folder, std::wstring& NewPath,
                                                         const SYSTEMTIME& Now, Logger& L) {
    const std::wstring Ext = ExtensionOf(Src);
    // The system hands out a unique name by creating a placeholder file under it.
    wchar_t Placeholder[MAX_PATH + 1] = {};
    if (!::GetTempFileNameW(Folder.c_str(), L"", 0, Placeholder)) {
        LogFailure(L, L"MoveFile_NewTmpName_Core", 1186, ::GetLastError());
        return false;
    }
    if (!ChangeFileExt(Placeholder, Ext, NewPath, L)) {
        L.Log(L"Error in ChangeFileExt");
        ::DeleteFileW(Placeholder);  // leave no empty placeholder behind
        return false;
    }
    if (!::DeleteFileW(NewPath.c_str())) {
        LogFailure(L, L"MoveFile_NewTmpName_Core", 1204, ::GetLastError());
        return false;
    }
    if (!::MoveFileW(Src.c_str(), NewPath.c_str())) {
        LogFailure(L, L"MoveFile_NewTmpName_Core", 1211, ::GetLastError());
        return false;
    }
    // The file has moved: from here on a failure only leaves its old write time, and the result
    // stays true, so that no caller reports a move that happened as failed.
    const HANDLE H = ::CreateFileW(NewPath.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (H == INVALID_HANDLE_VALUE) {
        LogFailure(L, L"MoveFile_NewTmpName_Core", 1224, ::GetLastError());
        return true;
    }
    FILETIME Ft{};
    if (!::SystemTimeToFileTime(&Now, &Ft))
        LogFailure(L, L"MoveFile_NewTmpName_Core", 1236, ::GetLastError());
    else if (!::SetFileTime(H, nullptr, nullptr, &Ft))
        LogFailure(L, L"MoveFile_NewTmpName_Core", 1246, ::GetLastError());
    if (!::CloseHandle(H)) LogFailure(L, L"MoveFile_NewTmpName_Core", 1253, ::GetLastError());
    return true;
}

bool EnvUtils_StatelessWindows::MoveFileW(const std::wstring& From, const std::wstring& To, Logger& L) {
    if (::MoveFileW(From.c_str(), To.c_str())) return true;
    LogFailure(L, L"MoveFileW", 1280, ::GetLastError());
    return false;
}

}  // namespace _KORRIN_
