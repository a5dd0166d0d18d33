#pragma once
#include <vector>

#include "mv/Forward.h"
#include "mv/MvMapping.h"
#include "shell/Forward.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {
// A viewer's mapping with the components whose x or y position follows the visible origin; it
// carries out the changes of scale and origin, and redraws what they move.
struct Mv_MappingState {
    MvMapping Mapping;
    ModelViewer* Owner = nullptr;           // not owned: the outer viewer
    std::vector<MV_Component*> OriginX;     // not owned
    std::vector<MV_Component*> OriginY;

    void Set_X_MmPerMvu(LLO* Llo, MmPerMvu S);
    void Set_Y_MmPerMvu(LLO* Llo, MmPerMvu S);
    void SetMvuX_AtVisibleOrigin(LLO* Llo, Mvu X);
    void SetMvuY_AtVisibleOrigin(LLO* Llo, Mvu Y);
    void Forget(MV_Component* C);
};
}  // namespace _KORRIN_
