// The render passes of a component: into the viewer's own context (Mvu) or straight into the main
// window (Wmm) while it is being handled.
#include "mv/MV_Component_Core.h"

#include "model/VisPat.h"
#include "mv/ModelViewer.h"
#include "mv/MvCmpnt_Border.h"
#include "mv/MvCmpnt_Border_Rect.h"
#include "mv/MvCmpnt_BorderVisEl.h"
#include "mv/MvCmpnt_ClickBhvr.h"
#include "mv/MvCmpnt_MoveBhvr.h"
#include "mv/MvCmpnt_Pattern.h"
#include "mv/MvCmpnt_SelectBhvr.h"
#include "mv/MvMapping.h"
#include "mv/MvRenderRecords.h"
#include "mv/VisEl.h"
#include "shell/LLO.h"
#include "shell/RenderingBehaviour.h"

namespace _KORRIN_ {
namespace {
// Components being handled (sized, moved, selected, dragged) are outlined by a blue dashed line.
constexpr Shading HandledSh = Shading(Clr::FromRgba(0x0000FFFF));
constexpr double HandledWidthMm = 0.3;
constexpr int32_t LineKind_Dashed = 1;

// The component's shape as the pattern's clip region.
VisPat_ClipProvider ClipTo(MvCmpnt_Border& B) {
    return [&B](const LLO& Llo, const Rect& Area, RenderContext* Rc) { B.PushClipRgn(&Llo, Area, Rc); };
}
}  // namespace

bool MV_Component_Core::DashedBorderRule(const MvCmpnt_RenderParams& P) {
    if (!RenderHook(P.Llo)) return false;
    if (P.Mv->AnyComponentSizers_Sizing(*Self)) return true;
    if (MoveBhvr->IsMoving()) return true;
    if (Self->IsSelected()) return true;
    return P.DragIds && P.DragIds->count(Id) && MoveBhvr->WantsDashedBorderWhileDragged();
}

bool MV_Component_Core::SelectionOutlineRule(const MvCmpnt_RenderParams& P) {
    return RenderHook(P.Llo) && SelectBhvr->IsSelected() && SelectBhvr->WantsDashedBorder();
}

void MV_Component_Core::RenderToBuffer_DashedBorder(const MvCmpnt_RenderParams& P) {
    const double Scale = P.Mv->GetMvMapping().MmPerMvu_X.V;
    if (SelectionOutlineRule(P)) {
        // Always the plain rectangle, whatever the component's shape: no shape needs a dashed form.
        MvCmpnt_Border_Rect Outline;
        Outline.RenderToBuffer({P.Llo, Self->GetMvr(P.Llo), HandledSh, P.Bkgnd, LineKind_Dashed, 0,
                                BorderVisEl->GetWidth() / Scale, P.Rc, 0});
    } else if (DashedBorderRule(P)) {
        Border->RenderToBuffer(
            {P.Llo, Self->GetMvr(P.Llo), HandledSh, P.Bkgnd, LineKind_Dashed, 0, HandledWidthMm / Scale, P.Rc, 0});
    }
}

void MV_Component_Core::RenderToBuffer_DashedBorder_MainWnd(const MvCmpnt_RenderParams& P) {
    if (SelectionOutlineRule(P)) {
        MvCmpnt_Border_Rect Outline;
        Outline.RenderToBuffer(MvCmpnt_BorderRenderParams::Make_MainWnd(P.Llo, Self->GetWmmr(P.Llo), HandledSh, P.Bkgnd,
                                                                        LineKind_Dashed, 0, BorderVisEl->GetWidth()));
    } else if (DashedBorderRule(P)) {
        Border->RenderToBuffer(MvCmpnt_BorderRenderParams::Make_MainWnd(P.Llo, Self->GetWmmr(P.Llo), HandledSh, P.Bkgnd,
                                                                        LineKind_Dashed, 0, HandledWidthMm));
    }
}

void MV_Component_Core::RenderToBuffer_BkgndPatternBorder(const MvCmpnt_RenderParams& P) {
    if (!RenderHook(P.Llo)) return;
    const Shading S2 = Sh2->Get(P.Llo, Tag);
    const Shading S1 = Sh1->Get(P.Llo, Tag);
    const Mvr R = Self->GetMvr(P.Llo);
    BkgndVisEl->RenderToBuffer({P.Llo, R, S1, S2, P.Rc});
    Self->RenderToBuffer_Pattern(P);
    if (!BorderVisEl->IsVisible()) return;
    Border->RenderToBuffer({P.Llo, R, BorderVisEl->GetShading(P.Llo), P.Bkgnd, BorderVisEl->GetLineKind(), 0,
                            BorderVisEl->GetWidth() / P.Mv->GetMvMapping().MmPerMvu_X.V, P.Rc, 0});
}

// The pattern tiled over the component's Mvr, clipped to its border, in the viewer's own units.
void MV_Component_Core::RenderToBuffer_Pattern(const MvCmpnt_RenderParams& P) {
    if (!RenderHook(P.Llo)) return;
    const VisPat& Pat = *Pattern->GetVisPat();
    Pat.RenderToBuffer({P.Llo, ClipTo(*Border), Self->GetMvr(P.Llo), P.Rc}, [](const Pt& Q) { return Q; },
                       Pt(Pat.RptW, Pat.RptH));
}

void MV_Component_Core::RenderToBuffer_BkgndPatternBorder_MainWnd(const MvCmpnt_RenderParams& P) {
    if (!RenderHook(P.Llo)) return;
    const Shading S2 = Sh2->Get(P.Llo, Tag);
    const Shading S1 = Sh1->Get(P.Llo, Tag);
    const Wmmr W = Self->GetWmmr(P.Llo);
    BkgndVisEl->RenderToBuffer(VisEl_RenderParams::Make_MainWnd(P.Llo, W, S1, S2));
    // The pattern's points lie within its tile, whose origins are already in window millimetres:
    // they take the viewer's scale, not its offset.
    const VisPat& Pat = *Pattern->GetVisPat();
    const double Sx = Mv->GetMvMapping().MmPerMvu_X.V;
    const double Sy = Mv->GetMvMapping().MmPerMvu_Y.V;
    Pat.RenderToBuffer({P.Llo, ClipTo(*Border), W, P.Llo->Rb->GetMainRCP()},
                       [Sx, Sy](const Pt& Q) { return Pt(Q.x * Sx, Q.y * Sy); }, Pt(Pat.RptW * Sx, Pat.RptH * Sy));
    // The dashed outline of the handled component stands in for its border line.
    if (DashedBorderRule(P)) return;
    if (!BorderVisEl->IsVisible()) return;
    Border->RenderToBuffer(MvCmpnt_BorderRenderParams::Make_MainWnd(
        P.Llo, W, BorderVisEl->GetShading(P.Llo), P.Bkgnd, BorderVisEl->GetLineKind(), 0, BorderVisEl->GetWidth()));
}

void MV_Component_Core::RenderToBuffer_ClickBorder_MainWnd(LLO* Llo, ModelViewer& Viewer, bool* Rendered,
                                                           const MvCmpntSet& Selected) {
    if (!RenderHook(Llo)) return;
    *Rendered = false;
    const Wmmr W = Viewer.GetMvMapping().Mvr_To_Wmmr(GetMvr(Llo));
    const Shading Bk = Viewer.GetBkgndShading();
    ClickBorder_RenderParams Cb{Llo, Border.get(), W, Bk, false};
    ClickBhvr->RenderToBuffer_ClickBorder(Cb);
    if (ClickBhvr->WillRenderClickBorder(Llo)) RenderOtherClickBorders(Llo, Viewer, Selected, Bk);
    if (Cb.Rendered) *Rendered = true;
}

// The components that go with this one also get a frame: those dragged with it and, while it is
// selected, the rest of the selection.
void MV_Component_Core::RenderOtherClickBorders(LLO* Llo, ModelViewer& Viewer, const MvCmpntSet& Selected,
                                                const Shading& Bk) {
    MvCmpntIdSet Ids = AdditionalDragIds;
    if (SelectBhvr->IsSelected())
        for (MV_Component* C : Selected)
            if (C->GetId() != Id) Ids.insert(C->GetId());
    const bool Inset = ClickBhvr->IsPressedOver(Llo);
    for (const MvCmpntId Other : Ids) {
        MV_Component* C = Viewer.GetCmpntForID(Other);
        if (!C) continue;  // binned meanwhile: nothing to frame
        ClickBorder_RenderParams Cb{Llo, C->GetBorder(), Viewer.GetMvMapping().Mvr_To_Wmmr(C->GetMvr(Llo)), Bk, false};
        ClickBhvr->RenderToBuffer_ClickBorder_Frame(Cb, Inset);
    }
}

}  // namespace _KORRIN_
