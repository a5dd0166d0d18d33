#pragma once
#include <memory>

#include "mv/MvCmpnt_Border.h"

namespace _KORRIN_ {
// A polygon given in unit coordinates of the component's rectangle: (u, v) stands for
// (x + u w, y + v h). Its points are computed once per rectangle; a clone starts without them.
class MvCmpnt_Border_UnitPoly final : public MvCmpnt_Border {
public:
    explicit MvCmpnt_Border_UnitPoly(PtList UnitPts) : UnitPts(std::move(UnitPts)) {}
    std::unique_ptr<MvCmpnt_Border> Clone() override;                        // 1
    bool ContainsMvPt(Geometry& Geo, const Rect& R, const Pt& P) override;   // 2
    PtList GetPts(Geometry& Geo, const Rect& R) override;                    // 3
    Pt GetCentre(Geometry& Geo, const Rect& R) override;                     // 4
    void RenderToBuffer(const MvCmpnt_BorderRenderParams& P) override;       // 5
    void PushClipRgn(const LLO* Llo, const Rect& R, RenderContext* Rc) override; // 6
private:
    const PtList& PtsFor(const Rect& R);
    PtList UnitPts;
    bool Cached = false;
    Rect CachedRect;
    PtList CachedPts;
};

// Unit coordinates of R: (u, v) stands for (x + u w, y + v h).
PtList UnitPts_Into(const PtList& UnitPts, const Rect& R);
}  // namespace _KORRIN_
