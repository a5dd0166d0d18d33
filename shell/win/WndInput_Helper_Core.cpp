#include "shell/win/WndInput_Helper_Core.h"

namespace _KORRIN_ {

// The key state of the calling thread's input: the message thread sees the keys as of the last
// message the window thread took, which is what the queued event describes.
bool WndInput_Helper_Core::IsCtrlDown() { return (::GetKeyState(VK_CONTROL) & 0x8000) != 0; }
bool WndInput_Helper_Core::IsLButtonDown() { return (::GetKeyState(VK_LBUTTON) & 0x8000) != 0; }

void WndInput_Helper_Core::RequestCapture() {
    if (CaptureRequested) return;
    ::PostMessageW(Wnd, CaptureRequestId, 0, 0);
    CaptureRequested = true;
}

void WndInput_Helper_Core::ReleaseCapture() {
    if (!CaptureRequested) return;
    ::PostMessageW(Wnd, CaptureReleaseId, 0, 0);
    CaptureRequested = false;
}

bool WndInput_Helper_Core::IsCaptureRequested() { return CaptureRequested; }

void WndInput_Helper_Core::PostSetCursor() { ::PostMessageW(Wnd, WM_SETCURSOR, 0, 0); }

std::unique_ptr<WndInput_Helper> WndInput_Helper_Core::Clone() {
    auto C = std::make_unique<WndInput_Helper_Core>(Wnd);
    C->CaptureRequestId = CaptureRequestId;
    C->CaptureReleaseId = CaptureReleaseId;
    return C;
}

}  // namespace _KORRIN_
