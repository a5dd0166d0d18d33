#pragma once
#include <memory>

#include "mv/VisEl.h"

namespace _KORRIN_ {
// The empty visual element: the default of a component that is given none. Draws nothing.
class VisEl_Null final : public VisEl {
public:
    VisEl_Null() = default;
    void RenderToBuffer(const VisEl_RenderParams&) override {}                                  // 1
    std::unique_ptr<VisEl> Clone() override { return std::make_unique<VisEl_Null>(); }          // 2
};
}  // namespace _KORRIN_
