// The main window's procedure: turns window messages into calls on the shell, which queues them for
// its message thread. Nothing here touches the model.
#include "shell/win/App_Program.h"

#include <algorithm>
#include <mutex>

#include "shell/MainWnd_Fns.h"
#include "shell/win/EnvUtils_StatelessWindows.h"
#include "shell/win/Varnlow10_Res.h"

namespace _KORRIN_ {

namespace {
// The smallest window that still shows the main screen's controls, in millimetres.
constexpr double MinTrackWidthMm = 195;
// Dividing by 25.4 mm per inch turns these into device units: at 96 units per inch, 195 mm gives
// 195 / 25.4 * 96 ≈ 737.
constexpr double MinTrackHeightMm = 100;

// Client coordinates are signed 16-bit values. A point left of or above the window, as under
// capture, must read as a small negative number, not near 65535.
int64_t LowX(LPARAM L) { return int64_t(int16_t(LOWORD(L))); }
int64_t HighY(LPARAM L) { return int64_t(int16_t(HIWORD(L))); }

// Reports input to the shell with the current performance counter. Released is true for key-up,
// button-up and wheel, and false for moves and presses. It does nothing until the holder, its
// shell and the services exist.
void UserActivity(App_Program& P, bool Released) {
    if (!P.Holder || !P.Holder->Shell || !P.MainWndEnv) return;
    P.Holder->Shell->RegisterUserActivity(P.MainWndEnv->GetPerfCounter(), Released);
}

void OnMinMaxInfo(App_Program& P, MINMAXINFO* Mmi) {
    // The first one comes while the window is made, before its services object exists.
    EnvUtils_StatelessWindows Fallback(nullptr);
    EnvUtils& Env = P.MainWndEnv ? *P.MainWndEnv : static_cast<EnvUtils&>(Fallback);
    Logger* L = P.Log.get();
    // Without a logger, the system's default minimum stays.
    if (!L) return;
    const int64_t W = RoundToDU(P.DuPerInch.X * MinTrackWidthMm / 25.4);
    const int64_t H = RoundToDU(P.DuPerInch.Y * MinTrackHeightMm / 25.4);
    // Capped at the screen size, so a small screen never gets a minimum larger than itself.
    Mmi->ptMinTrackSize.x = LONG(std::min<int64_t>(W, Env.GetScreenWidth_DU(*L)));
    Mmi->ptMinTrackSize.y = LONG(std::min<int64_t>(H, Env.GetScreenHeight_DU(*L)));
}

// Sets the check marks just before a popup opens. Diagnostic Mode follows the holder, and both
// logging items follow whether the General category is in each set. The sets are read under the
// mutex that guards them.
void OnInitMenuPopup(App_Program& P, HMENU Menu) {
    if (!P.Holder || !P.LogState) return;
    if (Menu == P.OptionsMenu) {
        ::CheckMenuItem(P.OptionsMenu, IDM_DIAGNOSTIC_MODE, MF_BYCOMMAND | (P.Holder->Diagnostic ? MF_CHECKED : MF_UNCHECKED));
    } else if (Menu == P.DiagnosticsMenu) {
        bool Window = false, File = false;
        {
            std::lock_guard<std::mutex> L(*P.LogState->Mtx);
            Window = P.LogState->WindowLogging.count(Logging_Category::General) != 0;
            File = P.LogState->FileLogging.count(Logging_Category::General) != 0;
        }
        ::CheckMenuItem(P.DiagnosticsMenu, IDM_WINDOW_LOGGING, MF_BYCOMMAND | (Window ? MF_CHECKED : MF_UNCHECKED));
        ::CheckMenuItem(P.DiagnosticsMenu, IDM_FILE_LOGGING, MF_BYCOMMAND | (File ? MF_CHECKED : MF_UNCHECKED));
    }
}

void OnDestroy(App_Program& P) {
    // The Diagnostics popup is destroyed with the menu bar while it hangs there; otherwise here.
    if (P.DiagnosticsMenu && !(P.Holder && P.Holder->Diagnostic)) ::DestroyMenu(P.DiagnosticsMenu);
    P.DiagnosticsMenu = nullptr;
    P.ExperimentalMenu = nullptr;  // destroyed with the Options popup, in the menu bar
    // The placement is saved while the window still exists, and the quit message then ends
    // MessageLoop.
    WndPlacement_Save();
    ::PostQuitMessage(0);
}
}  // namespace

LRESULT CALLBACK WndProc_Main(HWND Wnd, UINT Msg, WPARAM W, LPARAM L) {
    App_Program& P = Program();
    // The private capture messages fall through to DefWindowProcW. A release acts at once, but a
    // request is only noted, and the capture is taken at the next WM_SETCURSOR, which the helper's
    // PostSetCursor can post.
    if (Msg == P.CaptureRequestMsg) P.CapturePending = true;
    else if (Msg == P.CaptureReleaseMsg) ::ReleaseCapture();
    MainWindowShell* Shell = P.Holder ? P.Holder->Shell.get() : nullptr;

    switch (Msg) {
    case WM_DESTROY:
        OnDestroy(P);
        return 0;
    case WM_SIZE:
        // The memory DC is rebuilt under the swapper's lock, so nothing else holding it draws into
        // the DC while it is replaced.
        if (P.Holder && Shell && P.Holder->Swapper) {
            const int64_t Width = LOWORD(L), Height = HIWORD(L);
            P.Holder->Uc->SetClientSizeDU(Width, Height);
            {
                std::lock_guard<std::mutex> Lk(P.Holder->Swapper->Mutex());
                P.Holder->Swapper->Internal_InitialiseDC();
            }
            Shell->SetMainWindowDeviceSize(Width, Height);
        }
        return 0;
    case WM_PAINT: {
        // An empty update region means nothing to paint, so BeginPaint is not called.
        if (!::GetUpdateRect(Wnd, nullptr, FALSE)) return 0;
        PAINTSTRUCT Ps;
        const HDC Dc = ::BeginPaint(Wnd, &Ps);
        // Before the holder exists there is nothing to show; the region is still validated, so
        // that the window is not asked to paint again and again.
        if (P.Holder && P.Holder->Swapper) {
            std::lock_guard<std::mutex> Lk(P.Holder->Swapper->Mutex());
            P.Holder->Swapper->Internal_BlitCore(P.Holder->Swapper->MemDC(), FromHdc(Dc));
        }
        ::EndPaint(Wnd, &Ps);
        return 0;
    }
    case WM_ACTIVATE:
        if (LOWORD(W) == WA_INACTIVE && Shell) Shell->OnDeactivate();
        return 0;
    case WM_SETCURSOR: {
        LRESULT R;
        // The shell's cursor wins when it has one. Otherwise DefWindowProcW applies the class's
        // arrow.
        if (Shell && Shell->CanGetWhatCursorShouldBe()) {
            P.Holder->Env->SetCursorShape(Shell->GetWhatCursorShouldBe());
            R = TRUE;
        } else {
            R = ::DefWindowProcW(Wnd, Msg, W, L);
        }
        if (P.CapturePending) {
            ::SetCapture(P.MainWnd);
            P.CapturePending = false;
        }
        return R;
    }
    case WM_GETMINMAXINFO:
        OnMinMaxInfo(P, reinterpret_cast<MINMAXINFO*>(L));
        return 0;
    case WM_KEYUP: {
        LRESULT R = 0;
        // Delete and Escape go to the shell and other keys to the default. Every key-up still
        // counts as a release.
        if (W == VK_DELETE) {
            if (Shell) Shell->OnDelete();
        } else if (W == VK_ESCAPE) {
            if (Shell) Shell->OnEscape();
        } else {
            R = ::DefWindowProcW(Wnd, Msg, W, L);
        }
        UserActivity(P, true);
        return R;
    }
    case WM_COMMAND:
        // Commands that MenuCmd_Handler does not take go on to the default procedure.
        if (MenuCmd_Handler(Wnd, LOWORD(W))) return 0;
        return ::DefWindowProcW(Wnd, Msg, W, L);
    case WM_INITMENUPOPUP:
        OnInitMenuPopup(P, reinterpret_cast<HMENU>(W));
        return 0;
    case WM_MOUSEMOVE:
        // In diagnostic mode, the title shows the pointer in device units and in millimetres.
        if (P.Holder && P.Holder->Diagnostic) {
            const int64_t X = LowX(L), Y = HighY(L);
            ::SetWindowTextW(Wnd, DiagMode_Title(X, Y, P.Holder->Uc->DUToMm_X(X), P.Holder->Uc->DUToMm_Y(Y)).c_str());
        }
        if (Shell) Shell->OnMouseMove(LowX(L), HighY(L));
        UserActivity(P, false);
        return 0;
    case WM_LBUTTONDOWN:
        if (Shell) Shell->OnMouseBtnDown(LowX(L), HighY(L));
        UserActivity(P, false);
        return 0;
    case WM_LBUTTONUP:
        if (Shell) Shell->OnMouseBtnUp(LowX(L), HighY(L));
        UserActivity(P, true);
        return 0;
    case WM_MOUSEWHEEL: {
        // Wheel positions arrive in screen coordinates, unlike the other mouse messages, so they
        // are converted to client coordinates first.
        POINT Pt{LONG(int16_t(LOWORD(L))), LONG(int16_t(HIWORD(L)))};
        ::ScreenToClient(Wnd, &Pt);
        if (Shell) Shell->OnMouseWheel(Pt.x, Pt.y, true, (GET_KEYSTATE_WPARAM(W) & MK_CONTROL) != 0,
                                       Wheel_Delta(int16_t(GET_WHEEL_DELTA_WPARAM(W))));
        UserActivity(P, true);
        return 0;
    }
    default:
        return ::DefWindowProcW(Wnd, Msg, W, L);
    }
}

}  // namespace _KORRIN_
