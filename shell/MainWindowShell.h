#pragma once
#include <cstdint>
#include <string>

#include "shell/Forward.h"
#include "shell/Logging_Category.h"
#include "shell/ShellMsg.h"

namespace _KORRIN_ {

class ModelViewer;  // of the model-viewer framework

// All the window procedure talks to: each window event becomes a queued message for the message
// thread, which alone touches the model. Called from the window's thread (posting, cursor,
// waiting), from the shell's own threads and, for the trace hooks, from the message thread.
// Owned by the application holder; made by the Factory.
class MainWindowShell {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~MainWindowShell() = default;                                                                        // 0
    virtual void Init(Shell_InitParams& P) = 0;                                                                 // 1
    virtual void SetMainWindowDeviceSize(int64_t W, int64_t H) = 0;                                             // 2
    virtual void OnMouseBtnDown(int64_t X, int64_t Y) = 0;                                                      // 3
    virtual void OnMouseMove(int64_t X, int64_t Y) = 0;                                                         // 4
    virtual void OnMouseBtnUp(int64_t X, int64_t Y) = 0;                                                        // 5
    virtual void OnMouseWheel(int64_t X, int64_t Y, bool Vertical, bool CtrlDown, int32_t Delta) = 0;           // 6
    virtual void AddRenderFading() = 0;                                                                         // 7
    virtual void AddScroll() = 0;                                                                               // 8
    virtual void WaitForAllMsgsToBeProcessed() = 0;                                                             // 9
    virtual bool CanGetWhatCursorShouldBe() = 0;                                                                // 10
    virtual int32_t GetWhatCursorShouldBe() = 0;                                                                // 11
    virtual void OnDelete() = 0;                                                                                // 12
    virtual void OnEscape() = 0;                                                                                // 13
    virtual void OnDeactivate() = 0;                                                                            // 14
    virtual void OnAppCmd(int32_t Cmd) = 0;                                                                     // 15
    virtual void Threaded_Log_Text(Logging_Category Cat, const char* QualifiedName, const std::wstring& Text) = 0;  // 16
    virtual void Threaded_Log_Msg(Logging_Category Cat, const char* QualifiedName, const ShellMsg& M) = 0;     // 17
    virtual void Threaded_Log(Logging_Category Cat, const char* QualifiedName) = 0;                             // 18
    virtual void RegisterUserActivity(int64_t Time, bool Release) = 0;                                          // 19
    virtual void WaitForTransients() = 0;                                                                       // 20
    virtual ModelViewer* UnsafeTestFn_GetModelViewerWithMouseCapture() = 0;                                     // 21
    virtual void UnsafeTestFn_SetMsgQueueHold(bool Hold) = 0;                                                   // 22
    virtual void UnsafeTestFn_AllowQueuedMsgs(int32_t N) = 0;                                                   // 23
    MainWindowShell(const MainWindowShell&) = delete;  MainWindowShell& operator=(const MainWindowShell&) = delete;
protected:
    MainWindowShell() = default;
};

}  // namespace _KORRIN_
