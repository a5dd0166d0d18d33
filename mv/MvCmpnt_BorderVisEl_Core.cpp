/*
 * Builds the factory's visible border look from the plain four-value class.
 */
#include "mv/MvCmpnt_BorderVisEl_Core.h"

namespace _KORRIN_ {

std::unique_ptr<MvCmpnt_BorderVisEl> MvCmpnt_BorderVisEl::Make(double Width, const Shading& Sh, int32_t LineKind) {
    return std::make_unique<MvCmpnt_BorderVisEl_Core>(true, Width, Sh, LineKind);
}

}  // namespace _KORRIN_
