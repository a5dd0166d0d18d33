#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "mv/Forward.h"
#include "mv/MvCmpntSet.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {
// The records of one mouse event inside a viewer and of its passes over the components. Built
// on the stack for one event or one call; no pointer in them is owned.

// Which of the event's flags is which. What sets and reads each belongs to the mouse passes.
enum MvEventFlag : int32_t {
    MvEvFlag_SelectTaken = 0,        // a selectable part took the press; released on a component
    MvEvFlag_Consumed = 1,           // something before the components took the event
    MvEvFlag_WantsCapture = 2,       // a component wants the capture
    MvEvFlag_SizerDown = 3,
    MvEvFlag_SizerUp = 4,
    MvEvFlag_CursorChosen = 5,
    MvEvFlag_SizerMoved = 6,
    MvEvFlag_ClickDown = 7,
    MvEvFlag_Clicked = 8,
    MvEvFlag_ScrollBtnDown = 13,
    MvEvFlag_OverScrollBtn = 17,
    MvEvFlag_ExtraBtnDown = 18,
    MvEvFlag_ExtraBtnClicked = 19,
    MvEvFlag_Count = 21,
};

struct ModelViewerEvent {
    ExToMV_Event* Ex = nullptr;
    ModelViewer* Mv = nullptr;
    Pt MvuPt;                                 // the mouse point in model-viewer units
    std::array<bool, MvEvFlag_Count> Flags{};  // all false at the start
    std::optional<int32_t> ExtraBtnTag;       // the tag of the extra button under the point
    MvCmpntSet Second;
    MvCmpntSet Hits;                          // the components whose border contains the point
    bool Flag(MvEventFlag F) const { return Flags[F]; }
    void SetFlag(MvEventFlag F, bool V = true) { Flags[F] = V; }
};

// A component pass: the event, whether this component is under the point, the outer component.
struct MvCmpntEvent {
    ModelViewerEvent* Ev = nullptr;
    bool InHitSet = false;
    MV_Component* Cmpnt = nullptr;
};

// A click pass: the owner's rectangles in window millimetres (its own first) for the click fading.
struct ClickEvent {
    ModelViewerEvent* Ev = nullptr;
    bool InHitSet = false;  // always false when the event is consumed
    std::vector<Wmmr> Rects;
    int32_t NumRects = 0;
    MvCmpnt_Border* Border = nullptr;
    bool Click = false;     // set by the click behaviour to ask for the click
    MvCmpntId Id = -1;      // -1: the owner is no component
};

// An event that happened outside a viewer, told to its components.
struct ExternalEventParams {
    ExToMV_Event* Ex = nullptr;
    ModelViewer* Mv = nullptr;
};
}  // namespace _KORRIN_
