#pragma once
#include "mv/MvCmpntGeometry.h"

namespace _KORRIN_ {
// The default, made by the viewer when its creation record gives none.
class MvCmpntGeometry_Core final : public MvCmpntGeometry {
public:
    MvCmpntGeometry_Core() = default;
    MvCmpntSet GetCmpntsAtPt(const Pt& P, ModelViewer& Mv, LLO* Llo) override;        // 1
    // The bounding Mvr of the components' Mvrs; {0, 0, 0, 0} without components.
    Mvr GetWdgtMvRange(ModelViewer& Mv, LLO* Llo) override;                           // 2
    // The components of positive size whose rectangle meets R and whose outline overlaps it.
    MvCmpntSet GetCmpntsInMvr(const Mvr& R, ModelViewer& Mv, LLO* Llo) override;      // 3
};
}  // namespace _KORRIN_
