#include "shell/RenderingBehaviour.h"
#include "tests/support/RenderingBehaviour_Recording.h"

namespace _KORRIN_ {

// The native build has no drawing platform: what the factory makes there is a recording back end,
// with a main context when the holder gave a double buffer, as the real one has.
std::unique_ptr<RenderingBehaviour> RenderingBehaviour_MakePlatform(const Rendering_CreateParams& Params) {
    return std::make_unique<RenderingBehaviour_Recording>(Params.Swapper != nullptr, Rect{0, 0, 300, 200},
                                                          Params.DuPerMmX, Params.DuPerMmY);
}

}  // namespace _KORRIN_
