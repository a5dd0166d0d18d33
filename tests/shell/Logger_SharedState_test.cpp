/*
 * Checks that the logger's shared error state writes each added error to both the logger and a
 * window output, and keeps only the bare text in its list. It also checks that the state hands out
 * numbered read positions over that list and answers which categories log to the window. The
 * fixture pairs a fake window output that records its lines with a Logger that is never given a
 * writer, so the file side stays in memory and Impl().GetLines() can read it back. Tests that
 * touch Indent, AddError, Begin_ErrorIteration or WindowLogging hold the state's mutex.
 */
#include "shell/Logger_SharedState.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "shell/Logger.h"
#include "tests/support/EnvUtils_Fake.h"

using namespace _KORRIN_;

namespace {

// Copies each wide character into a char, which keeps the plain ASCII texts used here intact so
// std::regex can match them.
std::string Narrow(const std::wstring& W) { return std::string(W.begin(), W.end()); }

// A state whose window output is a fake that records its lines, and a Logger without a writer.
struct StateFixture {
    // No StartWriter is ever called, so every line it gets stays in memory.
    Logger Log;
    // Not owning: the state owns the fake after Create, so this pointer is good only while State
    // lives.
    EnvUtils_Fake* Window = nullptr;
    std::shared_ptr<Logger_SharedState> State;
    StateFixture() {
        auto Env = std::make_unique<EnvUtils_Fake>();
        // The raw pointer must be taken before the move, since Env is empty afterwards.
        Window = Env.get();
        State = Logger_SharedState::Create(std::move(Env), &Log);
    }
};

// Reads from Id until GetNext_ErrorIteration returns false; an iteration already at its end gives
// an empty vector.
std::vector<std::wstring> Drain(Logger_SharedState& S, int32_t Id) {
    std::vector<std::wstring> Got;
    std::wstring T;
    while (S.GetNext_ErrorIteration(Id, T)) Got.push_back(T);
    return Got;
}

}  // namespace

TEST(Logger_SharedState, AddErrorWritesBothOutputsWithIndentAfterTimeStamp) {
    struct Case { const char* Name; int32_t Indent; std::wstring Body; };
    // The expected body is the indent as spaces, then "ERROR ", then the text; for an indent of 4
    // that is four spaces before "ERROR".
    const Case Cases[] = {{"no indent", 0, L"ERROR disk full"}, {"indent 4", 4, L"    ERROR disk full"}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        StateFixture F;
        {
            std::lock_guard<std::mutex> Lock(*F.State->Mtx);
            F.State->Indent = C.Indent;
            F.State->AddError(L"disk full");
        }
        // The stamp is date and time as digits with dashes and colons, followed by one space
        // before the body.
        const std::regex Stamped("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2} " + Narrow(C.Body) + "$");
        const std::vector<std::wstring> File = F.Log.Impl().GetLines();
        ASSERT_EQ(File.size(), 1u);
        EXPECT_TRUE(std::regex_match(Narrow(File[0]), Stamped)) << Narrow(File[0]);
        const std::vector<std::wstring> Window = F.Window->DebugLines();
        ASSERT_EQ(Window.size(), 1u);
        EXPECT_TRUE(std::regex_match(Narrow(Window[0]), Stamped)) << Narrow(Window[0]);
        EXPECT_EQ(F.State->Errors.back(), L"disk full");  // the list holds the bare text
    }
}

TEST(Logger_SharedState, ReportErrorJoinsNameAndNumber) {
    StateFixture F;
    // The name and the number are joined by one space.
    F.State->ReportError("_KORRIN_::Geometry_Diagnostic::MakePolygon", 85);
    ASSERT_EQ(F.State->Errors.size(), 1u);
    EXPECT_EQ(F.State->Errors.front(), L"_KORRIN_::Geometry_Diagnostic::MakePolygon 85");
}

TEST(Logger_SharedState, ErrorIterations) {
    StateFixture F;
    Logger_SharedState& S = *F.State;
    auto Locked = [&](auto Fn) {  // Begin and AddError expect the caller to hold the mutex
        std::lock_guard<std::mutex> Lock(*S.Mtx);
        return Fn();
    };
    // Ids are handed out in order from 0. This one starts at the end of a list that is still
    // empty.
    const int32_t OnEmpty = Locked([&] { return S.Begin_ErrorIteration(); });  // at the end of an empty list
    Locked([&] { S.AddError(L"e1"); S.AddError(L"e2"); return 0; });
    const int32_t First = Locked([&] { return S.Begin_ErrorIteration(); });
    const int32_t Second = Locked([&] { return S.Begin_ErrorIteration(); });
    EXPECT_EQ(OnEmpty, 0);
    EXPECT_EQ(First, 1);
    EXPECT_EQ(Second, 2);

    std::wstring T;
    // Reading from Second moves only Second's position; First still starts at e1.
    ASSERT_TRUE(S.GetNext_ErrorIteration(Second, T));
    EXPECT_EQ(T, L"e1");
    EXPECT_EQ(Drain(S, First), (std::vector<std::wstring>{L"e1", L"e2"}));

    Locked([&] { S.AddError(L"e3"); return 0; });
    // At its end an iteration stays there; one still inside also returns errors added later.
    EXPECT_TRUE(Drain(S, First).empty());
    // OnEmpty began at the end of the list and stays there, so it sees neither e1 and e2 nor e3.
    EXPECT_TRUE(Drain(S, OnEmpty).empty());
    EXPECT_EQ(Drain(S, Second), (std::vector<std::wstring>{L"e2", L"e3"}));

    // An id never begun is a misuse: false, and it becomes an error entry itself.
    EXPECT_FALSE(S.GetNext_ErrorIteration(99, T));
    EXPECT_EQ(S.Errors.back(), L"GetNext_ErrorIteration invalid iterator");
    // The list holds e1, e2, e3 and the misuse entry.
    EXPECT_EQ(S.Errors.size(), 4u);
    EXPECT_EQ(F.Log.Impl().GetLines().size(), 3u);  // a plain append: no "ERROR " line
}

TEST(Logger_SharedState, MenuSwitchNeverTurnsOnTheUnlistedCategory) {
    StateFixture F;
    {
        std::lock_guard<std::mutex> Lock(*F.State->Mtx);
        // Turns on every category that has a menu entry; a category without one is never inserted.
        for (const Logging_Category_MenuEntry& E : Logging_Category_MenuList()) F.State->WindowLogging.insert(E.Category);
    }
    EXPECT_TRUE(F.State->IsWindowLoggingOn(Logging_Category::General));
    EXPECT_TRUE(F.State->IsWindowLoggingOn(Logging_Category::Geometry));
    EXPECT_FALSE(F.State->IsWindowLoggingOn(Logging_Category::Unlisted));
    EXPECT_FALSE(F.State->IsFileLoggingOn(Logging_Category::General));
}

TEST(Logging_Category, MenuListOrderAndTexts) {
    const std::vector<Logging_Category_MenuEntry> L = Logging_Category_MenuList();
    // The values jump from 0 to 2, so the entries are compared in list order and not by value.
    const std::vector<std::pair<int32_t, std::wstring>> Want = {{0, L"&Geometry"},   {2, L"&Main Window"}, {3, L"&Background Tasks"},
                                                                {4, L"&Components"}, {5, L"&Rendering"},   {6, L"&General"}};
    ASSERT_EQ(L.size(), Want.size());
    for (size_t I = 0; I < L.size(); ++I) {
        EXPECT_EQ(static_cast<int32_t>(L[I].Category), Want[I].first);
        EXPECT_EQ(L[I].MenuText, Want[I].second);
    }
    EXPECT_EQ(Logging_Category_FirstInList(), Logging_Category::Geometry);
}
