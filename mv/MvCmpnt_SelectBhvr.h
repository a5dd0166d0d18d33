#pragma once
#include <memory>

#include "mv/Forward.h"
#include "shell/Forward.h"

namespace _KORRIN_ {
// A component's selection part: keeps its pressed and selected state and takes the select passes.
// Owned by its component.
class MvCmpnt_SelectBhvr {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~MvCmpnt_SelectBhvr() = default;                                                     // 0
    virtual std::unique_ptr<MvCmpnt_SelectBhvr> Clone() = 0;                                     // 1
    virtual bool IsSelected() = 0;                                                               // 2
    virtual void OnMouseBtnDown_Select_SetMouseBtnDownFlag_Pass(MvCmpntEvent& E) = 0;            // 3
    virtual void OnMouseMove_Select_ResetSelected_If_NotDragee_Pass(MvCmpntEvent& E) = 0;        // 4
    virtual void OnMouseMove_Select_ResetSelected_If_NotMovingButOtherCmpntIs_Pass(MvCmpntEvent& E) = 0;  // 5
    virtual void OnMouseBtnUp_SelectBehaviour_SetSelectedFlag_Pass(MvCmpntEvent& E) = 0;         // 6
    virtual void OnMouseBtnUp_Select_ResetMouseBtnDownFlag_Pass(MV_Component& Outer, LLO* Llo) = 0;  // 7
    virtual void Select_Deselect(MvCmpntEvent& E) = 0;                                           // 8
    virtual void Deselect(MV_Component& C, ModelViewer& Mv, LLO* Llo) = 0;                       // 9
    virtual void Select_AttemptSelect(MvCmpntEvent& E) = 0;                                      // 10
    // Registers the component as selected and rebuilds its sizers and extra buttons.
    virtual void Select(MV_Component& C, ModelViewer& Mv, LLO* Llo) = 0;                         // 11
    virtual void OnEventExternalToMV(const ExternalEventParams& E, MV_Component& C) = 0;         // 12
    virtual bool WantCapture() = 0;                                                              // 13
    virtual void OnDeactivate(MV_Component& Outer, LLO* Llo) = 0;                                // 14
    virtual bool WantsDashedBorder() = 0;                                                        // 15
    MvCmpnt_SelectBhvr(const MvCmpnt_SelectBhvr&) = delete;
    MvCmpnt_SelectBhvr& operator=(const MvCmpnt_SelectBhvr&) = delete;
protected:
    MvCmpnt_SelectBhvr() = default;
};
}  // namespace _KORRIN_
