// A viewer's component store: creation, lookup, iteration, the interest sets, and removal in two
// steps (bin, then empty the bin) so that nothing a pass may still visit is destroyed.
#include "mv/ModelViewer_Core.h"

#include <algorithm>

#include "mv/ExtraMvBtn.h"
#include "mv/MV_Component.h"
#include "mv/MvCmpntGeometry.h"
#include "mv/MvCmpnt_CreateParams.h"
#include "mv/PosCalc.h"
#include "shell/Factory.h"
#include "shell/LLO.h"

namespace _KORRIN_ {

MvCmpntId ModelViewer_Core::CreateComponent(MvCmpnt_CreateParams& P) {
    MvBuild_FillDefaults(P);
    P.Mv = Self;
    std::unique_ptr<MV_Component> Made;
    P.Llo->Fac->Create_MV_Component(Made, P);
    if (!Made) return -1;
    MV_Component* C = Made.get();
    const MvCmpntId Id = C->GetId();
    // An id the store already holds (a record used twice) would leave the new component unowned
    // while the lists below still pointed at it: it is not taken.
    if (!Store.try_emplace(Id, MvCmpntStoreEntry{false, std::move(Made)}).second) {
        P.Created = nullptr;
        return -1;
    }
    P.Created = C;
    if (P.X->FollowsVisibleOrigin()) MappingState.OriginX.push_back(C);
    if (P.Y->FollowsVisibleOrigin()) MappingState.OriginY.push_back(C);
    if (IndexByDropTag) TagIndex.emplace(P.Tag, C);
    Tracker.AddInvalidCmpnt(Id);
    return Id;
}

bool ModelViewer_Core::HasCmpnts() {
    return std::any_of(Store.begin(), Store.end(), [](const auto& E) { return !E.second.Binned; });
}

MV_Component* ModelViewer_Core::GetCmpntForID(MvCmpntId Id) {
    const auto It = Store.find(Id);
    return It == Store.end() || It->second.Binned ? nullptr : It->second.Cmpnt.get();
}

// By tag, in creation order whether or not the index is kept: the first is the oldest.
MvCmpntList ModelViewer_Core::Get_AllWdgts_By_Tag(DropTag Tag) {
    MvCmpntList Found;
    if (IndexByDropTag) {
        const auto Range = TagIndex.equal_range(Tag);
        for (auto It = Range.first; It != Range.second; ++It)
            if (GetCmpntForID(It->second->GetId())) Found.push_back(It->second);
        std::sort(Found.begin(), Found.end(), MvCmpnt_LessById());
    } else {
        for (auto& [Id, E] : Store)
            if (!E.Binned && E.Cmpnt->Get_DropTag() == Tag) Found.push_back(E.Cmpnt.get());
    }
    return Found;
}

MV_Component* ModelViewer_Core::GetWdgt_By_Tag(DropTag Tag) {
    if (!IndexByDropTag) {
        for (auto& [Id, E] : Store)
            if (!E.Binned && E.Cmpnt->Get_DropTag() == Tag) return E.Cmpnt.get();
        return nullptr;
    }
    MV_Component* First = nullptr;
    const auto Range = TagIndex.equal_range(Tag);
    for (auto It = Range.first; It != Range.second; ++It)
        if (GetCmpntForID(It->second->GetId()) && (!First || It->second->GetId() < First->GetId())) First = It->second;
    return First;
}

MV_Component* ModelViewer_Core::Test_GetWdgt_By_Tag_IncludeBinned(DropTag Tag) {
    for (auto& [Id, E] : Store)
        if (E.Cmpnt->Get_DropTag() == Tag) return E.Cmpnt.get();
    return nullptr;
}

MvCmpntList ModelViewer_Core::GetTouchingCmpnts_ByMvr(const Mvr& R, LLO* Llo) {
    const MvCmpntSet S = CmpntGeometry->GetCmpntsInMvr(R, *Self, Llo);
    return MvCmpntList(S.begin(), S.end());
}

MvCmpntIter ModelViewer_Core::GetMvCmpntIter() {
    auto First = Store.begin();
    while (First != Store.end() && First->second.Binned) ++First;
    MvCmpntIter It(First, Store.end(), Self);
    Self->OnCreateIter();
    return It;
}

MvCmpntIter ModelViewer_Core::GetMvCmpntIter(LLO*) { return GetMvCmpntIter(); }

// Hooks for the diagnostic layer, which checks that nothing is created during an iteration.
void ModelViewer_Core::OnCreateIter() {}

void ModelViewer_Core::OnDestroyIter() {}

MvCmpntList ModelViewer_Core::GetAllCmpnts_IncludeBinned() {
    MvCmpntList All;
    All.reserve(Store.size());
    for (auto& [Id, E] : Store) All.push_back(E.Cmpnt.get());
    return All;
}

// A binned component leaves every list and set at once; its sizers and selectors stay until the
// bin is emptied.
void ModelViewer_Core::DetachCmpnt(MV_Component& C) {
    MappingState.Forget(&C);
    Self->Bin_ExtraBtns_ForComponent(C);
    InterestedIn_SelectMouseDown.erase(&C);
    Selected.erase(&C);
    InterestedIn_Moves.erase(&C);
    InterestedIn_ClickEvents.erase(&C);
    DragSources.erase(&C);
    Tracker.Forget(C.GetId());
    const auto Range = TagIndex.equal_range(C.Get_DropTag());
    for (auto It = Range.first; It != Range.second; ++It)
        if (It->second == &C) {
            TagIndex.erase(It);
            break;
        }
}

void ModelViewer_Core::BinEntry(MvCmpntStoreEntry& E) {
    DetachCmpnt(*E.Cmpnt);
    E.Binned = true;
}

void ModelViewer_Core::Bin_Wdgt(MvCmpntId Id, bool InvalidateArea, LLO* Llo) {
    const auto It = Store.find(Id);
    if (It == Store.end() || It->second.Binned) return;
    if (InvalidateArea) Tracker.AddInvalidArea(It->second.Cmpnt->GetMvr(Llo), Selected, DragSources, *Self, Llo);
    BinEntry(It->second);
}

void ModelViewer_Core::BinAndInvalidate_WdgtsByTag(DropTag Tag, LLO* Llo) {
    for (MV_Component* C : Self->Get_AllWdgts_By_Tag(Tag)) {
        Tracker.AddInvalidArea(C->GetMvr(Llo), Selected, DragSources, *Self, Llo);
        BinEntry(Store.at(C->GetId()));
    }
}

void ModelViewer_Core::BinAllCmpntsExcept_And_Invalidate(const std::set<DropTag>& Keep, LLO* Llo) {
    for (auto& [Id, E] : Store)
        if (!E.Binned && !Keep.count(E.Cmpnt->Get_DropTag())) BinEntry(E);
    Tracker.AddInvalidArea(Mvr_Unbounded(), Selected, DragSources, *Self, Llo);
}

void ModelViewer_Core::BinAllCmpntsExcept_And_Invalidate(const std::set<MvCmpntId>& Keep, LLO* Llo) {
    for (auto& [Id, E] : Store)
        if (!E.Binned && !Keep.count(Id)) BinEntry(E);
    Tracker.AddInvalidArea(Mvr_Unbounded(), Selected, DragSources, *Self, Llo);
}

// Only when no pass, iteration or click runs: the owner calls it after an operation that binned.
void ModelViewer_Core::EmptyBin(LLO* Llo) {
    std::vector<MvCmpntId> Binned;
    for (auto& [Id, E] : Store) {
        if (!E.Binned) continue;
        MV_Component& C = *E.Cmpnt;
        Self->Erase_NonSizeSelectors_ForComponent(Llo, C);
        Self->EraseSizersForComponent(C);
        for (auto It = ExtraBtns.begin(); It != ExtraBtns.end();) {
            if ((*It)->DoesReferToThisComponent(Id)) {
                BinnedExtraBtns.erase(It->get());
                It = ExtraBtns.erase(It);
            } else {
                ++It;
            }
        }
        Tracker.Forget(Id);
        Binned.push_back(Id);
    }
    for (const MvCmpntId Id : Binned) Store.erase(Id);
    ExtraBtns.remove_if([this](const std::unique_ptr<ExtraMvBtn>& B) { return BinnedExtraBtns.count(B.get()) != 0; });
    BinnedExtraBtns.clear();
}

// Registration inserts when absent and erases when present; either is silent when nothing changes.

void ModelViewer_Core::RegisterSelectedWdgt(MV_Component* C) { Selected.insert(C); }

void ModelViewer_Core::DeregisterSelectedWdgt(MV_Component* C) { Selected.erase(C); }

void ModelViewer_Core::RegisterInterestIn_Select_MouseBtnDown(MV_Component* C) { InterestedIn_SelectMouseDown.insert(C); }

void ModelViewer_Core::DeregisterInterestIn_Select_MouseBtnDown(MV_Component* C) { InterestedIn_SelectMouseDown.erase(C); }

void ModelViewer_Core::RegisterInterestIn_Moves(MV_Component* C) { InterestedIn_Moves.insert(C); }

void ModelViewer_Core::DeregisterInterestIn_Moves(MV_Component* C, LLO*) { InterestedIn_Moves.erase(C); }

void ModelViewer_Core::RegisterInterestIn_ClickEvents(MV_Component* C) { InterestedIn_ClickEvents.insert(C); }

void ModelViewer_Core::DeregisterInterestIn_ClickEvents(MV_Component* C) { InterestedIn_ClickEvents.erase(C); }

// A drag source is outlined on the select context: its border appears, and disappears with its area.
void ModelViewer_Core::RegisterWdgt_AsDragSource(MV_Component* C) {
    if (DragSources.insert(C).second) Tracker.AddInvalidSelectBorder(C->GetId());
}

void ModelViewer_Core::DeregisterWdgt_AsDragSource(MV_Component* C, LLO* Llo) {
    if (DragSources.erase(C)) Tracker.AddSelectBorderBkgnd(*C, *Self, Llo);
}

size_t ModelViewer_Core::GetNumInterestedIn_Moves() { return InterestedIn_Moves.size(); }

}  // namespace _KORRIN_
