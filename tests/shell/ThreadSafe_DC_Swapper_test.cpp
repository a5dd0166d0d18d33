/*
 * Tests the swapper's memory drawing buffer, which tracks the window's client size. Every test
 * read and write takes the swapper's mutex, the same one the window procedure holds while
 * rebuilding the buffer on a resize. Growing the window keeps the old pixels at their client
 * coordinates and fills the new area with the border colour. A paint copies the buffer to the
 * window.
 */
#include "shell/ThreadSafe_DC_Swapper.h"

#include <memory>

#include <gtest/gtest.h>

#include "shell/Logger.h"
#include "shell/win/Win32.h"
#include "tests/support/TestWindow_Win.h"

namespace _KORRIN_ {

namespace {
// The colour expected wherever a growth exposes area the old buffer did not cover; Picture differs
// from it so the two can be told apart.
constexpr COLORREF Border = RGB(207, 207, 207);
constexpr COLORREF Picture = RGB(200, 30, 40);

// Fills the whole buffer under the mutex, using the swapper's current client size as the
// rectangle; the brush is deleted once the fill is done.
void FillBuffer(ThreadSafe_DC_Swapper& S, COLORREF C) {
    std::lock_guard<std::mutex> Lock(S.Mutex());
    const HDC Dc = ToHdc(S.MemDC());
    const HBRUSH B = ::CreateSolidBrush(C);
    const RECT R{0, 0, S.ClientWidth(), S.ClientHeight()};
    ::FillRect(Dc, &R, B);
    ::DeleteObject(B);
}

// Reads from the memory buffer, not from the screen.
COLORREF BufferPixel(ThreadSafe_DC_Swapper& S, int X, int Y) {
    std::lock_guard<std::mutex> Lock(S.Mutex());
    return ::GetPixel(ToHdc(S.MemDC()), X, Y);
}
}  // namespace

TEST(ThreadSafe_DC_Swapper, ResizeKeepsThePreviousPictureAtTheSameClientCoordinates) {
    Logger Log;
    TestWindow Wnd(200, 150);
    ThreadSafe_DC_Swapper S(FromHwnd(Wnd.Hwnd()), &Log);
    Wnd.Attach(&S);
    {
        std::lock_guard<std::mutex> Lock(S.Mutex());
        EXPECT_EQ(S.ClientWidth(), 200);
        EXPECT_EQ(S.ClientHeight(), 150);
    }
    FillBuffer(S, Picture);

    Wnd.ResizeClient(300, 250);  // the window procedure rebuilds the buffer under the mutex
    {
        std::lock_guard<std::mutex> Lock(S.Mutex());
        EXPECT_EQ(S.ClientWidth(), 300);
        EXPECT_EQ(S.ClientHeight(), 250);
    }
    EXPECT_EQ(BufferPixel(S, 10, 10), Picture);
    // The last pixel of the old 200 by 150 area.
    EXPECT_EQ(BufferPixel(S, 199, 149), Picture);
    EXPECT_EQ(BufferPixel(S, 250, 100), Border);   // right of the old picture
    EXPECT_EQ(BufferPixel(S, 100, 200), Border);   // below it

    // Shrinking and growing again: what was cut off is gone, the rest stays.
    Wnd.ResizeClient(100, 100);
    Wnd.ResizeClient(300, 250);
    // After the shrink to 100 by 100, only the top left 100 by 100 of the picture survives: (50,
    // 50) lies inside it, (150, 50) was cut off and is now border.
    EXPECT_EQ(BufferPixel(S, 50, 50), Picture);
    EXPECT_EQ(BufferPixel(S, 150, 50), Border);

    // Many rebuilds: every old bitmap and context is deleted without a failure.
    for (int I = 0; I < 50; ++I) Wnd.ResizeClient(200 + I, 150 + I);
    EXPECT_TRUE(Log.Impl().GetLines().empty());
    Wnd.Attach(nullptr);
}

TEST(ThreadSafe_DC_Swapper, PaintCopiesTheBufferToTheWindow) {
    TestWindow Wnd(120, 80);
    // No logger is given here.
    ThreadSafe_DC_Swapper S(FromHwnd(Wnd.Hwnd()), nullptr);
    Wnd.Attach(&S);
    FillBuffer(S, Picture);
    ::InvalidateRect(Wnd.Hwnd(), nullptr, FALSE);
    // The invalidation is made without erasing; pumping the messages delivers the WM_PAINT that
    // Paints() counts.
    Wnd.Pump(100);
    EXPECT_GT(Wnd.Paints(), 0);
    const HDC Dc = ::GetDC(Wnd.Hwnd());
    // Reads the window itself at the centre of its 120 by 80 client area.
    EXPECT_EQ(::GetPixel(Dc, 60, 40), Picture);
    ::ReleaseDC(Wnd.Hwnd(), Dc);
    Wnd.Attach(nullptr);
}

}  // namespace _KORRIN_
