/*
 * Implements a real Win32 window for tests. The constructor registers the window class once per
 * process, creates the window with this object as creation data, and pumps messages so the window
 * is shown before it returns. Proc finds the object through the window's user data, which is
 * stored on WM_NCCREATE. While a swapper is attached, Proc rebuilds its buffer on WM_SIZE and
 * copies its memory DC to the screen on WM_PAINT, each under the swapper's mutex. Pump only
 * dispatches the calling thread's queue, so it must run on the thread that created the window.
 */
#include "tests/support/TestWindow_Win.h"

#include <mutex>

#include "shell/ThreadSafe_DC_Swapper.h"

namespace _KORRIN_ {

void TestGdiplus_Ensure() {
    // The static initialiser runs once per process. The token is discarded, so GDI+ is never shut
    // down, and a failed startup is neither retried nor reported.
    static const bool Started = [] {
        ULONG_PTR Token = 0;
        Gdiplus::GdiplusStartupInput In;
        return Gdiplus::GdiplusStartup(&Token, &In, nullptr) == Gdiplus::Ok;
    }();
    (void)Started;
}

namespace {
constexpr wchar_t ClassName[] = L"KorrinTestWindow";
}

LRESULT CALLBACK TestWindow::Proc(HWND W, UINT Msg, WPARAM Wp, LPARAM Lp) {
    // Before WM_NCCREATE the user data is still zero, so messages sent earlier get a null Self and
    // go to DefWindowProcW.
    auto* Self = reinterpret_cast<TestWindow*>(::GetWindowLongPtrW(W, GWLP_USERDATA));
    if (Msg == WM_NCCREATE) {
        Self = static_cast<TestWindow*>(reinterpret_cast<CREATESTRUCTW*>(Lp)->lpCreateParams);
        ::SetWindowLongPtrW(W, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(Self));
    }
    if (Self && Self->Swapper) {
        if (Msg == WM_SIZE) {
            std::lock_guard<std::mutex> Lock(Self->Swapper->Mutex());
            Self->Swapper->Internal_InitialiseDC();
            return 0;
        }
        if (Msg == WM_PAINT) {
            PAINTSTRUCT Ps;
            const HDC Dc = ::BeginPaint(W, &Ps);
            {
                std::lock_guard<std::mutex> Lock(Self->Swapper->Mutex());
                Self->Swapper->Internal_BlitCore(Self->Swapper->MemDC(), FromHdc(Dc));
            }
            ::EndPaint(W, &Ps);
            ++Self->PaintCount;
            return 0;
        }
    }
    // Returning nonzero reports the background as erased, so the class brush is not painted before
    // WM_PAINT copies the buffer.
    if (Msg == WM_ERASEBKGND && Self && Self->Swapper) return 1;
    return ::DefWindowProcW(W, Msg, Wp, Lp);
}

TestWindow::TestWindow(int ClientW, int ClientH, const wchar_t* Title) {
    static const ATOM Registered = [] {
        WNDCLASSEXW Wc{};
        Wc.cbSize = sizeof(Wc);
        Wc.lpfnWndProc = &TestWindow::Proc;
        Wc.hInstance = ::GetModuleHandleW(nullptr);
        Wc.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        Wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        Wc.lpszClassName = ClassName;
        return ::RegisterClassExW(&Wc);
    }();
    (void)Registered;
    // AdjustWindowRectEx widens the client rectangle by the frame and caption, so the requested
    // ClientW by ClientH becomes the client area.
    RECT R{0, 0, ClientW, ClientH};
    ::AdjustWindowRectEx(&R, WS_OVERLAPPEDWINDOW, FALSE, 0);
    Wnd = ::CreateWindowExW(0, ClassName, Title, WS_OVERLAPPEDWINDOW, 20, 20, R.right - R.left, R.bottom - R.top,
                            nullptr, nullptr, ::GetModuleHandleW(nullptr), this);
    ::ShowWindow(Wnd, SW_SHOWNORMAL);
    ::UpdateWindow(Wnd);
    Pump();
}

// DestroyWindow sends its messages synchronously; the pump then drains anything posted to the
// queue.
TestWindow::~TestWindow() {
    if (Wnd) ::DestroyWindow(Wnd);
    Pump();
}

void TestWindow::ResizeClient(int ClientW, int ClientH) {
    RECT R{0, 0, ClientW, ClientH};
    ::AdjustWindowRectEx(&R, WS_OVERLAPPEDWINDOW, FALSE, 0);
    ::SetWindowPos(Wnd, nullptr, 0, 0, R.right - R.left, R.bottom - R.top, SWP_NOMOVE | SWP_NOZORDER);
    Pump();
}

void TestWindow::Pump(int Ms) {
    // With Ms zero, End is already reached after one pass, so the queue is drained once. With Ms
    // of 50, the loop drains and sleeps 10 ms for about five passes.
    const ULONGLONG End = ::GetTickCount64() + ULONGLONG(Ms);
    do {
        MSG M;
        while (::PeekMessageW(&M, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&M);
            ::DispatchMessageW(&M);
        }
        if (Ms > 0) ::Sleep(10);
    } while (::GetTickCount64() < End);
}

}  // namespace _KORRIN_
