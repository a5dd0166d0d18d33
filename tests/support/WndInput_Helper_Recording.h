#pragma once
#include <atomic>
#include <memory>

#include "shell/WndInput_Helper.h"

namespace _KORRIN_ {
// Posts nothing: counts what the message thread asked for. Ctrl and the left button are set by the
// test. Clones count on their own. Any thread may read the counters.
class WndInput_Helper_Recording final : public WndInput_Helper {
public:
    std::atomic<bool> CtrlDown{false};
    std::atomic<bool> LButtonDown{false};
    std::atomic<int> CaptureRequests{0};   // calls of RequestCapture
    std::atomic<int> CaptureReleases{0};   // calls of ReleaseCapture
    std::atomic<int> SetCursorPosts{0};
    std::atomic<bool> Captured{false};     // what was asked last

    bool IsCtrlDown() override { return CtrlDown; }                          // 1
    bool IsLButtonDown() override { return LButtonDown; }                    // 2
    void RequestCapture() override { ++CaptureRequests; Captured = true; }   // 3
    void ReleaseCapture() override { ++CaptureReleases; Captured = false; }  // 4
    bool IsCaptureRequested() override { return Captured; }                  // 5
    void PostSetCursor() override { ++SetCursorPosts; }                      // 6
    std::unique_ptr<WndInput_Helper> Clone() override {                      // 7
        auto C = std::make_unique<WndInput_Helper_Recording>();
        C->CtrlDown = CtrlDown.load();
        C->LButtonDown = LButtonDown.load();
        return C;
    }
};
}  // namespace _KORRIN_
