/*
 * Supplies the selection part for a component that can never be selected. Every query answers
 * false, and every pass is empty except the button-up flag pass. That pass still marks the shared
 * event when the button is released over this component, so the event records a release on a
 * component even though nothing is selected.
 */
#pragma once
#include <memory>

#include "mv/MvCmpnt_SelectBhvr.h"
#include "mv/MvEventRecords.h"

namespace _KORRIN_ {
// The default selection part: the component can never be selected. Releasing the button over the
// component still tells the event that it was released on a component.
class MvCmpnt_SelectBhvr_Null final : public MvCmpnt_SelectBhvr {
public:
    MvCmpnt_SelectBhvr_Null() = default;
    std::unique_ptr<MvCmpnt_SelectBhvr> Clone() override { return std::make_unique<MvCmpnt_SelectBhvr_Null>(); }  // 1
    // This is always false, so Deselect and Select_Deselect have nothing to undo.
    bool IsSelected() override { return false; }                                                 // 2
    void OnMouseBtnDown_Select_SetMouseBtnDownFlag_Pass(MvCmpntEvent&) override {}               // 3
    void OnMouseMove_Select_ResetSelected_If_NotDragee_Pass(MvCmpntEvent&) override {}           // 4
    void OnMouseMove_Select_ResetSelected_If_NotMovingButOtherCmpntIs_Pass(MvCmpntEvent&) override {}  // 5
    void OnMouseBtnUp_SelectBehaviour_SetSelectedFlag_Pass(MvCmpntEvent& E) override {           // 6
        // Both checks are needed: the flag is set only when this component is under the point and
        // the record carries an event, since MvCmpntEvent's Ev defaults to null. For example, with
        // InHitSet false the flag stays as it was.
        if (E.InHitSet && E.Ev) E.Ev->SetFlag(MvEvFlag_SelectTaken);
    }
    void OnMouseBtnUp_Select_ResetMouseBtnDownFlag_Pass(MV_Component&, LLO*) override {}         // 7
    void Select_Deselect(MvCmpntEvent&) override {}                                              // 8
    void Deselect(MV_Component&, ModelViewer&, LLO*) override {}                                 // 9
    void Select_AttemptSelect(MvCmpntEvent&) override {}                                         // 10
    // This is empty, so no sizers or extra buttons are ever built for the component.
    void Select(MV_Component&, ModelViewer&, LLO*) override {}                                   // 11
    void OnEventExternalToMV(const ExternalEventParams&, MV_Component&) override {}              // 12
    bool WantCapture() override { return false; }                                                // 13
    void OnDeactivate(MV_Component&, LLO*) override {}                                           // 14
    bool WantsDashedBorder() override { return false; }                                          // 15
};
}  // namespace _KORRIN_
