#pragma once
#include "shell/WndInput_Helper.h"
#include "shell/win/Win32.h"

namespace _KORRIN_ {
// Posts the capture requests and the cursor query to the main window, whose procedure acts on
// them on its own thread.
class WndInput_Helper_Core final : public WndInput_Helper {
public:
    explicit WndInput_Helper_Core(HWND Window) : Wnd(Window) {}
    bool IsCtrlDown() override;                                     // 1
    bool IsLButtonDown() override;                                  // 2
    void RequestCapture() override;                                 // 3
    void ReleaseCapture() override;                                 // 4
    bool IsCaptureRequested() override;                             // 5
    void PostSetCursor() override;                                  // 6
    std::unique_ptr<WndInput_Helper> Clone() override;              // 7

    // The private messages the window procedure handles.
    static constexpr UINT CaptureRequestMsg = WM_USER;
    static constexpr UINT CaptureReleaseMsg = WM_USER + 1;

private:
    // The Diagnostic library reaches this object by pointer: keep the field order.
    HWND Wnd;                                  // not owned
    bool CaptureRequested = false;
    UINT CaptureRequestId = CaptureRequestMsg;
    UINT CaptureReleaseId = CaptureReleaseMsg;
};
}  // namespace _KORRIN_
