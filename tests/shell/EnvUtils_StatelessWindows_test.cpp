/*
 * Tests the Windows services object against real files, folders, windows and system calls. It
 * covers date text, listing files by write time, temporary files and extension changes, and moving
 * to a new hexadecimal name stamped with a time. It also covers folder creation, single-instance
 * registration, font and screen queries, the cursor and resource loading. Successful calls must
 * log nothing. Each failure must log one line that starts with the class-qualified method name and
 * a number and, where checked, ends with the path involved.
 */
#include "shell/win/EnvUtils_StatelessWindows.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "shell/Logger.h"
#include "tests/shell/EnvUtils_DateCases.h"
#include "tests/shell/Win32TestSupport.h"
#include "tests/support/TempFolder.h"

using namespace _KORRIN_;

namespace {

// The prefix every logged failure line starts with.
const std::wstring Cls = L"_KORRIN_::EnvUtils_StatelessWindows::";

// Folder text ends with a backslash because the tests and services join file names straight onto
// it.
std::wstring FolderText(const TempFolder& T) { return T.Path().wstring() + L"\\"; }

// Creates or truncates the file and writes Bytes in binary mode; the stream is a temporary, so the
// file is closed at the end of the statement.
void Touch(const std::wstring& Path, const std::string& Bytes = {}) { std::ofstream(std::filesystem::path(Path), std::ios::binary) << Bytes; }

SysTimeVal FileWriteTime(const std::wstring& Path) {
    WIN32_FILE_ATTRIBUTE_DATA D{};
    EXPECT_TRUE(::GetFileAttributesExW(Path.c_str(), GetFileExInfoStandard, &D));
    // Joins the two 32-bit halves of the last-write FILETIME into one tick count, on the same
    // scale as MakeTime.
    return static_cast<SysTimeVal>((static_cast<uint64_t>(D.ftLastWriteTime.dwHighDateTime) << 32) | D.ftLastWriteTime.dwLowDateTime);
}

void SetWriteTime(const std::wstring& Path, SysTimeVal T) {
    // Opens the file with write-attribute access only, then sets only the last-write time; the
    // null arguments leave creation and access times unchanged.
    const HANDLE H = ::CreateFileW(Path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(H, INVALID_HANDLE_VALUE);
    // FILETIME takes the low 32 bits first and then the high 32 bits.
    const FILETIME Ft{static_cast<DWORD>(T & 0xFFFFFFFF), static_cast<DWORD>(static_cast<uint64_t>(T) >> 32)};
    EXPECT_TRUE(::SetFileTime(H, nullptr, nullptr, &Ft));
    ::CloseHandle(H);
}

// Returns the text after the last backslash; with none, npos + 1 wraps to 0 and the whole path is
// returned.
std::wstring NameOf(const std::wstring& Path) { return Path.substr(Path.find_last_of(L'\\') + 1); }

}  // namespace

TEST(EnvUtils_StatelessWindows, CalendarAndDateText) {
    EnvUtils_StatelessWindows Env(nullptr);
    Logger L;
    Check_EnvUtils_DateCases(Env, L);
    // The failed conversion of 31 April is reported in the failure form: name, site, system text.
    bool Found = false;
    // Searches every line, since the shared checks may log others. It requires text beyond the
    // method name and number, so the line must carry the system's message too.
    for (const std::wstring& T : LoggedTexts(L)) Found = Found || (StartsWith(T, Cls + L"SysTimeVal_From_YMD 122") && T.size() > (Cls + L"SysTimeVal_From_YMD 122").size());
    EXPECT_TRUE(Found);
}

TEST(EnvUtils_StatelessWindows, ListFilesExactExtensionAndSameTimeFilesKept) {
    TempFolder T;
    const std::wstring Dir = FolderText(T);
    // c.TXT, d.txt.bak and the folder e.txt must all be left out, leaving a.txt, b.txt and z.txt.
    for (const wchar_t* Name : {L"b.txt", L"a.txt", L"c.TXT", L"d.txt.bak", L"z.txt"}) Touch(Dir + Name);
    ASSERT_TRUE(::CreateDirectoryW((Dir + L"e.txt").c_str(), nullptr));
    const SysTimeVal Old = EnvUtils_Fake::MakeTime(2020, 1, 1), Older = EnvUtils_Fake::MakeTime(2019, 1, 1);
    SetWriteTime(Dir + L"a.txt", Old);
    SetWriteTime(Dir + L"b.txt", Old);  // the same interval as a.txt: both must stay listed
    SetWriteTime(Dir + L"z.txt", Older);

    EnvUtils_StatelessWindows Env(nullptr);
    const Files_ByWriteTime Files = Env.ListFiles(Dir, L".txt");
    std::vector<std::pair<SysTimeVal, std::wstring>> Got(Files.begin(), Files.end());
    // Ascending write time: z.txt from 2019 first, then both 2020 files with a.txt before b.txt.
    const std::vector<std::pair<SysTimeVal, std::wstring>> Want = {{Older, Dir + L"z.txt"}, {Old, Dir + L"a.txt"}, {Old, Dir + L"b.txt"}};
    EXPECT_EQ(Got, Want);
    // A missing folder gives an empty list rather than an error.
    EXPECT_TRUE(Env.ListFiles(Dir + L"missing\\", L".txt").empty());
}

TEST(EnvUtils_StatelessWindows, TemporaryFilesAndExtensions) {
    TempFolder T;
    const std::wstring Dir = FolderText(T);
    EnvUtils_StatelessWindows Env(nullptr);
    Logger L;

    std::wstring Tmp;
    ASSERT_TRUE(Env.CreateTmpFile(Dir, Tmp, L));
    EXPECT_TRUE(StartsWith(Tmp, Dir));
    EXPECT_EQ(std::filesystem::file_size(std::filesystem::path(Tmp)), 0u);

    std::wstring Renamed;
    ASSERT_TRUE(Env.ChangeFileExt(Tmp, L"txt", Renamed, L));  // the dot is added when missing
    EXPECT_EQ(Renamed, Tmp.substr(0, Tmp.size() - 4) + L".txt");
    EXPECT_TRUE(LoggedTexts(L).empty());

    Touch(Dir + L"taken.bak");
    Touch(Dir + L"taken.txt");
    std::wstring Unused;
    EXPECT_FALSE(Env.ChangeFileExt(Dir + L"taken.txt", L".bak", Unused, L));  // never replaces a file
    EXPECT_FALSE(Env.CreateTmpFile(Dir + L"missing\\", Unused, L));
    // Deleting a missing file returns nothing to check but logs a line ending in that path.
    Env.EnvDeleteFile(Dir + L"nothing.txt", L);
    EXPECT_FALSE(Env.MoveFileW(Dir + L"nothing.txt", Dir + L"other.txt", L));

    const std::vector<std::wstring> Texts = LoggedTexts(L);
    // Four failures give four lines, in call order.
    ASSERT_EQ(Texts.size(), 4u);
    EXPECT_TRUE(StartsWith(Texts[0], Cls + L"ChangeFileExt 1126") && EndsWith(Texts[0], Dir + L"taken.txt")) << Texts[0];
    EXPECT_TRUE(StartsWith(Texts[1], Cls + L"CreateTmpFile 1047")) << Texts[1];
    EXPECT_TRUE(StartsWith(Texts[2], Cls + L"EnvDeleteFile 1089") && EndsWith(Texts[2], Dir + L"nothing.txt")) << Texts[2];
    EXPECT_TRUE(StartsWith(Texts[3], Cls + L"MoveFileW 1280")) << Texts[3];
}

TEST(EnvUtils_StatelessWindows, MoveToNewTemporaryNameKeepsExtensionAndStampsTime) {
    struct Case { const char* Name; std::wstring Source; const wchar_t* NamePattern; };
    // A new name is one to four hexadecimal digits, followed by the source's extension when it had
    // one.
    const Case Cases[] = {{"with extension", L"x.txt", L"^[0-9A-Fa-f]{1,4}\\.txt$"}, {"without extension", L"plain", L"^[0-9A-Fa-f]{1,4}$"}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TempFolder From, To;
        const std::wstring Src = FolderText(From) + C.Source;
        Touch(Src, "content");
        EnvUtils_StatelessWindows Env(nullptr);
        Logger L;
        SYSTEMTIME Stamp{};
        Stamp.wYear = 2030; Stamp.wMonth = 1; Stamp.wDay = 2; Stamp.wHour = 3; Stamp.wMinute = 4; Stamp.wSecond = 5;
        std::wstring Moved;
        // The core takes the stamp as an argument, which makes the write time checkable.
        // MoveFile_NewTmpName stamps the current time, as the next test shows.
        ASSERT_TRUE(Env.MoveFile_NewTmpName_Core(Src, FolderText(To), Moved, Stamp, L));
        EXPECT_TRUE(LoggedTexts(L).empty());
        EXPECT_TRUE(StartsWith(Moved, FolderText(To)));
        EXPECT_TRUE(std::regex_match(NameOf(Moved), std::wregex(C.NamePattern))) << NameOf(Moved);
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(Src)));
        // The seven bytes of "content" arrive intact.
        EXPECT_EQ(std::filesystem::file_size(std::filesystem::path(Moved)), 7u);
        // The stamp lands exactly: MakeTime up to the hour, plus 4 minutes 5 seconds as 245 *
        // 10000000 ticks.
        EXPECT_EQ(FileWriteTime(Moved), EnvUtils_Fake::MakeTime(2030, 1, 2, 3) + (4 * 60 + 5) * 10000000LL);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(To.Path()), {}), 1);  // no placeholder left
    }
}

TEST(EnvUtils_StatelessWindows, MoveToNewTemporaryNameIsNewestAndReportsMoveEvenWhenStampFails) {
    TempFolder From, To;
    EnvUtils_StatelessWindows Env(nullptr);
    Logger L;
    Touch(FolderText(To) + L"old.txt");
    // A write time in 2000 makes old.txt older than any fresh stamp, so the moved file must list
    // last.
    SetWriteTime(FolderText(To) + L"old.txt", EnvUtils_Fake::MakeTime(2000, 1, 1));
    const std::wstring Src = FolderText(From) + L"a.txt";
    Touch(Src);
    std::wstring Moved;
    ASSERT_TRUE(Env.MoveFile_NewTmpName(Src, FolderText(To), Moved, L));
    EXPECT_EQ(Env.ListFiles(FolderText(To), L".txt").rbegin()->second, Moved);  // stamped now: the newest

    // A reader that lets the file be renamed but not opened exclusively: the move happens, the
    // stamp cannot, and the caller must still hear that the file moved.
    const std::wstring Src2 = FolderText(From) + L"b.txt";
    Touch(Src2);
    const HANDLE Reader = ::CreateFileW(Src2.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(Reader, INVALID_HANDLE_VALUE);
    std::wstring Moved2;
    EXPECT_TRUE(Env.MoveFile_NewTmpName(Src2, FolderText(To), Moved2, L));
    ::CloseHandle(Reader);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(Moved2)));
    const std::vector<std::wstring> Texts = LoggedTexts(L);
    // Only the failed stamp is logged, yet the move still returned true.
    ASSERT_EQ(Texts.size(), 1u);
    EXPECT_TRUE(StartsWith(Texts[0], Cls + L"MoveFile_NewTmpName_Core 1224")) << Texts[0];

    // A source that is not there: nothing moves and no placeholder stays behind.
    const size_t Before = static_cast<size_t>(std::distance(std::filesystem::directory_iterator(To.Path()), {}));
    EXPECT_FALSE(Env.MoveFile_NewTmpName(FolderText(From) + L"gone.txt", FolderText(To), Moved, L));
    EXPECT_EQ(static_cast<size_t>(std::distance(std::filesystem::directory_iterator(To.Path()), {})), Before);
    // A missing source is logged from a different place than the failed stamp.
    EXPECT_TRUE(StartsWith(LoggedTexts(L).back(), Cls + L"MoveFile_NewTmpName_Core 1211"));
}

TEST(EnvUtils_StatelessWindows, EnsureDirExists) {
    TempFolder T;
    EnvUtils_StatelessWindows Env(nullptr);
    Logger L;
    const std::wstring New = FolderText(T) + L"new";
    Env.EnsureDirExists(New, L);
    Env.EnsureDirExists(New, L);  // already there: success, nothing logged
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(New)));
    EXPECT_TRUE(LoggedTexts(L).empty());

    Touch(FolderText(T) + L"file");
    const std::wstring Deep = FolderText(T) + L"missing\\deeper";
    Env.EnsureDirExists(FolderText(T) + L"file", L);  // a file of that name is no folder
    Env.EnsureDirExists(Deep, L);
    const std::vector<std::wstring> Texts = LoggedTexts(L);
    ASSERT_EQ(Texts.size(), 2u);
    // Both failures log from the same place and end with the path that failed; a missing parent is
    // not created, so Deep fails.
    EXPECT_TRUE(StartsWith(Texts[0], Cls + L"EnsureDirExists 978") && EndsWith(Texts[0], FolderText(T) + L"file")) << Texts[0];
    EXPECT_TRUE(StartsWith(Texts[1], Cls + L"EnsureDirExists 978") && EndsWith(Texts[1], Deep)) << Texts[1];
}

TEST(EnvUtils_StatelessWindows, SingleInstanceRegistration) {
    Logger L;
    EnvUtils_StatelessWindows First(nullptr), Second(nullptr), Other(nullptr);
    // Only the first object gets a given name; a different name registers on its own.
    EXPECT_TRUE(First.RegisterAppInstance(L, L"KorrinInstanceTest"));
    EXPECT_FALSE(Second.RegisterAppInstance(L, L"KorrinInstanceTest"));  // another instance runs
    EXPECT_TRUE(Other.RegisterAppInstance(L, L"KorrinInstanceTestOther"));
    First.UnregisterAppInstance();
    // Once First unregisters, the name is free again for Second.
    EXPECT_TRUE(Second.RegisterAppInstance(L, L"KorrinInstanceTest"));
    Second.UnregisterAppInstance();
    Other.UnregisterAppInstance();
    EXPECT_TRUE(LoggedTexts(L).empty());
}

TEST(EnvUtils_StatelessWindows, FontFamiliesScreenAndResolution) {
    // GDI+ is started for the font query; the inner scope ends Env before GdiplusShutdown runs.
    Gdiplus::GdiplusStartupInput In;
    ULONG_PTR Token = 0;
    ASSERT_EQ(Gdiplus::GdiplusStartup(&Token, &In, nullptr), Gdiplus::Ok);
    {
        EnvUtils_StatelessWindows Env(nullptr);
        Logger L;
        const std::set<std::wstring> Fonts = Env.ListFontFamilies();
        EXPECT_FALSE(Fonts.empty());
        for (const std::wstring& F : Fonts) {
            // No family starting with '@' or containing "MDL2" may be listed.
            EXPECT_NE(F[0], L'@') << F;
            EXPECT_EQ(F.find(L"MDL2"), std::wstring::npos) << F;
        }
        // A second call gives the same set.
        EXPECT_EQ(Env.ListFontFamilies(), Fonts);
        EXPECT_GT(Env.GetScreenWidth_DU(L), 0);
        EXPECT_GT(Env.GetScreenHeight_DU(L), 0);
        const DeviceUnitsPerInch Dpi = Env.GetDeviceUnitsPerInch(L);
        EXPECT_GT(Dpi.X, 0);
        EXPECT_GT(Dpi.Y, 0);
        EXPECT_TRUE(LoggedTexts(L).empty());
    }
    Gdiplus::GdiplusShutdown(Token);
}

TEST(EnvUtils_StatelessWindows, CursorPositionInClientCoordinates) {
    PlainWindow W;
    ASSERT_TRUE(W.H);
    ::ShowWindow(W.H, SW_SHOWNORMAL);
    EnvUtils_StatelessWindows Env(W.H);
    Logger L;
    Env.SetCursorPos_DevicePoint(30, 40, L);
    // Setting client point (30, 40) and reading it back checks that both calls use the same
    // client-to-screen mapping.
    const DevicePoint P = Env.GetCursorPos_DevicePoint(L);
    EXPECT_EQ(P.X, 30);
    EXPECT_EQ(P.Y, 40);
    EXPECT_TRUE(LoggedTexts(L).empty());
}

TEST(EnvUtils_StatelessWindows, LoadResource) {
    EnvUtils_StatelessWindows Env(nullptr);
    Logger L;
    // Resource 101 of this type must be present in the test program and hold the text "korrin
    // resource".
    const ResourceView Found = Env.LoadResource(101, MAKEINTRESOURCEW(10), L);  // RT_RCDATA
    ASSERT_NE(Found.Data, nullptr);
    EXPECT_EQ(std::string(static_cast<const char*>(Found.Data), Found.Size), "korrin resource");
    // An absent resource gives null Data and one logged line.
    const ResourceView Missing = Env.LoadResource(999, MAKEINTRESOURCEW(10), L);
    EXPECT_EQ(Missing.Data, nullptr);
    const std::vector<std::wstring> Texts = LoggedTexts(L);
    ASSERT_EQ(Texts.size(), 1u);
    EXPECT_TRUE(StartsWith(Texts[0], Cls + L"LoadResource 1488")) << Texts[0];
}
