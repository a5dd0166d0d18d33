// A viewer draws incrementally: the main render context holds every component, the select context
// the selection borders over the transparency key; only what became invalid is drawn again, then
// both are copied into the main window with the parts that live only there.
#include "mv/ModelViewer_Core.h"

#include "mv/ExtraMvBtn.h"
#include "mv/MV_Component.h"
#include "mv/MvCmpnt_Border_Rect.h"
#include "mv/MvCmpnt_MoveBhvr.h"
#include "mv/MvDrpTgt.h"
#include "mv/MvRenderRecords.h"
#include "mv/NonSizeSelector.h"
#include "mv/Range.h"
#include "mv/ScrollBtn.h"
#include "mv/Sizer.h"
#include "shell/LLO.h"
#include "shell/RenderPrim.h"
#include "shell/RenderingBehaviour.h"

namespace _KORRIN_ {
namespace {

// The select context's background is filled with this key shading, and the context is blitted with
// the transparent blit, so only what is drawn over the key, the dashed borders, shows in the
// window.
constexpr Shading KeySh = Shading(TransparentKeyClr, 255, 0);
// The frame drawn around all extra buttons in Render_WindowParts; its width and line kind go to
// MvCmpnt_BorderRenderParams::Make_MainWnd unchanged.
constexpr Shading ExtraBtnsFrameSh = Shading(Clr::FromRgba(0x1E1EFFFF));
constexpr double ExtraBtnsFrameWidthMm = 0.25;
constexpr int32_t ExtraBtnsFrameLineKind = 2;
constexpr Shading TopBorderSh = Shading(Clr::FromRgba(0x323232FF));
constexpr double TopBorderWidthMm = 0.3;

// Antialiased, unrounded fill into the given context; used for invalid areas and for the viewer's
// window rectangle.
void FillPoly(LLO* Llo, const Shading& Sh, PtList Pts, RenderContext* Rc) {
    RenderPrim_FilledPoly F;
    F.Llo = Llo;
    F.FillSh = Sh;
    F.Pts = std::move(Pts);
    F.Antialiased = true;
    F.Rc = Rc;
    F.Rounded = false;
    Llo->Rb->RenderToBuffer_FilledPoly_PtsPath(F);
}

// Limits the main window's clip to a viewer's rectangle and lifts the limit on every way out: a
// part that throws must not leave the whole window clipped to one viewer.
class ClipLimitScope {
public:
    // With On false nothing is set and nothing is removed, so callers clip only when drawing into
    // the main window. Copying is deleted so that the limit is removed exactly once.
    ClipLimitScope(RenderingBehaviour& Rb, LLO* Llo, const Wmmr& W, bool On) : Rb(Rb), On(On) {
        if (On) Rb.SetClipLimit({Llo, W.ToPts(), Rb.GetMainRCP()});
    }
    ~ClipLimitScope() {
        if (On) Rb.RemoveClipLimit(Rb.GetMainRCP());
    }
    ClipLimitScope(const ClipLimitScope&) = delete;
    ClipLimitScope& operator=(const ClipLimitScope&) = delete;

private:
    RenderingBehaviour& Rb;
    bool On;
};

}  // namespace

// True when the context had to be rebuilt for the region, margin or scale; RenderToBuffer then
// redraws all of that context.
bool ModelViewer_Core::RefreshContext(RenderContext* Rc, const Mvr& Region, LLO* Llo) {
    bool Changed = false;
    Llo->Rb->Ensure_RenderContext_UpToDate(Rc, Region, RenderMarginMvu(), DuPerMvu_X(Llo), DuPerMvu_Y(Llo), Changed);
    return Changed;
}

// Only components registered for moves are asked; the first one moving ends the search.
bool ModelViewer_Core::AnyCmpntMoving() {
    for (MV_Component* C : InterestedIn_Moves)
        if (C->GetMoveBhvr()->IsMoving()) return true;
    return false;
}

bool ModelViewer_Core::AnyCmpntDragged() {
    for (const MvCmpntSet* S : {&Selected, &DragSources})
        for (MV_Component* C : *S)
            if (C->GetMoveBhvr()->IsBeingDragged()) return true;
    return false;
}

// PageUp, ShortUp, PageDown, ShortDown, PageLeft, ShortLeft, PageRight, ShortRight: the buttons
// whose scroll is possible now.
template <class F>
void ModelViewer_Core::ForPossibleScrollBtns(LLO* Llo, F&& Fn) {
    // The same order is used for deciding the click border and for drawing, so both passes see the
    // buttons alike. While every Is_*_ScrollPossible returns false, Fn runs for none.
    if (Self->Is_PageUp_ScrollPossible(Llo)) Fn(*ScrollBtns[PageUp]);
    if (Self->Is_ShortUp_ScrollPossible(Llo)) Fn(*ScrollBtns[ShortUp]);
    if (Self->Is_PageDown_ScrollPossible(Llo)) Fn(*ScrollBtns[PageDown]);
    if (Self->Is_ShortDown_ScrollPossible(Llo)) Fn(*ScrollBtns[ShortDown]);
    if (Self->Is_PageLeft_ScrollPossible(Llo)) Fn(*ScrollBtns[PageLeft]);
    if (Self->Is_ShortLeft_ScrollPossible(Llo)) Fn(*ScrollBtns[ShortLeft]);
    if (Self->Is_PageRight_ScrollPossible(Llo)) Fn(*ScrollBtns[PageRight]);
    if (Self->Is_ShortRight_ScrollPossible(Llo)) Fn(*ScrollBtns[ShortRight]);
}

// Order matters: contexts are refreshed, backgrounds filled, then components, then borders, so
// each layer is drawn over the one before it.
void ModelViewer_Core::RenderToBuffer(Mv_RenderParams& Rp) {
    LLO* Llo = Rp.Llo;
    RenderingBehaviour& Rb = *Llo->Rb;
    // With nothing invalid no context is touched and nothing is blitted; only NotWidgets is
    // cleared.
    if (!Self->IsInvalid()) {
        Tracker.NotWidgets = false;
        return;
    }
    bool MainChanged = false;
    bool SelectChanged = false;
    if (Rp.RefreshContexts) {
        const Mvr Vis = GetMv_VisRange();
        const bool Any = HasCmpnts();
        // With no live component the widget range is a unit rectangle at the origin. The main
        // context covers the visible range when the background is the key colour, otherwise the
        // widget range; the select context covers the union of both.
        const Mvr Wdgts = Any ? Self->GetWdgtMvRange(Llo) : Mvr(0, 0, 1, 1);
        MainChanged = RefreshContext(MainRc, BkgndIsKeyClr ? Vis : Wdgts, Llo);
        Range Both;
        Both.Extend_ByRect(Vis);
        if (Any) Both.Extend_ByRect(Wdgts);
        SelectChanged = RefreshContext(SelectRc, Both.ToRect(), Llo);
    }
    const ClipLimitScope Clip(Rb, Llo, GetWmmr(), Rp.MainWnd);
    // A rebuilt main context invalidates the whole background through InvalidateEntireBkgnd. A
    // rebuild of only the select context marks every selected and drag-source border, so they are
    // drawn again over the fresh key fill below.
    if (MainChanged) {
        Self->InvalidateEntireBkgnd(Llo);
    } else if (SelectChanged) {
        for (MV_Component* C : Selected) Tracker.AddInvalidSelectBorder(C->GetId());
        for (MV_Component* C : DragSources) Tracker.AddInvalidSelectBorder(C->GetId());
    }

    // Backgrounds: the whole context, or each invalid area.
    if (Tracker.IsEntireBkgndInvalid()) {
        Rb.RenderToBuffer_ContextBkgndSh(Bkgnd, MainRc);
    } else {
        for (const Mvr& R : Tracker.InvalidMvrs) FillPoly(Llo, Bkgnd, R.ToPts(), MainRc);
    }
    // The whole select context is filled with the key when an unbounded area was recorded, the
    // whole background is invalid, or the select context was rebuilt; otherwise only its recorded
    // areas are.
    if (Tracker.InvalidSelectBkgndMvrs.count(Mvr_Unbounded()) || Tracker.IsEntireBkgndInvalid() || SelectChanged) {
        Rb.RenderToBuffer_ContextBkgndSh(KeySh, SelectRc);
    } else {
        for (const Mvr& R : Tracker.InvalidSelectBkgndMvrs) FillPoly(Llo, KeySh, R.ToPts(), SelectRc);
    }

    // Components, lowest id (bottom) first. Those being sized are drawn in the window instead.
    MvCmpnt_RenderParams Cr{Llo, Self, Bkgnd, 0, &Rp.DragIds, MainRc};
    // Ids of binned or erased components give null and are skipped. A component one of whose
    // sizers is sizing is left out here and drawn straight into the window below.
    for (const MvCmpntId Id : Tracker.InvalidCmpnts) {
        MV_Component* C = GetCmpntForID(Id);
        if (C && !Self->AnyComponentSizers_Sizing(*C)) C->RenderToBuffer_BkgndPatternBorder(Cr);
    }

    if (Rp.MainWnd) {
        const Wmmr W = GetWmmr();
        // On an opaque background the window rectangle is filled first and the context blitted
        // over it; with the key background the transparent blit lets what is already in the window
        // show through.
        if (!BkgndIsKeyClr) {
            FillPoly(Llo, Bkgnd, W.ToPts(), Rb.GetMainRCP());
            Rb.RenderToBuffer_Blit_RenderContext_ToMainWnd(MainRc, GetMv_VisRange(), W, *Llo->Uc);
        } else {
            Rb.RenderToBuffer_Blit_RenderContext_ToMainWnd_Transparent(MainRc, GetMv_VisRange(), W, *Llo->Uc);
        }
        // A set, so a component with several sizing sizers is drawn once.
        MvCmpntSet BeingSized;
        for (auto& S : Sizers)
            if (S->IsSizing() && S->GetWdgt()) BeingSized.insert(S->GetWdgt());
        for (MV_Component* C : BeingSized) C->RenderToBuffer_BkgndPatternBorder_MainWnd(Cr);
        for (MV_Component* C : InterestedIn_Moves) C->RenderToBuffer_DashedBorder_MainWnd(Cr);
    }

    // The select pass uses the same parameters except the target context.
    MvCmpnt_RenderParams Sr = Cr;
    Sr.Rc = SelectRc;
    for (const MvCmpntId Id : Tracker.InvalidSelectBdrs)
        if (MV_Component* C = GetCmpntForID(Id)) C->RenderToBuffer_DashedBorder(Sr);

    if (Rp.MainWnd) {
        // Blitted after the main context and the sized components, so selection borders lie above
        // them; selectors are drawn last, on top.
        Rb.RenderToBuffer_Blit_RenderContext_ToMainWnd_Transparent(SelectRc, GetMv_VisRange(), GetWmmr(), *Llo->Uc);
        if (Rp.SizersSelectors)
            for (auto& S : Selectors) S->RenderToBuffer_MainWnd(Llo);
    }

    ScrollBtn_RenderParams Sp;
    // The flags are worked out even without the main window, so Rp.ScrollClickBorder and
    // Rp.ExtraBtnClickBorder are filled in for the caller. The tracker's sets are not cleared
    // here.
    Render_ScrollAndExtraBtnFlags(Rp, Sp);
    if (Rp.MainWnd) Render_WindowParts(Rp, Sp);
    Tracker.NotWidgets = false;
}

// Which click border wins: a scroll button's, else an extra button's, and neither while something
// is moved, sized, dragged or about to pan.
void ModelViewer_Core::Render_ScrollAndExtraBtnFlags(Mv_RenderParams& Rp, ScrollBtn_RenderParams& Sp) {
    LLO* Llo = Rp.Llo;
    Sp.Llo = Llo;
    Sp.Mv = Self;
    Sp.MvBkgnd = Bkgnd;
    Sp.ScrollBtnBkgnd = ScrollBtnBkgnd;
    Sp.ScrollBtnFlag = ScrollBtnFlag;
    Sp.CmpntMoving = AnyCmpntMoving();
    Sp.SizerSizing = Self->AnySizersSizing();
    Sp.Dragging = AnyCmpntDragged();
    Sp.PanArmed = PanArmed;
    Sp.ExtraBtnClickBorder = Rp.ExtraBtnClickBorder;
    // Starts false; each possible scroll button may set it while asked.
    Sp.WillRenderClickBorder = false;
    ForPossibleScrollBtns(Llo, [&Sp](ScrollBtn& B) { B.RenderToBuffer_WillRenderClickBorder(Sp); });
    Rp.ScrollClickBorder = Sp.WillRenderClickBorder;
    // On this early return Rp.ExtraBtnClickBorder keeps the value the caller passed in.
    if (Rp.ScrollClickBorder || Sp.CmpntMoving || Sp.SizerSizing || Sp.Dragging || PanArmed) return;
    // The first extra button that will draw a click border sets the flag; the loop never sets it
    // back to false.
    for (auto& B : ExtraBtns)
        if (B->RenderToBuffer_WillRenderClk(Llo)) {
            Rp.ExtraBtnClickBorder = true;
            break;
        }
}

void ModelViewer_Core::Render_WindowParts(Mv_RenderParams& Rp, ScrollBtn_RenderParams& Sp) {
    LLO* Llo = Rp.Llo;
    const bool Sizing = Self->AnySizersSizing();
    if (Rp.ClickBorders && !Rp.ScrollClickBorder && !Sizing) {
        bool OverExtraBtn = false;
        for (auto& B : ExtraBtns)
            if (B->GetWmmr(*Self, Llo).ContainsPoint(Rp.CursorPt.x, Rp.CursorPt.y)) OverExtraBtn = true;
        if (!OverExtraBtn) {
            // The topmost component that draws a click border stops the walk.
            const MvCmpntSet Clickable = InterestedIn_ClickEvents;
            for (auto It = Clickable.rbegin(); It != Clickable.rend(); ++It) {
                bool Stop = false;
                (*It)->RenderToBuffer_ClickBorder_MainWnd(Llo, *Self, &Stop, Selected);
                if (Stop) break;
            }
        }
    }
    if (Rp.SizersSelectors)
        for (auto& S : Sizers) S->RenderToBuffer_MainWnd(Llo);
    // While any sizer is sizing, the extra buttons, their frame and their click borders are left
    // out.
    if (Rp.ExtraBtns && !Sizing) {
        for (auto& B : ExtraBtns) B->RenderToBuffer_VisEl_MainWnd(Llo, *Self);
        const Wmmr R = Self->Get_WmmRange_ExtraBtns(Llo);
        // When the union of the buttons' rectangles is zero, no frame is drawn.
        if (R != Rect::Zero()) {
            MvCmpnt_Border_Rect Frame;
            Frame.RenderToBuffer(MvCmpnt_BorderRenderParams::Make_MainWnd(
                Llo, R, ExtraBtnsFrameSh, Bkgnd, ExtraBtnsFrameLineKind, 0, ExtraBtnsFrameWidthMm));
        }
        // A scroll button's click border wins over the extra buttons' ones.
        if (!Rp.ScrollClickBorder)
            for (auto& B : ExtraBtns) B->RenderToBuffer_Clk_MainWnd(Llo, *Self);
    }
    // Scroll buttons come last, above every other window part.
    ForPossibleScrollBtns(Llo, [&Sp](ScrollBtn& B) { B.RenderToBuffer_MainWnd(Sp); });
}

// Draws every store entry, binned ones included since Binned is not checked, straight into the
// main window, then resets the tracker whether or not anything was drawn.
void ModelViewer_Core::RenderToBuffer_WidgetsSizers_MainWnd(Mv_RenderParams& Rp) {
    if (Self->IsInvalid()) {
        MvCmpnt_RenderParams Cr{Rp.Llo, Self, Bkgnd, 0, &Rp.DragIds, MainRc};
        for (auto& [Id, E] : Store) E.Cmpnt->RenderToBuffer_BkgndPatternBorder_MainWnd(Cr);
        for (auto& S : Sizers) S->RenderToBuffer_MainWnd(Rp.Llo);
    }
    Tracker.Reset();
}

void ModelViewer_Core::RenderToBuffer_TopMvBorder_MainWnd(LLO* Llo) {
    Wmmr R = GetWmmr();
    // Inset so that the border lies inside the viewer's window rectangle.
    R.Inflate(-2 * 0.15, -2 * 0.15);
    MvCmpnt_Border_Rect Border;
    Border.RenderToBuffer(MvCmpnt_BorderRenderParams::Make_MainWnd(Llo, R, TopBorderSh, Bkgnd, 0, 0, TopBorderWidthMm));
}

// Both highlights need the cursor inside the viewer's window rectangle. The clipped one is drawn
// within the scope, the unclipped one after the limit is lifted, so it may reach past the viewer.
// V and P are passed on untouched.
void ModelViewer_Core::RenderToBuffer_MatchedDropTargets(Mv_RenderParams& Rp, uint8_t V, void* P) {
    LLO* Llo = Rp.Llo;
    RenderingBehaviour& Rb = *Llo->Rb;
    const Wmmr W = GetWmmr();
    const bool Inside = W.ContainsPoint(Rp.CursorPt.x, Rp.CursorPt.y);
    const MvDrpTgt_RenderParams D{Llo, Self, Bkgnd, &MappingState.Mapping, &Rp.DragIds, Rp.CursorPt, V, P};
    {
        const ClipLimitScope Clip(Rb, Llo, W, true);
        if (Inside) DrpTgt->RenderToBuffer_DropHighlight_Clipped(D);
    }
    if (Inside) DrpTgt->RenderToBuffer_DropHighlight_Unclipped(D);
}

}  // namespace _KORRIN_
