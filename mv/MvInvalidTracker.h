#pragma once
#include <memory>
#include <set>
#include <unordered_map>

#include "mv/Forward.h"
#include "mv/MvCmpntSet.h"
#include "shell/Forward.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {
// Mvrs ordered by x, y, w, h; rectangles DblEq in all four values are one element.
struct Mvr_LessTol {
    bool operator()(const Mvr& A, const Mvr& B) const;
};
using MvrSet = std::set<Mvr, Mvr_LessTol>;

// What of a viewer must be drawn again: background areas, components, selection borders and the
// select context's background, plus a flag asking only for the contexts to be copied into the
// window again. Components in one dependency group are always redrawn together.
class MvInvalidTracker {
public:
    MvInvalidTracker();
    void AddInvalidCmpnt(MvCmpntId Id);
    void AddInvalidSelectBorder(MvCmpntId Id);
    // Mvr_Unbounded: everything. Any other area is widened by 0.7 mm in window terms and repainted,
    // with every component touching it (and their borders when selected or drag sources).
    void AddInvalidArea(const Mvr& R, const MvCmpntSet& Selected, const MvCmpntSet& DragSources, ModelViewer& Mv,
                        LLO* Llo);
    // The component's area on the select context, and the borders of whatever touches it.
    void AddSelectBorderBkgnd(MV_Component& C, ModelViewer& Mv, LLO* Llo);
    void RepaintSelectContext(const MvCmpntSet& Selected, const MvCmpntSet& DragSources);
    void AddDependency(MvCmpntId A, MvCmpntId B);
    // Leaves the invalid components, the invalid borders and its dependency group.
    void Forget(MvCmpntId Id);
    bool IsEntireBkgndInvalid() const;
    bool IsInvalid() const;
    void Reset();

    MvrSet InvalidMvrs;
    MvCmpntIdSet InvalidCmpnts;
    MvCmpntIdSet InvalidSelectBdrs;
    MvrSet InvalidSelectBkgndMvrs;
    bool NotWidgets = false;

private:
    template <class F>
    void ForGroup(MvCmpntId Id, F&& Fn);
    // Each member of a group points at the group's one shared set of ids.
    std::unordered_map<MvCmpntId, std::shared_ptr<MvCmpntIdSet>> Groups;
};

// R widened by 0.7 mm in window terms, through the viewer's scales: 0.35 mm on each side.
Mvr Mvr_GrowBy07mm(const Mvr& R, const MvMapping& M);
}  // namespace _KORRIN_
