#pragma once
#include <memory>
#include <string>

#include "shell/EnvUtils.h"
#include "shell/Factory.h"
#include "shell/MainWindowShell.h"
#include "shell/ThreadSafe_DC_Swapper.h"
#include "shell/UnitsConverter.h"
#include "shell/win/Win32.h"

namespace _KORRIN_ {

class AppUtils;
class Logger;
class Logger_SharedState;

// Owns what the window procedure needs directly (the double buffer, the shell, a converter and a
// services object for cursors) and builds the rest of the object graph, again on each diagnostic
// mode toggle. One per run, on the window's thread.
class App_Holder {
public:
    App_Holder(HWND Wnd, std::unique_ptr<EnvUtils> Env, bool Diagnostic, DeviceUnitsPerInch DuPerInch,
               std::unique_ptr<UnitsConverter> Uc, Logger* Log, std::shared_ptr<Logger_SharedState> LogState,
               AppUtils* ProgramAppUtils, std::wstring DataFolder);
    ~App_Holder();

    void Rebuild();
    // Destroys the shell (its threads are stopped and joined) and then the double buffer.
    void Teardown();
    std::unique_ptr<Factory> Create_Factory();

    std::unique_ptr<ThreadSafe_DC_Swapper> Swapper;
    std::unique_ptr<MainWindowShell> Shell;
    std::unique_ptr<UnitsConverter> Uc;   // the window procedure's: client size and the diagnostic title
    std::unique_ptr<EnvUtils> Env;        // bound to the main window; cursor shapes
    bool Diagnostic = false;
    DeviceUnitsPerInch DuPerInch;

    App_Holder(const App_Holder&) = delete;  App_Holder& operator=(const App_Holder&) = delete;

private:
    HWND Wnd;                                      // not owned
    Logger* Log;                                   // not owned
    std::shared_ptr<Logger_SharedState> LogState;  // shared with the program
    AppUtils* ProgramAppUtils;                     // not owned: the program-wide one, which keeps the library loaded
    std::wstring DataFolder;
};

}  // namespace _KORRIN_
