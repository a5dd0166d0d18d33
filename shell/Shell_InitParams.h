#pragma once
#include <cstdint>
#include <memory>

#include "shell/EnvUtils.h"
#include "shell/Factory.h"
#include "shell/RenderingBehaviour.h"
#include "shell/UiModel.h"
#include "shell/UnitsConverter.h"
#include "shell/WndInput_Helper.h"

namespace _KORRIN_ {

// What the application holder hands MainWindowShell::Init. The shell moves the owned objects out;
// whatever is still owned afterwards dies with the record, last member first.
struct Shell_InitParams {
    std::unique_ptr<Factory> Fac;            // may be empty: then the message thread has no Geometry
    std::unique_ptr<RenderingBehaviour> Rb;
    std::unique_ptr<UnitsConverter> Uc;
    std::unique_ptr<WndInput_Helper> Wih;
    std::unique_ptr<EnvUtils> Env;           // bound to the main window
    std::unique_ptr<UiModel> Model;
    bool FadingsEnabled = true;
    int64_t TimerIntervalMs = 5000;          // auto-save requests at most this often
    Logger* Log = nullptr;                   // not owned; required
    bool StartTimer = true;                  // run the mouse-outside and auto-save timer thread
};

}  // namespace _KORRIN_
