/*
 * Tests the main window's standalone helpers on fixed inputs: wheel scaling, the diagnostic title,
 * switching logging categories, taking queued errors, and building message and clipboard texts.
 * The logging and error tests each work on a fresh Logger_SharedState. Errors are added to it
 * under its mutex before they are taken.
 */
#include "shell/MainWnd_Fns.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/Logger_SharedState.h"
#include "shell/Logging_Category.h"

namespace _KORRIN_ {
namespace {

// Both constructor arguments are null. These tests touch only the state's category sets, its mutex
// and its error list.
std::shared_ptr<Logger_SharedState> NewState() { return std::make_shared<Logger_SharedState>(nullptr, nullptr); }

TEST(MainWnd_Fns, WheelDeltaIsTenPerNotchTruncatedTowardZero) {
    struct Case { int16_t Raw; int32_t Delta; };
    // The delta is Raw / 12, truncated toward zero: -131 / 12 = -10.9 gives -10, 32767 / 12 =
    // 2730.6 gives 2730, and 5 gives 0.
    const Case Cases[] = {{120, 10}, {-120, -10}, {5, 0}, {-5, 0}, {240, 20}, {-131, -10}, {32767, 2730}};
    for (const Case& C : Cases) EXPECT_EQ(Wheel_Delta(C.Raw), C.Delta) << C.Raw;
}

TEST(MainWnd_Fns, DiagnosticTitleShowsDevicePointAndWholeMillimetres) {
    EXPECT_EQ(DiagMode_Title(12, 34, 3.17, 195.99), L"Varnlow  [device 12, 34] [mm 3, 195]");
    // Rounded to 10 decimals first: a value a hair below a whole number counts as that number.
    EXPECT_EQ(DiagMode_Title(0, 0, 4.99999999999, -0.7), L"Varnlow  [device 0, 0] [mm 5, 0]");
    // Millimetres are cut toward zero rather than rounded: -12.5 shows as -12, 195.99 as 195 and
    // -0.7 as 0.
    EXPECT_EQ(DiagMode_Title(-3, 2, -12.5, 0), L"Varnlow  [device -3, 2] [mm -12, 0]");
}

TEST(MainWnd_Fns, LoggingSwitchTurnsAllOnUnlessGeneralIsOn) {
    auto S = NewState();
    S->WindowLogging = {Logging_Category::Geometry, Logging_Category::Rendering};
    Logging_ToggleAll(*S, true);
    // These six make up "all". Any category outside this list stays off.
    const std::set<Logging_Category> All = {Logging_Category::Geometry, Logging_Category::MainWindow,
                                            Logging_Category::BackgroundTasks, Logging_Category::Components,
                                            Logging_Category::Rendering, Logging_Category::General};
    EXPECT_EQ(S->WindowLogging, All) << "some on, General not: all on; the unlisted category never";
    EXPECT_TRUE(S->FileLogging.empty()) << "the other set is untouched";
    S->WindowLogging = {Logging_Category::General};
    Logging_ToggleAll(*S, true);
    EXPECT_TRUE(S->WindowLogging.empty()) << "General on: all off";
    Logging_ToggleAll(*S, false);
    EXPECT_EQ(S->FileLogging, All);
    // Index 3 selects BackgroundTasks. A second call with the same index switches it back on.
    Logging_ToggleOne(*S, false, 3);
    EXPECT_EQ(S->FileLogging.count(Logging_Category::BackgroundTasks), 0u);
    Logging_ToggleOne(*S, false, 3);
    EXPECT_EQ(S->FileLogging.count(Logging_Category::BackgroundTasks), 1u);
}

TEST(MainWnd_Fns, CheckForErrorsShowsTheFiveOldestEachTime) {
    auto S = NewState();
    EXPECT_TRUE(CheckForErrors_Take(*S).empty());
    {
        std::lock_guard<std::mutex> L(*S->Mtx);
        // The guard's scope ends before CheckForErrors_Take is called.
        for (int I = 1; I <= 7; ++I) S->AddError(L"error " + std::to_wstring(I));
    }
    const std::vector<std::wstring> Five = {L"error 1", L"error 2", L"error 3", L"error 4", L"error 5"};
    EXPECT_EQ(CheckForErrors_Take(*S), Five);
    // Taking does not remove errors, so each call returns the same oldest five, and errors 6 and 7
    // are never shown.
    EXPECT_EQ(CheckForErrors_Take(*S), Five) << "a new iteration from the oldest";
    // The text is the header, a blank line, one line per error, two blank lines, then the
    // question.
    EXPECT_EQ(CheckForErrors_Text({L"a", L"b"}), L"Varnlow has experienced errors:\n\na\nb\n\n\nCopy errors to the clipboard?");
}

TEST(MainWnd_Fns, FileStatusTextsAndClipboardJoin) {
    EXPECT_EQ(FileStatus_Text(true, L"C:\\d"), L"File Status : log exists\n\nUsing folder : C:\\d\n\nCopy log to the clipboard?");
    // Without a log the clipboard question is left off, and an empty folder still prints its
    // label.
    EXPECT_EQ(FileStatus_Text(false, L""), L"File Status : no errors\n\nUsing folder : ");
    // Lines are joined with CRLF and no trailing separator, so an empty list gives an empty
    // string.
    EXPECT_EQ(Lines_Joined({L"a", L"b", L"c"}), L"a\r\nb\r\nc");
    EXPECT_EQ(Lines_Joined({}), L"");
}

}  // namespace
}  // namespace _KORRIN_
