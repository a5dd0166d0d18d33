/*
 * Tests the window input helper, which posts WM_USER when capture is first requested and WM_USER +
 * 1 when a request is released, each only on a change of state. It also posts WM_SETCURSOR on
 * demand and reads Ctrl and the left button from the calling thread's keyboard state. A clone
 * starts with no request but posts to the same window.
 */
#include "shell/win/WndInput_Helper_Core.h"

#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TestWindow_Win.h"

namespace _KORRIN_ {

namespace {
// Takes the capture and cursor messages posted to the window, in order.
std::vector<UINT> TakePosted(HWND W) {
    // Drains the capture range first and the cursor message second, so capture messages always
    // come first in the list, whatever order they were posted in.
    std::vector<UINT> Ids;
    MSG M;
    while (::PeekMessageW(&M, W, WM_USER, WM_USER + 1, PM_REMOVE)) Ids.push_back(M.message);
    while (::PeekMessageW(&M, W, WM_SETCURSOR, WM_SETCURSOR, PM_REMOVE)) Ids.push_back(M.message);
    return Ids;
}
}  // namespace

TEST(WndInput_Helper_Core, PostsEachCaptureChangeOnce) {
    TestWindow Wnd(50, 50);
    WndInput_Helper_Core H(Wnd.Hwnd());
    EXPECT_FALSE(H.IsCaptureRequested());

    H.ReleaseCapture();  // nothing requested: nothing posted
    EXPECT_TRUE(TakePosted(Wnd.Hwnd()).empty());

    H.RequestCapture();
    // The second request posts nothing, since capture is already requested.
    H.RequestCapture();
    EXPECT_TRUE(H.IsCaptureRequested());
    EXPECT_EQ(TakePosted(Wnd.Hwnd()), std::vector<UINT>{WM_USER});

    // A clone of a helper with a pending request starts clear and posts its own messages.
    std::unique_ptr<WndInput_Helper> C = H.Clone();
    EXPECT_FALSE(C->IsCaptureRequested());
    C->RequestCapture();
    C->ReleaseCapture();
    EXPECT_EQ(TakePosted(Wnd.Hwnd()), (std::vector<UINT>{WM_USER, WM_USER + 1}));
    // The clone's release did not clear the original's request.
    EXPECT_TRUE(H.IsCaptureRequested());

    H.ReleaseCapture();
    // Only the first release posts; the second finds nothing requested.
    H.ReleaseCapture();
    EXPECT_FALSE(H.IsCaptureRequested());
    H.PostSetCursor();
    EXPECT_EQ(TakePosted(Wnd.Hwnd()), (std::vector<UINT>{WM_USER + 1, WM_SETCURSOR}));
}

TEST(WndInput_Helper_Core, KeysReadTheThreadsKeyState) {
    TestWindow Wnd(50, 50);
    WndInput_Helper_Core H(Wnd.Hwnd());
    // SetKeyboardState sets this thread's key table, and the high bit (0x80) marks a key as down.
    BYTE Keys[256] = {};
    ASSERT_TRUE(::SetKeyboardState(Keys));
    EXPECT_FALSE(H.IsCtrlDown());
    EXPECT_FALSE(H.IsLButtonDown());
    Keys[VK_CONTROL] = 0x80;
    Keys[VK_LBUTTON] = 0x80;
    ASSERT_TRUE(::SetKeyboardState(Keys));
    EXPECT_TRUE(H.IsCtrlDown());
    EXPECT_TRUE(H.IsLButtonDown());
    // Clears the two keys again so later tests on this thread start with them up.
    Keys[VK_CONTROL] = 0;
    Keys[VK_LBUTTON] = 0;
    ::SetKeyboardState(Keys);
}

}  // namespace _KORRIN_
