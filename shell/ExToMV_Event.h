#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "shell/Forward.h"
#include "shell/TextFading.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {

class Drag;
class ModelViewer;
class MvCmpnt_Border;
class MV_Component;

// A viewer's request to have an outline fade out after the event: the shape to draw, where, and
// how (mode 0: a steady line for 3 s; 1: a line thinning over 4 ticks; other: a steady line for 4
// ticks). A destroyer of the request must see MvCmpnt_Border's definition.
struct ExToMV_FadingRequest {
    std::unique_ptr<MvCmpnt_Border> Shape;  // owned
    Wmmr R;
    int32_t Mode = 0;
};

// Event types of ExToMV_Event::Type.
constexpr int32_t ExToMV_Key = 0;
constexpr int32_t ExToMV_BtnUp = 1;
constexpr int32_t ExToMV_BtnDown = 2;
constexpr int32_t ExToMV_Move = 3;
constexpr int32_t ExToMV_Wheel = 4;
constexpr int32_t ExToMV_Hover = 5;

// One event from the shell. The message thread keeps one for its whole life, resets it before
// each message and hands it to the model's input calls; the states and viewers fill in what the
// shell should do next (capture, fadings, work, the move indicator).
struct ExToMV_Event {
    bool CtrlDown = false;
    Wmm X;  // the event's point, window millimetres
    Wmm Y;
    // The drags of a running drag-and-drop by source id. Shared, so that the shell can empty the
    // map without knowing what a drag is.
    std::map<int32_t, std::shared_ptr<Drag>> Drags;
    std::set<int32_t> DragSourceIds;
    MV_Component* DragCmpntUnderCursor = nullptr;  // not owned
    int32_t Type = ExToMV_Key;
    bool ScrollRequested = false;                  // a scroll button took the release
    std::vector<ExToMV_FadingRequest> FadingRequests;
    std::vector<TextFading> TextFadingRequests;
    bool WheelVertical = false;                    // written for wheel events only
    double WheelDelta = 0;                         // written for wheel events only; a length in Wmm
    bool WheelCtrl = false;
    bool StartWork = false;                        // set by the model: run its DoWork on the work thread
    uint8_t WorkArg = 0;
    bool WantsDragPointers = false;
    bool ShowIndicator = false;                    // after a move: draw the move indicator
    bool AfterEventCallWanted = true;              // after a button-up: call UiModel::AfterMouseEvent
    bool RenderAfterHover = false;
    LLO* Llo = nullptr;                            // set once, to the message thread's record
    ModelViewer* Mv = nullptr;                     // the viewer with the capture, else the one under the point
};

}  // namespace _KORRIN_
