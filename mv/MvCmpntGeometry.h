#pragma once
#include "mv/Forward.h"
#include "mv/MvCmpntSet.h"
#include "shell/Forward.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {
// A viewer's component queries: hits at a point, the widgets' range, the components touching an
// area. Owned by the viewer; the default walks the viewer's non-binned components.
class MvCmpntGeometry {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~MvCmpntGeometry() = default;                                             // 0
    virtual MvCmpntSet GetCmpntsAtPt(const Pt& P, ModelViewer& Mv, LLO* Llo) = 0;     // 1 Mvu point
    virtual Mvr GetWdgtMvRange(ModelViewer& Mv, LLO* Llo) = 0;                        // 2
    virtual MvCmpntSet GetCmpntsInMvr(const Mvr& R, ModelViewer& Mv, LLO* Llo) = 0;   // 3
    MvCmpntGeometry(const MvCmpntGeometry&) = delete;
    MvCmpntGeometry& operator=(const MvCmpntGeometry&) = delete;
protected:
    MvCmpntGeometry() = default;
};

}  // namespace _KORRIN_
