#pragma once
#include <memory>

#include "mv/VisEl.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {
// A polygon in unit coordinates of the rectangle, filled with the first Shading. Its points are
// computed once per rectangle; a clone starts without them.
class VisEl_UnitPoly final : public VisEl {
public:
    explicit VisEl_UnitPoly(PtList UnitPts) : UnitPts(std::move(UnitPts)) {}
    void RenderToBuffer(const VisEl_RenderParams& P) override;   // 1
    std::unique_ptr<VisEl> Clone() override;                     // 2
private:
    PtList UnitPts;
    bool Cached = false;
    Rect CachedRect;
    PtList CachedPts;
};
}  // namespace _KORRIN_
