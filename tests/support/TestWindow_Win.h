#pragma once
#include "shell/win/Win32.h"

namespace _KORRIN_ {
class ThreadSafe_DC_Swapper;

// Starts GDI+ once for the test program; it stays up until the process ends.
void TestGdiplus_Ensure();

// A real top-level window for tests that draw or post. Like the main window, it rebuilds an
// attached double buffer on WM_SIZE and paints from it on WM_PAINT, each under the buffer's mutex.
class TestWindow {
public:
    TestWindow(int ClientW, int ClientH, const wchar_t* Title = L"Varnlow test");
    ~TestWindow();
    HWND Hwnd() const { return Wnd; }
    void Attach(ThreadSafe_DC_Swapper* S) { Swapper = S; }
    // Sets the client area's size (the window's frame added).
    void ResizeClient(int ClientW, int ClientH);
    // Dispatches what is queued for the window's thread, repeatedly for at least Ms milliseconds.
    void Pump(int Ms = 0);
    int Paints() const { return PaintCount; }
    TestWindow(const TestWindow&) = delete;  TestWindow& operator=(const TestWindow&) = delete;
private:
    static LRESULT CALLBACK Proc(HWND W, UINT Msg, WPARAM Wp, LPARAM Lp);
    HWND Wnd = nullptr;
    ThreadSafe_DC_Swapper* Swapper = nullptr;  // not owned
    int PaintCount = 0;
};
}  // namespace _KORRIN_
