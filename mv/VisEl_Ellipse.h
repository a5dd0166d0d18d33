#pragma once
#include <memory>

#include "mv/VisEl.h"

namespace _KORRIN_ {
// The ellipse inscribed in the rectangle, filled with the first Shading.
class VisEl_Ellipse final : public VisEl {
public:
    VisEl_Ellipse() = default;
    void RenderToBuffer(const VisEl_RenderParams& P) override;   // 1
    std::unique_ptr<VisEl> Clone() override;                     // 2
};
}  // namespace _KORRIN_
