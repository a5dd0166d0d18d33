// The visual elements: what components and buttons paint inside their rectangles.
#include "mv/VisEl_Ellipse.h"
#include "mv/VisEl_Glyph.h"
#include "mv/VisEl_RegularPoly.h"
#include "mv/VisEl_Txt.h"
#include "mv/VisEl_UnitPoly.h"

#include <algorithm>
#include <cmath>

#include "model/Geometry.h"
#include "mv/MvCmpnt_Border_UnitPoly.h"
#include "mv/MvRenderRecords.h"
#include "shell/LLO.h"
#include "shell/RenderingBehaviour.h"

namespace _KORRIN_ {
namespace {

constexpr Shading TxtBoxSh = Shading(Clr::FromRgba(0xFFFFFF64));  // white, alpha 100
constexpr double Sin45 = 0.7071067811865476;

// Points are taken by value and moved into the primitive, so a caller's cached list stays intact;
// antialiasing is on unless the caller turns it off.
void FillPoly(const VisEl_RenderParams& P, PtList Pts, const Shading& Sh, bool Antialiased = true) {
    RenderPrim_FilledPoly F;
    F.Llo = P.Llo;
    F.FillSh = Sh;
    F.Pts = std::move(Pts);
    F.Antialiased = Antialiased;
    F.Rc = P.Rc;
    P.Llo->Rb->RenderToBuffer_FilledPoly_PtsPath(F);
}

Pt UnitInto(const Rect& R, double U, double V) { return {R.x + U * R.w, R.y + V * R.h}; }

// The box spanned by two unit corners, whichever way round they are given.
Rect UnitBoxInto(const Rect& R, const GlyphItem& G) {
    const Pt A = UnitInto(R, G.X0, G.Y0);
    const Pt B = UnitInto(R, G.X1, G.Y1);
    // With X0 0.8 and X1 0.2 on width 100 this yields x 20 and width 60.
    return {std::min(A.x, B.x), std::min(A.y, B.y), std::fabs(B.x - A.x), std::fabs(B.y - A.y)};
}

}  // namespace

// Text.

VisEl_Txt::VisEl_Txt(const std::wstring& Text, int32_t HorzAlign, int32_t VertAlign, double Size)
    : Getter(VisTxt_Getter_ByVal::Make_Shared(Text, Size, HorzAlign, VertAlign)) {}

VisEl_Txt::VisEl_Txt(std::unique_ptr<VisTxt_Getter> G) : Getter(std::move(G)) {}

VisEl_Txt::VisEl_Txt(std::shared_ptr<VisTxt_Getter> G) : Getter(std::move(G)) {}

std::unique_ptr<VisEl> VisEl_Txt::Make(std::shared_ptr<VisTxt_Getter> G) { return std::make_unique<VisEl_Txt>(std::move(G)); }

void VisEl_Txt::RenderToBuffer(const VisEl_RenderParams& P) {
    // The box is drawn before the getter and text checks, so it shows even with no getter or an
    // empty text.
    if (Box) FillPoly(P, P.R.ToPts(), TxtBoxSh);
    if (!Getter) return;
    RenderPrim_Text T;
    T.Llo = P.Llo;
    T.HorzAlign = Getter->GetHorzAlign();
    T.VertAlign = Getter->GetVertAlign();
    T.SizePt = Getter->GetTxtHeight();
    T.Txt = Getter->GetTxt(*P.Llo);
    // An empty text makes no text render call.
    if (T.Txt.empty()) return;
    T.R = P.R;
    T.TxtSh = P.Sh1;
    T.Rc = P.Rc;
    T.FontName = Getter->GetFontName();
    P.Llo->Rb->RenderToBuffer_Text(T);
}

std::unique_ptr<VisEl> VisEl_Txt::Clone() {
    auto C = std::make_unique<VisEl_Txt>(Getter);
    // Box is not a constructor argument, so it is copied separately.
    C->Box = Box;
    return C;
}

// Glyph.

std::unique_ptr<VisEl_Glyph> VisEl_Glyph::Make_Tick(double W) {
    // The short stroke runs from (0.15,0.4) to (0.4,0.15); the long stroke starts W·Sin45 left of
    // 0.4, so W 0.1 puts its start at about 0.329.
    return std::make_unique<VisEl_Glyph>(W, GlyphItems{{0.15, 0.4, 0.4, 0.15}, {0.4 - W * Sin45, 0.15, 0.85, 0.85}});
}

std::unique_ptr<VisEl_Glyph> VisEl_Glyph::Make_Magnifier(double W) {
    // The ring's box gives centre (0.45,0.55) and radius 0.35; the handle starts on the ring at 45
    // degrees, about (0.697,0.302), and runs to (0.9,0.1).
    return std::make_unique<VisEl_Glyph>(
        W, GlyphItems{{0.275, 0.55, 0.625, 0.55}, {0.45 + 0.35 * Sin45, 0.55 - 0.35 * Sin45, 0.9, 0.1}},
        GlyphItems{{0.1, 0.2, 0.8, 0.9}});
}

std::unique_ptr<VisEl_Glyph> VisEl_Glyph::Make_Cross(double W, double A) {
    // Both strokes pass through the centre and stop A from each edge: A 0.2 gives strokes from 0.2
    // to 0.8.
    return std::make_unique<VisEl_Glyph>(W, GlyphItems{{A, 0.5, 1 - A, 0.5}, {0.5, A, 0.5, 1 - A}});
}

void VisEl_Glyph::RenderToBuffer(const VisEl_RenderParams& P) {
    RenderingBehaviour& Rb = *P.Llo->Rb;
    // The four lists are drawn in this order, so filled rectangles paint over filled ellipses,
    // which paint over outlines and lines.
    for (const GlyphItem& G : Lines) {
        RenderPrim_Line L;
        L.Llo = P.Llo;
        L.P1 = UnitInto(P.R, G.X0, G.Y0);
        L.P2 = UnitInto(P.R, G.X1, G.Y1);
        L.LineSh = P.Sh1;
        L.Width = LineWidth;
        L.Rc = P.Rc;
        Rb.RenderToBuffer_Line(L);
    }
    for (const GlyphItem& G : EllipseOutlines) {
        RenderPrim_EllipseBorder E;
        E.Llo = P.Llo;
        E.R = UnitBoxInto(P.R, G);
        E.LineSh = P.Sh1;
        E.PenWidth = LineWidth;
        // The outline gets the second Shading as its background.
        E.BkgndSh = P.Sh2;
        E.BorderAlign = BorderAlign_Centred;
        E.Rc = P.Rc;
        Rb.RenderToBuffer_EllipseBorder(E);
    }
    for (const GlyphItem& G : FilledEllipses) {
        RenderPrim_FilledEllipse E;
        E.Llo = P.Llo;
        E.R = UnitBoxInto(P.R, G);
        E.FillSh = P.Sh2;
        E.Rc = P.Rc;
        Rb.RenderToBuffer_FilledEllipse(E);
    }
    for (const GlyphItem& G : FilledRects) FillPoly(P, UnitBoxInto(P.R, G).ToPts(), P.Sh1);
}

std::unique_ptr<VisEl> VisEl_Glyph::Clone() {
    // The constructor takes only lines and outlines; the filled lists are copied afterwards.
    auto C = std::make_unique<VisEl_Glyph>(LineWidth, Lines, EllipseOutlines);
    C->FilledEllipses = FilledEllipses;
    C->FilledRects = FilledRects;
    return C;
}

// Unit polygon.

void VisEl_UnitPoly::RenderToBuffer(const VisEl_RenderParams& P) {
    // Cached starts false, so the first draw always computes; after that only a different
    // rectangle recomputes the points.
    if (!Cached || CachedRect != P.R) {
        CachedPts = UnitPts_Into(UnitPts, P.R);
        CachedRect = P.R;
        Cached = true;
    }
    FillPoly(P, CachedPts, P.Sh1);
}

std::unique_ptr<VisEl> VisEl_UnitPoly::Clone() { return std::make_unique<VisEl_UnitPoly>(UnitPts); }

// Regular polygon.

void VisEl_RegularPoly::RenderToBuffer(const VisEl_RenderParams& P) {
    if (!Cached || CachedRect != P.R) {
        // The geometry service computes the vertices from the rectangle, NumVertices and
        // StartValue converted to double.
        CachedPts = P.Llo->Geo->CalculatePolygonPoints({P.R, NumVertices, static_cast<double>(StartValue)});
        CachedRect = P.R;
        Cached = true;
    }
    FillPoly(P, CachedPts, P.Sh1, Antialiased);
}

// Only the Antialiased flag is passed; NumVertices and StartValue take their initializer values in
// the clone.
std::unique_ptr<VisEl> VisEl_RegularPoly::Clone() { return std::make_unique<VisEl_RegularPoly>(Antialiased); }

// Ellipse.

void VisEl_Ellipse::RenderToBuffer(const VisEl_RenderParams& P) {
    RenderPrim_FilledEllipse E;
    E.Llo = P.Llo;
    E.R = P.R;
    E.FillSh = P.Sh1;
    E.Rc = P.Rc;
    P.Llo->Rb->RenderToBuffer_FilledEllipse(E);
}

// The element holds no state, so a fresh instance is a full copy.
std::unique_ptr<VisEl> VisEl_Ellipse::Clone() { return std::make_unique<VisEl_Ellipse>(); }

}  // namespace _KORRIN_
