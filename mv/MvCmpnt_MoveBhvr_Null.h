/*
 * Supplies the move part for a component that never moves. Every query answers false or an empty
 * offset, and every pass and step is empty. The part holds no state, so nothing a pass sees can
 * change its later answers. Because IsMoving and IsBeingDragged are always false, the button-down,
 * move and button-up passes have no flag or offset to keep. Clone can therefore hand back a fresh
 * instance.
 */
#pragma once
#include <memory>

#include "mv/MvCmpnt_MoveBhvr.h"

namespace _KORRIN_ {
// The default move part: the component can never be moved or dragged.
class MvCmpnt_MoveBhvr_Null final : public MvCmpnt_MoveBhvr {
public:
    MvCmpnt_MoveBhvr_Null() = default;
    // No member state exists, so a newly made Null is an exact copy of this one.
    std::unique_ptr<MvCmpnt_MoveBhvr> Clone() override { return std::make_unique<MvCmpnt_MoveBhvr_Null>(); }  // 1
    bool IsMoving() override { return false; }                                                   // 2
    bool IsBeingDragged() override { return false; }                                             // 3
    // The offset is a value-initialised Pt, since a part that never drags has no point within a
    // dragged component to remember.
    Pt GetMoveOffset() override { return {}; }                                                   // 4
    void OnMouseBtnDown_MoveBehaviour_SetUIEvent_MultiMoveFlag_Pass(MvCmpntEvent&) override {}   // 5
    void OnMouseBtnDown_Move_HndlngCmpntSelectedOnMouseDown_Pass(MvCmpntEvent&) override {}      // 6
    void OnMouseBtnDown_MoveBehaviour_SetMovingFlag_Pass(MvCmpntEvent&) override {}              // 7
    void OnMouseBtnDown_MoveBehaviour_SetOffsetWithinDragged_Pass(MvCmpntEvent&) override {}     // 8
    void OnMouseBtnDown_MoveBehaviour_ApplyCollectedDragMvrs_Pass(MvCmpntEvent&) override {}     // 9
    void OnMouseBtnDown_Move_SetWhatCursorShouldBe_Pass(MvCmpntEvent&) override {}               // 10
    // This answers false for every event, whatever the event holds.
    bool Move_Wants_DragPointers(MvCmpntEvent&) override { return false; }                       // 11
    void OnMouseMove_Step(ModelViewerEvent&) override {}                                         // 12
    void OnMouseMove_Move_Gather_Drags_Pass(MvCmpntEvent&) override {}                           // 13
    // The step hooks are empty as well, so the viewer-wide event passes through this part
    // unchanged.
    void OnMouseMove_EndStep(ModelViewerEvent&) override {}                                      // 14
    void OnMouseMove_Move_SetNewXY_WithinLimits_Pass(MvCmpntEvent&) override {}                  // 15
    void OnMouseMove_Move_GatherMovingCmpnts_Pass(MvCmpntEvent&) override {}                     // 16
    void OnMouseMove_Move_SetComponentLogicalPosition_Pass(MvCmpntEvent&) override {}            // 17
    void OnMouseBtnUp_Move_Calculate_XY_WithinLimits_Pass(MvCmpntEvent&) override {}             // 18
    void OnMouseBtnUp_Move_SetComponentLogicalPosition_Pass(MvCmpntEvent&) override {}           // 19
    void OnMouseBtnUp_Move_ResetMovingFlag_Pass(MvCmpntEvent&) override {}                       // 20
    // This answers false even though the component might be dragged by some other route, because
    // this part never reports a drag.
    bool WantsDashedBorderWhileDragged() override { return false; }                              // 21
    void OnEventExternalToMV(const ExternalEventParams&, MV_Component&) override {}              // 22
    // This answers false, so this part never adds to a request for the mouse capture.
    bool WantCapture() override { return false; }                                                // 23
    // There is no moving state to end, so deactivation leaves the outer component and the viewer
    // untouched.
    void OnDeactivate(MV_Component&, ModelViewer&, LLO*) override {}                             // 24
};
}  // namespace _KORRIN_
