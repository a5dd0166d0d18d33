#pragma once
#include "mv/Forward.h"
#include "shell/Forward.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {
// A component's (or button's) click part: keeps its pressed and hover state, decides when the
// click happens, runs its ClickAction and draws the click border. Owned by its component or button.
class MvCmpnt_ClickBhvr {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~MvCmpnt_ClickBhvr() = default;                                                      // 0
    virtual void OnMouseBtnDown(ClickEvent& E) = 0;                                              // 1
    virtual void OnMouseMove(ClickEvent& E) = 0;                                                 // 2
    virtual void OnMouseBtnUp_SetThingToClick(ClickEvent& E) = 0;                                // 3
    virtual void Click(ClickEvent& E) = 0;                                                       // 4
    virtual void RenderToBuffer_ClickBorder(ClickBorder_RenderParams& P) = 0;                    // 5
    virtual void RenderToBuffer_ClickBorder_Frame(ClickBorder_RenderParams& P, bool Inset) = 0;  // 6
    virtual bool IsHighlighted(LLO* Llo) = 0;                                                    // 7
    virtual bool WillRenderClickBorder(LLO* Llo) = 0;                                            // 8
    virtual Shading GetHighlightSh(LLO* Llo) = 0;                                                // 9
    virtual bool IsPressedOver(LLO* Llo) = 0;                                                    // 10
    virtual void OnEventExternalToMV(const ExternalEventParams& E, const Wmmr& R, MvCmpntId Id) = 0;  // 11
    virtual bool WantCapture(LLO* Llo) = 0;                                                      // 12
    virtual void OnDeactivate(ModelViewer& Mv, MvCmpntId Id) = 0;                                // 13
    MvCmpnt_ClickBhvr(const MvCmpnt_ClickBhvr&) = delete;
    MvCmpnt_ClickBhvr& operator=(const MvCmpnt_ClickBhvr&) = delete;
protected:
    MvCmpnt_ClickBhvr() = default;
};
}  // namespace _KORRIN_
