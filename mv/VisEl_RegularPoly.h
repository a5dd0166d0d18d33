#pragma once
#include <cstdint>
#include <memory>

#include "mv/VisEl.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {
// A regular polygon (four vertices) stretched over the rectangle, filled with the first Shading.
// Its points are computed once per rectangle; a clone starts without them.
class VisEl_RegularPoly final : public VisEl {
public:
    explicit VisEl_RegularPoly(bool Antialiased) : Antialiased(Antialiased) {}
    void RenderToBuffer(const VisEl_RenderParams& P) override;   // 1
    std::unique_ptr<VisEl> Clone() override;                     // 2
private:
    int32_t NumVertices = 4;
    int64_t StartValue = 0;
    bool Antialiased;
    bool Cached = false;
    Rect CachedRect;
    PtList CachedPts;
};
}  // namespace _KORRIN_
