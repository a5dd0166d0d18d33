#pragma once
#include <cstdint>
#include <memory>

#include "mv/MvCmpnt_Border.h"

namespace _KORRIN_ {
// A regular polygon (four vertices in every use) stretched over the component's rectangle. Its
// points are computed once per rectangle; a clone starts without them.
class MvCmpnt_Border_RegularPoly final : public MvCmpnt_Border {
public:
    MvCmpnt_Border_RegularPoly() = default;
    std::unique_ptr<MvCmpnt_Border> Clone() override;                        // 1
    bool ContainsMvPt(Geometry& Geo, const Rect& R, const Pt& P) override;   // 2
    PtList GetPts(Geometry& Geo, const Rect& R) override;                    // 3
    Pt GetCentre(Geometry& Geo, const Rect& R) override;                     // 4
    void RenderToBuffer(const MvCmpnt_BorderRenderParams& P) override;       // 5
    void PushClipRgn(const LLO* Llo, const Rect& R, RenderContext* Rc) override; // 6
private:
    const PtList& PtsFor(Geometry& Geo, const Rect& R);
    int32_t NumVertices = 4;
    int64_t StartValue = 0;
    bool Cached = false;
    Rect CachedRect;
    PtList CachedPts;
};
}  // namespace _KORRIN_
