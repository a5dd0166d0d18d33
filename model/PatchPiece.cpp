/*
 * Builds patch pieces, whose outline may be any polygon. Both constructors set the outline and
 * derive alignment data from it immediately. Most clone operations pass through to the shared
 * Piece helpers. Stretched and re-outlined copies are always built as patches through Make, each
 * with its own pattern from Scaled(1.0). IsStripShaped runs its shape test once and caches the
 * answer until Calc_AlignPts clears it.
 */
#include "model/PatchPiece.h"

#include "model/Geometry.h"
#include "shell/LLO.h"

namespace _KORRIN_ {

PatchPiece::PatchPiece(const Polygon& Outline, const _KORRIN_::Shading& Sh, std::unique_ptr<VisPat> Pat, const LLO& Llo)
    : Piece(Sh, std::move(Pat)) {
    // Poly must be set before Calc_AlignPts, which reads its vertices.
    Poly = std::make_unique<Polygon>(Outline);
    Calc_AlignPts(*Llo.Geo);
}

PatchPiece::PatchPiece(std::unique_ptr<Polygon> Outline, const _KORRIN_::Shading& Sh, std::unique_ptr<VisPat> Pat,
                       const LLO& Llo)
    : Piece(Sh, std::move(Pat)) {
    Poly = std::move(Outline);
    Calc_AlignPts(*Llo.Geo);
}

std::unique_ptr<PatchPiece> PatchPiece::Make(std::unique_ptr<Polygon> Outline, const _KORRIN_::Shading& Sh,
                                             std::unique_ptr<VisPat> Pat, const LLO& Llo) {
    return std::make_unique<PatchPiece>(std::move(Outline), Sh, std::move(Pat), Llo);
}

std::unique_ptr<Piece> PatchPiece::Clone_AtPos(const Rect& Target, const LLO& Llo) { return Clone_AtPos_Impl(Target, Llo); }

std::unique_ptr<Piece> PatchPiece::Clone_Reflected(const Line& Mirror, const LLO& Llo) {
    return Clone_Reflected_Impl(Mirror, Llo);
}

std::unique_ptr<Piece> PatchPiece::Clone_Rotated(const Angle& A, const Pt& Centre, const LLO& Llo) {
    return Clone_Rotated_Impl(A, Centre, Llo);
}

// The caller passes the outline to stretch from; this piece's own outline is not used.
std::unique_ptr<Piece> PatchPiece::Clone_Stretched(const Polygon& Source, const Pt& Origin, double Fx, double Fy,
                                                   const LLO& Llo) {
    auto Stretched = std::make_unique<Polygon>(Piece_Create_StretchedPolygon(Source, Origin, Fx, Fy, Llo));
    // Scaled(1.0) gives the new piece a pattern object of its own at the same scale, so this piece
    // keeps its Pattern.
    return Make(std::move(Stretched), Shading, Pattern->Scaled(1.0), Llo);
}

std::unique_ptr<Piece> PatchPiece::Clone_WithPolygon(std::unique_ptr<Polygon> NewPoly, const LLO& Llo) {
    return Make(std::move(NewPoly), Shading, Pattern->Scaled(1.0), Llo);
}

const AlignValSet& PatchPiece::Get_X_AlignVals() { return X_AlignVals; }
const AlignValSet& PatchPiece::Get_Y_AlignVals() { return Y_AlignVals; }
const PtList& PatchPiece::Get_AlignPts() { return AlignPts; }

// Turned back to its angle: more than twice as long as high, every corner in the outer quarters of
// its length, and both ends spanning the same height.
bool PatchPiece::IsStripShaped(Geometry& Geo) {
    // The cached answer holds until Calc_AlignPts resets StripShapeKnown after an outline change.
    if (StripShapeKnown) return StripShape;
    StripShape = false;
    if (Poly->Pts.size() >= 4) {
        // Turning the vertices back by the outline's angle lays its length along x, so width and
        // height below are length and breadth.
        const PtList Q = Geo.RotatePoints_AntiClockwise(Poly->Pts, Angle(-Poly->PolygonAngle.V).V);
        const PointsExtent E(Q);
        const double W = E.MaxX - E.MinX;
        const double H = E.MaxY - E.MinY;
        // Equality within tolerance fails: W 10 and H 5 is not a strip, while W 10.1 and H 5 goes
        // on to the corner tests.
        if (W > 2 * H && !DblEq(W, 2 * H)) {
            const double M = E.MinX + W * 0.5;
            double LmaxX = -DblMax(), LminY = DblMax(), LmaxY = -DblMax();
            double RminX = DblMax(), RminY = DblMax(), RmaxY = -DblMax();
            // Raise and Lower move a running extreme only by more than the tolerance.
            const auto Raise = [](double& Run, double V) { if (V > Run && !DblEq(V, Run)) Run = V; };
            const auto Lower = [](double& Run, double V) { if (V < Run && !DblEq(V, Run)) Run = V; };
            // Points left of the midline M feed the left end; points on M or to its right feed the
            // right end.
            for (const Pt& P : Q) {
                if (P.x < M && !DblEq(P.x, M)) {
                    Raise(LmaxX, P.x);
                    Lower(LminY, P.y);
                    Raise(LmaxY, P.y);
                } else {
                    Lower(RminX, P.x);
                    Lower(RminY, P.y);
                    Raise(RmaxY, P.y);
                }
            }
            const double LeftLimit = E.MinX + W * 0.25;
            const double RightLimit = E.MinX + W * 0.75;
            // Corners (0,0), (10,0), (10,2), (0,2): M is 5, LmaxX is 0, which is within 2.5, and
            // RminX is 10, which is at least 7.5. Both ends span 2, so the result is true; a right
            // end 3 high would give false.
            StripShape = DblEq(LmaxY - LminY, RmaxY - RminY) && (LmaxX <= LeftLimit || DblEq(LmaxX, LeftLimit)) &&
                         (RminX >= RightLimit || DblEq(RminX, RightLimit));
        }
    }
    StripShapeKnown = true;
    return StripShape;
}

bool PatchPiece::IsPatch() { return true; }

std::unique_ptr<Piece> PatchPiece::Clone_Shrunk(const LLO& Llo) { return Clone_Shrunk_Impl(Llo); }

// Geometry is not needed here. Clearing the strip cache makes the next IsStripShaped call test the
// current outline.
void PatchPiece::Calc_AlignPts(Geometry&) {
    Y_AlignVals.clear();
    for (const Pt& P : Poly->Pts) Y_AlignVals.insert(P.y);
    X_AlignVals.clear();
    for (const Pt& P : Poly->Pts) X_AlignVals.insert(P.x);
    AlignPts = Poly->Pts;
    StripShapeKnown = false;
    StripShape = false;
}

}  // namespace _KORRIN_
