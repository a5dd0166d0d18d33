#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "shell/MainWindowShell.h"
#include "shell/ShellMsgQueue.h"
#include "shell/ShellSharedFlags.h"

namespace _KORRIN_ {

struct MsgProc_Context;
struct ShellServices;
struct UiModel_WorkThreadArgs;

// The timer thread's memory between passes, and what one pass decides.
struct ShellTimer_State {
    int64_t LastCheck = 0;     // performance-counter value of the last mouse-outside check
    int64_t LastAutoSave = 0;  // and of the last AutoSave request
};
struct ShellTimer_Decision {
    bool CheckMouseOutside = false;
    bool AutoSave = false;
};

// The shell: posting, the message thread that drives the model, a work thread for long model
// operations, and the fadings, scroll-animation and timer threads that only post. Made by the
// Factory, owned by the application holder; its destructor stops and joins every thread.
class MainWindowShell_Core final : public MainWindowShell {
public:
    MainWindowShell_Core();
    explicit MainWindowShell_Core(MainWindowShell* Outer);  // a decorator passes itself
    ~MainWindowShell_Core() override;                                                                   // 0
    void Init(Shell_InitParams& P) override;                                                            // 1
    void SetMainWindowDeviceSize(int64_t W, int64_t H) override;                                        // 2
    void OnMouseBtnDown(int64_t X, int64_t Y) override;                                                 // 3
    void OnMouseMove(int64_t X, int64_t Y) override;                                                    // 4
    void OnMouseBtnUp(int64_t X, int64_t Y) override;                                                   // 5
    void OnMouseWheel(int64_t X, int64_t Y, bool Vertical, bool CtrlDown, int32_t Delta) override;      // 6
    void AddRenderFading() override;                                                                    // 7
    void AddScroll() override;                                                                          // 8
    void WaitForAllMsgsToBeProcessed() override;                                                        // 9
    bool CanGetWhatCursorShouldBe() override;                                                           // 10
    int32_t GetWhatCursorShouldBe() override;                                                           // 11
    void OnDelete() override;                                                                           // 12
    void OnEscape() override;                                                                           // 13
    void OnDeactivate() override;                                                                       // 14
    void OnAppCmd(int32_t Cmd) override;                                                                // 15
    void Threaded_Log_Text(Logging_Category Cat, const char* QualifiedName, const std::wstring& Text) override;  // 16
    void Threaded_Log_Msg(Logging_Category Cat, const char* QualifiedName, const ShellMsg& M) override; // 17
    void Threaded_Log(Logging_Category Cat, const char* QualifiedName) override;                        // 18
    void RegisterUserActivity(int64_t Time, bool Release) override;                                     // 19
    void WaitForTransients() override;                                                                  // 20
    ModelViewer* UnsafeTestFn_GetModelViewerWithMouseCapture() override;                                // 21
    void UnsafeTestFn_SetMsgQueueHold(bool Hold) override;                                              // 22
    void UnsafeTestFn_AllowQueuedMsgs(int32_t N) override;                                              // 23

    // Thread bodies, started by Init.
    void ThreadFn_MsgProc();
    void ThreadFn_Fadings();
    void ThreadFn_ScrollAnimation();
    void ThreadFn_CheckMouseOutsideMainWnd_AutoSaveTimer(int64_t IntervalMs, Logger* L);

    // One pass of the timer thread's rules at performance-counter value Now.
    static ShellTimer_Decision Timer_Decide(int64_t Now, int64_t LastInput, int64_t LastRelease, int64_t TicksPerMs,
                                            int64_t IntervalMs, ShellTimer_State& S);

    // The queue itself, for tests and benchmarks that look at what waits.
    ShellMsgQueue& Get_MsgQueue() { return Queue; }

private:
    // Message thread (MainWindowShell_Core_MsgProc.cpp).
    void MsgProc_Loop(MsgProc_Context& C);
    void Threaded_Dispatch(MsgProc_Context& C);
    void Dispatch_One(MsgProc_Context& C, const ShellMsg& M);
    void PointConversion(MsgProc_Context& C, const ShellMsg& M);
    void EventReset(MsgProc_Context& C, int32_t Type);
    void CaptureQuestion(MsgProc_Context& C);
    void CursorUpdate(MsgProc_Context& C);
    void StartWork_IfAsked(MsgProc_Context& C, bool& Started);
    void Dispatch_MouseBtnUp(MsgProc_Context& C, const ShellMsg& M);
    void Dispatch_OutsideCheck(MsgProc_Context& C, const ShellMsg& M);
    void Dispatch_AutoSave(MsgProc_Context& C);
    void NotifyFadings();
    void NotifyScroll();
    void Context_Destroy(MsgProc_Context& C);
    // Drawing (MainWindowShell_Core_Draw.cpp).
    void Draw(MsgProc_Context& C);
    void FadingsTick(MsgProc_Context& C);
    // Long work (MainWindowShell_Core_Work.cpp).
    void UiModel_StartWork(MsgProc_Context& C, uint8_t WorkArg);
    static void UiModel_WorkThread(std::unique_ptr<UiModel_WorkThreadArgs> Args);
    void WorkEnd(MsgProc_Context& C);
    // Both swallow their own failures: they run in the threads' last-resort handlers.
    void Log_Line(const std::wstring& Text);
    void Trace_End(const char* ThreadFn);

    MainWindowShell* Outer;  // not owned: this core, or the decorator that wraps it
    std::thread MsgThread;
    std::thread FadingsThread;
    std::thread ScrollThread;
    std::thread TimerThread;
    std::condition_variable FadingsCv;
    std::mutex FadingsMtx;
    std::condition_variable ScrollCv;
    std::mutex ScrollMtx;
    std::atomic<bool> Running{true};
    std::atomic<int64_t> LastInputTime{0};
    std::atomic<int64_t> LastReleaseTime{-1};  // no release yet: keeps auto-save off
    std::unique_ptr<ShellSharedFlags> Flags;   // owned
    Logger* Log = nullptr;                     // not owned
    std::unique_ptr<ShellServices> Services;   // owned until the message thread takes them over
    std::atomic<MsgProc_Context*> Ctx{nullptr};  // the message thread's, while it runs
    std::atomic<bool> MsgThreadEnded{false};     // set once the message thread dispatches no more
    ShellMsgQueue Queue;
    std::unique_ptr<EnvUtils> Env;             // owned; the timer thread's
    // The timer thread sleeps on these, so that a stop need not wait out its period.
    std::condition_variable TimerCv;
    std::mutex TimerMtx;
};

}  // namespace _KORRIN_
