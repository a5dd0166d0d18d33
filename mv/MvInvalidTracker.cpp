/*
 * Collects what a viewer must redraw: background areas, component ids, selection-border ids and
 * select-context areas, with a flag for recopying only. Component ids are grouped by dependency.
 * Each id in a group maps to one shared set, and marking any member invalid marks them all. Areas
 * are widened before they are stored, and the components touching the widened area are marked as
 * well. Reset clears the pending work but keeps the groups.
 */
#include "mv/MvInvalidTracker.h"

#include "mv/MV_Component.h"
#include "mv/ModelViewer.h"
#include "mv/MvCmpntStore.h"
#include "mv/MvMapping.h"

namespace _KORRIN_ {
namespace {
// Enough to cover the antialiased edge of an outline drawn on the area's border.
constexpr double GrowMm = 0.7;

// The DblEq test keeps values that are within tolerance from ordering either way.
bool LessNotEq(double A, double B) { return A < B && !DblEq(A, B); }
}  // namespace

// The fields are compared in turn and a field is skipped when its values are DblEq. If all four
// match within tolerance the result is false both ways, so the set treats the two as one element.
// For example, x of 1 against 2 answers true at once.
bool Mvr_LessTol::operator()(const Mvr& A, const Mvr& B) const {
    if (!DblEq(A.x, B.x)) return LessNotEq(A.x, B.x);
    if (!DblEq(A.y, B.y)) return LessNotEq(A.y, B.y);
    if (!DblEq(A.w, B.w)) return LessNotEq(A.w, B.w);
    return LessNotEq(A.h, B.h);
}

// Each axis is divided by its scale. At the default 10 mm per unit, Inflate receives 0.7 / 10 =
// 0.07 Mvu.
Mvr Mvr_GrowBy07mm(const Mvr& R, const MvMapping& M) {
    Mvr G = R;
    G.Inflate(GrowMm / M.MmPerMvu_X.V, GrowMm / M.MmPerMvu_Y.V);
    return G;
}

MvInvalidTracker::MvInvalidTracker() {
    // This allows at least 8 buckets from the start.
    Groups.max_load_factor(1.0f);
    Groups.rehash(8);
}

template <class F>
void MvInvalidTracker::ForGroup(MvCmpntId Id, F&& Fn) {
    const auto It = Groups.find(Id);
    if (It == Groups.end()) {
        // An id with no group is handled alone.
        Fn(Id);
        return;
    }
    // A group's set always holds its own members, including Id, so Id is also passed to Fn.
    for (const MvCmpntId Member : *It->second) Fn(Member);
}

void MvInvalidTracker::AddInvalidCmpnt(MvCmpntId Id) {
    ForGroup(Id, [this](MvCmpntId M) { InvalidCmpnts.insert(M); });
}

void MvInvalidTracker::AddInvalidSelectBorder(MvCmpntId Id) {
    ForGroup(Id, [this](MvCmpntId M) { InvalidSelectBdrs.insert(M); });
}

void MvInvalidTracker::AddInvalidArea(const Mvr& R, const MvCmpntSet& Selected, const MvCmpntSet& DragSources,
                                      ModelViewer& Mv, LLO* Llo) {
    // The area set is replaced by the single unbounded entry, because smaller areas inside it
    // would add nothing.
    if (R == Mvr_Unbounded()) {
        InvalidMvrs.clear();
        InvalidMvrs.insert(Mvr_Unbounded());
        MvCmpntIter It = Mv.GetMvCmpntIter();
        while (It.Next_SkipFlagged()) InvalidCmpnts.insert(It.Get()->GetId());
        for (MV_Component* C : Selected) AddInvalidSelectBorder(C->GetId());
        for (MV_Component* C : DragSources) AddInvalidSelectBorder(C->GetId());
        return;
    }
    // The rectangle is widened first, so the stored area and the touch query both use the same
    // grown rectangle.
    const Mvr G = Mvr_GrowBy07mm(R, Mv.GetMvMapping());
    InvalidMvrs.insert(G);
    InvalidSelectBkgndMvrs.insert(G);
    for (MV_Component* C : Mv.GetTouchingCmpnts_ByMvr(G, Llo)) {
        AddInvalidCmpnt(C->GetId());
        // A border is marked only for selected components or drag sources, since only those draw
        // one.
        if (Selected.count(C) || DragSources.count(C)) AddInvalidSelectBorder(C->GetId());
    }
}

void MvInvalidTracker::AddSelectBorderBkgnd(MV_Component& C, ModelViewer& Mv, LLO* Llo) {
    const Mvr G = Mvr_GrowBy07mm(C.GetMvr(Llo), Mv.GetMvMapping());
    InvalidSelectBkgndMvrs.insert(G);
    for (MV_Component* T : Mv.GetTouchingCmpnts_ByMvr(G, Llo)) AddInvalidSelectBorder(T->GetId());
}

void MvInvalidTracker::RepaintSelectContext(const MvCmpntSet& Selected, const MvCmpntSet& DragSources) {
    InvalidSelectBkgndMvrs.clear();
    // This replaces any collected select-background areas with the whole context.
    InvalidSelectBkgndMvrs.insert(Mvr_Unbounded());
    for (MV_Component* C : Selected) AddInvalidSelectBorder(C->GetId());
    for (MV_Component* C : DragSources) AddInvalidSelectBorder(C->GetId());
}

void MvInvalidTracker::AddDependency(MvCmpntId A, MvCmpntId B) {
    auto& GA = Groups[A];
    if (!GA) GA = std::make_shared<MvCmpntIdSet>(MvCmpntIdSet{A});
    std::shared_ptr<MvCmpntIdSet> Into = GA;
    const auto ItB = Groups.find(B);
    if (ItB != Groups.end() && ItB->second != Into) {
        // A shared_ptr copy keeps B's old set alive while the loop repoints its members away from
        // it. Example: with groups {1,2} and {3,4}, AddDependency(1,3) leaves 1, 2, 3 and 4 all
        // sharing one set.
        const std::shared_ptr<MvCmpntIdSet> From = ItB->second;  // B's old group joins A's
        for (const MvCmpntId M : *From) {
            Into->insert(M);
            Groups[M] = Into;
        }
    }
    Into->insert(B);
    Groups[B] = Into;
}

void MvInvalidTracker::Forget(MvCmpntId Id) {
    InvalidCmpnts.erase(Id);
    InvalidSelectBdrs.erase(Id);
    const auto It = Groups.find(Id);
    if (It == Groups.end()) return;
    const std::shared_ptr<MvCmpntIdSet> G = It->second;
    Groups.erase(It);
    G->erase(Id);
    // Example: Forget(5) on the group {5,6} leaves {6}, and 6 is dropped from the map, so it is
    // handled alone again.
    if (G->size() == 1) Groups.erase(*G->begin());  // a group of one is no group
}

bool MvInvalidTracker::IsEntireBkgndInvalid() const { return InvalidMvrs.count(Mvr_Unbounded()) != 0; }

bool MvInvalidTracker::IsInvalid() const {
    return !InvalidMvrs.empty() || !InvalidCmpnts.empty() || !InvalidSelectBdrs.empty() ||
           !InvalidSelectBkgndMvrs.empty() || NotWidgets;
}

void MvInvalidTracker::Reset() {
    InvalidMvrs.clear();
    InvalidCmpnts.clear();
    InvalidSelectBdrs.clear();
    InvalidSelectBkgndMvrs.clear();
    // Groups is left as it is, so dependencies outlive each repaint.
    NotWidgets = false;
}

}  // namespace _KORRIN_
