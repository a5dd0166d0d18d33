#pragma once
#include <atomic>
#include <cstdint>

namespace _KORRIN_ {

// What the message thread tells the other threads without a lock: the cursor the window should
// show (read on WM_SETCURSOR) and whether fadings or a scroll animation are running (read by the
// fadings and scroll threads). Each member is read and written by itself.
struct ShellSharedFlags {
    std::atomic<int32_t> CursorId{0};
    std::atomic<bool> CursorValid{false};
    std::atomic<bool> FadingsActive{false};
    std::atomic<bool> ScrollActive{false};
};

}  // namespace _KORRIN_
