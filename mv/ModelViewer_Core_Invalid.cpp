// What of a viewer must be drawn again. The tracker keeps it; these are the viewer's entries to it.
#include "mv/ModelViewer_Core.h"

#include "model/Geometry.h"
#include "mv/MV_Component.h"
#include "shell/LLO.h"

namespace _KORRIN_ {

// Marks the component by id only, so the tracker redraws it whole; its rectangle is not passed on,
// unlike Bin_Wdgt with InvalidateArea.
void ModelViewer_Core::AddInvalidCmpnt(MV_Component& C, LLO*) { Tracker.AddInvalidCmpnt(C.GetId()); }

// Each live component with the tag, taken in creation order from Get_AllWdgts_By_Tag, is marked.
// With WithArea its rectangle goes straight into InvalidMvrs and does not pass through
// AddInvalidArea, which is also given the selected and drag-source sets.
void ModelViewer_Core::AddInvalidCmpnt_ByTag(DropTag Tag, bool WithArea, LLO* Llo) {
    for (MV_Component* C : Self->Get_AllWdgts_By_Tag(Tag)) {
        Tracker.AddInvalidCmpnt(C->GetId());
        if (WithArea) Tracker.InvalidMvrs.insert(C->GetMvr(Llo));
    }
}

void ModelViewer_Core::Add_InvalidSelectBorder(MV_Component& C, LLO*) { Tracker.AddInvalidSelectBorder(C.GetId()); }

void ModelViewer_Core::Add_InvalidSelectBorder_BkgndMvr(MV_Component& C, LLO* Llo) {
    Tracker.AddSelectBorderBkgnd(C, *Self, Llo);
}

bool ModelViewer_Core::IsInvalid() { return Tracker.IsInvalid(); }

bool ModelViewer_Core::IsEntireBkgndInvalid() { return Tracker.IsEntireBkgndInvalid(); }

// Kind 0: only copy the contexts into the window again, when the area concerns the viewer.
// Kind 1: repaint the area and what touches it. Other kinds do nothing.
void ModelViewer_Core::Invalidate(int32_t Kind, const Mvr& R, LLO* Llo) {
    if (Kind == 0) {
        if (Llo->Geo->DoRectsIntersect(R, GetMv_VisRange())) Tracker.NotWidgets = true;
    } else if (Kind == 1) {
        Tracker.AddInvalidArea(R, Selected, DragSources, *Self, Llo);
    }
}

// Same kinds as Invalidate, but R is in window units: kind 0 tests it against the viewer's window
// rectangle, and kind 1 first maps it to viewer units through the current mapping.
void ModelViewer_Core::Invalidate_Wmmr(int32_t Kind, const Wmmr& R, LLO* Llo) {
    if (Kind == 0) {
        if (Llo->Geo->DoRectsIntersect(R, GetWmmr())) Tracker.NotWidgets = true;
    } else if (Kind == 1) {
        Tracker.AddInvalidArea(MappingState.Mapping.Wmmr_To_Mvr(R), Selected, DragSources, *Self, Llo);
    }
}

void ModelViewer_Core::InvalidateEntireBkgnd(LLO* Llo) {
    Tracker.AddInvalidArea(Mvr_Unbounded(), Selected, DragSources, *Self, Llo);
}

// Only the select context is repainted, for the current selected and drag-source sets; the main
// context's invalid areas stay as they are.
void ModelViewer_Core::InvalidateEntireBkgnd_SelectContext() { Tracker.RepaintSelectContext(Selected, DragSources); }

void ModelViewer_Core::ForceInvalid_NotWidgets() { Tracker.NotWidgets = true; }

// Clears everything the tracker holds, NotWidgets included; RenderToBuffer_WidgetsSizers_MainWnd
// ends the same way.
void ModelViewer_Core::ResetInvalid() { Tracker.Reset(); }

void ModelViewer_Core::AddWdgt_InvalidDependency(MvCmpntId A, MvCmpntId B) { Tracker.AddDependency(A, B); }

// Ids absent from the store are skipped. A binned component still in the store is returned, unlike
// with GetCmpntForID.
MvCmpntList ModelViewer_Core::CmpntsOf(const MvCmpntIdSet& Ids) {
    MvCmpntList L;
    for (const MvCmpntId Id : Ids) {
        const auto It = Store.find(Id);
        if (It != Store.end()) L.push_back(It->second.Cmpnt.get());
    }
    return L;
}

MvCmpntList ModelViewer_Core::Test_GetInvalidCmpnts() { return CmpntsOf(Tracker.InvalidCmpnts); }

MvCmpntList ModelViewer_Core::Test_Get_InvalidSelectBdrs_Wdgts() { return CmpntsOf(Tracker.InvalidSelectBdrs); }

std::vector<Mvr> ModelViewer_Core::Test_Get_InvalidSelectBkgndMvrs() {
    return {Tracker.InvalidSelectBkgndMvrs.begin(), Tracker.InvalidSelectBkgndMvrs.end()};
}

std::vector<Mvr> ModelViewer_Core::Test_GetInvalidMvrs() { return {Tracker.InvalidMvrs.begin(), Tracker.InvalidMvrs.end()}; }

}  // namespace _KORRIN_
