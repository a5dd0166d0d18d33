#include "shell/Logger.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "shell/Logger_Core.h"
#include "shell/Logger_LineBuffers.h"
#include "shell/Logger_SharedState.h"
#include "tests/support/EnvUtils_Fake.h"
#include "tests/support/TempFolder.h"

using namespace _KORRIN_;

namespace {

const std::regex TimePrefix("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2} ");

std::string ReadBytes(const std::filesystem::path& P) {
    std::ifstream F(P, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(F), {});
}

std::string Narrow(const std::wstring& W) { return std::string(W.begin(), W.end()); }

// The file's lines, each of which must end in CR LF.
std::vector<std::string> CrLfLines(const std::string& Bytes) {
    std::vector<std::string> Lines;
    size_t Start = 0;
    for (size_t End; (End = Bytes.find("\r\n", Start)) != std::string::npos; Start = End + 2) Lines.push_back(Bytes.substr(Start, End - Start));
    EXPECT_EQ(Start, Bytes.size()) << "text after the last CR LF";
    for (const std::string& L : Lines) EXPECT_EQ(L.find('\n'), std::string::npos) << "a bare line feed in " << L;
    return Lines;
}

}  // namespace

TEST(Logger, WithoutWriterLinesStayInMemoryWithTimePrefix) {
    Logger Log;
    Log.Log(L"first");
    Log.Log(L"second");
    const std::vector<std::wstring> Lines = Log.Impl().GetLines();
    ASSERT_EQ(Lines.size(), 2u);
    for (const std::wstring& L : Lines) EXPECT_TRUE(std::regex_search(Narrow(L), TimePrefix)) << Narrow(L);
    EXPECT_EQ(Lines[0].substr(20), L"first");
    EXPECT_EQ(Lines[1].substr(20), L"second");
    EXPECT_FALSE(Log.IsWriting());
}

TEST(Logger, MakeLogFilePath) {
    EXPECT_EQ(Make_LogFilePath(L"C:\\Data", L'\\', L"Varnlow"), L"C:\\Data\\Varnlow.log");
}

TEST(Logger, WriterWritesQueuedLinesInOrderWithCrLfAndEmptiesOldFile) {
    TempFolder Dir;
    const auto Path = Dir.Path() / "run.log";
    std::ofstream(Path, std::ios::binary) << "line of the previous run\r\n";
    {
        Logger Log;
        Log.Log(L"before start");  // stays in memory, never reaches the file
        Log.StartWriter(Path.wstring());
        std::thread A([&] { for (int I = 0; I < 50; ++I) Log.Log(L"a" + std::to_wstring(I)); });
        std::thread B([&] { for (int I = 0; I < 50; ++I) Log.Log(L"b" + std::to_wstring(I)); });
        A.join();
        B.join();
        Log.Log(L"last \u00e9");
        // Destruction stops the writer only after what is pending has been written.
    }
    const std::vector<std::string> Lines = CrLfLines(ReadBytes(Path));
    ASSERT_EQ(Lines.size(), 101u);
    int NextA = 0, NextB = 0;
    for (size_t I = 0; I < 100; ++I) {
        ASSERT_TRUE(std::regex_search(Lines[I], TimePrefix)) << Lines[I];
        const std::string Text = Lines[I].substr(20);
        ASSERT_TRUE(Text[0] == 'a' || Text[0] == 'b') << Text;
        // Each thread's lines in the order it queued them.
        EXPECT_EQ(Text.substr(1), std::to_string(Text[0] == 'a' ? NextA++ : NextB++));
    }
    EXPECT_EQ(Lines[100].substr(20), "last \xc3\xa9");  // UTF-8 on disk
}

TEST(Logger, StopWritesLinesStillPending) {
    TempFolder Dir;
    const auto Path = Dir.Path() / "stop.log";
    Logger Log;
    Log.StartWriter(Path.wstring());
    for (int I = 0; I < 1000; ++I) Log.Log(L"x");
    Log.Stop();
    EXPECT_EQ(CrLfLines(ReadBytes(Path)).size(), 1000u);
}

TEST(Logger, UnusableFileKeepsLinesInMemoryAndReportsOneError) {
    TempFolder Dir;
    const std::wstring Path = (Dir.Path() / "missing" / "x.log").wstring();  // its folder does not exist
    auto Env = std::make_unique<EnvUtils_Fake>();
    Logger Log;
    Log.StartWriter(Path);
    Log.Log(L"one");
    Log.Log(L"two");
    // The state may be made before or after the writer finds the failure: either way one error.
    auto State = Logger_SharedState::Create(std::move(Env), &Log);
    Log.Log(L"three");
    Log.Stop();

    const std::vector<std::wstring> Lines = Log.Impl().GetLines();
    auto Has = [&](const std::wstring& Start) {
        for (const std::wstring& L : Lines)
            if (L.rfind(Start, 0) == 0) return true;
        return false;
    };
    EXPECT_TRUE(Has(L"_KORRIN_::Logger_Core::MainThread_EnsureLogFileExists " + Path + L" : "));
    EXPECT_TRUE(Has(L"_KORRIN_::Logger_Core::MainThread_OpenLogFile " + Path + L" : "));
    int Kept = 0;
    for (const std::wstring& L : Lines)
        for (const wchar_t* T : {L"one", L"two", L"three"})
            if (L.size() > 20 && L.substr(20) == T) ++Kept;
    EXPECT_EQ(Kept, 3);
    ASSERT_EQ(State->Errors.size(), 1u);
    EXPECT_NE(State->Errors.front().find(Path), std::wstring::npos);
}

TEST(Logger, WriterReportsToAnErrorListAttachedBeforeItStarts) {
    // The writer's report ends in Logger::Log on the writer thread, which reads the writing flag:
    // the flag must be settled before that thread exists (ThreadSanitizer checks this run).
    TempFolder Dir;
    const std::wstring Path = (Dir.Path() / "missing" / "x.log").wstring();
    Logger Log;
    auto State = Logger_SharedState::Create(std::make_unique<EnvUtils_Fake>(), &Log);
    Log.StartWriter(Path);
    Log.Stop();
    ASSERT_EQ(State->Errors.size(), 1u);
    EXPECT_NE(State->Errors.front().find(Path), std::wstring::npos);
    // The report's "ERROR " line was meant for the file, which failed: it is kept in memory.
    bool Kept = false;
    for (const std::wstring& L : Log.Impl().GetLines()) Kept = Kept || L.find(L"ERROR _KORRIN_::Logger::ThreadFn_WriteLogFile") != std::wstring::npos;
    EXPECT_TRUE(Kept);
}

TEST(Logger_LineBuffers, FallbackLinesAreBoundedKeepingTheNewest) {
    Logger_LineBuffers B;
    B.AddInMemoryLine(L"early");
    std::vector<std::wstring> Batch;
    for (size_t I = 0; I < Logger_LineBuffers::MaxFallbackLines + 5; ++I) Batch.push_back(std::to_wstring(I));
    B.AddFallbackLines(Batch);
    const std::vector<std::wstring> Lines = B.CopyInMemory();
    ASSERT_EQ(Lines.size(), Logger_LineBuffers::MaxFallbackLines);
    EXPECT_EQ(Lines.back(), std::to_wstring(Logger_LineBuffers::MaxFallbackLines + 4));
    EXPECT_EQ(Lines.front(), L"5");  // "early" and 0 to 4 dropped
}

TEST(Logger_Core, StopWakesWaitingWriterWithoutLines) {
    Logger_Core Core;
    std::thread Waiter([&] {
        while (Core.IsRunning()) Core.MainThread_WaitForLines();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Core.Stop();
    Waiter.join();  // hangs (and times out) if the stop's wake were lost
    EXPECT_FALSE(Core.IsRunning());
}
