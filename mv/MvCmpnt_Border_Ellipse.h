#pragma once
#include <memory>

#include "mv/MvCmpnt_Border.h"

namespace _KORRIN_ {
// The ellipse inscribed in the component's rectangle. Holds nothing.
class MvCmpnt_Border_Ellipse final : public MvCmpnt_Border {
public:
    MvCmpnt_Border_Ellipse() = default;
    std::unique_ptr<MvCmpnt_Border> Clone() override;                        // 1
    bool ContainsMvPt(Geometry& Geo, const Rect& R, const Pt& P) override;   // 2
    // The four edge midpoints: left, bottom, right, top.
    PtList GetPts(Geometry& Geo, const Rect& R) override;                    // 3
    Pt GetCentre(Geometry& Geo, const Rect& R) override;                     // 4
    void RenderToBuffer(const MvCmpnt_BorderRenderParams& P) override;       // 5
    void PushClipRgn(const LLO* Llo, const Rect& R, RenderContext* Rc) override; // 6
};
}  // namespace _KORRIN_
