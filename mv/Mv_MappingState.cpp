#include "mv/Mv_MappingState.h"

#include <algorithm>

#include "mv/MV_Component.h"
#include "mv/ModelViewer.h"
#include "mv/CalcCache.h"
#include "shell/LLO.h"
#include "shell/RenderContext_Mapping.h"
#include "shell/RenderingBehaviour.h"
#include "shell/UnitsConverter.h"

namespace _KORRIN_ {
namespace {

// Both render contexts now need this many device units per Mvu on the axis.
template <class SetK>
void Rescale_RenderContexts(ModelViewer& Mv, LLO* Llo, SetK&& Set) {
    if (!Llo || !Llo->Rb) return;
    const auto Rcs = Mv.Get_RenderContextPtrsX();
    for (RenderContext* Rc : {Rcs.first, Rcs.second}) {
        if (!Rc) continue;
        if (RenderContextConverter* Conv = Llo->Rb->GetRaw_RenderContextConverter(Rc)) Set(*Conv);
    }
}

}  // namespace

void Mv_MappingState::Set_X_MmPerMvu(LLO* Llo, MmPerMvu S) {
    if (S.V == Mapping.MmPerMvu_X.V) return;
    Owner->UnstampWmmr_All_ExtraMvBtns();
    Mapping.MmPerMvu_X = S.V;
    const double K = Llo->Uc->GetDuPerMm_X() * Mapping.MmPerMvu_X.V;
    Rescale_RenderContexts(*Owner, Llo, [K](RenderContextConverter& C) { C.Kx = K; });
    // Cached layout results in Mvu hold window lengths converted at the old scale.
    Owner->GetWdgtDpnds().Clear();
    Owner->InvalidateEntireBkgnd(Llo);
}

void Mv_MappingState::Set_Y_MmPerMvu(LLO* Llo, MmPerMvu S) {
    if (S.V == Mapping.MmPerMvu_Y.V) return;
    Owner->UnstampWmmr_All_ExtraMvBtns();
    Mapping.MmPerMvu_Y = S.V;
    const double K = Llo->Uc->GetDuPerMm_Y() * Mapping.MmPerMvu_Y.V;
    Rescale_RenderContexts(*Owner, Llo, [K](RenderContextConverter& C) { C.Ky = K; });
    Owner->GetWdgtDpnds().Clear();
    Owner->InvalidateEntireBkgnd(Llo);
}

// A component that follows the origin moves on the model plane: both its old and its new place
// are repainted, or the render context keeps a stale copy at the old place that shows once that
// place is scrolled into view. The cache is cleared between the two, since cached positions
// followed the old origin.
void Mv_MappingState::SetMvuX_AtVisibleOrigin(LLO* Llo, Mvu X) {
    Owner->UnstampWmmr_All_ExtraMvBtns();
    for (MV_Component* C : OriginX) Owner->Invalidate(1, C->GetMvr(Llo), Llo);
    Mapping.MvuX_AtVisibleOrigin = X;
    Owner->GetWdgtDpnds().Clear();
    for (MV_Component* C : OriginX) Owner->Invalidate(1, C->GetMvr(Llo), Llo);
}

void Mv_MappingState::SetMvuY_AtVisibleOrigin(LLO* Llo, Mvu Y) {
    Owner->UnstampWmmr_All_ExtraMvBtns();
    for (MV_Component* C : OriginY) Owner->Invalidate(1, C->GetMvr(Llo), Llo);
    Mapping.MvuY_AtVisibleOrigin = Y;
    Owner->GetWdgtDpnds().Clear();
    for (MV_Component* C : OriginY) Owner->Invalidate(1, C->GetMvr(Llo), Llo);
}

void Mv_MappingState::Forget(MV_Component* C) {
    OriginX.erase(std::remove(OriginX.begin(), OriginX.end(), C), OriginX.end());
    OriginY.erase(std::remove(OriginY.begin(), OriginY.end(), C), OriginY.end());
}

}  // namespace _KORRIN_
