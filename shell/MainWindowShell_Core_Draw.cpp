// Drawing on the message thread: the model's picture, then the move indicator, the fadings and the
// text notices over it, then the copy to the window.
#include "shell/MainWindowShell_Core.h"

#include <algorithm>

#include "mv/MvCmpnt_Border.h"
#include "mv/MvRenderRecords.h"
#include "shell/MsgProc_Context.h"
#include "shell/RenderPrim.h"
#include "shell/RenderingBehaviour.h"

namespace _KORRIN_ {

namespace {
// The move indicator: a cross with arrowheads, 5 mm square, its centre this far right of and
// below the pointer, so that the pointer does not hide it.
constexpr double IndicatorDx = 4;
constexpr double IndicatorDy = -6;
constexpr double IndicatorHalf = 2.5;
// A fading outline is redrawn over this margin around its rectangle as it thins.
constexpr double FadingRefreshMargin = 0.35;
// Ticks after which fadings and text notices are removed (at 100 ms a tick).
constexpr int32_t Fading_SteadyTicks = 30;
constexpr int32_t Fading_ShortTicks = 4;
constexpr int32_t TextFading_Ticks = 30;
// Text notices: how far the inset box and its pointer sit from the notice's corner, and the jump.
constexpr double Notice_Inset = 3;
constexpr double Notice_PointerRun = 6;
constexpr double Notice_PulseShift = 0.6;
constexpr double Notice_TextSize = 12;
constexpr double Notice_BorderWidth = 0.39;

void DrawLine(MsgProc_Context& C, const Pt& A, const Pt& B, const Shading& Sh, double Width) {
    RenderPrim_Line L;
    L.Llo = &C.Llo;
    L.P1 = A;
    L.P2 = B;
    L.LineSh = Sh;
    L.Width = Width;
    L.Style = LineStyle_Solid;
    L.Rc = C.Rb->GetMainRCP();
    L.Antialiased = true;
    C.Rb->RenderToBuffer_Line(L);
}

void DrawIndicator(MsgProc_Context& C) {
    const Pt Ce(C.MouseX.V + IndicatorDx, C.MouseY.V + IndicatorDy);
    const double L = Ce.x - IndicatorHalf, R = Ce.x + IndicatorHalf;
    const double B = Ce.y - IndicatorHalf, T = Ce.y + IndicatorHalf;
    const Pt Segs[10][2] = {
        {{L, Ce.y}, {L + 1, Ce.y - 0.5}}, {{L, Ce.y}, {L + 1, Ce.y + 0.5}},
        {{Ce.x, B}, {Ce.x + 0.5, B + 1}}, {{Ce.x, B}, {Ce.x - 0.5, B + 1}},
        {{R, Ce.y}, {R - 1, Ce.y - 0.5}}, {{R, Ce.y}, {R - 1, Ce.y + 0.5}},
        {{Ce.x, T}, {Ce.x - 0.5, T - 1}}, {{Ce.x, T}, {Ce.x + 0.5, T - 1}},
        {{L, Ce.y}, {R, Ce.y}},           {{Ce.x, T}, {Ce.x, B}},
    };
    // A pale wide stroke under a narrow dark one, so that it shows on any colour.
    const Shading Halo(Clr(235, 235, 255));
    const Shading Core(Clr(30, 30, 255));
    for (const auto& S : Segs) DrawLine(C, S[0], S[1], Halo, 1.0);
    for (const auto& S : Segs) DrawLine(C, S[0], S[1], Core, 0.35);
    C.IndicatorR = Wmmr(L, B, 2 * IndicatorHalf, 2 * IndicatorHalf);
}

double FadingPenWidth(const RenderFading& F) {
    if (F.Mode != 1) return 1.0;
    switch (F.Counter) {
    case 2: return 0.75;
    case 3: return 0.5;
    case 4: return 0.25;
    default: return 1.0;
    }
}

void DrawTextFading(MsgProc_Context& C, const TextFading& N) {
    Wmmr Box = N.R;
    if (N.Inset) Box = Wmmr(N.R.x + Notice_Inset, N.R.y, N.R.w - Notice_Inset, N.R.h - Notice_Inset);
    if (N.Pulse && (N.Counter == 1 || N.Counter == 3 || N.Counter == 5 || N.Counter == 7)) Box.x += Notice_PulseShift;
    const double L = Box.x, R = Box.Right(), B = Box.y, T = Box.Top();
    const double X = N.R.x, Top = N.R.Top();
    // The last point is the notice's own left-top corner: with the inset, the outline reaches out
    // to it as a pointer.
    const PtList Outline = N.Pointer
        ? PtList{{L, B}, {R, B}, {R, T - Notice_Inset}, {R - Notice_Inset, T}, {X + Notice_PointerRun, T}, {X, Top},
                 {L, Top - Notice_PointerRun}}
        : PtList{{L, B}, {R, B}, {R, T}, {X, Top}};
    RenderContext* Main = C.Rb->GetMainRCP();

    RenderPrim_FilledPoly Fill;
    Fill.Llo = &C.Llo;
    Fill.FillSh = N.Fill;
    Fill.Pts = Outline;
    Fill.Antialiased = true;
    Fill.Rc = Main;
    Fill.Rounded = false;
    C.Rb->RenderToBuffer_FilledPoly_PtsPath(Fill);
    if (N.Pointer) {
        RenderPrim_FilledPoly Fold = Fill;
        Fold.FillSh = Shading(Clr(200, 200, 100));
        Fold.Pts = {{R - Notice_Inset, T - Notice_Inset}, {R, T - Notice_Inset}, {R - Notice_Inset, T}};
        C.Rb->RenderToBuffer_FilledPoly_PtsPath(Fold);
    }

    RenderPrim_Text Txt;
    Txt.Llo = &C.Llo;
    Txt.Txt = N.Text;
    Txt.R = Box;
    Txt.TxtSh = Shading(Clr(0, 0, 0));
    Txt.SizePt = Notice_TextSize;
    Txt.VertAlign = N.VertAlign;
    Txt.HorzAlign = N.HorzAlign;
    Txt.Rc = Main;
    C.Rb->RenderToBuffer_Text(Txt);

    if (N.Border) {
        RenderPrim_PolyBorder Line;
        Line.Llo = &C.Llo;
        Line.LineSh = Shading(Clr(0, 0, 0));
        Line.BkgndSh = Shading(Clr(0, 0, 0));
        Line.LineStyle = BorderStyle_Solid;
        Line.PenWidth = Notice_BorderWidth;
        Line.Pts = Outline;
        Line.BorderAlign = BorderAlign_Centred;
        Line.Rc = Main;
        C.Rb->RenderToBuffer_VecMvp_Border(Line);
    }
}
}  // namespace

void MainWindowShell_Core::Draw(MsgProc_Context& C) {
    C.Current->Render({&C.Llo, C.MousePt()});
    if (C.IndicatorShown) DrawIndicator(C);
    for (RenderFading& F : C.RenderFadings) {
        if (F.Counter < 1 || !F.VisEl) continue;
        MvCmpnt_BorderRenderParams P;
        P.Llo = &C.Llo;
        P.R = F.R;
        P.LineSh = Shading(Clr(0, 0, 255));
        P.Sh2 = Shading(Clr(0, 0, 0));
        P.LineKind = 0;
        P.PenAlign = 1;
        P.Width = FadingPenWidth(F);
        P.Rc = C.Rb->GetMainRCP();
        P.Last = 0;
        F.VisEl->RenderToBuffer(P);
    }
    for (const TextFading& N : C.TextFadings) DrawTextFading(C, N);
    C.Rb->CopyBufferedToRealOutputDevice();
}

void MainWindowShell_Core::FadingsTick(MsgProc_Context& C) {
    const size_t RenderBefore = C.RenderFadings.size();
    const size_t TextBefore = C.TextFadings.size();
    for (RenderFading& F : C.RenderFadings) {
        ++F.Counter;
        Wmmr R = F.R;
        R.Inflate(2 * FadingRefreshMargin, 2 * FadingRefreshMargin);
        C.Current->Refresh_Indicator(0, R, &C.Llo);
    }
    C.RenderFadings.erase(std::remove_if(C.RenderFadings.begin(), C.RenderFadings.end(),
                                         [](const RenderFading& F) {
                                             return F.Counter > (F.Mode != 0 ? Fading_ShortTicks : Fading_SteadyTicks);
                                         }),
                          C.RenderFadings.end());
    for (TextFading& N : C.TextFadings) {
        ++N.Counter;
        // A notice may lie over several viewers: at its end, redraw them all.
        if (N.Counter == TextFading_Ticks) C.Current->ForceInvalid_AllViewers(&C.Llo);
        else C.Current->Refresh_Indicator(0, N.R, &C.Llo);
    }
    C.TextFadings.erase(std::remove_if(C.TextFadings.begin(), C.TextFadings.end(),
                                       [](const TextFading& N) { return N.Counter >= TextFading_Ticks; }),
                        C.TextFadings.end());
    if (C.RenderFadings.empty() && C.TextFadings.empty()) C.Flags->FadingsActive.exchange(false);
    if ((RenderBefore > 0 && C.RenderFadings.empty()) || (TextBefore > 0 && C.TextFadings.empty()))
        C.Current->Refresh_Indicator(0, Wmmr_Unbounded(), &C.Llo);
    Draw(C);
}

}  // namespace _KORRIN_
