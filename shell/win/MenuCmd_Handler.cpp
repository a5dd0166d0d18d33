// The menu commands, the About box, File Status and Check For Errors; all on the window's thread.
#include "shell/win/App_Program.h"

#include <mutex>
#include <string>
#include <vector>

#include "shell/MainWnd_Fns.h"
#include "shell/win/CopyToClipboard.h"
#include "shell/win/Varnlow10_Res.h"

namespace _KORRIN_ {

namespace {
// Ends the About box on OK or Cancel, so that DialogBoxParamW returns that button's id; returning
// FALSE for other messages leaves them to the default dialog handling.
INT_PTR CALLBACK AboutProc(HWND Dlg, UINT Msg, WPARAM W, LPARAM) {
    switch (Msg) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(W) == IDOK || LOWORD(W) == IDCANCEL) {
            ::EndDialog(Dlg, LOWORD(W));
            return TRUE;
        }
        break;
    }
    return FALSE;
}

// Modal boxes wait until the shell has handled what is queued, so that they show a settled state.
void WaitForShell(App_Program& P) {
    if (P.Holder && P.Holder->Shell) P.Holder->Shell->WaitForAllMsgsToBeProcessed();
}

// Joins the lines and puts them on the clipboard; only a failure is shown, in a box captioned
// FailureCaption.
void CopyLines(App_Program& P, const std::vector<std::wstring>& Lines, const std::wstring& FailureCaption) {
    CopyToClipboard Copier(P.MainWnd);
    Copier.Copy(Lines_Joined(Lines));
    if (!Copier.ErrorText().empty()) ::MessageBoxW(P.MainWnd, Copier.ErrorText().c_str(), FailureCaption.c_str(), MB_OK);
}

// Flips the holder's flag and copies it into the log state while holding that state's mutex. It
// then inserts or removes the Diagnostics popup at menu-bar position 3 and rebuilds the holder.
// Without a holder it does nothing.
void ToggleDiagnosticMode(App_Program& P) {
    if (!P.Holder) return;
    P.Holder->Diagnostic = !P.Holder->Diagnostic;
    {
        std::lock_guard<std::mutex> L(*P.LogState->Mtx);
        P.LogState->DiagnosticMode = P.Holder->Diagnostic;
    }
    const HMENU Bar = ::GetMenu(P.MainWnd);
    // Removed, not destroyed: the same popup comes back on the next toggle.
    if (P.Holder->Diagnostic)
        ::InsertMenuW(Bar, 3, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(P.DiagnosticsMenu), L"&Diagnostics");
    else
        ::RemoveMenu(Bar, 3, MF_BYPOSITION);
    ::DrawMenuBar(P.MainWnd);
    P.Holder->Rebuild();
}
}  // namespace

// Returns false for an id it does not handle. A per-category logging id is turned into a category
// by taking its offset from the start of its range and adding the first listed category; for
// example IDM_FILE_LOGGING_CAT_FIRST + 2 toggles file logging for category First + 2.
bool MenuCmd_Handler(HWND Wnd, int Id) {
    App_Program& P = Program();
    switch (Id) {
    case IDM_ABOUT:
        WaitForShell(P);
        ::DialogBoxParamW(P.Instance, MAKEINTRESOURCEW(IDD_ABOUTBOX), Wnd, AboutProc, 0);
        return true;
    case IDM_EXIT:
        ::DestroyWindow(Wnd);
        return true;
    case IDM_DIAGNOSTIC_MODE:
        ToggleDiagnosticMode(P);
        return true;
    case IDM_FILE_STATUS:
        Show_FileStatus();
        return true;
    case IDM_APP_CMD_1:
        if (P.Holder && P.Holder->Shell) P.Holder->Shell->OnAppCmd(1);
        return true;
    // The flag true selects window logging and false selects file logging, both here and in the
    // per-category ranges below.
    case IDM_WINDOW_LOGGING:
        if (P.LogState) Logging_ToggleAll(*P.LogState, true);
        return true;
    case IDM_FILE_LOGGING:
        if (P.LogState) Logging_ToggleAll(*P.LogState, false);
        return true;
    case IDM_CHECK_FOR_ERRORS:
        Show_CheckForErrors();
        return true;
    default:
        break;
    }
    const int32_t First = int32_t(Logging_Category_FirstInList());
    if (Id >= IDM_WINDOW_LOGGING_CAT_FIRST && Id <= IDM_WINDOW_LOGGING_CAT_LAST) {
        if (P.LogState) Logging_ToggleOne(*P.LogState, true, Id - IDM_WINDOW_LOGGING_CAT_FIRST + First);
        return true;
    }
    if (Id >= IDM_FILE_LOGGING_CAT_FIRST && Id <= IDM_FILE_LOGGING_CAT_LAST) {
        if (P.LogState) Logging_ToggleOne(*P.LogState, false, Id - IDM_FILE_LOGGING_CAT_FIRST + First);
        return true;
    }
    return false;
}

// Shows the data folder's file status. When the log holds lines, the box asks Yes or No, and Yes
// copies those lines to the clipboard.
void Show_FileStatus() {
    App_Program& P = Program();
    WaitForShell(P);
    const std::vector<std::wstring> Lines = P.Log->Impl().GetLines();
    const std::wstring Caption = Product_Word() + L" : File Status";
    if (Lines.empty()) {
        ::MessageBoxW(P.MainWnd, FileStatus_Text(false, P.DataFolder).c_str(), Caption.c_str(), MB_OK);
        return;
    }
    if (::MessageBoxW(P.MainWnd, FileStatus_Text(true, P.DataFolder).c_str(), Caption.c_str(), MB_YESNO) == IDYES)
        CopyLines(P, Lines, Product_Word() + L" : File Status Log");
}

// Shows "No errors." when CheckForErrors_Take returns nothing; otherwise it lists the errors, and
// Yes copies them, using the same caption for any copy failure.
void Show_CheckForErrors() {
    App_Program& P = Program();
    WaitForShell(P);
    const std::vector<std::wstring> Errors = CheckForErrors_Take(*P.LogState);
    if (Errors.empty()) {
        ::MessageBoxW(P.MainWnd, L"No errors.", Product_Word().c_str(), MB_ICONINFORMATION);
        return;
    }
    const std::wstring Caption = Product_Word() + L" : Errors";
    if (::MessageBoxW(P.MainWnd, CheckForErrors_Text(Errors).c_str(), Caption.c_str(), MB_ICONINFORMATION | MB_YESNO) == IDYES)
        CopyLines(P, Errors, Caption);
}

}  // namespace _KORRIN_
