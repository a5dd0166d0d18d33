#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "shell/AppUtils.h"
#include "shell/EnvUtils.h"
#include "shell/Logger.h"
#include "shell/Logger_SharedState.h"
#include "shell/win/App_Holder.h"
#include "shell/win/Win32.h"

namespace _KORRIN_ {

// The program-wide objects: made by wWinMain, used by the window procedure and the menu commands,
// all on the window's thread.
struct App_Program {
    HINSTANCE Instance = nullptr;
    HWND MainWnd = nullptr;
    UINT CaptureRequestMsg = WM_USER;        // another thread asks for the mouse capture
    UINT CaptureReleaseMsg = WM_USER + 1;    // and gives it up
    bool CapturePending = false;             // taken on the next WM_SETCURSOR
    std::unique_ptr<AppUtils> AppUtil;
    std::unique_ptr<Logger> Log;
    std::wstring DataFolder;                 // empty when none could be established
    DeviceUnitsPerInch DuPerInch;
    std::unique_ptr<EnvUtils> MainWndEnv;    // holds the single-instance registration
    std::shared_ptr<Logger_SharedState> LogState;
    std::unique_ptr<App_Holder> Holder;      // from after the window is shown to the end of the loop
    HMENU ExperimentalMenu = nullptr;
    HMENU OptionsMenu = nullptr;
    HMENU DiagnosticsMenu = nullptr;         // in the menu bar only while diagnostic mode is on
    ULONG_PTR GdiplusToken = 0;
};

// The one instance, for the window procedure.
App_Program& Program();

LRESULT CALLBACK WndProc_Main(HWND Wnd, UINT Msg, WPARAM W, LPARAM L);
// Runs a command of the menus and accelerators; false for an id that is not one.
bool MenuCmd_Handler(HWND Wnd, int Id);
void Show_FileStatus();
void Show_CheckForErrors();
void WndPlacement_Save();
void WndPlacement_Restore();
// Moves the window to the stored screen rectangle, if one was stored.
void WndPlacement_ApplyScreenRect();

}  // namespace _KORRIN_
