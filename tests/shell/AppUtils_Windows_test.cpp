/*
 * Runs the Windows application utilities against the real shell, registry, file system and a test
 * library. It covers resolving the per-user data folder by the shell route and by a registry
 * value, writing a log file there, and loading a diagnostic library whose file must match a given
 * digest before its factory is asked for. The helpers find the local application data folder, the
 * executable's folder and a file's raw bytes, and TestLib calls two extra exports of the already
 * loaded test library. Tests remove folders and registry keys left by earlier runs before they
 * start. Failures are reported through an EnvUtils_Fake's debug lines and through a Logger's
 * texts.
 */
#include "shell/win/AppUtils_Windows.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include <fstream>
#include <iterator>
#include <regex>

#include "DiagnosticTestLib_Digest.h"
#include "shell/Factory.h"
#include "shell/Logger.h"
#include "tests/shell/Win32TestSupport.h"
#include "tests/support/EnvUtils_Fake.h"
#include "tests/support/TempFolder.h"

using namespace _KORRIN_;

namespace {

std::wstring LocalAppData() {
    wchar_t Buf[MAX_PATH] = {};
    // If SHGetFolderPathW fails, the expectation fails and the still-empty buffer is returned.
    EXPECT_TRUE(SUCCEEDED(::SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, Buf)));
    return Buf;
}

std::wstring ProgramFolder() {
    wchar_t Buf[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, Buf, MAX_PATH);
    const std::wstring Exe = Buf;
    // The result keeps the trailing backslash so that a file name can be appended. With no
    // backslash, find_last_of gives npos, npos + 1 wraps to 0, and the result is an empty string.
    return Exe.substr(0, Exe.find_last_of(L'\\') + 1);
}

std::string ReadBytes(const std::wstring& P) {
    std::ifstream F(std::filesystem::path(P), std::ios::binary);
    // The file is read as binary, so CR LF pairs stay as written; a file that cannot be opened
    // yields an empty string.
    return std::string(std::istreambuf_iterator<char>(F), {});
}

// What the test library exports besides the factory maker, to identify and free what it made.
struct TestLib {
    // GetModuleHandleW only finds a library that is already loaded and does not load it, so Module
    // is null until Load_DiagnosticFactory has run.
    HMODULE Module = ::GetModuleHandleW(L"DiagnosticTestLib.dll");
    // GetProcAddress returns a generic function pointer; the cast through void(*)() converts it to
    // the export's signature, and the export is looked up anew on each call.
    void* LastMade() { return reinterpret_cast<void* (*)()>(reinterpret_cast<void (*)()>(::GetProcAddress(Module, "TestLib_LastMade")))(); }
    void Free(void* P) { reinterpret_cast<void (*)(void*)>(reinterpret_cast<void (*)()>(::GetProcAddress(Module, "TestLib_Free")))(P); }
};

}  // namespace

TEST(AppUtils_Windows, DataFolderMadeByTheShellRouteWithBothLevels) {
    const std::wstring Maker = LocalAppData() + L"\\Brindlecote_9EBA";
    const std::wstring Want = Maker + L"\\KorrinDataTest_9EBA";
    ::RemoveDirectoryW(Want.c_str());
    ::RemoveDirectoryW(Maker.c_str());  // only when no other product's folder is in it

    AppUtils_Windows App;
    Logger L;
    // The path is the maker's folder under local application data with the product folder below
    // it, and both levels are created when absent.
    EXPECT_EQ(App.Get_AppDataFolder(L"KorrinDataTest", L), Want);
    EXPECT_TRUE(Dir_Exists(Want));
    EXPECT_EQ(App.Get_AppDataFolder(L"KorrinDataTest", L), Want);  // a second run finds it
    // A successful lookup logs nothing.
    EXPECT_TRUE(LoggedTexts(L).empty());

    // The log file in it: time-stamped lines, CR LF on disk.
    {
        // FileLog lives only in this block, so the file is read after the logger has been
        // destroyed.
        Logger FileLog;
        FileLog.StartWriter(Make_LogFilePath(Want, L'\\', L"KorrinDataTest"));
        FileLog.Log(L"one");
        FileLog.Log(L"two");
    }
    const std::string Bytes = ReadBytes(Want + L"\\KorrinDataTest.log");
    // regex_match must match the whole file: two lines, each made of a date and time, a space, the
    // text and CR LF. The raw bytes are printed on failure.
    EXPECT_TRUE(std::regex_match(Bytes, std::regex("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d one\r\n"
                                                   "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d two\r\n"))) << Bytes;
}

TEST(AppUtils_Windows, DataFolderByTheRegistryRouteMakesOnlyTheInnermostFolder) {
    TempFolder Base;
    const std::wstring SubKey = L"Software\\KorrinTest\\Folders";
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\KorrinTest");
    ::SetEnvironmentVariableW(L"KORRIN_TEST_BASE", Base.Path().c_str());
    // The value is stored as REG_EXPAND_SZ and names an environment variable set to the temporary
    // folder, so the route must expand it. The byte size counts the terminating null.
    const std::wstring Raw = L"%KORRIN_TEST_BASE%";
    ASSERT_EQ(::RegSetKeyValueW(HKEY_CURRENT_USER, SubKey.c_str(), L"Local", REG_EXPAND_SZ, Raw.c_str(),
                                static_cast<DWORD>((Raw.size() + 1) * sizeof(wchar_t))), ERROR_SUCCESS);
    const std::wstring Maker = Base.Path().wstring() + L"\\Brindlecote_9EBA";
    const std::wstring Own = Maker + L"\\P_9EBA";
    const std::wstring Cls = L"_KORRIN_::AppUtils_Windows::Get_AppDataFolder_ViaRegistry ";

    AppUtils_Windows App;
    Logger L;
    std::wstring Folder = L"stale";
    // Folder starts as "stale" to show that the call overwrites it even when it finds nothing.
    // This first miss adds no log text, since only three texts are expected from the later calls.
    App.Get_AppDataFolder_ViaRegistry(L"P", SubKey, L"Local", Folder, L);
    EXPECT_EQ(Folder, L"");  // without the maker's folder this route has none
    // Once the maker's folder exists, the call creates only the innermost product folder.
    ASSERT_TRUE(::CreateDirectoryW(Maker.c_str(), nullptr));
    App.Get_AppDataFolder_ViaRegistry(L"P", SubKey, L"Local", Folder, L);
    EXPECT_EQ(Folder, Own);
    EXPECT_TRUE(Dir_Exists(Own));
    // A missing value name and a missing key both clear Folder and log a text.
    App.Get_AppDataFolder_ViaRegistry(L"P", SubKey, L"Missing", Folder, L);
    EXPECT_EQ(Folder, L"");
    App.Get_AppDataFolder_ViaRegistry(L"P", SubKey + L"\\Nothing", L"Local", Folder, L);
    EXPECT_EQ(Folder, L"");

    const std::vector<std::wstring> Texts = LoggedTexts(L);
    // The texts come in call order: the success ends with the folder made, the missing value's
    // text ends with its name, and the missing key's text ends with its path.
    ASSERT_EQ(Texts.size(), 3u);
    EXPECT_TRUE(StartsWith(Texts[0], Cls + L"279") && EndsWith(Texts[0], Own)) << Texts[0];
    EXPECT_TRUE(StartsWith(Texts[1], Cls + L"237") && EndsWith(Texts[1], L"Missing")) << Texts[1];
    EXPECT_TRUE(StartsWith(Texts[2], Cls + L"225") && EndsWith(Texts[2], SubKey + L"\\Nothing")) << Texts[2];
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\KorrinTest");
}

TEST(AppUtils_Windows, LibraryFoundNextToProgramCheckedAndAskedForItsFactory) {
    auto Out = std::make_unique<EnvUtils_Fake>();
    EnvUtils_Fake* Debug = Out.get();
    AppUtils_Windows App(std::move(Out));
    for (int Attempt = 0; Attempt < 2; ++Attempt) {  // the second attempt reuses the loaded library
        SCOPED_TRACE(Attempt);
        std::unique_ptr<Factory> Fac = App.Load_DiagnosticFactory(L"DiagnosticTestLib.dll", true, DiagnosticTestLib_Digest);
        ASSERT_TRUE(Fac);
        TestLib Lib;
        ASSERT_TRUE(Lib.Module);
        // The factory handed back is the object that the library reports having made last.
        EXPECT_EQ(static_cast<void*>(Fac.get()), Lib.LastMade());
        Lib.Free(Fac.release());  // a stand-in, not a factory: freed by the library that made it
    }
    // A successful load writes no debug lines.
    EXPECT_TRUE(Debug->DebugLines().empty());
}

TEST(AppUtils_Windows, LibraryRefusedBeforeLoadingWhenItsFileDiffers) {
    // A copy with one byte of the DOS stub's text changed: still loadable, but not the shipped file.
    TempFolder T;
    std::string Bytes = ReadBytes(ProgramFolder() + L"DiagnosticTestLib.dll");
    ASSERT_GT(Bytes.size(), 0x70u);
    Bytes[0x60] = static_cast<char>(Bytes[0x60] ^ 0x20);
    const std::wstring Corrupt = T.Path().wstring() + L"\\CorruptCopy.dll";
    std::ofstream(std::filesystem::path(Corrupt), std::ios::binary) << Bytes;

    struct Case { const char* Name; std::wstring File; bool Check; uint32_t Digest; std::wstring DebugStart; };
    // Two rows fail the file check as corrupt: a changed byte and a wrong digest. An absent file
    // fails to load. The last row turns the check off and loads a system library that lacks the
    // factory export.
    const Case Cases[] = {
        {"changed byte", Corrupt, true, DiagnosticTestLib_Digest, L"Corrupt Diagnostic.dll"},
        {"other digest", L"DiagnosticTestLib.dll", true, DiagnosticTestLib_Digest ^ 1u, L"Corrupt Diagnostic.dll"},
        {"absent", L"NoSuchLibrary.dll", true, DiagnosticTestLib_Digest, L"Loading Diagnostic.dll"},
        {"no factory export", L"C:\\windows\\system32\\version.dll", false, 0, L"Finding proc in Diagnostic.dll "},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        auto Out = std::make_unique<EnvUtils_Fake>();
        EnvUtils_Fake* Debug = Out.get();
        AppUtils_Windows App(std::move(Out));
        // Each failure is tried twice on the same AppUtils_Windows, and must write one debug line
        // per attempt, the same line both times.
        for (int Attempt = 0; Attempt < 2; ++Attempt) EXPECT_FALSE(App.Load_DiagnosticFactory(C.File, C.Check, C.Digest));
        const std::vector<std::wstring> Lines = Debug->DebugLines();
        ASSERT_EQ(Lines.size(), 2u);
        EXPECT_TRUE(StartsWith(Lines[0], C.DebugStart)) << Lines[0];
        EXPECT_GT(Lines[0].size(), C.DebugStart.size());  // the system's message follows
        EXPECT_EQ(Lines[1], Lines[0]);                      // the same outcome again
    }
    EXPECT_EQ(::GetModuleHandleW(L"CorruptCopy.dll"), nullptr);  // refused before its entry point could run
}
