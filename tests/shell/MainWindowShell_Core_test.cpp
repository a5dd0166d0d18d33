/*
 * Drives MainWindowShell_Core through its input slots and message queue, using recording services
 * and a recording model. The tests then check three things: the model's journal of calls, what the
 * back end was asked to draw, and the log. Each ShellTest builds Shell_InitParams whose services
 * and model move into the shell at Init. The test keeps raw pointers to them and reads those
 * pointers only after Settle or WaitForTransients. Holding the queue and allowing a set number of
 * messages fixes the order of dispatch, while WaitFor and WaitUntil poll for work that other
 * threads do. A decorator whose traces throw checks that a failure outside dispatch still ends
 * every thread, and a table test covers the pure timer decision.
 */
#include "shell/MainWindowShell_Core.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "mv/MvCmpnt_Border.h"
#include "mv/MvRenderRecords.h"
#include "shell/Logger.h"
#include "shell/Logger_Impl.h"
#include "shell/Shell_InitParams.h"
#include "tests/support/EnvUtils_Fake.h"
#include "tests/support/RenderingBehaviour_Recording.h"
#include "tests/support/UiModel_Recording.h"
#include "tests/support/UnitsConverter_Fake.h"
#include "tests/support/WndInput_Helper_Recording.h"

namespace _KORRIN_ {
namespace {
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Draws nothing; remembers the pen widths it was drawn with. Destroyed on the message thread.
struct BorderDraws {
    // Guards Widths: RenderToBuffer runs on the shell's threads, while the test copies the list
    // under the same lock.
    std::mutex Mtx;
    std::vector<double> Widths;
};
// Draws nothing and records the pen width of each render. Clone passes on the same BorderDraws, so
// every copy the shell makes records into one list.
class MvCmpnt_Border_Recording final : public MvCmpnt_Border {
public:
    explicit MvCmpnt_Border_Recording(std::shared_ptr<BorderDraws> D) : D(std::move(D)) {}
    std::unique_ptr<MvCmpnt_Border> Clone() override { return std::make_unique<MvCmpnt_Border_Recording>(D); }  // 1
    bool ContainsMvPt(Geometry&, const Rect&, const Pt&) override { return false; }                          // 2
    PtList GetPts(Geometry&, const Rect& R) override { return R.ToPts(); }                                   // 3
    Pt GetCentre(Geometry&, const Rect& R) override { return R.Centre(); }                                   // 4
    void RenderToBuffer(const MvCmpnt_BorderRenderParams& P) override {                                      // 5
        std::lock_guard<std::mutex> L(D->Mtx);
        D->Widths.push_back(P.Width);
    }
    void PushClipRgn(const LLO*, const Rect&, RenderContext*) override {}                                         // 6
private:
    std::shared_ptr<BorderDraws> D;
};

// A viewer pointer for a model to name. The shell passes it along and, as long as the model
// overrides the cursor, never calls it.
ModelViewer* ViewerToken() {
    // A function-local static has one address for the whole run, so every call returns the same
    // pointer for the tests to compare against.
    static char Token;
    return reinterpret_cast<ModelViewer*>(&Token);
}

// Polls every millisecond and checks the clock only after a false result, so a predicate that is
// already true returns true at once.
template <class Pred>
bool WaitUntil(Pred P, std::chrono::milliseconds Limit = 5000ms) {
    const auto End = Clock::now() + Limit;
    while (!P()) {
        if (Clock::now() > End) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Ops is taken by value, so the caller's vector is left as it was.
std::vector<std::string> Without(std::vector<std::string> Ops, const std::vector<std::string>& Drop) {
    Ops.erase(std::remove_if(Ops.begin(), Ops.end(),
                             [&](const std::string& O) { return std::find(Drop.begin(), Drop.end(), O) != Drop.end(); }),
              Ops.end());
    return Ops;
}
// The calls after the last call of Op.
std::vector<std::string> After(const std::vector<std::string>& Ops, const std::string& Op) {
    // It.base() points just past the found element, so the result leaves Op out. For {"A", "B",
    // "A", "C"} and "A" it is {"C"}; if Op never occurs, it is empty.
    const auto It = std::find(Ops.rbegin(), Ops.rend(), Op);
    return It == Ops.rend() ? std::vector<std::string>{} : std::vector<std::string>(It.base(), Ops.end());
}

// Searches only the in-memory lines; this works because these tests never start a writer on Log.
bool LogHas(Logger& Log, const std::wstring& Part) {
    for (const std::wstring& L : Log.Impl().GetLines())
        if (L.find(Part) != std::wstring::npos) return true;
    return false;
}

// Forwards every slot to its core, whose threads trace through it; once Fail is set, every trace
// text throws, as a decorator's trace may when it cannot write its log.
class MainWindowShell_FailingTrace final : public MainWindowShell {
public:
    std::atomic<bool> Fail{false};  // before Core: the core's threads read it until Core is gone
    // The core is given this decorator, so its threads trace through the overrides below.
    MainWindowShell_Core Core{this};
    void Init(Shell_InitParams& P) override { Core.Init(P); }                                                   // 1
    void SetMainWindowDeviceSize(int64_t W, int64_t H) override { Core.SetMainWindowDeviceSize(W, H); }         // 2
    void OnMouseBtnDown(int64_t X, int64_t Y) override { Core.OnMouseBtnDown(X, Y); }                           // 3
    void OnMouseMove(int64_t X, int64_t Y) override { Core.OnMouseMove(X, Y); }                                 // 4
    void OnMouseBtnUp(int64_t X, int64_t Y) override { Core.OnMouseBtnUp(X, Y); }                               // 5
    void OnMouseWheel(int64_t X, int64_t Y, bool V, bool C, int32_t D) override { Core.OnMouseWheel(X, Y, V, C, D); }  // 6
    void AddRenderFading() override { Core.AddRenderFading(); }                                                 // 7
    void AddScroll() override { Core.AddScroll(); }                                                             // 8
    void WaitForAllMsgsToBeProcessed() override { Core.WaitForAllMsgsToBeProcessed(); }                        // 9
    bool CanGetWhatCursorShouldBe() override { return Core.CanGetWhatCursorShouldBe(); }                        // 10
    int32_t GetWhatCursorShouldBe() override { return Core.GetWhatCursorShouldBe(); }                           // 11
    void OnDelete() override { Core.OnDelete(); }                                                               // 12
    void OnEscape() override { Core.OnEscape(); }                                                               // 13
    void OnDeactivate() override { Core.OnDeactivate(); }                                                       // 14
    void OnAppCmd(int32_t Cmd) override { Core.OnAppCmd(Cmd); }                                                 // 15
    // Once Fail is set, every text trace throws before it reaches the core, on whichever thread
    // traced.
    void Threaded_Log_Text(Logging_Category C, const char* N, const std::wstring& T) override {                 // 16
        if (Fail) throw std::runtime_error("trace failed");
        Core.Threaded_Log_Text(C, N, T);
    }
    void Threaded_Log_Msg(Logging_Category C, const char* N, const ShellMsg& M) override { Core.Threaded_Log_Msg(C, N, M); }  // 17
    void Threaded_Log(Logging_Category C, const char* N) override { Core.Threaded_Log(C, N); }                  // 18
    void RegisterUserActivity(int64_t T, bool R) override { Core.RegisterUserActivity(T, R); }                  // 19
    void WaitForTransients() override { Core.WaitForTransients(); }                                             // 20
    ModelViewer* UnsafeTestFn_GetModelViewerWithMouseCapture() override { return Core.UnsafeTestFn_GetModelViewerWithMouseCapture(); }  // 21
    void UnsafeTestFn_SetMsgQueueHold(bool H) override { Core.UnsafeTestFn_SetMsgQueueHold(H); }                // 22
    void UnsafeTestFn_AllowQueuedMsgs(int32_t N) override { Core.UnsafeTestFn_AllowQueuedMsgs(N); }             // 23
};

// A shell with recording services: one device unit per millimetre, so that a device point
// (x, y) is the point (x, H - y) in window millimetres. The services and the model belong to the
// shell; their raw pointers may be read only while the message thread is idle.
class ShellTest : public ::testing::Test {
protected:
    // The model is made here so that a test can configure it before Start; Params later moves it
    // into the shell.
    ShellTest() {
        auto M = std::make_unique<UiModel_Recording>(J);
        Model = M.get();
        ModelOwned = std::move(M);
    }
    void Start(bool Timer = false, int64_t IntervalMs = 5000) {
        Shell_InitParams P = Params(Timer, IntervalMs);
        Shell.Init(P);
    }
    // The recording services and the model, for a shell of the test's own.
    Shell_InitParams Params(bool Timer = false, int64_t IntervalMs = 5000) {
        Shell_InitParams P;
        auto R = std::make_unique<RenderingBehaviour_Recording>();
        Rb = R.get();
        P.Rb = std::move(R);
        P.Uc = std::make_unique<UnitsConverter_Fake>(1, 1, 0, 0);
        auto W = std::make_unique<WndInput_Helper_Recording>();
        Wih = W.get();
        P.Wih = std::move(W);
        // The timer tests move the cursor and the clock through the test's Env and expect the
        // shell to see it, so the clone must share that state.
        P.Env = Env.Clone();
        P.Model = std::move(ModelOwned);
        P.FadingsEnabled = true;
        P.TimerIntervalMs = IntervalMs;
        // Failures and traces go to the test's Logger, where LogHas reads them.
        P.Log = &Log;
        P.StartTimer = Timer;
        return P;
    }
    void Settle() { Shell.WaitForAllMsgsToBeProcessed(); }
    // Drops two call kinds so that exact sequences can be compared; tests that care about those
    // kinds count them through J.
    std::vector<std::string> Ops() const { return Without(J->Ops(), {"Refresh_Indicator", "CanProgressScroll"}); }

    EnvUtils_Fake Env;
    Logger Log;
    // Shared with the model, so the journal still records "~UiModel" after the shell has destroyed
    // the model.
    std::shared_ptr<UiModel_Recording::Journal> J = std::make_shared<UiModel_Recording::Journal>();
    std::unique_ptr<UiModel_Recording> ModelOwned;
    UiModel_Recording* Model = nullptr;          // configure before Start
    RenderingBehaviour_Recording* Rb = nullptr;  // owned by the shell
    WndInput_Helper_Recording* Wih = nullptr;    // owned by the shell
    // Last: stopped before the rest goes. A test may stop it early through ShellOwned.
    std::unique_ptr<MainWindowShell_Core> ShellOwned = std::make_unique<MainWindowShell_Core>();
    // Refers into ShellOwned, so it must not be used once a test has reset it.
    MainWindowShell_Core& Shell = *ShellOwned;
};

TEST_F(ShellTest, DispatchesEachKindToTheModelWithPointsInWindowMillimetres) {
    Model->WantsCapture = true;
    Start();
    // With the queue held, every post below is queued before any of them is dispatched, which
    // fixes the order the journal sees.
    Shell.UnsafeTestFn_SetMsgQueueHold(true);
    Shell.SetMainWindowDeviceSize(200, 100);
    Shell.OnMouseBtnDown(10, 20);
    Shell.OnMouseMove(30, 40);
    Shell.OnMouseBtnUp(30, 40);
    Shell.OnAppCmd(7);
    Shell.Get_MsgQueue().Post_Kind(ShellMsg_UiModelCustom1);
    Shell.Get_MsgQueue().Post_Kind(ShellMsg_UiModelCustom2);
    Shell.UnsafeTestFn_SetMsgQueueHold(false);
    Settle();
    Shell.OnDelete();
    Settle();
    Shell.OnEscape();
    Settle();
    Shell.OnDeactivate();
    Settle();

    // Each mouse event is followed by AfterMouseEvent and a Render, and OnAppCmd by a Render. The
    // two custom messages are dispatched back to back with no Render between them.
    const std::vector<std::string> Expected = {
        "Init", "OnMainWndSize", "Render",
        "OnMouseBtnDown", "AfterMouseEvent", "Render",
        "OnMouseMove", "AfterMouseEvent", "Render",
        "OnMouseBtnUp", "AfterMouseEvent", "Render",
        "OnAppCmd", "Render", "OnCustomMsg", "OnCustomMsg",
        "OnDelete", "Render", "OnEscape", "Render", "OnDeactivate", "Render"};
    EXPECT_EQ(Ops(), Expected);

    const auto Calls = J->Copy();
    auto Find = [&](const std::string& Op) {
        return *std::find_if(Calls.begin(), Calls.end(), [&](const UiModel_Recording::Call& C) { return C.Op == Op; });
    };
    // The window is 100 units high, so device y 20 becomes 100 - 20 = 80 mm, and x stays 10.
    EXPECT_EQ(Find("OnMouseBtnDown").P, Pt(10, 80));
    EXPECT_EQ(Find("OnMouseBtnDown").N, ExToMV_BtnDown);
    // Device (30, 40) becomes (30, 100 - 40) = (30, 60) mm.
    EXPECT_EQ(Find("OnMouseMove").P, Pt(30, 60));
    EXPECT_EQ(Find("OnMouseMove").N, ExToMV_Move);
    EXPECT_EQ(Find("OnMouseBtnUp").N, ExToMV_BtnUp);
    EXPECT_EQ(Find("OnDelete").P, Pt(30, 60)) << "keys act at the last mouse point";
    EXPECT_EQ(Find("OnDelete").N, ExToMV_Key);
    EXPECT_EQ(Find("OnAppCmd").N, 7);
    EXPECT_EQ(Find("OnCustomMsg").N, ShellMsg_UiModelCustom1);
    EXPECT_EQ(Calls.back().Op, "Render");

    // Every call gets the message thread's one record of services, which holds the shell's back end.
    LLO* Llo = Find("Init").Llo;
    ASSERT_NE(Llo, nullptr);
    EXPECT_EQ(Llo->Rb, Rb);
    EXPECT_EQ(Llo->Wih, Wih);
    EXPECT_EQ(Llo->Log, &Log);
    EXPECT_EQ(Llo->Fac, nullptr);
    // The same record is passed on every call made on the message thread.
    EXPECT_EQ(Find("OnMouseMove").Llo, Llo);
    EXPECT_EQ(Model->Get_ShellMsgQueue(), &Shell.Get_MsgQueue());
    // Each draw ends with the copy to the window.
    EXPECT_EQ(Rb->Count("CopyBufferedToRealOutputDevice"), J->Count("Render"));
    EXPECT_EQ(Wih->CaptureRequests, 3) << "asked after the down, the move and the up";
    EXPECT_FALSE(Shell.CanGetWhatCursorShouldBe()) << "no viewer, no override";
}

TEST_F(ShellTest, HoldDispatchesNothingUntilAnAllowanceLetsExactlyThatManyThrough) {
    Start();
    Shell.UnsafeTestFn_SetMsgQueueHold(true);
    Shell.OnMouseBtnDown(1, 1);
    Shell.OnMouseBtnDown(2, 2);
    Shell.OnMouseBtnDown(3, 3);
    const auto T0 = Clock::now();
    Settle();
    // While the queue is held with no allowance, Settle must return rather than wait for messages
    // that cannot be dispatched.
    EXPECT_LT(Clock::now() - T0, 1s) << "held with no allowance: returns at once";
    EXPECT_EQ(J->Count("OnMouseBtnDown"), 0u);
    Shell.UnsafeTestFn_AllowQueuedMsgs(2);
    Settle();
    EXPECT_EQ(Ops(), (std::vector<std::string>{"Init", "OnMouseBtnDown", "AfterMouseEvent", "Render"}));
    // Only one down was dispatched, so the four messages left are the two other downs plus two
    // messages that dispatch queued.
    EXPECT_EQ(Shell.Get_MsgQueue().CopyAll().size(), 4u);
    Shell.UnsafeTestFn_SetMsgQueueHold(false);
    Settle();
    EXPECT_EQ(J->Count("OnMouseBtnDown"), 3u);
}

TEST_F(ShellTest, WheelReachesTheModelOnlyOverAViewer) {
    // The model reports a viewer under the pointer and overrides the cursor with id 3.
    Model->Viewer = ViewerToken();
    Model->OverrideCursor = true;
    Model->CursorId = 3;
    Start();
    Shell.SetMainWindowDeviceSize(200, 100);
    Shell.OnMouseWheel(50, 50, false, true, -10);
    Settle();
    const auto Calls = J->Copy();
    const auto It = std::find_if(Calls.begin(), Calls.end(), [](const UiModel_Recording::Call& C) { return C.Op == "OnMouseWheel"; });
    ASSERT_NE(It, Calls.end());
    EXPECT_EQ(It->N, ExToMV_Wheel);
    EXPECT_FALSE(It->WheelVertical);
    EXPECT_TRUE(It->WheelCtrl);
    EXPECT_EQ(It->WheelDelta, -10.0);
    EXPECT_TRUE(It->HasViewer);
    EXPECT_TRUE(Shell.CanGetWhatCursorShouldBe());
    EXPECT_EQ(Shell.GetWhatCursorShouldBe(), 3);
    // Holding the queue keeps the message thread idle while the capture is read.
    Shell.UnsafeTestFn_SetMsgQueueHold(true);
    EXPECT_EQ(Shell.UnsafeTestFn_GetModelViewerWithMouseCapture(), ViewerToken());
}

TEST_F(ShellTest, WheelOverNoViewerOnlyMovesTheMousePoint) {
    Start();
    Shell.SetMainWindowDeviceSize(200, 100);
    Shell.OnMouseWheel(50, 50, true, false, 10);
    Settle();
    Shell.OnDelete();  // acts at the wheel's point
    Settle();
    EXPECT_EQ(J->Count("OnMouseWheel"), 0u);
    const auto Calls = J->Copy();
    const auto It = std::find_if(Calls.begin(), Calls.end(), [](const UiModel_Recording::Call& C) { return C.Op == "OnDelete"; });
    ASSERT_NE(It, Calls.end());
    // At a height of 100, device (50, 50) is (50, 100 - 50) = (50, 50) mm. The wheel moved the
    // mouse point there even though no model call was made.
    EXPECT_EQ(It->P, Pt(50, 50));
}

TEST_F(ShellTest, WorkRunsOnItsOwnThreadWhileTheNullModelTakesTheInput) {
    // The work blocks on this future, so the test decides when the work ends.
    std::promise<void> Release;
    std::shared_future<void> Released = Release.get_future().share();
    Model->OnEvent = [](const std::string& Op, ExToMV_Event& E) {
        if (Op == "OnMouseBtnUp") {
            E.StartWork = true;
            E.WorkArg = 1;
        }
    };
    Model->Work = [Released](LLO*) { Released.wait(); };
    Start();
    Shell.SetMainWindowDeviceSize(200, 100);
    Shell.OnMouseBtnUp(5, 5);
    // The work is running on its own thread from here until Release is set.
    ASSERT_TRUE(J->WaitFor("DoWork", 1));

    // While the work runs, input reaches the null model: ignored, with the working cursor.
    Shell.OnMouseBtnDown(1, 1);
    Shell.OnMouseWheel(1, 1, true, false, 10);
    Settle();
    EXPECT_EQ(J->Count("OnMouseBtnDown"), 0u);
    EXPECT_TRUE(Shell.CanGetWhatCursorShouldBe());
    EXPECT_EQ(Shell.GetWhatCursorShouldBe(), 9);

    // Input still queued when the work ends is dropped, but for moves and the last render.
    Shell.UnsafeTestFn_SetMsgQueueHold(true);
    Release.set_value();
    // Waits until the work thread has posted its end message, so the inputs posted next come after
    // it.
    ASSERT_TRUE(WaitUntil([&] {
        const auto Q = Shell.Get_MsgQueue().CopyAll();
        return std::any_of(Q.begin(), Q.end(), [](const ShellMsg& M) { return M.T == ShellMsg_UiModelWorkEnd; });
    }));
    Shell.OnMouseBtnDown(2, 2);
    Shell.OnMouseWheel(2, 2, true, false, 10);
    Shell.OnMouseMove(3, 3);
    Shell.UnsafeTestFn_SetMsgQueueHold(false);
    Settle();

    const std::vector<std::string> Ops_ = Ops();
    const std::vector<std::string> Before = {"OnMouseBtnUp", "AfterMouseEvent", "PrepareWork", "OnWorkStart", "DoWork"};
    EXPECT_TRUE(std::search(Ops_.begin(), Ops_.end(), Before.begin(), Before.end()) != Ops_.end());
    EXPECT_EQ(After(Ops_, "OnWorkEnd"), (std::vector<std::string>{"OnMouseMove", "AfterMouseEvent", "Render",
                                                                  "OnMouseMove", "AfterMouseEvent", "Render"}));
    EXPECT_EQ(J->Count("OnMouseBtnDown"), 0u);
    EXPECT_EQ(J->Count("OnMouseWheel"), 0u);

    // The work had a thread and services of its own.
    const auto Calls = J->Copy();
    auto Find = [&](const std::string& Op) {
        return *std::find_if(Calls.begin(), Calls.end(), [&](const UiModel_Recording::Call& C) { return C.Op == Op; });
    };
    // The work ran on another thread with its own services record.
    EXPECT_NE(Find("DoWork").Thread, Find("Init").Thread);
    EXPECT_NE(Find("DoWork").Llo, Find("Init").Llo);
    EXPECT_EQ(Wih->SetCursorPosts, 2) << "when the work started and when it ended";
    EXPECT_FALSE(Shell.CanGetWhatCursorShouldBe()) << "the application model is back";
}

TEST_F(ShellTest, FailedWorkIsLoggedAndTheModelIsPutBack) {
    Model->OnEvent = [](const std::string& Op, ExToMV_Event& E) { if (Op == "OnDelete") E.StartWork = true; };
    // Throws from the work thread, so the shell must catch it there and still end the work.
    Model->Work = [](LLO*) { throw std::runtime_error("work failed"); };
    Start();
    Shell.OnDelete();
    // Waits until the shell has handed the application model back.
    ASSERT_TRUE(J->WaitFor("OnWorkEnd", 1));
    Settle();  // input that arrives before the end is fully handled is dropped with the work
    Shell.OnMouseBtnDown(1, 1);
    Settle();
    // A down after the end reaches the application model again.
    EXPECT_EQ(J->Count("OnMouseBtnDown"), 1u) << ::testing::PrintToString(J->Ops());
    EXPECT_TRUE(LogHas(Log, L"_KORRIN_::MainWindowShell_Core::UiModel_WorkThread 1 work failed"));
}

TEST_F(ShellTest, AThrowingModelCallIsLoggedAndDispatchGoesOn) {
    // The recording model throws "boom" from the named call.
    Model->ThrowIn = "OnMouseBtnDown";
    Start();
    Shell.OnMouseBtnDown(1, 1);
    Shell.OnAppCmd(3);
    Settle();
    EXPECT_TRUE(LogHas(Log, L"_KORRIN_::MainWindowShell_Core::ThreadFn_MsgProc 246 boom"));
    // The message after the throwing one is still dispatched.
    EXPECT_EQ(J->Count("OnAppCmd"), 1u);
    Shell.OnMouseBtnDown(1, 1);
    Settle();
    EXPECT_EQ(J->Count("OnMouseBtnDown"), 2u) << "the thread still dispatches";
}

TEST_F(ShellTest, AModelWhoseStartFailedIsNotDriven) {
    // The model throws from Init, so the shell must never call it again.
    Model->ThrowIn = "Init";
    Start();
    Shell.OnMouseBtnDown(1, 1);
    Shell.OnAppCmd(3);
    const auto T0 = Clock::now();
    Settle();  // nothing will ever dispatch these: the wait must still end
    EXPECT_LT(Clock::now() - T0, 2s);
    EXPECT_TRUE(LogHas(Log, L"_KORRIN_::MainWindowShell_Core::ThreadFn_MsgProc 246 boom"));
    // Apart from the end notices, Init is the only call the model got.
    EXPECT_EQ(Without(J->Ops(), {"OnMsgThreadEnd", "~UiModel"}), (std::vector<std::string>{"Init"}));
}

TEST_F(ShellTest, AFailureOutsideADispatchEndsTheMessageThreadAndNoWaitHangs) {
    Model->AutoSaveText = L"Saved";
    // A decorator-owned core of its own; the fixture's Shell is never started in this test.
    auto Deco = std::make_unique<MainWindowShell_FailingTrace>();
    Shell_InitParams P = Params();
    Deco->Init(P);
    // The auto-save posts a text notice, which keeps the fadings thread busy.
    Deco->Core.Get_MsgQueue().Post_Replacing(ShellMsg_AutoSave, false, false);
    ASSERT_TRUE(J->WaitFor("AutoSave_Status", 1));
    // The notice keeps the fadings thread posting; the next time the message thread is about to
    // sleep, its trace fails.
    Deco->Fail = true;
    ASSERT_TRUE(J->WaitFor("OnMsgThreadEnd", 1));
    EXPECT_TRUE(LogHas(Log, L"_KORRIN_::MainWindowShell_Core::ThreadFn_MsgProc 246 trace failed"));
    // Posted after the message thread has ended, so nothing will ever dispatch it.
    Deco->OnAppCmd(1);
    const auto T0 = Clock::now();
    Deco->WaitForTransients();  // the fadings went with the thread
    Deco->WaitForAllMsgsToBeProcessed();
    EXPECT_LT(Clock::now() - T0, 2s);
    EXPECT_EQ(J->Count("OnAppCmd"), 0u);
    Deco.reset();  // the other threads' end traces fail too: stopping still ends them all
}

TEST_F(ShellTest, CustomMessagesPostedThroughTheModelsQueueReachOnCustomMsg) {
    Start();
    Shell.SetMainWindowDeviceSize(200, 100);
    Settle();
    // The model got the shell's queue at Init.
    ShellMsgQueue* Q = Model->Get_ShellMsgQueue();
    ASSERT_NE(Q, nullptr);
    Shell.UnsafeTestFn_SetMsgQueueHold(true);
    Q->Post_Kind(ShellMsg_UiModelCustom2);
    Q->Post_Kind(ShellMsg_UiModelCustom1);
    Q->Post_Render();
    Q->Post_Kind(ShellMsg_UiModelCustom2);
    Q->Discard_UiModelCustom18();  // the catalog changed page: its rendered items are stale
    Shell.UnsafeTestFn_SetMsgQueueHold(false);
    Settle();
    Q->Post_Kind(ShellMsg_UiModelCustom2);
    Settle();
    std::vector<int32_t> Kinds;
    for (const auto& C : J->Copy())
        if (C.Op == "OnCustomMsg") Kinds.push_back(C.N);
    // Of the held posts, only one reaches OnCustomMsg after the discard; the second entry is the
    // one posted afterwards.
    EXPECT_EQ(Kinds, (std::vector<int32_t>{17, 18}));
}

TEST_F(ShellTest, MoveIndicatorIsDrawnBesideThePointerAndRefreshedOnceWhenDropped) {
    Model->OnEvent = [](const std::string& Op, ExToMV_Event& E) {
        // E.X is in window millimetres, so only moves left of 50 mm ask for the indicator.
        if (Op == "OnMouseMove" && E.X.V < 50) E.ShowIndicator = true;
    };
    Start();
    Shell.SetMainWindowDeviceSize(200, 100);
    Shell.OnMouseMove(20, 40);  // (20, 60) mm
    Settle();
    // The indicator is twenty lines at two widths.
    ASSERT_EQ(Rb->Lines.size(), 20u);
    for (size_t I = 0; I < 20; ++I) EXPECT_DOUBLE_EQ(Rb->Lines[I].Width, I < 10 ? 1.0 : 0.35) << I;
    // The cross's centre lies 4 mm right of and 6 mm below the pointer.
    EXPECT_EQ(Rb->Lines[8].P1, Pt(21.5, 54));
    EXPECT_EQ(Rb->Lines[8].P2, Pt(26.5, 54));
    // The vertical bar runs from 54 - 2.5 to 54 + 2.5, so one end is at y 56.5.
    EXPECT_EQ(Rb->Lines[9].P1, Pt(24, 56.5));
    Shell.OnMouseMove(60, 40);
    Settle();
    // The move at 60 mm draws no new lines.
    EXPECT_EQ(Rb->Lines.size(), 20u) << "no indicator after a move without it";
    const auto Calls = J->Copy();
    const auto Last = std::find_if(Calls.rbegin(), Calls.rend(), [](const auto& C) { return C.Op == "Refresh_Indicator"; });
    ASSERT_NE(Last, Calls.rend());
    // The refreshed area is the cross's square: (24 - 2.5, 54 - 2.5) with a side of 5.
    EXPECT_EQ(Last->R, Wmmr(21.5, 51.5, 5, 5));
    // A further move without the indicator must not refresh the old area again.
    Shell.OnMouseMove(70, 40);
    Settle();
    EXPECT_EQ(J->Count("Refresh_Indicator"), 2u) << "the old area is refreshed once";
}

TEST_F(ShellTest, OutsideCheckCountsAPointOnTheClientEdgeAsInside) {
    Start();
    Shell.SetMainWindowDeviceSize(200, 100);
    Settle();
    struct Case { const char* Name; int64_t X, Y; bool Outside; };
    // For a 200 by 100 client, the bounds are inclusive: 0 to 200 across and 0 to 100 down, so 200
    // and 100 are inside while 201, -1 and 101 are outside.
    const Case Cases[] = {{"right edge", 200, 50, false}, {"right of it", 201, 50, true},
                          {"left of the client", -1, 50, true}, {"top edge", 100, 0, false},
                          {"bottom edge", 100, 100, false},     {"below the client", 100, 101, true}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        const size_t Before = J->Count("OnMouseOutsideMainWnd");
        // The point is carried in the message itself, so the check does not depend on where the
        // fake cursor is.
        Shell.Get_MsgQueue().Post_Replacing(ShellMsg_CheckMouseOutsideMainWnd, false, false, C.X, C.Y);
        Settle();
        EXPECT_EQ(J->Count("OnMouseOutsideMainWnd") - Before, C.Outside ? 1u : 0u);
    }
}

TEST_F(ShellTest, FadingsAndTextNoticesRunTheirTicksAndStop) {
    auto Draws = std::make_shared<BorderDraws>();
    Model->OnEvent = [Draws](const std::string& Op, ExToMV_Event& E) {
        if (Op != "OnMouseBtnUp") return;
        // The border fading records its widths into Draws through clones the shell makes.
        E.FadingRequests.push_back({std::make_unique<MvCmpnt_Border_Recording>(Draws), Wmmr(10, 10, 20, 20), 1});
        TextFading N;
        N.Text = L"Notice";
        N.R = Wmmr(50, 50, 40, 10);
        N.Pointer = 1;
        N.Border = 1;
        E.TextFadingRequests.push_back(N);
    };
    Start();
    Shell.SetMainWindowDeviceSize(200, 100);
    Shell.OnMouseBtnUp(5, 5);
    ASSERT_TRUE(J->WaitFor("OnMouseBtnUp", 1));
    // A text notice lasts 30 ticks of 100 ms.
    ASSERT_TRUE(WaitUntil([&] { return J->Count("ForceInvalid_AllViewers") == 1; }, 10s));
    Shell.WaitForTransients();
    // Once the transients are gone and the queue is empty, nothing writes to Rb or Draws any more.
    Settle();

    std::vector<double> Widths;
    {
        std::lock_guard<std::mutex> L(Draws->Mtx);
        Widths = Draws->Widths;
    }
    // Each width may be drawn more than once, so only runs of equal widths are folded, keeping the
    // order of the steps.
    Widths.erase(std::unique(Widths.begin(), Widths.end()), Widths.end());
    EXPECT_EQ(Widths, (std::vector<double>{1.0, 0.75, 0.5, 0.25})) << "a thinning fading, not drawn before its first tick";
    EXPECT_EQ(J->Count("ForceInvalid_AllViewers"), 1u);
    const auto Calls = J->Copy();
    EXPECT_TRUE(std::any_of(Calls.begin(), Calls.end(), [](const auto& C) {
        return C.Op == "Refresh_Indicator" && C.R == Wmmr_Unbounded();
    })) << "the whole window is refreshed when the last fading goes";
    ASSERT_FALSE(Rb->Texts.empty());
    EXPECT_EQ(Rb->Texts.back().Txt, L"Notice");
    EXPECT_DOUBLE_EQ(Rb->Texts.back().SizePt, 12);
    // The pointer switch folds the box's right-top corner over.
    const auto& Fold = Rb->FilledPolys.back();
    // The box is 50 to 90 across and 50 to 60 up, so the fold is the 3 mm triangle at its
    // right-top corner: (90 - 3, 60 - 3), (90, 57) and (87, 60).
    EXPECT_EQ(Fold.Pts, (PtList{{87, 57}, {90, 57}, {87, 60}}));
    EXPECT_FALSE(Rb->PolyBorders.empty());

    // Nothing is drawn over the next picture.
    const size_t TextsBefore = Rb->Texts.size();
    // A render after the notice has ended must not draw its text again.
    Shell.Get_MsgQueue().Post_Render();
    Settle();
    EXPECT_EQ(Rb->Texts.size(), TextsBefore);
}

TEST_F(ShellTest, AutoSaveNoticeIsShownOnlyWhenTheModelReportsOne) {
    // The model's auto-save reports this text, which the shell shows as a notice.
    Model->AutoSaveText = L"Saved";
    Start();
    Shell.Get_MsgQueue().Post_Replacing(ShellMsg_AutoSave, false, false);
    ASSERT_TRUE(J->WaitFor("AutoSave_Status", 1));
    // The recording back end is written by the message thread on every fadings tick: read it only
    // once the notice has run out and nothing draws any more.
    Settle();
    Shell.WaitForTransients();
    Settle();
    // Rb is read only after Settle, WaitForTransients and Settle again, when the message thread no
    // longer draws.
    ASSERT_FALSE(Rb->Texts.empty());
    EXPECT_EQ(Rb->Texts.front().Txt, L"Saved");
    EXPECT_EQ(Rb->FilledPolys.front().FillSh.Colour, Clr(247, 247, 247));
    EXPECT_EQ(Rb->Texts.front().VertAlign, 0);
    EXPECT_EQ(Rb->Texts.front().HorzAlign, 2);
}

TEST_F(ShellTest, ScrollAnimationStepsUntilTheModelCannotScroll) {
    // The model allows three scroll steps and then answers no.
    Model->ScrollSteps = 3;
    Model->OnEvent = [](const std::string& Op, ExToMV_Event& E) { if (Op == "OnMouseBtnUp") E.ScrollRequested = true; };
    Start();
    Shell.OnMouseBtnUp(1, 1);
    // Three yes answers and one no make four asks.
    ASSERT_TRUE(J->WaitFor("CanProgressScroll", 4));
    std::this_thread::sleep_for(100ms);
    Settle();
    EXPECT_EQ(J->Count("ProgressScroll"), 3u);
    // A step the scroll thread posted while the "no" was being dispatched may still ask once more;
    // after that nothing is posted (ten more periods have passed).
    EXPECT_LE(J->Count("CanProgressScroll"), 5u) << "stops asking once the model said no";
}

TEST_F(ShellTest, StopsAndJoinsEveryThreadWithMessagesStillQueued) {
    std::promise<void> Release;
    std::shared_future<void> Released = Release.get_future().share();
    Model->OnEvent = [](const std::string& Op, ExToMV_Event& E) {
        if (Op == "OnMouseBtnUp") {
            E.StartWork = true;
            E.ScrollRequested = true;
            TextFading N;
            N.Text = L"x";
            E.TextFadingRequests.push_back(N);
        }
    };
    // The model never runs out of steps, so the scroll thread is still posting when the shell is
    // destroyed.
    Model->ScrollSteps = 1000000;
    // Never released, so the work ends by itself after 300 ms, and stopping has to join a running
    // work thread.
    Model->Work = [Released](LLO*) { Released.wait_for(300ms); };
    // The timer thread runs as well, so every kind of thread is live at the reset.
    Start(true);
    Shell.OnMouseBtnUp(1, 1);
    ASSERT_TRUE(J->WaitFor("DoWork", 1));
    Shell.UnsafeTestFn_SetMsgQueueHold(true);
    // Queues twenty thousand held messages that the stop must leave undispatched.
    for (int I = 0; I < 10000; ++I) {
        Shell.OnMouseBtnDown(I, I);
        Shell.OnMouseMove(I, I);
    }
    const auto T0 = Clock::now();
    // Destroying the core must stop and join every thread, without first dispatching the queue.
    ShellOwned.reset();
    EXPECT_LT(Clock::now() - T0, 2s);
    const std::vector<std::string> Tail = After(Ops(), "DoWork");
    // The running work was joined and the application model given back before the end.
    EXPECT_EQ(Tail, (std::vector<std::string>{"OnMsgThreadEnd", "~UiModel"}));
}

TEST(MainWindowShell_Core, TimerDecidesOutsideChecksAndAutoSaves) {
    const int64_t Tpm = 1000;  // counter ticks per millisecond
    auto Ms = [](int64_t M) { return M * 1000; };
    struct Case {
        const char* Name;
        int64_t Now, LastInput, LastRelease;
        ShellTimer_State S;
        bool Check, AutoSave;
    };
    // From these cases: a check needs input more than 150 ms old and no check since that input. An
    // auto-save needs a release, more than one second idle since it, and at least the interval
    // since the last auto-save.
    const Case Cases[] = {
        {"no release yet: never an auto-save", Ms(60000), Ms(100), -1, {}, true, false},
        {"input 150 ms ago: too soon to check", Ms(1150), Ms(1000), Ms(1000), {}, false, false},
        {"input 250 ms ago: check", Ms(1250), Ms(1000), Ms(1000), {}, true, false},
        {"already checked since the last input", Ms(5000), Ms(1000), Ms(1000), {Ms(1300), Ms(1000)}, false, false},
        {"idle over a second and the interval passed", Ms(7000), Ms(1000), Ms(1000), {Ms(1300), 0}, false, true},
        {"idle exactly a second: not yet", Ms(7000), Ms(6000), Ms(6000), {Ms(7000), 0}, false, false},
        {"busy clicking: release 500 ms ago", Ms(9000), Ms(8500), Ms(8500), {Ms(9000), 0}, false, false},
        {"last auto-save 4 s ago", Ms(9000), Ms(1000), Ms(1000), {Ms(1300), Ms(5000)}, false, false},
        {"last auto-save 5 s ago", Ms(10000), Ms(1000), Ms(1000), {Ms(1300), Ms(5000)}, false, true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        ShellTimer_State S = C.S;
        // Tpm turns the millisecond thresholds into counter ticks; 5000 is the auto-save interval
        // in milliseconds. S is updated in place.
        const ShellTimer_Decision D = MainWindowShell_Core::Timer_Decide(C.Now, C.LastInput, C.LastRelease, Tpm, 5000, S);
        EXPECT_EQ(D.CheckMouseOutside, C.Check);
        EXPECT_EQ(D.AutoSave, C.AutoSave);
        if (C.Check) { EXPECT_EQ(S.LastCheck, C.Now); }
        if (C.AutoSave) { EXPECT_EQ(S.LastAutoSave, C.Now); }
    }
    // A second pass at the same moment posts nothing more.
    ShellTimer_State S;
    // At 7000 ms the first pass checks and auto-saves, setting both LastCheck and LastAutoSave to
    // 7000. So the second pass finds a check already made since the input and no time passed since
    // the auto-save.
    MainWindowShell_Core::Timer_Decide(Ms(7000), Ms(1000), Ms(1000), Tpm, 5000, S);
    const ShellTimer_Decision D = MainWindowShell_Core::Timer_Decide(Ms(7000), Ms(1000), Ms(1000), Tpm, 5000, S);
    EXPECT_FALSE(D.CheckMouseOutside);
    EXPECT_FALSE(D.AutoSave);
}

TEST_F(ShellTest, TimerThreadPostsTheOutsideCheckAndAutoSaveAfterAPause) {
    Model->AutoSaveText = L"";
    Start(true, 5000);
    Shell.SetMainWindowDeviceSize(200, 100);
    Settle();
    // 500 is right of the 200-wide client.
    Env.SetCursorPos({500, 50});  // right of the client area
    // Records a release at the fake clock's current count, which starts the idle time.
    Shell.RegisterUserActivity(Env.GetPerfCounter(), true);
    // Moves the fake clock 6000 ms on: past the one-second idle and the 5000 ms interval.
    Env.AdvanceMs(6000);
    EXPECT_TRUE(J->WaitFor("OnMouseOutsideMainWnd", 1, 3000));
    EXPECT_TRUE(J->WaitFor("AutoSave_Status", 1, 3000));
    // Gives the timer more passes, to show that neither post repeats.
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(J->Count("OnMouseOutsideMainWnd"), 1u) << "once per pause, however long the pointer stays out";
    EXPECT_EQ(J->Count("AutoSave_Status"), 1u) << "at most once per interval";
}

TEST_F(ShellTest, WithoutTheTimerNoOutsideCheckOrAutoSaveIsPosted) {
    Start(false);
    Shell.SetMainWindowDeviceSize(200, 100);
    Env.SetCursorPos({500, 50});
    Shell.RegisterUserActivity(Env.GetPerfCounter(), true);
    Env.AdvanceMs(60000);
    // Leaves time for a timer pass, had there been one.
    std::this_thread::sleep_for(600ms);
    Settle();
    EXPECT_EQ(J->Count("OnMouseOutsideMainWnd"), 0u);
    EXPECT_EQ(J->Count("AutoSave_Status"), 0u);
}

}  // namespace
}  // namespace _KORRIN_
