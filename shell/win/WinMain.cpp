// The program's entry: services, the single instance, the main window, the object graph, the menus
// and the message loop; then the teardown in reverse.
#include "shell/win/App_Program.h"

#include "shell/MainWnd_Fns.h"
#include "shell/win/AppUtils_Windows.h"
#include "shell/win/EnvUtils_StatelessWindows.h"
#include "shell/win/Varnlow10_Res.h"

namespace _KORRIN_ {

namespace {
// The class name is registered below and given again to CreateWindowExW, so the two always agree.
constexpr const wchar_t* MainWndClass = L"Varnlow10_MainWnd_7F3A";

// Sends every message of the main window to WndProc_Main and gives the window the resource menu.
// It must run before CreateWindowExW.
void RegisterMainWndClass(HINSTANCE Instance) {
    WNDCLASSEXW Wc{};
    Wc.cbSize = sizeof(Wc);
    Wc.style = CS_HREDRAW | CS_VREDRAW;
    Wc.lpfnWndProc = WndProc_Main;
    Wc.hInstance = Instance;
    Wc.hIcon = ::LoadIconW(Instance, MAKEINTRESOURCEW(IDI_LARGE));  // none: the class has no large icon
    Wc.hIconSm = ::LoadIconW(Instance, MAKEINTRESOURCEW(IDI_VARNLOW10));
    Wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    Wc.hbrBackground = nullptr;  // the double buffer paints everything
    Wc.lpszMenuName = MAKEINTRESOURCEW(IDC_VARNLOW10);
    Wc.lpszClassName = MainWndClass;
    ::RegisterClassExW(&Wc);
}

// Creates the popups that the resource menu lacks and inserts Options as the menu bar's second
// item, with Experimental inside it. Diagnostics is only created and kept in P here, not attached.
// It needs MainWnd, since it reads that window's menu.
void BuildRuntimeMenus(App_Program& P) {
    P.ExperimentalMenu = ::CreatePopupMenu();
    ::AppendMenuW(P.ExperimentalMenu, MF_STRING, IDM_DIAGNOSTIC_MODE, L"&Diagnostic Mode");
    P.OptionsMenu = ::CreatePopupMenu();
    ::AppendMenuW(P.OptionsMenu, MF_STRING, IDM_FILE_STATUS, L"&File Status");
    ::AppendMenuW(P.OptionsMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(P.ExperimentalMenu), L"&Experimental");
    P.DiagnosticsMenu = ::CreatePopupMenu();
    ::AppendMenuW(P.DiagnosticsMenu, MF_STRING, IDM_WINDOW_LOGGING, L"&Window Logging");
    ::AppendMenuW(P.DiagnosticsMenu, MF_STRING, IDM_FILE_LOGGING, L"&File Logging");
    ::AppendMenuW(P.DiagnosticsMenu, MF_STRING, IDM_CHECK_FOR_ERRORS, L"&Check For Errors");
    ::InsertMenuW(::GetMenu(P.MainWnd), 1, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(P.OptionsMenu), L"&Options");
    ::DrawMenuBar(P.MainWnd);
}

// GetMessageW returns 0 for WM_QUIT and -1 on error, and both end the loop. A keystroke that an
// accelerator turns into WM_COMMAND is not dispatched again. The result is WM_QUIT's wParam, the
// code given to PostQuitMessage.
int MessageLoop(App_Program& P) {
    const HACCEL Accel = ::LoadAcceleratorsW(P.Instance, MAKEINTRESOURCEW(IDC_VARNLOW10));
    MSG Msg{};
    while (::GetMessageW(&Msg, nullptr, 0, 0) > 0) {
        if (!::TranslateAcceleratorW(Msg.hwnd, Accel, &Msg)) {
            ::TranslateMessage(&Msg);
            ::DispatchMessageW(&Msg);
        }
    }
    return int(Msg.wParam);
}

// The order matters: GDI+ and the class before the window, the logger before anything that logs,
// and the single-instance check before the writer that empties the log file. A second instance
// shows its message and goes straight to the teardown.
int Run(HINSTANCE Instance, int ShowCmd) {
    App_Program& P = Program();
    P.Instance = Instance;
    Gdiplus::GdiplusStartupInput GdiIn;  // version 1, no debug callback, background thread kept
    Gdiplus::GdiplusStartup(&P.GdiplusToken, &GdiIn, nullptr);
    RegisterMainWndClass(Instance);

    P.AppUtil = std::make_unique<AppUtils_Windows>();
    P.Log = std::make_unique<Logger>();
    P.DataFolder = P.AppUtil->Get_AppDataFolder(Product_Word(), *P.Log);
    {
        // DuPerInch must be set before CreateWindowExW, because the window's first
        // WM_GETMINMAXINFO already turns the minimum size into device units with it.
        EnvUtils_StatelessWindows Screen(nullptr);
        P.DuPerInch = Screen.GetDeviceUnitsPerInch(*P.Log);
    }
    // These are the same ids that WndInput_Helper_Core posts, and WndProc_Main compares incoming
    // messages against them.
    P.CaptureRequestMsg = WM_USER;
    P.CaptureReleaseMsg = WM_USER + 1;

    P.MainWnd = ::CreateWindowExW(0, MainWndClass, Product_Word().c_str(), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0,
                                  CW_USEDEFAULT, 0, nullptr, nullptr, Instance, nullptr);
    if (!P.MainWnd) return 0;

    int ExitCode = 0;
    P.MainWndEnv = std::make_unique<EnvUtils_StatelessWindows>(P.MainWnd);
    if (!P.MainWndEnv->RegisterAppInstance(*P.Log, Product_Word())) {
        ::MessageBoxW(nullptr, (Product_Word() + L" application is already running").c_str(), Product_Word().c_str(), MB_OK);
    } else {
        // The writer empties the log file when it opens it: only the one running instance may start it.
        if (!P.DataFolder.empty()) P.Log->StartWriter(Make_LogFilePath(P.DataFolder, L'\\', Product_Word()));
        P.LogState = Logger_SharedState::Create(Create_EnvUtils_MainWnd(FromHwnd(P.MainWnd)), P.Log.get());
        // Restore sets the normal rectangle. For a normal or default show command, the saved
        // screen rectangle then sets the position and size actually shown.
        WndPlacement_Restore();
        if (P.MainWndEnv->GetPersistedBool(Product_Word(), L"WndMax", *P.Log)) {
            ::ShowWindow(P.MainWnd, SW_SHOWMAXIMIZED);
        } else {
            if (ShowCmd == SW_SHOWNORMAL || ShowCmd == SW_SHOWDEFAULT) WndPlacement_ApplyScreenRect();
            ::ShowWindow(P.MainWnd, ShowCmd);
        }
        ::UpdateWindow(P.MainWnd);

        // The holder is built in a local and moved into P only after Rebuild. The window procedure
        // tests P.Holder, so it never reaches a half-built holder.
        auto Holder = std::make_unique<App_Holder>(P.MainWnd, std::make_unique<EnvUtils_StatelessWindows>(P.MainWnd), false,
                                                   P.DuPerInch, UnitsConverter::Create(P.DuPerInch.X, P.DuPerInch.Y),
                                                   P.Log.get(), P.LogState, P.AppUtil.get(), P.DataFolder);
        Holder->Rebuild();
        P.Holder = std::move(Holder);
        BuildRuntimeMenus(P);
        ExitCode = MessageLoop(P);
    }

    // The teardown runs in the reverse order of the setup: the holder first, since it holds
    // pointers to the log and the services, and GDI+ last.
    if (P.Holder) {
        P.Holder->Teardown();
        P.Holder.reset();
    }
    P.MainWndEnv.reset();
    P.Log.reset();  // stops and joins the writer after the pending lines
    P.AppUtil.reset();
    Gdiplus::GdiplusShutdown(P.GdiplusToken);
    return ExitCode;
}
}  // namespace

// A function-local static, made on the first call and shared by the startup code, the window
// procedure and the placement functions.
App_Program& Program() {
    static App_Program P;
    return P;
}

}  // namespace _KORRIN_

int WINAPI wWinMain(HINSTANCE Instance, HINSTANCE, PWSTR, int ShowCmd) { return _KORRIN_::Run(Instance, ShowCmd); }
