/*
 * Runs the main window's shell: window events become messages posted to Queue, a message thread
 * started by Init processes them, and up to three background threads post periodic messages. The
 * fadings and scroll threads sleep on their own condition variables until a flag in Flags turns
 * on, then post once per period; the optional timer thread asks Timer_Decide every 200 ms. Running
 * is the shared stop signal: the destructor clears it, wakes every waiter and joins each thread.
 * Background posts go through Outer, so a wrapping shell sees them.
 */
#include "shell/MainWindowShell_Core.h"

#include <chrono>
#include <cstring>
#include <stdexcept>

#include "shell/Logger.h"
#include "shell/MsgProc_Context.h"
#include "shell/Shell_InitParams.h"
#include "shell/UiModel_Null.h"
#include "model/Geometry.h"  // the context owns one; destroyed here

namespace _KORRIN_ {

namespace {
using namespace std::chrono_literals;

// Periods of the background threads.
constexpr auto FadingsPeriod = 100ms;  // one fadings tick
constexpr auto ScrollPeriod = 10ms;    // one scroll-animation step
constexpr auto TimerPeriod = 200ms;    // mouse-outside and auto-save checks
// The mouse-outside check waits this long after the last input, so that it follows a pause.
constexpr uint64_t MouseOutsideDelayMs = 200;
// Auto-save waits until the last completed action is this old.
constexpr uint64_t AutoSaveIdleMs = 1000;

constexpr const char* FadingsFn = "_KORRIN_::MainWindowShell_Core::ThreadFn_Fadings";
constexpr const char* ScrollFn = "_KORRIN_::MainWindowShell_Core::ThreadFn_ScrollAnimation";
constexpr const char* TimerFn = "_KORRIN_::MainWindowShell_Core::ThreadFn_CheckMouseOutsideMainWnd_AutoSaveTimer";

// Zero-extends each byte to one wide character with no UTF-8 decoding, so a multi-byte sequence
// becomes several characters.
std::wstring Widen(const char* S) {
    std::wstring W;
    for (; *S; ++S) W += wchar_t(static_cast<unsigned char>(*S));
    return W;
}
}  // namespace

// For example, (Fn, 41, "x") gives Fn + L" 41 x", and a null What leaves only the name and site.
// The site numbers tell the catch blocks apart.
std::wstring MainWindowShell_Core_FailureText(const char* Fn, int Site, const char* What) {
    std::wstring T = Widen(Fn) + L" " + std::to_wstring(Site);
    if (What) T += L" " + Widen(What);
    return T;
}

// Delegating with no outer shell makes Outer this object, so background posts come straight back
// here.
MainWindowShell_Core::MainWindowShell_Core() : MainWindowShell_Core(nullptr) {}

MainWindowShell_Core::MainWindowShell_Core(MainWindowShell* OuterShell)
    : Outer(OuterShell ? OuterShell : this), Flags(std::make_unique<ShellSharedFlags>()) {}

// Each condition variable is notified under its own mutex, so a thread that has checked Running
// but not yet started waiting cannot miss the wake. The three posting threads are joined before
// the message thread.
MainWindowShell_Core::~MainWindowShell_Core() {
    Running.exchange(false);
    Queue.Wake();
    { std::lock_guard<std::mutex> L(FadingsMtx); FadingsCv.notify_all(); }
    { std::lock_guard<std::mutex> L(ScrollMtx); ScrollCv.notify_all(); }
    { std::lock_guard<std::mutex> L(TimerMtx); TimerCv.notify_all(); }
    if (TimerThread.joinable()) TimerThread.join();
    if (FadingsThread.joinable()) FadingsThread.join();
    if (ScrollThread.joinable()) ScrollThread.join();
    // The message thread releases the model and every service it took over as it ends.
    if (MsgThread.joinable()) MsgThread.join();
}

void MainWindowShell_Core::Init(Shell_InitParams& P) {
    // All five pointers are checked before anything is moved or any thread is started, so a failed
    // Init leaves no thread running.
    if (!P.Log || !P.Env || !P.Rb || !P.Uc || !P.Wih)
        throw std::invalid_argument("MainWindowShell_Core::Init needs a Logger, services, a back end, a converter and an input helper");
    Log = P.Log;
    Env = std::move(P.Env);
    auto S = std::make_unique<ShellServices>();
    S->Fac = std::move(P.Fac);
    S->Rb = std::move(P.Rb);
    S->Uc = std::move(P.Uc);
    S->Wih = std::move(P.Wih);
    // The services get their own clone of the environment; the shell keeps Env for the timer
    // thread's counter and cursor queries.
    S->Env = Env->Clone();
    // Without a model from P a UiModel_Null is made, so Services->Model is never null after Init.
    S->Model = P.Model ? std::move(P.Model) : std::make_unique<UiModel_Null>();
    S->FadingsEnabled = P.FadingsEnabled;
    S->Log = P.Log;
    Services = std::move(S);
    MsgThread = std::thread(&MainWindowShell_Core::ThreadFn_MsgProc, this);
    FadingsThread = std::thread(&MainWindowShell_Core::ThreadFn_Fadings, this);
    ScrollThread = std::thread(&MainWindowShell_Core::ThreadFn_ScrollAnimation, this);
    // The timer thread starts only when P.StartTimer is set, and it gets the Logger for its cursor
    // queries.
    if (P.StartTimer)
        TimerThread = std::thread(&MainWindowShell_Core::ThreadFn_CheckMouseOutsideMainWnd_AutoSaveTimer, this,
                                  P.TimerIntervalMs, P.Log);
}

void MainWindowShell_Core::SetMainWindowDeviceSize(int64_t W, int64_t H) {
    Queue.Post_Replacing(ShellMsg_MainWndSize, true, true, W, H);
}

void MainWindowShell_Core::OnMouseBtnDown(int64_t X, int64_t Y) { Queue.Post_Appending(ShellMsg_MouseBtnDown, true, X, Y); }

void MainWindowShell_Core::OnMouseMove(int64_t X, int64_t Y) { Queue.Post_MouseMove(X, Y); }

void MainWindowShell_Core::OnMouseBtnUp(int64_t X, int64_t Y) { Queue.Post_Appending(ShellMsg_MouseBtnUp, true, X, Y); }

void MainWindowShell_Core::OnMouseWheel(int64_t X, int64_t Y, bool Vertical, bool CtrlDown, int32_t Delta) {
    // Ctrl selects the next message kind: a vertical wheel with Ctrl posts
    // ShellMsg_MouseWheel_Vert + 1.
    const int32_t Kind = (Vertical ? ShellMsg_MouseWheel_Vert : ShellMsg_MouseWheel_Horz) + (CtrlDown ? 1 : 0);
    Queue.Post_Replacing(Kind, false, true, X, Y, int64_t(Delta));
}

void MainWindowShell_Core::AddRenderFading() { Queue.Post_Replacing(ShellMsg_RenderFadings, false, false); }

void MainWindowShell_Core::AddScroll() { Queue.Post_Replacing(ShellMsg_ProgressScroll, false, false); }

// Polls every millisecond. Stopping, the message thread ending, or a queue with nothing
// dispatchable each end the wait, so it cannot hang on an ended message thread.
void MainWindowShell_Core::WaitForAllMsgsToBeProcessed() {
    // Without a message thread nothing would ever empty the queue.
    if (!MsgThread.joinable()) return;
    while (Running && !MsgThreadEnded && Queue.HasDispatchable()) std::this_thread::sleep_for(1ms);
}

bool MainWindowShell_Core::CanGetWhatCursorShouldBe() { return Flags->CursorValid.load(); }

int32_t MainWindowShell_Core::GetWhatCursorShouldBe() { return Flags->CursorId.load(); }

void MainWindowShell_Core::OnDelete() { Queue.Post_Replacing(ShellMsg_Delete, true, true); }

void MainWindowShell_Core::OnEscape() { Queue.Post_Replacing(ShellMsg_Escape, true, true); }

void MainWindowShell_Core::OnDeactivate() { Queue.Post_Replacing(ShellMsg_Deactivate, true, true); }

void MainWindowShell_Core::OnAppCmd(int32_t Cmd) { Queue.Post_Replacing(ShellMsg_AppCmd, false, true, int64_t(Cmd)); }

// These hooks do nothing here; traces reach an output only when Outer is a shell that implements
// them.
void MainWindowShell_Core::Threaded_Log_Text(Logging_Category, const char*, const std::wstring&) {}

void MainWindowShell_Core::Threaded_Log_Msg(Logging_Category, const char*, const ShellMsg&) {}

void MainWindowShell_Core::Threaded_Log(Logging_Category, const char*) {}

// A release updates both times, while other input moves only LastInputTime, so auto-save keeps
// waiting until a release.
void MainWindowShell_Core::RegisterUserActivity(int64_t Time, bool Release) {
    LastInputTime.exchange(Time);
    if (Release) LastReleaseTime.exchange(Time);
}

void MainWindowShell_Core::WaitForTransients() {
    while (Running && Flags->FadingsActive.load()) std::this_thread::sleep_for(FadingsPeriod);
}

ModelViewer* MainWindowShell_Core::UnsafeTestFn_GetModelViewerWithMouseCapture() {
    MsgProc_Context* C = Ctx.load();
    if (!C || !C->Current) return nullptr;
    return C->Current->GetModelViewerWithMouseCapture({&C->Llo, Pt(0, 0)});
}

void MainWindowShell_Core::UnsafeTestFn_SetMsgQueueHold(bool Hold) { Queue.SetHold(Hold); }

void MainWindowShell_Core::UnsafeTestFn_AllowQueuedMsgs(int32_t N) { Queue.SetAllowance(N); }

void MainWindowShell_Core::Log_Line(const std::wstring& Text) {
    try {
        if (Log) Log->Log(Text);
    } catch (...) {
        // Nowhere left to report to; the thread must not end the process for it.
    }
}

void MainWindowShell_Core::Trace_End(const char* ThreadFn) {
    try {
        Outer->Threaded_Log_Text(Logging_Category::BackgroundTasks, ThreadFn, L"end");
    } catch (...) {
        // A decorator's trace failed as the thread leaves: nothing is left to stop.
    }
}

void MainWindowShell_Core::ThreadFn_Fadings() {
    try {
        while (Running) {
            {
                // Waiting on the flag as well as the notify: a fading that starts while this thread
                // is still leaving its posting loop is not missed.
                std::unique_lock<std::mutex> L(FadingsMtx);
                FadingsCv.wait(L, [this] { return !Running || Flags->FadingsActive; });
            }
            // Each pass posts one render-fading and then waits one period. Only stopping cuts the
            // wait short, so clearing FadingsActive ends the loop at the next period.
            while (Flags->FadingsActive && Running) {
                Outer->AddRenderFading();
                std::unique_lock<std::mutex> L(FadingsMtx);
                FadingsCv.wait_for(L, FadingsPeriod, [this] { return !Running; });
            }
        }
    } catch (const std::exception& E) {
        Log_Line(MainWindowShell_Core_FailureText(FadingsFn, 41, E.what()));
    } catch (...) {
        Log_Line(MainWindowShell_Core_FailureText(FadingsFn, 45, nullptr));
    }
    // Runs after either catch too, so every way out of the thread is traced.
    Trace_End(FadingsFn);
}

void MainWindowShell_Core::ThreadFn_ScrollAnimation() {
    try {
        while (Running) {
            {
                std::unique_lock<std::mutex> L(ScrollMtx);
                // Same scheme as the fadings thread with a 10 ms step: it sleeps until
                // ScrollActive or stop, then posts one scroll per step.
                ScrollCv.wait(L, [this] { return !Running || Flags->ScrollActive; });
            }
            while (Flags->ScrollActive && Running) {
                Outer->AddScroll();
                std::unique_lock<std::mutex> L(ScrollMtx);
                ScrollCv.wait_for(L, ScrollPeriod, [this] { return !Running; });
            }
        }
    } catch (const std::exception& E) {
        Log_Line(MainWindowShell_Core_FailureText(ScrollFn, 76, E.what()));
    } catch (...) {
        Log_Line(MainWindowShell_Core_FailureText(ScrollFn, 80, nullptr));
    }
    Trace_End(ScrollFn);
}

ShellTimer_Decision MainWindowShell_Core::Timer_Decide(int64_t Now, int64_t LastInput, int64_t LastRelease,
                                                        int64_t TicksPerMs, int64_t IntervalMs, ShellTimer_State& S) {
    ShellTimer_Decision D;
    // A counter slower than 1 kHz would give 0 ticks per millisecond: count ticks instead.
    const uint64_t Tpm = TicksPerMs > 0 ? uint64_t(TicksPerMs) : 1u;
    const uint64_t UNow = uint64_t(Now);
    const uint64_t UInput = uint64_t(LastInput);
    const uint64_t URelease = uint64_t(LastRelease);
    // Once after each pause in the input, however long the pointer then stays outside.
    if ((UNow - UInput) / Tpm > MouseOutsideDelayMs && UInput > uint64_t(S.LastCheck)) {
        D.CheckMouseOutside = true;
        // Recording Now means the next check needs newer input. For example, at 10,000 ticks per
        // ms, input at 2,000,000 and Now at 5,000,000 give 300 ms > 200, so there is one check,
        // and none after it until new input arrives.
        S.LastCheck = Now;
    }
    // The initial release time (all bits set) is never below Now: no auto-save before the first
    // button-up, wheel or key-up.
    const bool Released = URelease < UNow;
    // Both the release idle time and the interval since the last auto-save must pass. For example,
    // at 10,000 ticks per ms, release at 1,000,000, Now at 60,000,000 and LastAutoSave 0 give
    // 5,900 ms > 1,000 and 6,000 ms >= an IntervalMs of 5,000, so an auto-save is posted.
    if (Released && (UNow - URelease) / Tpm > AutoSaveIdleMs &&
        int64_t((UNow - uint64_t(S.LastAutoSave)) / Tpm) >= IntervalMs) {
        D.AutoSave = true;
        S.LastAutoSave = Now;
    }
    return D;
}

void MainWindowShell_Core::ThreadFn_CheckMouseOutsideMainWnd_AutoSaveTimer(int64_t IntervalMs, Logger* L) {
    try {
        // For example, a 10 MHz counter gives 10,000 ticks per millisecond; below 1 kHz this is 0,
        // which Timer_Decide handles.
        const int64_t TicksPerMs = Env->GetPerfFrequency() / 1000;
        ShellTimer_State S;
        while (Running) {
            {
                std::unique_lock<std::mutex> Lk(TimerMtx);
                // The predicate makes the wait return true only on stop, so the loop ends at once
                // instead of running one more check.
                if (TimerCv.wait_for(Lk, TimerPeriod, [this] { return !Running; })) break;
            }
            const int64_t Now = Env->GetPerfCounter();
            const ShellTimer_Decision D =
                Timer_Decide(Now, LastInputTime.load(), LastReleaseTime.load(), TicksPerMs, IntervalMs, S);
            if (D.CheckMouseOutside) {
                const DevicePoint P = Env->GetCursorPos_DevicePoint(*L);
                Queue.Post_Replacing(ShellMsg_CheckMouseOutsideMainWnd, false, false, RoundToDU(P.X), RoundToDU(P.Y));
            }
            if (D.AutoSave) Queue.Post_Replacing(ShellMsg_AutoSave, false, false);
        }
    } catch (const std::exception& E) {
        Log_Line(MainWindowShell_Core_FailureText(TimerFn, 211, E.what()));
    } catch (...) {
        Log_Line(MainWindowShell_Core_FailureText(TimerFn, 215, nullptr));
    }
    Trace_End(TimerFn);
}

}  // namespace _KORRIN_
