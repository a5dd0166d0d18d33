/*
 * The default selection behaviour hands each selection pass to the components in the set, each
 * through its own select behaviour: the mouse-up pass walks the set backwards, and select and
 * deselect walk it forwards.
 */
#include "mv/MvSelectBhvr_Core.h"

#include "mv/MV_Component.h"
#include "mv/MvCmpnt_SelectBhvr.h"

namespace _KORRIN_ {

void MvSelectBhvr_Core::OnMouseBtnUp_Select(const MvCmpntSet& Cmpnts, ModelViewerEvent& Ev) {
    // Reverse iteration means the set's last component receives the mouse-up pass first.
    for (auto It = Cmpnts.rbegin(); It != Cmpnts.rend(); ++It) (*It)->OnMouseBtnUp_SelectBehaviour_SetSelectedFlag_Pass(Ev);
}

void MvSelectBhvr_Core::SelectCmpnts(const MvCmpntSet& Cmpnts, ModelViewer& Mv, LLO* Llo) {
    for (MV_Component* C : Cmpnts) C->GetSelectBhvr()->Select(*C, Mv, Llo);
}

void MvSelectBhvr_Core::DeselectCmpnts(const MvCmpntSet& Cmpnts, ModelViewer& Mv, LLO* Llo) {
    for (MV_Component* C : Cmpnts) C->GetSelectBhvr()->Deselect(*C, Mv, Llo);
}

}  // namespace _KORRIN_
