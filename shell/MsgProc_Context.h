#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "shell/EnvUtils.h"
#include "shell/ExToMV_Event.h"
#include "shell/Factory.h"
#include "shell/LLO.h"
#include "shell/RenderingBehaviour.h"
#include "shell/TextFading.h"
#include "shell/UiModel.h"
#include "shell/UnitsConverter.h"
#include "shell/ValueTypes.h"
#include "shell/WndInput_Helper.h"

namespace _KORRIN_ {

class ShellMsgQueue;
struct ShellSharedFlags;

// The services the shell holds from Init until its message thread takes them over. Members die
// last first: the model, the services clone, the input helper, the converter, the back end, the
// factory.
struct ShellServices {
    std::unique_ptr<Factory> Fac;
    std::unique_ptr<RenderingBehaviour> Rb;
    std::unique_ptr<UnitsConverter> Uc;
    std::unique_ptr<WndInput_Helper> Wih;
    std::unique_ptr<EnvUtils> Env;  // a clone of the shell's own
    std::unique_ptr<UiModel> Model;
    bool FadingsEnabled = true;
    Logger* Log = nullptr;
};

// An outline fading out after a click. Mode 0: 1.0 mm for 30 ticks; 1: thinner on each of 4
// ticks; other: 1.0 mm for 4 ticks.
struct RenderFading {
    int32_t Counter = 0;
    std::unique_ptr<MvCmpnt_Border> VisEl;  // owned
    Wmmr R;
    int32_t Mode = 0;
};

// The message thread's world: lives on that thread from its start to its end. The shell keeps a
// pointer to it only for its test hook.
struct MsgProc_Context {
    std::unique_ptr<UiModel> Current;  // the model that gets input: the application, or the null one while work runs
    std::unique_ptr<UiModel> Spare;    // the other one
    std::unique_ptr<RenderingBehaviour> Rb;
    std::unique_ptr<Factory> Fac;      // may be empty
    std::unique_ptr<WndInput_Helper> Wih;
    std::unique_ptr<EnvUtils> Env;
    std::unique_ptr<UnitsConverter> Uc;
    std::unique_ptr<Geometry> Geo;     // empty without a factory
    Logger* Log = nullptr;             // not owned
    ShellSharedFlags* Flags = nullptr; // the shell's
    ShellMsgQueue* Queue = nullptr;    // the shell's
    Wmm MouseX;                        // the point of the last mouse message, window millimetres
    Wmm MouseY;
    std::vector<RenderFading> RenderFadings;
    std::vector<TextFading> TextFadings;
    bool FadingsEnabled = true;
    LLO Llo;
    ExToMV_Event Event;
    std::thread WorkThread;
    bool IndicatorShown = false;
    Wmmr IndicatorR = Wmmr(0, 0, 5, 5);

    Pt MousePt() const { return {MouseX.V, MouseY.V}; }
};

// What the work thread gets: its own clones of the services, so that it shares nothing with the
// message thread but the model it works on.
struct UiModel_WorkThreadArgs {
    std::unique_ptr<RenderingBehaviour> Rb;
    std::unique_ptr<Factory> Fac;
    std::unique_ptr<Geometry> Geo;
    std::unique_ptr<UnitsConverter> Uc;
    Logger* Log = nullptr;
    std::unique_ptr<EnvUtils> Env;
    std::unique_ptr<WndInput_Helper> Wih;
    MsgProc_Context* Ctx = nullptr;
    UiModel* Model = nullptr;  // the spare slot's model, which the message thread leaves alone meanwhile
};

// The text with which a shell thread logs a failure it caught: the qualified name, a blank, the
// site number and, when there is one, a blank and the exception's text.
std::wstring MainWindowShell_Core_FailureText(const char* Fn, int Site, const char* What);

}  // namespace _KORRIN_
