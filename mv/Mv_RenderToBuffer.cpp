/*
 * Makes one render request, with the cursor at the origin and context refresh on, and passes it to
 * the viewer.
 */
#include "mv/Mv_RenderToBuffer.h"

#include "mv/ModelViewer.h"
#include "mv/MvRenderRecords.h"

namespace _KORRIN_ {

void Mv_RenderToBuffer(ModelViewer& Mv, LLO* Llo) {
    Mv_RenderParams Rp;
    Rp.Llo = Llo;
    Rp.CursorPt = {0, 0};
    Rp.RefreshContexts = true;
    Mv.RenderToBuffer(Rp);
}

}  // namespace _KORRIN_
