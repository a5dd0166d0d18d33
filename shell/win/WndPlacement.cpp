// The main window's placement, kept in the settings from one run to the next.
#include "shell/win/App_Program.h"

#include "shell/MainWnd_Fns.h"

namespace _KORRIN_ {

void WndPlacement_Save() {
    App_Program& P = Program();
    if (!P.MainWndEnv || !P.Log) return;
    EnvUtils& Env = *P.MainWndEnv;
    Logger& L = *P.Log;
    const std::wstring& Pw = Product_Word();
    WINDOWPLACEMENT Wp{};
    Wp.length = sizeof(Wp);
    ::GetWindowPlacement(P.MainWnd, &Wp);
    Env.PersistBool(Pw, L"WndMax", Wp.showCmd == SW_SHOWMAXIMIZED, L);
    Env.PersistInt(Pw, L"WndPlacementLeft", Wp.rcNormalPosition.left, L);
    Env.PersistInt(Pw, L"WndPlacementRight", Wp.rcNormalPosition.right, L);
    Env.PersistInt(Pw, L"WndPlacementBtm", Wp.rcNormalPosition.bottom, L);
    Env.PersistInt(Pw, L"WndPlacementTop", Wp.rcNormalPosition.top, L);
    RECT R{};
    ::GetWindowRect(P.MainWnd, &R);
    // A minimised window sits far off the screen: the next start would open it there, out of
    // sight. Its normal rectangle is where it comes back to.
    if (::IsIconic(P.MainWnd)) R = Wp.rcNormalPosition;
    Env.PersistInt(Pw, L"WndScreenLeft", R.left, L);
    Env.PersistInt(Pw, L"WndScreenRight", R.right, L);
    Env.PersistInt(Pw, L"WndScreenBtm", R.bottom, L);
    Env.PersistInt(Pw, L"WndScreenTop", R.top, L);
}

void WndPlacement_Restore() {
    App_Program& P = Program();
    EnvUtils& Env = *P.MainWndEnv;
    Logger& L = *P.Log;
    const std::wstring& Pw = Product_Word();
    const int32_t Left = Env.GetPersistedInt(Pw, L"WndPlacementLeft", L);
    const int32_t Right = Env.GetPersistedInt(Pw, L"WndPlacementRight", L);
    const int32_t Top = Env.GetPersistedInt(Pw, L"WndPlacementTop", L);
    const int32_t Btm = Env.GetPersistedInt(Pw, L"WndPlacementBtm", L);
    if (!(Right > Left && Btm > Top)) return;  // nothing stored (all 0), or nonsense
    WINDOWPLACEMENT Wp{};
    Wp.length = sizeof(Wp);
    ::GetWindowPlacement(P.MainWnd, &Wp);
    Wp.rcNormalPosition = RECT{Left, Top, Right, Btm};
    ::SetWindowPlacement(P.MainWnd, &Wp);
}

void WndPlacement_ApplyScreenRect() {
    App_Program& P = Program();
    EnvUtils& Env = *P.MainWndEnv;
    Logger& L = *P.Log;
    const std::wstring& Pw = Product_Word();
    const int32_t Left = Env.GetPersistedInt(Pw, L"WndScreenLeft", L);
    const int32_t Right = Env.GetPersistedInt(Pw, L"WndScreenRight", L);
    const int32_t Top = Env.GetPersistedInt(Pw, L"WndScreenTop", L);
    const int32_t Btm = Env.GetPersistedInt(Pw, L"WndScreenBtm", L);
    if (!(Right > Left && Btm > Top)) return;
    ::SetWindowPos(P.MainWnd, nullptr, Left, Top, Right - Left, Btm - Top, SWP_NOZORDER | SWP_SHOWWINDOW);
}

}  // namespace _KORRIN_
