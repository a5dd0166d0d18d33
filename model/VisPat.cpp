/*
 * Implements VisPat, a fabric pattern held as a value. Scaled, Rotated, Reflected and MonoShaded
 * copy the whole pattern and change only the copy's parts and angle. IsSameAs compares two designs
 * up to a shift: it aligns the points nearest the origin, then seeks a partner for each of this
 * pattern's parts among the other's parts tiled over 3 x 3 tiles. RenderToBuffer repeats the parts
 * over an area through the LLO's Geometry and RenderingBehaviour. It draws inside an optional clip
 * region, which it pops afterwards.
 */
#include "model/VisPat.h"

#include <cmath>

#include "model/Geometry.h"
#include "shell/LLO.h"
#include "shell/RenderingBehaviour.h"

namespace _KORRIN_ {

namespace {

// A real piece spans tens of repeats at most. Past this count the tiles are specks, reachable only
// through absurd repeat sizes: such a pattern is not drawn rather than tying up the drawing thread.
constexpr double MaxTilesDrawn = 1e5;

// Rejects NaN, infinities, zero and negative sizes, since tiling by any of them gives no tiles or
// endless ones.
bool IsUsableRepeat(double W, double H) { return std::isfinite(W) && std::isfinite(H) && W > 0 && H > 0; }

PtList Pts_Translate(const PtList& Pts, const Pt& By) {
    PtList Out;
    Out.reserve(Pts.size());
    for (const Pt& P : Pts) Out.emplace_back(P.x + By.x, P.y + By.y);
    return Out;
}

// The point of the parts nearest to (0, 0); of two at one distance the lower one.
Pt NearestToOrigin(const std::vector<PatternPart>& Parts) {
    Pt Ref;
    // Starting at DblMax makes the first point seen the initial reference.
    double Best = DblMax();
    for (const PatternPart& Part : Parts) {
        for (const Pt& P : Part.Pts) {
            const double D = std::sqrt(P.x * P.x + P.y * P.y);
            if (DblEq(D, Best)) {
                // The lower point wins a tie, so both patterns pick alike; with no points at all,
                // Ref keeps its default value.
                if (P.y < Ref.y && !DblEq(P.y, Ref.y)) Ref = P;
            } else if (D < Best) {
                Best = D;
                Ref = P;
            }
        }
    }
    return Ref;
}

bool ClrBytesEqual(const Shading& P, const Shading& Q) { return P.Colour == Q.Colour; }

// Every point of Part equals a distinct point of Partner.
bool PointsMatch(const PtList& Part, const PtList& Partner) {
    // Each partner point may be claimed once, so a point repeated in Part needs as many copies in
    // Partner; an empty Part matches.
    std::vector<bool> Used(Partner.size(), false);
    for (const Pt& P : Part) {
        bool Found = false;
        for (size_t I = 0; I < Partner.size(); ++I) {
            if (!Used[I] && Partner[I] == P) {
                Used[I] = true;
                Found = true;
                break;
            }
        }
        if (!Found) return false;
    }
    return true;
}

}  // namespace

bool ShadingLessByClr::operator()(const Shading& P, const Shading& Q) const {
    const Clr& A = P.Colour;
    const Clr& B = Q.Colour;
    // Alpha decides first, then red, green and blue.
    if (A.A != B.A) return A.A < B.A;
    if (A.R != B.R) return A.R < B.R;
    if (A.G != B.G) return A.G < B.G;
    return A.B < B.B;
}

VisPat::VisPat() : Angle(0.0), ViewBkgndSh(Clr(0, 0, 0)) {}

std::unique_ptr<VisPat> VisPat::VisPat_FromValues(double W, double H, const _KORRIN_::Angle& A, bool Apply,
                                                  const _KORRIN_::Shading& Bkgnd) {
    auto Pat = std::make_unique<VisPat>();
    Pat->RptW = W;
    Pat->RptH = H;
    Pat->Angle = A;
    Pat->RotationsApply = Apply;
    Pat->ViewBkgndSh = Bkgnd;
    return Pat;
}

void VisPat::AddPart(const PatternPart& Part) { Parts.push_back(Part); }

std::unique_ptr<VisPat> VisPat::Scaled(double F) const {
    auto Pat = std::make_unique<VisPat>(*this);
    Pat->RptW = RptW * F;
    Pat->RptH = RptH * F;
    for (PatternPart& Part : Pat->Parts) {
        for (Pt& P : Part.Pts) P = Pt(P.x * F, P.y * F);
    }
    return Pat;
}

std::unique_ptr<VisPat> VisPat::Rotated(const LLO& Llo, const _KORRIN_::Angle& Phi) const {
    auto Pat = std::make_unique<VisPat>(*this);
    // The parts turn by minus Phi about the tile centre, and the angle drops by Phi to match,
    // which makes a clockwise turn.
    Pat->Angle = _KORRIN_::Angle(Angle.V - Phi.V);
    const Pt Centre(RptW * 0.5, RptH * 0.5);
    const double Turn = Phi.Negated().V;
    for (PatternPart& Part : Pat->Parts) Part.Pts = Llo.Geo->RotatePoints_AntiClockwise_AroundPoint(Part.Pts, Centre, Turn);
    return Pat;
}

std::unique_ptr<VisPat> VisPat::Reflected(const LLO& Llo, const LineAngle& Dir) const {
    auto Pat = std::make_unique<VisPat>(*this);
    // The new angle is 2·Dir - Angle - pi; with Dir = pi/2 and Angle = 0 it is 0.
    Pat->Angle = _KORRIN_::Angle(2 * Dir.V - Angle.V - Pi);
    const Line Mirror(RptW * 0.5, RptH * 0.5, Dir);
    for (PatternPart& Part : Pat->Parts) Part.Pts = Llo.Geo->Reflect(Part.Pts, Mirror);
    return Pat;
}

std::unique_ptr<VisPat> VisPat::MonoShaded(const _KORRIN_::Shading& Sh) const {
    auto Pat = std::make_unique<VisPat>(*this);
    for (PatternPart& Part : Pat->Parts) Part.Shading = Sh;
    return Pat;
}

std::set<Shading, ShadingLessByClr> VisPat::GetDistinctShadings() const {
    std::set<_KORRIN_::Shading, ShadingLessByClr> Out;
    for (const PatternPart& Part : Parts) Out.insert(Part.Shading);  // the first of equal colours stays
    return Out;
}

bool VisPat::IsSameAs(const VisPat& Other, Geometry& Geo) const {
    // Every part needs a partner of its own kind and size, so unequal counts fail at once.
    if (Parts.size() != Other.Parts.size()) return false;

    // The other design laid over the 3 x 3 tiles around the origin tile, so that a shift that wraps
    // part of a design into the next tile still matches.
    std::vector<PatternPart> Replicated;
    if (IsUsableRepeat(RptW, RptH)) {
        // The cover rectangle starts one repeat below and left of the origin tile and spans three
        // repeats each way.
        const RepeatSizesParams Cover{RptW, RptH, Rect(-RptW, -RptH, 3 * RptW, 3 * RptH), Angle.V};
        for (const Pt& Origin : Geo.Calc_LeftBtmsOfRepeatSizes_To_CoverRect(Cover)) {
            for (const PatternPart& Part : Other.Parts) Replicated.emplace_back(Pts_Translate(Part.Pts, Origin), Part.Shading, Part.Kind);
        }
    } else {
        Replicated = Other.Parts;  // no tiling to speak of: compare the designs as they lie
    }

    const Pt RefOther = NearestToOrigin(Other.Parts);
    const Pt RefThis = NearestToOrigin(Parts);
    // Shift carries this pattern's reference point onto the other's, so a design offset as a whole
    // still lines up.
    const Pt Shift(RefOther.x - RefThis.x, RefOther.y - RefThis.y);

    for (const PatternPart& Part : Parts) {
        const PtList Moved = Pts_Translate(Part.Pts, Shift);
        bool HasPartner = false;
        for (const PatternPart& Cand : Replicated) {
            // The cheap tests of kind, colour and point count run before the quadratic point
            // match.
            if (Cand.Kind == Part.Kind && ClrBytesEqual(Cand.Shading, Part.Shading) && Cand.Pts.size() == Moved.size() &&
                PointsMatch(Moved, Cand.Pts)) {
                HasPartner = true;
                break;
            }
        }
        if (!HasPartner) return false;
    }
    return true;
}

void VisPat::RenderToBuffer(const VisPat_RenderParams& Params, const VisPat_Transform& Transform, const Pt& TileSize) const {
    if (Parts.empty()) return;
    const Rect& A = Params.Area;
    if (!IsUsableRepeat(TileSize.x, TileSize.y)) return;
    const double C = std::fabs(Angle.Cos()), S = std::fabs(Angle.Sin());
    // The count uses the area's extent along the tile axes plus two tiles of margin per axis: a
    // 100 x 50 area at angle 0 with 10 x 10 tiles gives (10 + 2)·(5 + 2) = 84.
    const double Tiles = ((std::fabs(A.w) * C + std::fabs(A.h) * S) / TileSize.x + 2) *
                         ((std::fabs(A.w) * S + std::fabs(A.h) * C) / TileSize.y + 2);
    if (!std::isfinite(Tiles) || Tiles > MaxTilesDrawn) return;

    const LLO& Llo = *Params.Llo;
    const bool Clipped = bool(Params.ClipProvider);
    // The clip is pushed only when a provider exists, and the matching pop at the end uses the
    // same flag.
    if (Clipped) Params.ClipProvider(Llo, A, Params.Rc);
    const PtSet Origins = Llo.Geo->Calc_LeftBtmsOfRepeatSizes_To_CoverRect({TileSize.x, TileSize.y, A, Angle.V});
    const double Unturn = Angle.Negated().V;
    const double EllipseTurn = LineAngle(Angle).V;
    for (const Pt& T : Origins) {
        for (const PatternPart& Part : Parts) {
            PtList Pts;
            Pts.reserve(Part.Pts.size());
            for (const Pt& P : Part.Pts) {
                const Pt M = Transform(P);
                Pts.emplace_back(M.x + T.x, M.y + T.y);
            }
            if (Part.Kind == PatternPart::Kind_Poly) {
                RenderPrim_FilledPoly Fill;
                Fill.Llo = &Llo;
                Fill.FillSh = Part.Shading;
                Fill.Pts = Llo.Geo->MakePolygon(Pts).Pts;
                Fill.Rc = Params.Rc;
                Llo.Rb->RenderToBuffer_FilledPoly_PtsPath(Fill);
            } else {
                RenderPrim_FilledEllipse Fill;
                Fill.Llo = &Llo;
                // The points are turned back by the pattern angle and boxed there, then drawn
                // turned by EllipseTurn, so the ellipse lies along the pattern's axes.
                Fill.R = PointsExtent(Llo.Geo->RotatePoints_AntiClockwise(Pts, Unturn)).ToRect();
                Fill.FillSh = Part.Shading;
                Fill.AngleRad = EllipseTurn;
                Fill.Rc = Params.Rc;
                Llo.Rb->RenderToBuffer_FilledEllipse(Fill);
            }
        }
    }
    // Pops the region pushed above, leaving the render context's clip stack as it was found.
    if (Clipped) Llo.Rb->PopClipRgn(Params.Rc);
}

}  // namespace _KORRIN_
