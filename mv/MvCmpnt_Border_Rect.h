/*
 * The rectangle border takes its shape, points, centre, drawing and clip straight from the
 * component's rectangle. It keeps no state, so its clone is a fresh instance.
 */
#pragma once
#include <memory>

#include "mv/MvCmpnt_Border.h"

namespace _KORRIN_ {
// The default border: the component's rectangle itself. Holds nothing.
class MvCmpnt_Border_Rect final : public MvCmpnt_Border {
public:
    MvCmpnt_Border_Rect() = default;
    std::unique_ptr<MvCmpnt_Border> Clone() override;                        // 1
    bool ContainsMvPt(Geometry& Geo, const Rect& R, const Pt& P) override;   // 2
    PtList GetPts(Geometry& Geo, const Rect& R) override;                    // 3
    Pt GetCentre(Geometry& Geo, const Rect& R) override;                     // 4
    void RenderToBuffer(const MvCmpnt_BorderRenderParams& P) override;       // 5
    void PushClipRgn(const LLO* Llo, const Rect& R, RenderContext* Rc) override; // 6
};
}  // namespace _KORRIN_
