// The border shapes of components and buttons. Each starts its hit test with the rectangle test
// (edges inside, with DblEq tolerance), so a point outside never reaches the Geometry.
#include "mv/MvCmpnt_Border_Ellipse.h"
#include "mv/MvCmpnt_Border_Rect.h"
#include "mv/MvCmpnt_Border_RegularPoly.h"
#include "mv/MvCmpnt_Border_UnitPoly.h"

#include "model/Geometry.h"
#include "mv/MvRenderRecords.h"
#include "shell/LLO.h"
#include "shell/RenderingBehaviour.h"

namespace _KORRIN_ {
namespace {

// Fills a polygon border record from the render params and hands it to the rendering behaviour.
// The line uses LineSh, the background uses Sh2 and the style is the line kind. Pts is moved in,
// so callers pass their own list.
void DrawPolyBorder(const MvCmpnt_BorderRenderParams& P, PtList Pts) {
    RenderPrim_PolyBorder B;
    B.Llo = P.Llo;
    B.LineSh = P.LineSh;
    B.BkgndSh = P.Sh2;
    B.LineStyle = P.LineKind;
    B.PenWidth = P.Width;
    B.Pts = std::move(Pts);
    B.BorderAlign = P.PenAlign;
    B.Rc = P.Rc;
    P.Llo->Rb->RenderToBuffer_VecMvp_Border(B);
}

// Pushes a polygon clip region, which the caller pops as with PushClipRgn.
void PushPolyClip(const LLO* Llo, PtList Pts, RenderContext* Rc) { Llo->Rb->PushClipRgn_Polygon({Llo, std::move(Pts), Rc}); }

}  // namespace

// Maps unit coordinates onto R: for R = {10, 20, 4, 2}, (0.5, 1) becomes (12, 22). An empty list
// gives an empty list.
PtList UnitPts_Into(const PtList& UnitPts, const Rect& R) {
    PtList Out;
    Out.reserve(UnitPts.size());
    for (const Pt& U : UnitPts) Out.push_back({R.x + U.x * R.w, R.y + U.y * R.h});
    return Out;
}

// Rectangle.

std::unique_ptr<MvCmpnt_Border> MvCmpnt_Border_Rect::Clone() { return std::make_unique<MvCmpnt_Border_Rect>(); }

// The rectangle test alone decides, so the Geometry is not needed.
bool MvCmpnt_Border_Rect::ContainsMvPt(Geometry&, const Rect& R, const Pt& P) { return R.ContainsPoint(P.x, P.y); }

PtList MvCmpnt_Border_Rect::GetPts(Geometry&, const Rect& R) { return R.ToPts(); }

Pt MvCmpnt_Border_Rect::GetCentre(Geometry&, const Rect& R) { return R.Centre(); }

void MvCmpnt_Border_Rect::RenderToBuffer(const MvCmpnt_BorderRenderParams& P) { DrawPolyBorder(P, P.R.ToPts()); }

void MvCmpnt_Border_Rect::PushClipRgn(const LLO* Llo, const Rect& R, RenderContext* Rc) { PushPolyClip(Llo, R.ToPts(), Rc); }

// Ellipse.

std::unique_ptr<MvCmpnt_Border> MvCmpnt_Border_Ellipse::Clone() { return std::make_unique<MvCmpnt_Border_Ellipse>(); }

bool MvCmpnt_Border_Ellipse::ContainsMvPt(Geometry& Geo, const Rect& R, const Pt& P) {
    return R.ContainsPoint(P.x, P.y) && Geo.IsPointInEllipse(R, P);
}

PtList MvCmpnt_Border_Ellipse::GetPts(Geometry&, const Rect& R) {
    const Pt C = R.Centre();
    return {{R.x, C.y}, {C.x, R.y}, {R.Right(), C.y}, {C.x, R.Top()}};
}

Pt MvCmpnt_Border_Ellipse::GetCentre(Geometry&, const Rect& R) { return R.Centre(); }

// Ellipses get their own render primitive built from R rather than from a point list, so the four
// GetPts points serve only queries such as the area overlap.
void MvCmpnt_Border_Ellipse::RenderToBuffer(const MvCmpnt_BorderRenderParams& P) {
    RenderPrim_EllipseBorder B;
    B.Llo = P.Llo;
    B.R = P.R;
    B.LineSh = P.LineSh;
    B.PenWidth = P.Width;
    B.LineStyle = P.LineKind;
    B.BkgndSh = P.Sh2;
    B.BorderAlign = P.PenAlign;
    B.Rc = P.Rc;
    P.Llo->Rb->RenderToBuffer_EllipseBorder(B);
}

void MvCmpnt_Border_Ellipse::PushClipRgn(const LLO* Llo, const Rect& R, RenderContext* Rc) {
    Llo->Rb->PushClipRgn_Ellipse({Llo, R, Rc});
}

// Regular polygon.

const PtList& MvCmpnt_Border_RegularPoly::PtsFor(Geometry& Geo, const Rect& R) {
    // Recomputes only when nothing is cached or the rectangle differs, so repeated tests on one
    // rectangle reuse a single list. A reference returned earlier sees the new points once R
    // changes.
    if (!Cached || CachedRect != R) {
        // NumVertices and StartValue keep their defaults of 4 and 0 in every member here, so every
        // instance gives the same shape for the same rectangle.
        CachedPts = Geo.CalculatePolygonPoints({R, NumVertices, static_cast<double>(StartValue)});
        CachedRect = R;
        Cached = true;
    }
    return CachedPts;
}

// The clone is default-built: same vertex settings, empty cache.
std::unique_ptr<MvCmpnt_Border> MvCmpnt_Border_RegularPoly::Clone() {
    return std::make_unique<MvCmpnt_Border_RegularPoly>();
}

bool MvCmpnt_Border_RegularPoly::ContainsMvPt(Geometry& Geo, const Rect& R, const Pt& P) {
    return R.ContainsPoint(P.x, P.y) && Geo.IsPointInPolygon(PtsFor(Geo, R), P);
}

// Returns a copy of the cached list.
PtList MvCmpnt_Border_RegularPoly::GetPts(Geometry& Geo, const Rect& R) { return PtsFor(Geo, R); }

Pt MvCmpnt_Border_RegularPoly::GetCentre(Geometry& Geo, const Rect& R) { return Geo.CalcPolygonCentre(PtsFor(Geo, R)); }

void MvCmpnt_Border_RegularPoly::RenderToBuffer(const MvCmpnt_BorderRenderParams& P) {
    // Uses the LLO's Geometry, because the render params carry none of their own.
    DrawPolyBorder(P, PtsFor(*P.Llo->Geo, P.R));
}

void MvCmpnt_Border_RegularPoly::PushClipRgn(const LLO* Llo, const Rect& R, RenderContext* Rc) {
    PushPolyClip(Llo, PtsFor(*Llo->Geo, R), Rc);
}

// Unit polygon.

const PtList& MvCmpnt_Border_UnitPoly::PtsFor(const Rect& R) {
    // Same caching as the regular polygon, but the mapping needs no Geometry.
    if (!Cached || CachedRect != R) {
        CachedPts = UnitPts_Into(UnitPts, R);
        CachedRect = R;
        Cached = true;
    }
    return CachedPts;
}

std::unique_ptr<MvCmpnt_Border> MvCmpnt_Border_UnitPoly::Clone() {
    // Copies only the unit points; the clone rebuilds its cached points on first use.
    return std::make_unique<MvCmpnt_Border_UnitPoly>(UnitPts);
}

bool MvCmpnt_Border_UnitPoly::ContainsMvPt(Geometry& Geo, const Rect& R, const Pt& P) {
    return R.ContainsPoint(P.x, P.y) && Geo.IsPointInPolygon(PtsFor(R), P);
}

// Geometry is unused because the mapping is plain arithmetic.
PtList MvCmpnt_Border_UnitPoly::GetPts(Geometry&, const Rect& R) { return PtsFor(R); }

Pt MvCmpnt_Border_UnitPoly::GetCentre(Geometry& Geo, const Rect& R) { return Geo.CalcPolygonCentre(PtsFor(R)); }

void MvCmpnt_Border_UnitPoly::RenderToBuffer(const MvCmpnt_BorderRenderParams& P) { DrawPolyBorder(P, PtsFor(P.R)); }

void MvCmpnt_Border_UnitPoly::PushClipRgn(const LLO* Llo, const Rect& R, RenderContext* Rc) {
    PushPolyClip(Llo, PtsFor(R), Rc);
}

}  // namespace _KORRIN_
