#pragma once
#include <memory>

#include "shell/ValueTypes.h"

namespace _KORRIN_ {
// A getter that always answers one Shading.
struct Sh_Getter_Const {
    static std::unique_ptr<ShadingGetter> Make(const Shading& Sh) { return ShadingGetter_ByVal::Make(Sh); }
};
}  // namespace _KORRIN_
