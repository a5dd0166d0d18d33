#include "shell/win/AppUtils_Windows.h"

#include <shlobj.h>

#include <vector>

#include "shell/Factory.h"
#include "shell/Logger.h"
#include "shell/win/EnvUtils_StatelessWindows.h"

namespace _KORRIN_ {

namespace {

const wchar_t MakerFolder[] = L"Brindlecote_9EBA";

void LogFailure(Logger& L, const wchar_t* Op, int Site, DWORD Err, const std::wstring& Suffix = {}) {
    const std::wstring Fn = std::wstring(L"_KORRIN_::AppUtils_Windows::") + Op;
    L.Log(Win32_FailureText(Fn.c_str(), Site, Err, Suffix));
}

// Makes the folder unless it is there. A folder that exists but did not open for reading and
// writing is taken as made too, rather than reported as a failure to create it.
bool MakeFolder(const std::wstring& Folder, const wchar_t* Op, int Site, Logger& L) {
    if (Dir_Exists(Folder)) return true;
    if (::CreateDirectoryW(Folder.c_str(), nullptr)) return true;
    const DWORD Err = ::GetLastError();
    const DWORD Attr = ::GetFileAttributesW(Folder.c_str());
    if (Err == ERROR_ALREADY_EXISTS && Attr != INVALID_FILE_ATTRIBUTES && (Attr & FILE_ATTRIBUTE_DIRECTORY)) return true;
    LogFailure(L, Op, Site, Err, Folder);
    return false;
}

// A bare file name is looked for next to the program, never along the search path, where another
// library of the same name could be picked up.
bool Resolve_NextToProgram(const std::wstring& FileName, std::wstring& Path) {
    if (FileName.find_first_of(L"\\/:") != std::wstring::npos) {
        Path = FileName;
        return true;
    }
    std::vector<wchar_t> Buf(MAX_PATH);
    for (;;) {
        const DWORD N = ::GetModuleFileNameW(nullptr, Buf.data(), static_cast<DWORD>(Buf.size()));
        if (N == 0) return false;
        if (N < Buf.size()) {
            const std::wstring Exe(Buf.data(), N);
            const size_t Sep = Exe.find_last_of(L"\\/");
            Path = (Sep == std::wstring::npos ? std::wstring() : Exe.substr(0, Sep + 1)) + FileName;
            return true;
        }
        Buf.resize(Buf.size() * 2);  // truncated: try a longer buffer
    }
}

// Holds a file open for reading while denying writers, so that the bytes checked are the bytes loaded.
class ReadLock {
public:
    explicit ReadLock(const std::wstring& Path)
        : H(::CreateFileW(Path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~ReadLock() {
        if (H != INVALID_HANDLE_VALUE) ::CloseHandle(H);
    }
    ReadLock(const ReadLock&) = delete;  ReadLock& operator=(const ReadLock&) = delete;
    HANDLE H;
};

bool Hash_Handle(HANDLE H, uint32_t& Hash) {
    Hash = Fnv1_SignExtended_Basis;
    std::vector<unsigned char> Buf(64 * 1024);
    for (;;) {
        DWORD Got = 0;
        if (!::ReadFile(H, Buf.data(), static_cast<DWORD>(Buf.size()), &Got, nullptr)) return false;
        if (Got == 0) return true;
        Hash = Fnv1_SignExtended(Buf.data(), Got, Hash);
    }
}

}  // namespace

bool Dir_Exists(const std::wstring& Path) {
    const HANDLE H = ::CreateFileW(Path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (H == INVALID_HANDLE_VALUE) return false;
    ::CloseHandle(H);
    return true;
}

AppUtils_Windows::AppUtils_Windows() : DebugOut(std::make_unique<EnvUtils_StatelessWindows>(nullptr)) {}

AppUtils_Windows::AppUtils_Windows(std::unique_ptr<EnvUtils> Out) : DebugOut(std::move(Out)) {}

AppUtils_Windows::~AppUtils_Windows() = default;  // the library stays loaded until the process ends

std::wstring AppUtils_Windows::Get_AppDataFolder(const std::wstring& Product, Logger& L) {
    std::wstring Folder;
    Get_AppDataFolder_ViaShell(Product, Folder, L);
    if (Folder.empty())
        Get_AppDataFolder_ViaRegistry(Product, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders",
                                      L"Local AppData", Folder, L);
    return Folder;
}

void AppUtils_Windows::Get_AppDataFolder_ViaShell(const std::wstring& Product, std::wstring& Folder, Logger& L) {
    Folder.clear();
    wchar_t Base[MAX_PATH] = {};
    const HRESULT Hr = ::SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, Base);
    if (FAILED(Hr)) {
        // Without the base folder there is nothing to build on; never fall back to the drive root.
        LogFailure(L, L"Get_AppDataFolder_ViaShell", 202, static_cast<DWORD>(Hr));
        return;
    }
    const std::wstring Maker = std::wstring(Base) + L"\\" + MakerFolder;
    if (!MakeFolder(Maker, L"Get_AppDataFolder_ViaShell", 178, L)) return;
    const std::wstring Own = Maker + L"\\" + Product + L"_9EBA";
    if (!MakeFolder(Own, L"Get_AppDataFolder_ViaShell", 193, L)) return;
    Folder = Own;
}

void AppUtils_Windows::Get_AppDataFolder_ViaRegistry(const std::wstring& Product, const std::wstring& SubKey,
                                                     const std::wstring& ValueName, std::wstring& Folder, Logger& L) {
    Folder.clear();
    const wchar_t* Op = L"Get_AppDataFolder_ViaRegistry";
    HKEY Key = nullptr;
    LSTATUS S = ::RegOpenKeyExW(HKEY_CURRENT_USER, SubKey.c_str(), 0, KEY_READ, &Key);
    if (S != ERROR_SUCCESS) {
        LogFailure(L, Op, 225, static_cast<DWORD>(S), SubKey);
        return;
    }
    struct KeyCloser {
        HKEY K;
        ~KeyCloser() { ::RegCloseKey(K); }
    } Closer{Key};
    DWORD Type = 0, Size = 0;
    S = ::RegQueryValueExW(Key, ValueName.c_str(), nullptr, &Type, nullptr, &Size);
    if (S != ERROR_SUCCESS) {
        LogFailure(L, Op, 237, static_cast<DWORD>(S), ValueName);
        return;
    }
    std::vector<wchar_t> Data(Size / sizeof(wchar_t) + 2, L'\0');  // room for a NUL the data may lack
    DWORD Got = Size;
    S = ::RegQueryValueExW(Key, ValueName.c_str(), nullptr, &Type, reinterpret_cast<BYTE*>(Data.data()), &Got);
    if (S != ERROR_SUCCESS) {
        LogFailure(L, Op, 249, static_cast<DWORD>(S), ValueName);
        return;
    }
    const std::wstring Raw(Data.data());
    const DWORD Need = ::ExpandEnvironmentStringsW(Raw.c_str(), nullptr, 0);
    if (Need == 0) {
        LogFailure(L, Op, 259, ::GetLastError(), Raw);
        return;
    }
    std::vector<wchar_t> Expanded(Need + 1, L'\0');
    if (::ExpandEnvironmentStringsW(Raw.c_str(), Expanded.data(), Need) == 0) {
        LogFailure(L, Op, 268, ::GetLastError(), Raw);
        return;
    }
    // Only the innermost folder is made here: without the maker's folder this route has none.
    const std::wstring Own = std::wstring(Expanded.data()) + L"\\" + MakerFolder + L"\\" + Product + L"_9EBA";
    if (!MakeFolder(Own, Op, 279, L)) return;
    Folder = Own;
}

std::unique_ptr<Factory> AppUtils_Windows::Load_DiagnosticFactory(const std::wstring& FileName, bool Check, uint32_t Digest) {
    const char* Stop = nullptr;
    DWORD Err = 0;
    if (!Library) {
        std::wstring Path;
        if (!Resolve_NextToProgram(FileName, Path)) {
            Stop = "GetModuleFileName failed ";
            Err = ::GetLastError();
        } else {
            // Checked before it is loaded: a corrupt or replaced file never gets to run its entry
            // point. The file stays open against writers until the load has read it.
            const ReadLock File(Path);
            uint32_t Hash = 0;
            if (File.H == INVALID_HANDLE_VALUE) {
                Stop = "Loading Diagnostic.dll";
                Err = ::GetLastError();
            } else if (Check && (!Hash_Handle(File.H, Hash) || Hash != Digest)) {
                Stop = "Corrupt Diagnostic.dll";
                Err = ::GetLastError();
            } else {
                Library = ::LoadLibraryW(Path.c_str());
                if (!Library) {
                    Stop = "Loading Diagnostic.dll";
                    Err = ::GetLastError();
                }
            }
        }
    }
    using MakerFn = void* (*)();
    MakerFn Maker = nullptr;
    if (!Stop) {
        // The cast goes through an untyped function pointer: the export's type is known only by contract.
        Maker = reinterpret_cast<MakerFn>(reinterpret_cast<void (*)()>(::GetProcAddress(Library, DiagnosticFactory_ExportName)));
        if (!Maker) {
            Stop = "Finding proc in Diagnostic.dll ";
            Err = ::GetLastError();
        }
    }
    if (Stop) {
        DebugOut->DebugOutputLine(Widen_FnName(Stop) + Win32_ErrorText(Err));
        return nullptr;
    }
    return std::unique_ptr<Factory>(static_cast<Factory*>(Maker()));
}

std::wstring AppUtils_Windows::Get_ExampleDataDirText() { return L"C:\\Users\\[user-name]\\AppData\\Local\\Varnlow_9EBA"; }

}  // namespace _KORRIN_
