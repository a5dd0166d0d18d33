// A viewer's creation, placement in the window, scale and visible origin.
#include "mv/ModelViewer_Core.h"

#include <algorithm>
#include <cmath>

#include "mv/ExtraMvBtn.h"
#include "mv/MV_Component.h"
#include "mv/MvCmpntGeometry_Core.h"
#include "mv/MvDrpTgt.h"
#include "mv/MvEventRecords.h"
#include "mv/MvMouseMoveBhvr.h"
#include "mv/MvRenderRecords.h"
#include "mv/MvSelectBhvr_Core.h"
#include "mv/Mv_CreateParams.h"
#include "mv/NonSizeSelector.h"
#include "mv/ScrollBtn_Null.h"
#include "mv/Sizer.h"
#include "shell/Factory.h"
#include "shell/LLO.h"
#include "shell/RenderPrim.h"
#include "shell/RenderingBehaviour.h"
#include "shell/UnitsConverter.h"

namespace _KORRIN_ {

// Self is Outer when one is given, else this. The drop target, mouse-move behaviour, geometry and
// selection strategy are moved out of P, leaving those unique_ptrs in P null.
ModelViewer_Core::ModelViewer_Core(Mv_CreateParams& P, ModelViewer* Outer)
    : Self(Outer ? Outer : this), PageScrollVert(P.PageScrollVert), PageScrollHrz(P.PageScrollHrz),
      ShortScroll(P.ShortScroll), ScrollBtnFlag(P.ScrollBtnFlag), ScrollBtnBkgnd(P.ScrollBtnBkgnd),
      MarginLeft(P.MarginLeft), MarginRight(P.MarginRight), MarginTop(P.MarginTop), MarginBtm(P.MarginBtm),
      DrpTgt(std::move(P.DrpTgt)), PanDir(P.PanDir), PanLimit(P.PanLimit), ScrollInstantly(P.ScrollInstantly),
      RenderMargin(P.RenderMargin.V), MouseMove(std::move(P.MouseMove)), KeepSizers(P.KeepSizers),
      KeepExtraBtns(P.KeepExtraBtns), CmpntGeometry(std::move(P.Geometry)), IndexByDropTag(P.IndexByDropTag),
      SelectStrategy(std::move(P.SelectBhvr)) {
    // The mapping starts as the record's copy; Owner is set to Self, not this, like every other
    // part.
    MappingState.Mapping = P.Mapping;
    MappingState.Owner = Self;
    // With a load factor of 1 and 8 buckets reserved, the tag index first rehashes when it holds
    // more than 8 entries.
    TagIndex.max_load_factor(1.0f);
    TagIndex.rehash(8);
    // Missing strategies fall back to the core ones, so later calls through either pointer need no
    // null check.
    if (!CmpntGeometry) CmpntGeometry = std::make_unique<MvCmpntGeometry_Core>();
    if (!SelectStrategy) SelectStrategy = std::make_unique<MvSelectBhvr_Core>();
    // P.MouseMove must have been non-null: it gets no fallback.
    MouseMove->SetMyMv(Self);
}

// MainRc and SelectRc are raw pointers and are not released here.
ModelViewer_Core::~ModelViewer_Core() = default;

// Example: 4 device units per mm at 2.5 mm per Mvu gives 10 device units per Mvu.
double ModelViewer_Core::DuPerMvu_X(LLO* Llo) { return Llo->Uc->GetDuPerMm_X() * MappingState.Mapping.MmPerMvu_X.V; }

double ModelViewer_Core::DuPerMvu_Y(LLO* Llo) { return Llo->Uc->GetDuPerMm_Y() * MappingState.Mapping.MmPerMvu_Y.V; }

// The render margin is given in window millimetres; contexts work in Mvu.
double ModelViewer_Core::RenderMarginMvu() { return RenderMargin / MappingState.Mapping.MmPerMvu_Y.V; }

// Call once after construction, before rendering or measuring.
void ModelViewer_Core::Init(LLO* Llo) {
    // The contexts are sized by scale and margin over this fixed unit rectangle; MeasureText
    // refreshes MainRc with the same one.
    const Rect Unit(0, 0, 1, 1);
    MainRc = Llo->Rb->Alloc_RenderContextPtr(Unit, RenderMarginMvu(), DuPerMvu_X(Llo), DuPerMvu_Y(Llo));
    SelectRc = Llo->Rb->Alloc_RenderContextPtr(Unit, RenderMarginMvu(), DuPerMvu_X(Llo), DuPerMvu_Y(Llo));
    // Through Self so an outer viewer sees the first full invalidation.
    Self->InvalidateEntireBkgnd(Llo);
    DrpTgt->SetMv(Self);
    CreateScrollBtns(*Llo->Fac);
}

// A kind that is switched off, or that the factory does not make, gets a button that does nothing:
// the viewer never holds an empty scroll button.
void ModelViewer_Core::CreateScrollBtns(Factory& Fac) {
    // Clearing first means a kind switched off by SetScroll loses its old button instead of
    // keeping it.
    for (auto& B : ScrollBtns) B.reset();
    if (PageScrollVert) {
        // The factory fills the slot by reference and may leave it empty; the loop at the end
        // covers that.
        Fac.Create_ScrollBtn_PageUp(ScrollBtns[PageUp]);
        Fac.Create_ScrollBtn_PageDown(ScrollBtns[PageDown]);
    }
    if (PageScrollHrz) {
        Fac.Create_ScrollBtn_PageLeft(ScrollBtns[PageLeft]);
        Fac.Create_ScrollBtn_PageRight(ScrollBtns[PageRight]);
    }
    if (ShortScroll) {
        Fac.Create_ScrollBtn_ShortUp(ScrollBtns[ShortUp]);
        Fac.Create_ScrollBtn_ShortDown(ScrollBtns[ShortDown]);
        Fac.Create_ScrollBtn_ShortLeft(ScrollBtns[ShortLeft]);
        Fac.Create_ScrollBtn_ShortRight(ScrollBtns[ShortRight]);
    }
    // Every kind ends with a button, real or null, so callers can use any slot directly.
    for (auto& B : ScrollBtns)
        if (!B) B = std::make_unique<ScrollBtn_Null>();
}

// Rebuilds all buttons even for unchanged flags, and nothing is invalidated here.
void ModelViewer_Core::SetScroll(Factory& Fac, bool Vert, bool Hrz, bool Short) {
    PageScrollVert = Vert;
    PageScrollHrz = Hrz;
    ShortScroll = Short;
    CreateScrollBtns(Fac);
}

bool ModelViewer_Core::IsScrollPageOn_Vert() { return PageScrollVert; }

bool ModelViewer_Core::IsScrollPageOn_Hrz() { return PageScrollHrz; }

bool ModelViewer_Core::IsScrollShortOn() { return ShortScroll; }

// Growing a viewer that shows empty space right of (above) its widgets while content is hidden
// on the left (below) brings that content back, no further than the margin allows.
void ModelViewer_Core::SetWidth_Wmm(Wmm W, LLO* Llo) {
    // A reference, so the width written below lands in the live mapping.
    MvMapping& M = MappingState.Mapping;
    const double Old = M.MvWmmr.w;
    // Only growth along an axis with horizontal scrolling on may rescroll; shrinking never moves
    // the origin.
    const bool MayRescroll = (PageScrollHrz || ShortScroll) && W.V > Old && !DblEq(W.V, Old);
    // Example: growing from 100 to 120 Wmm at 2 mm per Mvu gives a Change of 10 Mvu.
    const double Change = (W.V - Old) / M.MmPerMvu_X.V;
    // Changes that round to zero at ten decimals leave the stored width, cache and buttons as they
    // were.
    if (RoundToDecimals(10, std::fabs(Change)) == 0) {
        Tracker.NotWidgets = true;
        return;
    }
    // Extra buttons lose their stamped window rectangles before the size they depend on changes.
    Self->UnstampWmmr_All_ExtraMvBtns();
    M.MvWmmr.w = W.V;
    // Widget values worked out under the old width must not be reused.
    Cache.Clear();
    if (MayRescroll && HasCmpnts()) {
        // Example at 1 mm per Mvu with widgets from x 0 to 50 and 5 Wmm margins: LeftLimit is -5
        // and RightLimit is 55. With origin 20 and new width 60 (Change 20), Right is 80, so the
        // origin moves to max(-5, 0) = 0.
        const Mvr R = Self->GetWdgtMvRange(Llo);
        const double Origin = M.MvuX_AtVisibleOrigin.V;
        const double Right = Origin + M.MvWmmr.w / M.MmPerMvu_X.V;
        const double RightLimit = R.x + R.w + MarginRight.V / M.MmPerMvu_X.V;
        const double LeftLimit = R.x - MarginLeft.V / M.MmPerMvu_X.V;
        // Both tests exclude near-equal values, so content already at a limit does not jitter.
        if (Right > RightLimit && !DblEq(Right, RightLimit) && Origin > LeftLimit && !DblEq(Origin, LeftLimit))
            Self->SetMvuX_AtVisibleOrigin(std::max(LeftLimit, Origin - Change), Llo);
    }
    // Reached only when the width really changed.
    Self->InvalidateEntireBkgnd(Llo);
}

// Mirrors SetWidth_Wmm: Top and TopLimit take the place of Right and RightLimit, and BtmLimit the
// place of LeftLimit.
void ModelViewer_Core::SetHeight_Wmm(Wmm H, LLO* Llo) {
    MvMapping& M = MappingState.Mapping;
    const double Old = M.MvWmmr.h;
    const bool MayRescroll = (PageScrollVert || ShortScroll) && H.V > Old && !DblEq(H.V, Old);
    const double Change = (H.V - Old) / M.MmPerMvu_Y.V;
    if (RoundToDecimals(10, std::fabs(Change)) == 0) {
        Tracker.NotWidgets = true;
        return;
    }
    Self->UnstampWmmr_All_ExtraMvBtns();
    M.MvWmmr.h = H.V;
    Cache.Clear();
    if (MayRescroll && HasCmpnts()) {
        const Mvr R = Self->GetWdgtMvRange(Llo);
        const double Origin = M.MvuY_AtVisibleOrigin.V;
        const double Top = Origin + M.MvWmmr.h / M.MmPerMvu_Y.V;
        const double TopLimit = R.y + R.h + MarginTop.V / M.MmPerMvu_Y.V;
        const double BtmLimit = R.y - MarginBtm.V / M.MmPerMvu_Y.V;
        if (Top > TopLimit && !DblEq(Top, TopLimit) && Origin > BtmLimit && !DblEq(Origin, BtmLimit))
            Self->SetMvuY_AtVisibleOrigin(std::max(BtmLimit, Origin - Change), Llo);
    }
    Self->InvalidateEntireBkgnd(Llo);
}

Wmm ModelViewer_Core::Get_WmmWidth() { return MappingState.Mapping.MvWmmr.w; }

Wmm ModelViewer_Core::Get_WmmHeight() { return MappingState.Mapping.MvWmmr.h; }

// Neither this nor the Y setter invalidates or clears the cache.
void ModelViewer_Core::SetModelViewerX_In_WindowMm(Wmm X) {
    Self->UnstampWmmr_All_ExtraMvBtns();
    MappingState.Mapping.MvWmmr.x = X.V;
}

void ModelViewer_Core::SetModelViewerY_In_WindowMm(Wmm Y) {
    Self->UnstampWmmr_All_ExtraMvBtns();
    MappingState.Mapping.MvWmmr.y = Y.V;
}

// Each step goes through Self so an outer viewer sees four separate changes.
void ModelViewer_Core::SetWmmr(const Wmmr& R, LLO* Llo) {
    Self->SetModelViewerX_In_WindowMm(R.x);
    Self->SetModelViewerY_In_WindowMm(R.y);
    Self->SetWidth_Wmm(R.w, Llo);
    Self->SetHeight_Wmm(R.h, Llo);
}

Wmm ModelViewer_Core::GetModelViewerX_In_WindowMm() { return MappingState.Mapping.MvWmmr.x; }

Wmm ModelViewer_Core::GetModelViewerY_In_WindowMm() { return MappingState.Mapping.MvWmmr.y; }

Wmmr ModelViewer_Core::GetWmmr() { return MappingState.Mapping.MvWmmr; }

// Example: 120 Wmm wide at 2 mm per Mvu with origin X 10 gives x 10 and w 60.
Mvr ModelViewer_Core::GetMv_VisRange() {
    const MvMapping& M = MappingState.Mapping;
    return {M.MvuX_AtVisibleOrigin.V, M.MvuY_AtVisibleOrigin.V, M.MvWmmr.w / M.MmPerMvu_X.V,
            M.MvWmmr.h / M.MmPerMvu_Y.V};
}

Mvr ModelViewer_Core::GetWdgtMvRange(LLO* Llo) { return CmpntGeometry->GetWdgtMvRange(*Self, Llo); }

void ModelViewer_Core::SetMvuX_AtVisibleOrigin(Mvu X, LLO* Llo) { MappingState.SetMvuX_AtVisibleOrigin(Llo, X); }

void ModelViewer_Core::SetMvuY_AtVisibleOrigin(Mvu Y, LLO* Llo) { MappingState.SetMvuY_AtVisibleOrigin(Llo, Y); }

// Zooms about the middle of the widgets: that model point stays where it was in the window.
void ModelViewer_Core::Set_XY_MmPerMvu_MaintainVisualMidPt(MmPerMvu X, MmPerMvu Y, LLO* Llo) {
    // The midpoint of the widget range is the point kept still.
    const Mvr R = Self->GetWdgtMvRange(Llo);
    const Pt Mid(R.x + 0.5 * R.w, R.y + 0.5 * R.h);
    const MvMapping& M = MappingState.Mapping;
    // Window position of the midpoint under the old scale.
    const Pt Before = M.Mvu_To_Wmm(Mid);
    MappingState.Set_X_MmPerMvu(Llo, X);
    MappingState.Set_Y_MmPerMvu(Llo, Y);
    // Finite means strictly inside plus or minus DblMax and not almost equal to either bound.
    const auto Finite = [](double V) {
        return V > -DblMax() && V < DblMax() && !DblEq(V, -DblMax()) && !DblEq(V, DblMax());
    };
    // Returning here keeps the new scale and the old origin.
    if (!Finite(Mid.x) || !Finite(Mid.y)) return;
    // M is a reference, so After uses the scale just set.
    const Pt After = M.Mvu_To_Wmm(Mid);
    // The window shift of the midpoint, turned into Mvu at the new scale, moves the origin.
    // Example: Before.x 50, After.x 70 and 2 mm per Mvu raise origin X by 10.
    const double NewX = M.MvuX_AtVisibleOrigin.V + (After.x - Before.x) / M.MmPerMvu_X.V;
    const double NewY = M.MvuY_AtVisibleOrigin.V + (After.y - Before.y) / M.MmPerMvu_Y.V;
    Self->SetMvuX_AtVisibleOrigin(NewX, Llo);
    Self->SetMvuY_AtVisibleOrigin(NewY, Llo);
}

void ModelViewer_Core::Set_X_WindowMm_Per_ModelViewerUnit(MmPerMvu S, LLO* Llo) { MappingState.Set_X_MmPerMvu(Llo, S); }

void ModelViewer_Core::Set_Y_WindowMm_Per_ModelViewerUnit(MmPerMvu S, LLO* Llo) { MappingState.Set_Y_MmPerMvu(Llo, S); }

// The largest equal scale at which R fits inside the viewer less the margin on every side, kept
// between Min and Max (Min winning). An axis along which R has no extent sets no limit: a zero
// division must not become the scale.
void ModelViewer_Core::Set_MmPerMvu_ToFillForModel(MmPerMvu Min, MmPerMvu Max, const Mvr& R, Wmm Margin, LLO* Llo) {
    const MvMapping& M = MappingState.Mapping;
    const auto Fit = [&](double Avail, double Extent) {
        // Zero, negative or NaN extent gives MmPerMvu::Highest, so that axis never wins the
        // std::min below.
        if (!(Extent > 0) || DblEq(Extent, 0)) return MmPerMvu::Highest;
        return MmPerMvu::Clamp(Avail / Extent);
    };
    // Example: a 200 by 100 viewer with margin 10 and R 60 by 40 gives Sx 3 and Sy 2, so S is 2. A
    // Max of 1.5 lowers it to 1.5, then a Min of 1.8 raises it to 1.8.
    const double Sx = Fit(M.MvWmmr.w - 2 * Margin.V, R.w);
    const double Sy = Fit(M.MvWmmr.h - 2 * Margin.V, R.h);
    double S = MmPerMvu::Clamp(std::min(Sx, Sy));
    S = MmPerMvu::Clamp(std::min(S, Max.V));
    S = MmPerMvu::Clamp(std::max(S, Min.V));
    // One value for both axes keeps the model's proportions.
    Self->Set_X_WindowMm_Per_ModelViewerUnit(S, Llo);
    Self->Set_Y_WindowMm_Per_ModelViewerUnit(S, Llo);
}

MvMapping& ModelViewer_Core::GetMvMapping() { return MappingState.Mapping; }

// Example: origin 10 plus 120 Wmm at 2 mm per Mvu gives 70.
Mvu ModelViewer_Core::GetMvuX_VisibleRight() {
    const MvMapping& M = MappingState.Mapping;
    return M.MvWmmr.w / M.MmPerMvu_X.V + M.MvuX_AtVisibleOrigin.V;
}

Mvu ModelViewer_Core::GetMvuX_AtVisibleOrigin() { return MappingState.Mapping.MvuX_AtVisibleOrigin; }

Mvu ModelViewer_Core::GetMvuY_VisibleTop() {
    const MvMapping& M = MappingState.Mapping;
    return M.MvWmmr.h / M.MmPerMvu_Y.V + M.MvuY_AtVisibleOrigin.V;
}

Mvu ModelViewer_Core::GetMvuY_AtVisibleOrigin() { return MappingState.Mapping.MvuY_AtVisibleOrigin; }

int32_t ModelViewer_Core::GetWhatModelViewersCursorShouldBe() { return CursorWanted; }

void ModelViewer_Core::SetWhatModelViewersCursorShouldBe(int32_t Cursor) { CursorWanted = Cursor; }

// The transparency key as background makes the viewer see-through wherever no component is drawn.
bool ModelViewer_Core::SetBackgroundShading(const Shading& Sh) {
    Bkgnd = Sh;
    // Only the colour is compared; other shading settings do not affect the result.
    BkgndIsKeyClr = Sh.Colour == TransparentKeyClr;
    return BkgndIsKeyClr;
}

// The test follows Wmmr::ContainsPoint's rule for edges.
bool ModelViewer_Core::CanHandlePoint(const Pt& P) { return GetWmmr().ContainsPoint(P.x, P.y); }

Shading ModelViewer_Core::GetBkgndShading() { return Bkgnd; }

void ModelViewer_Core::SetPanDir(MvPanDir D) { PanDir = D; }

MvPanDir ModelViewer_Core::GetPanDir() { return PanDir; }

void ModelViewer_Core::SetPanLimit(MvPanLimit L) { PanLimit = L; }

MvPanLimit ModelViewer_Core::GetPanLimit() { return PanLimit; }

std::pair<RenderContext*, RenderContext*> ModelViewer_Core::Get_RenderContextPtrsX() { return {MainRc, SelectRc}; }

// Init took these contexts from Llo->Rb; this returns them to the behaviour passed in.
void ModelViewer_Core::Dealloc_RenderContextPtrs(RenderingBehaviour& Rb) {
    Rb.Dealloc_RenderContextPtr(MainRc);
    Rb.Dealloc_RenderContextPtr(SelectRc);
    MainRc = nullptr;  // a second call frees nothing twice
    SelectRc = nullptr;
}

// The old drop target is freed by the move assignment.
void ModelViewer_Core::Set_MvDrpTgt(std::unique_ptr<MvDrpTgt> D) {
    DrpTgt = std::move(D);
    DrpTgt->SetMv(Self);
}

// Example: with a visible size of 60 by 40 and point (100, 50), the origin becomes (70, 30).
void ModelViewer_Core::SetMvVisOrigin_SoPtCentred(Mvu X, Mvu Y, LLO* Llo) {
    const Mvr Vis = GetMv_VisRange();
    MappingState.SetMvuX_AtVisibleOrigin(Llo, X.V - 0.5 * Vis.w);
    MappingState.SetMvuY_AtVisibleOrigin(Llo, Y.V - 0.5 * Vis.h);
}

Text_Measure_Result ModelViewer_Core::MeasureText(VisTxt_Getter& Txt, LLO* Llo) {
    // MainRc is null before Init or after Dealloc_RenderContextPtrs; then no refresh happens and
    // M.Rc is null.
    if (MainRc) {
        bool Changed = false;
        // The context is brought in line with the current margin and scale, and Changed reports
        // whether it had to be remade.
        Llo->Rb->Ensure_RenderContext_UpToDate(MainRc, Rect(0, 0, 1, 1), RenderMarginMvu(), DuPerMvu_X(Llo),
                                               DuPerMvu_Y(Llo), Changed);
        // A context that had to be remade lost its picture.
        if (Changed) Self->InvalidateEntireBkgnd(Llo);
    }
    RenderPrim_MeasureText M;
    M.Llo = Llo;
    M.Txt = Txt.GetTxt(*Llo);
    M.SizePt = Txt.GetTxtHeight();
    M.Rc = MainRc;
    M.FontName = Txt.GetFontName();
    // The rendering behaviour fills the width and height fields of M in mm and in device units.
    Llo->Rb->MeasureText(M);
    // Make takes width in mm, width in device units, height in device units, then height in mm.
    return Text_Measure_Result::Make(M.WidthMm, M.WidthDU, M.HeightDU, M.HeightMm);
}

// Returned by reference, so callers see the same cache that size changes empty.
MV::CalcCache& ModelViewer_Core::GetWdgtDpnds() { return Cache; }

}  // namespace _KORRIN_
