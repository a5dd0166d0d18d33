// A viewer's selection and what acts on selected components: sizers, non-size selectors and extra
// buttons; and drops onto the viewer.
#include "mv/ModelViewer_Core.h"

#include <algorithm>

#include "model/Geometry.h"
#include "mv/ExtraMvBtn.h"
#include "mv/MV_Component.h"
#include "mv/MvCmpntGeometry.h"
#include "mv/MvCmpnt_SelectBhvr.h"
#include "mv/MvDrpTgt.h"
#include "mv/MvSelectBhvr.h"
#include "mv/NonSizeSelector.h"
#include "mv/Range.h"
#include "mv/Sizer.h"
#include "shell/LLO.h"

namespace _KORRIN_ {
namespace {
// A sizer without a component matches no id.
bool SizesCmpnt(Sizer& S, MvCmpntId Id) { return S.GetWdgt() && S.GetWdgt()->GetId() == Id; }
}  // namespace

// Sizers and selectors are drawn in the order they were added.
void ModelViewer_Core::AddSizer(std::unique_ptr<Sizer> S) { Sizers.push_back(std::move(S)); }

void ModelViewer_Core::AddNonSizeSelector(std::unique_ptr<NonSizeSelector> S) { Selectors.push_back(std::move(S)); }

bool ModelViewer_Core::HasSelectors() { return !Sizers.empty() || !Selectors.empty(); }

size_t ModelViewer_Core::GetNumSizers() { return Sizers.size(); }

// Every sizer of the component is erased, not only the first.
void ModelViewer_Core::EraseSizersForComponent(MV_Component& C) {
    const MvCmpntId Id = C.GetId();
    Sizers.erase(std::remove_if(Sizers.begin(), Sizers.end(), [Id](auto& S) { return SizesCmpnt(*S, Id); }),
                 Sizers.end());
}

bool ModelViewer_Core::HasSelectorsForComponent(MV_Component& C) {
    const MvCmpntId Id = C.GetId();
    return std::any_of(Sizers.begin(), Sizers.end(), [Id](auto& S) { return SizesCmpnt(*S, Id); }) ||
           std::any_of(Selectors.begin(), Selectors.end(), [Id](auto& S) { return S->DoesReferToThisComponent(Id); });
}

void ModelViewer_Core::Erase_NonSizeSelectors_ForComponent(LLO*, MV_Component& C) {
    const MvCmpntId Id = C.GetId();
    Selectors.erase(std::remove_if(Selectors.begin(), Selectors.end(),
                                   [Id](auto& S) { return S->DoesReferToThisComponent(Id); }),
                    Selectors.end());
}

// Only the first sizer of the component decides; any later sizer for the same component is not
// consulted.
bool ModelViewer_Core::AnyComponentSizers_Sizing(MV_Component& C) {
    const MvCmpntId Id = C.GetId();
    for (auto& S : Sizers)
        if (SizesCmpnt(*S, Id)) return S->IsSizing();
    return false;
}

bool ModelViewer_Core::AnySizersSizing() {
    return std::any_of(Sizers.begin(), Sizers.end(), [](auto& S) { return S->IsSizing(); });
}

// Sizers and extra buttons belong to a single selected component unless the viewer keeps them on
// multi-select.
void ModelViewer_Core::Enforce_NoMultiCmpntsWithSizers_AfterAllSelectsUpdated(LLO* Llo) {
    // Only with exactly one selected is Select called again; with none selected nothing changes.
    if (KeepSizers && KeepExtraBtns) return;
    if (Selected.size() == 1) {
        MV_Component* C = *Selected.begin();
        C->GetSelectBhvr()->Select(*C, *Self, Llo);  // rebuilds its sizers and extra buttons
    } else if (Selected.size() >= 2) {
        if (!KeepSizers) Sizers.clear();
        if (!KeepExtraBtns) {
            // BinnedExtraBtns holds raw pointers into ExtraBtns, so it is cleared before the
            // buttons it points at are destroyed.
            BinnedExtraBtns.clear();
            ExtraBtns.clear();
        }
    }
}

void ModelViewer_Core::AddExtraBtn(std::unique_ptr<ExtraMvBtn> B) { ExtraBtns.push_back(std::move(B)); }

// Binned buttons keep being drawn and clicked until the bin is emptied.
void ModelViewer_Core::Bin_ExtraBtns_ForComponent(MV_Component& C) {
    // Only marks the buttons; EmptyBin removes both these and the buttons for the binned
    // components.
    const MvCmpntId Id = C.GetId();
    for (auto& B : ExtraBtns)
        if (B->DoesReferToThisComponent(Id)) BinnedExtraBtns.insert(B.get());
}

// Every button is marked, even one that is already marked; the set keeps it once.
void ModelViewer_Core::Bin_All_ExtraBtns() {
    for (auto& B : ExtraBtns) BinnedExtraBtns.insert(B.get());
}

void ModelViewer_Core::Bin_ExtraBtns_ForTag(int32_t Tag) {
    for (auto& B : ExtraBtns)
        if (B->Tag() == Tag) BinnedExtraBtns.insert(B.get());
}

void ModelViewer_Core::UnstampWmmr_ExtraMvBtns(MvCmpntId Id) {
    for (auto& B : ExtraBtns)
        if (B->DoesReferToThisComponent(Id)) B->UnstampWmmr();
}

void ModelViewer_Core::UnstampWmmr_All_ExtraMvBtns() {
    for (auto& B : ExtraBtns) B->UnstampWmmr();
}

void ModelViewer_Core::Tell_ExtraBtns_Cache_PreclickWmmr(MvCmpntId Id, LLO* Llo) {
    for (auto& B : ExtraBtns)
        if (B->DoesReferToThisComponent(Id)) B->Cache_PreclickWmmr(*Self, Llo);
}

void ModelViewer_Core::Tell_ExtraBtns_Stamp_PreclickWmmr(MvCmpntId Id) {
    for (auto& B : ExtraBtns)
        if (B->DoesReferToThisComponent(Id)) B->Stamp_PreclickWmmr(*Self);
}

// The union covers binned buttons too, since they stay in ExtraBtns; Render_WindowParts frames
// this range.
Wmmr ModelViewer_Core::Get_WmmRange_ExtraBtns(LLO* Llo) {
    Range R;
    for (auto& B : ExtraBtns) R.Extend_ByRect(B->GetWmmr(*Self, Llo));
    return R.ToRect();
}

// Collected by each button's Get_MvCmpntId, not by DoesReferToThisComponent as
// Has_ExtraBtns_ForWdgt is; the set keeps each id once.
MvCmpntIdSet ModelViewer_Core::Get_Ids_WithExtraBtns() {
    MvCmpntIdSet Ids;
    for (auto& B : ExtraBtns) Ids.insert(B->Get_MvCmpntId());
    return Ids;
}

bool ModelViewer_Core::DoExtraBtns_Exist_For_Id(MvCmpntId Id) {
    return std::any_of(ExtraBtns.begin(), ExtraBtns.end(), [Id](auto& B) { return B->Get_MvCmpntId() == Id; });
}

bool ModelViewer_Core::Has_ExtraBtns_ForWdgt(MV_Component& C) {
    const MvCmpntId Id = C.GetId();
    return std::any_of(ExtraBtns.begin(), ExtraBtns.end(), [Id](auto& B) { return B->DoesReferToThisComponent(Id); });
}

// The swap empties Selected before the strategy runs, so it sees no selection while it deselects
// the previous components held in Was.
void ModelViewer_Core::DeselectAllCmpnts(LLO* Llo) {
    MvCmpntSet Was;
    Was.swap(Selected);
    SelectStrategy->DeselectCmpnts(Was, *Self, Llo);
}

// Does nothing when R misses the viewer. Otherwise it deselects everything, maps R to viewer
// units, selects what the geometry finds there and then applies the sizer rule once for the whole
// set.
void ModelViewer_Core::SelectCmpntsOnlyInRect(const Wmmr& R, LLO* Llo) {
    if (!Llo->Geo->DoRectsIntersect(R, GetWmmr())) return;
    Self->DeselectAllCmpnts(Llo);
    const Mvr M = MappingState.Mapping.Wmmr_To_Mvr(R);
    SelectStrategy->SelectCmpnts(CmpntGeometry->GetCmpntsInMvr(M, *Self, Llo), *Self, Llo);
    Self->Enforce_NoMultiCmpntsWithSizers_AfterAllSelectsUpdated(Llo);
}

MvCmpntSet ModelViewer_Core::GetSelectedWdgts() { return Selected; }

size_t ModelViewer_Core::GetNumSelectedWdgts() { return Selected.size(); }

// Without a selection the right and top edges are -DblMax, the left and bottom DblMax.
Mvu ModelViewer_Core::GetLogicalRightMostEdgeOfAllSelectedComponents(LLO* Llo) {
    double E = -DblMax();
    // Uses Right(); with two selected components whose right edges are 12 and 30, the result is
    // 30.
    for (MV_Component* C : Selected) E = std::max(E, C->GetMvr(Llo).Right());
    return E;
}

Mvu ModelViewer_Core::GetLogicalTopMostEdgeOfAllSelectedComponents(LLO* Llo) {
    double E = -DblMax();
    // Uses Top(), while the left and bottom edges use x and y.
    for (MV_Component* C : Selected) E = std::max(E, C->GetMvr(Llo).Top());
    return E;
}

Mvu ModelViewer_Core::GetLogicalLeftMostEdgeOfAllSelectedComponents(LLO* Llo) {
    double E = DblMax();
    // With two selected components at x 10 and 4, the result is 4.
    for (MV_Component* C : Selected) E = std::min(E, C->GetMvr(Llo).x);
    return E;
}

Mvu ModelViewer_Core::GetLogicalBottomMostEdgeOfAllSelectedComponents(LLO* Llo) {
    double E = DblMax();
    for (MV_Component* C : Selected) E = std::min(E, C->GetMvr(Llo).y);
    return E;
}

// SCAFFOLD: everything is deselected first with the drop event's services once the drop record
// exists; until then the drop goes straight to the drop target.
void ModelViewer_Core::OnDrop(DropParams& Drop) { DrpTgt->OnDrop(Drop, *Self); }

}  // namespace _KORRIN_
