/*
 * Builds render records for the main window. Each factory fills the record in field order, and the
 * render context comes from Llo->Rb->GetMainRCP().
 */
#include "mv/MvRenderRecords.h"

#include "shell/LLO.h"
#include "shell/RenderingBehaviour.h"

namespace _KORRIN_ {

VisEl_RenderParams VisEl_RenderParams::Make_MainWnd(LLO* Llo, const Wmmr& R, const Shading& Sh1, const Shading& Sh2) {
    // Llo is dereferenced here, so it must not be null. The braces follow field order, so
    // reordering the struct would mismatch the fields.
    return {Llo, R, Sh1, Sh2, Llo->Rb->GetMainRCP()};
}

MvCmpnt_BorderRenderParams MvCmpnt_BorderRenderParams::Make_MainWnd(LLO* Llo, const Wmmr& R, const Shading& LineSh,
                                                                    const Shading& Sh2, int32_t LineKind,
                                                                    int32_t PenAlign, double Width, int32_t Last) {
    return {Llo, R, LineSh, Sh2, LineKind, PenAlign, Width, Llo->Rb->GetMainRCP(), Last};
}

}  // namespace _KORRIN_
