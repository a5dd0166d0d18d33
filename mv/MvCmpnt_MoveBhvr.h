/*
 * Declares the move part that each viewer component owns, as a fixed table of virtual slots whose
 * numbers are given beside each entry. The part answers queries about its moving state and takes
 * the mouse passes, which are declared in groups: button-down passes in slots 5 to 10, move passes
 * and steps in 12 to 17, and button-up passes in 18 to 20. Every pass gets a MvCmpntEvent, which
 * carries the shared event and whether this component is under the point. The two step slots take
 * the viewer-wide ModelViewerEvent instead.
 */
#pragma once
#include <memory>

#include "mv/Forward.h"
#include "shell/Forward.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {
// A component's move part: keeps its moving state and takes the move passes. Owned by its component.
class MvCmpnt_MoveBhvr {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~MvCmpnt_MoveBhvr() = default;                                                       // 0
    // Copying is deleted, so this is the only way to duplicate a part: each kind returns a new
    // part of its own, owned by the caller.
    virtual std::unique_ptr<MvCmpnt_MoveBhvr> Clone() = 0;                                       // 1 not moving
    virtual bool IsMoving() = 0;                                                                 // 2
    virtual bool IsBeingDragged() = 0;                                                           // 3
    virtual Pt GetMoveOffset() = 0;                                                              // 4
    virtual void OnMouseBtnDown_MoveBehaviour_SetUIEvent_MultiMoveFlag_Pass(MvCmpntEvent& E) = 0;  // 5
    virtual void OnMouseBtnDown_Move_HndlngCmpntSelectedOnMouseDown_Pass(MvCmpntEvent& E) = 0;   // 6
    virtual void OnMouseBtnDown_MoveBehaviour_SetMovingFlag_Pass(MvCmpntEvent& E) = 0;           // 7
    virtual void OnMouseBtnDown_MoveBehaviour_SetOffsetWithinDragged_Pass(MvCmpntEvent& E) = 0;  // 8
    virtual void OnMouseBtnDown_MoveBehaviour_ApplyCollectedDragMvrs_Pass(MvCmpntEvent& E) = 0;  // 9
    virtual void OnMouseBtnDown_Move_SetWhatCursorShouldBe_Pass(MvCmpntEvent& E) = 0;            // 10
    // This slot sits among the button-down passes but returns an answer instead of acting, so it
    // can be asked without changing the part.
    virtual bool Move_Wants_DragPointers(MvCmpntEvent& E) = 0;                                   // 11
    virtual void OnMouseMove_Step(ModelViewerEvent& Ev) = 0;                                     // 12
    virtual void OnMouseMove_Move_Gather_Drags_Pass(MvCmpntEvent& E) = 0;                        // 13
    virtual void OnMouseMove_EndStep(ModelViewerEvent& Ev) = 0;                                  // 14
    virtual void OnMouseMove_Move_SetNewXY_WithinLimits_Pass(MvCmpntEvent& E) = 0;               // 15
    virtual void OnMouseMove_Move_GatherMovingCmpnts_Pass(MvCmpntEvent& E) = 0;                  // 16
    virtual void OnMouseMove_Move_SetComponentLogicalPosition_Pass(MvCmpntEvent& E) = 0;         // 17
    virtual void OnMouseBtnUp_Move_Calculate_XY_WithinLimits_Pass(MvCmpntEvent& E) = 0;          // 18
    virtual void OnMouseBtnUp_Move_SetComponentLogicalPosition_Pass(MvCmpntEvent& E) = 0;        // 19
    virtual void OnMouseBtnUp_Move_ResetMovingFlag_Pass(MvCmpntEvent& E) = 0;                    // 20
    // This is separate from the selection part's WantsDashedBorder, so a component can ask for the
    // dashed border from either part.
    virtual bool WantsDashedBorderWhileDragged() = 0;                                            // 21
    virtual void OnEventExternalToMV(const ExternalEventParams& E, MV_Component& Outer) = 0;     // 22
    virtual bool WantCapture() = 0;                                                              // 23
    // Unlike the passes, this takes the outer component, the viewer and the LLO directly, because
    // it is not run from a mouse event.
    virtual void OnDeactivate(MV_Component& Outer, ModelViewer& Mv, LLO* Llo) = 0;               // 24
    MvCmpnt_MoveBhvr(const MvCmpnt_MoveBhvr&) = delete;
    MvCmpnt_MoveBhvr& operator=(const MvCmpnt_MoveBhvr&) = delete;
protected:
    // The constructor is protected, so only a derived kind of part can be made.
    MvCmpnt_MoveBhvr() = default;
};
}  // namespace _KORRIN_
