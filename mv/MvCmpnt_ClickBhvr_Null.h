/*
 * The do-nothing click part, which MvBuild_FillDefaults puts in any component made without one.
 * Every event and render call is empty and every query answers false. The component therefore
 * never captures the mouse, never shows as pressed or highlighted, and draws no click border.
 */
#pragma once
#include "mv/MvCmpnt_ClickBhvr.h"

namespace _KORRIN_ {
// The default click part: never clicks, never lights up (its highlight is fully transparent).
class MvCmpnt_ClickBhvr_Null final : public MvCmpnt_ClickBhvr {
public:
    MvCmpnt_ClickBhvr_Null() = default;
    void OnMouseBtnDown(ClickEvent&) override {}                                                 // 1
    void OnMouseMove(ClickEvent&) override {}                                                    // 2
    void OnMouseBtnUp_SetThingToClick(ClickEvent&) override {}                                   // 3
    void Click(ClickEvent&) override {}                                                          // 4
    void RenderToBuffer_ClickBorder(ClickBorder_RenderParams&) override {}                       // 5
    void RenderToBuffer_ClickBorder_Frame(ClickBorder_RenderParams&, bool) override {}           // 6
    bool IsHighlighted(LLO*) override { return false; }                                          // 7
    bool WillRenderClickBorder(LLO*) override { return false; }                                  // 8
    // All four channels are zero, so this highlight adds nothing even if it is drawn.
    Shading GetHighlightSh(LLO*) override { return Shading(Clr(0, 0, 0, 0)); }                  // 9
    bool IsPressedOver(LLO*) override { return false; }                                          // 10
    void OnEventExternalToMV(const ExternalEventParams&, const Wmmr&, MvCmpntId) override {}     // 11
    bool WantCapture(LLO*) override { return false; }                                            // 12
    // There is nothing to reset on deactivation, because no state is kept.
    void OnDeactivate(ModelViewer&, MvCmpntId) override {}                                       // 13
};
}  // namespace _KORRIN_
