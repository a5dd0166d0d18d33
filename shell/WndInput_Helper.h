#pragma once
#include <memory>

namespace _KORRIN_ {
// Lets the message thread ask for and give up the mouse capture, read two keys and make the window
// ask for its cursor again, by posting to the window rather than calling what only the window's
// own thread may call. Owned by the shell, one per rebuild; used by the message thread.
class WndInput_Helper {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~WndInput_Helper() = default;                           // 0
    virtual bool IsCtrlDown() = 0;                                  // 1
    virtual bool IsLButtonDown() = 0;                               // 2
    virtual void RequestCapture() = 0;                              // 3 posts only when none is requested
    virtual void ReleaseCapture() = 0;                              // 4 posts only when one is requested
    virtual bool IsCaptureRequested() = 0;                          // 5 what was asked, not what the window did
    virtual void PostSetCursor() = 0;                               // 6
    virtual std::unique_ptr<WndInput_Helper> Clone() = 0;           // 7 same window, flag clear
    WndInput_Helper(const WndInput_Helper&) = delete;  WndInput_Helper& operator=(const WndInput_Helper&) = delete;
protected:
    WndInput_Helper() = default;
};
}  // namespace _KORRIN_
