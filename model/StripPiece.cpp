/*
 * Implements a strip-shaped piece whose alignment data is computed from its outline when it is
 * built. The constructor stores the outline and runs Calc_AlignPts. That gathers the x values, y
 * values and points that other pieces snap to: the outline's corners, plus the points where each
 * square end stops, from Calc_EndAlignPts. The rotation, reflection, position and shrink clones
 * forward to the base _Impl helpers. Stretching or replacing the outline goes through
 * StripOrPatch_FromPolygon with an unscaled copy of the pattern, so the result can be a strip or a
 * patch.
 */
#include "model/StripPiece.h"

#include <cmath>

#include "model/Geometry.h"
#include "shell/LLO.h"

namespace _KORRIN_ {

StripPiece::StripPiece(std::unique_ptr<Polygon> Outline, const _KORRIN_::Shading& Sh, std::unique_ptr<VisPat> Pat,
                       Geometry& Geo)
    : Piece(Sh, std::move(Pat)) {
    Poly = std::move(Outline);
    // Must come after Poly is assigned, because the alignment values are read from the outline's
    // points.
    Calc_AlignPts(Geo);
}

std::unique_ptr<StripPiece> StripPiece::Make_FromPts(const PtList& Pts, const _KORRIN_::Shading& Sh,
                                                     std::unique_ptr<VisPat> Pat, Geometry& Geo) {
    return std::make_unique<StripPiece>(std::make_unique<Polygon>(Geo.MakePolygon(Pts)), Sh, std::move(Pat), Geo);
}

std::unique_ptr<Piece> StripPiece::Clone_AtPos(const Rect& Target, const LLO& Llo) { return Clone_AtPos_Impl(Target, Llo); }

std::unique_ptr<Piece> StripPiece::Clone_Reflected(const Line& Mirror, const LLO& Llo) {
    return Clone_Reflected_Impl(Mirror, Llo);
}

std::unique_ptr<Piece> StripPiece::Clone_Rotated(const Angle& A, const Pt& Centre, const LLO& Llo) {
    return Clone_Rotated_Impl(A, Centre, Llo);
}

// A strip stretched below its minimum length becomes a patch.
std::unique_ptr<Piece> StripPiece::Clone_Stretched(const Polygon& Source, const Pt& Origin, double Fx, double Fy,
                                                   const LLO& Llo) {
    auto Stretched = std::make_unique<Polygon>(Piece_Create_StretchedPolygon(Source, Origin, Fx, Fy, Llo));
    // Scaled(1.0) hands the new piece its own pattern copy at the same size, leaving this piece's
    // pattern untouched.
    return StripOrPatch_FromPolygon(Source, std::move(Stretched), Shading, Pattern->Scaled(1.0), Llo);
}

std::unique_ptr<Piece> StripPiece::Clone_WithPolygon(std::unique_ptr<Polygon> NewPoly, const LLO& Llo) {
    return StripOrPatch_FromPolygon(*Poly, std::move(NewPoly), Shading, Pattern->Scaled(1.0), Llo);
}

const AlignValSet& StripPiece::Get_X_AlignVals() { return X_AlignVals; }
const AlignValSet& StripPiece::Get_Y_AlignVals() { return Y_AlignVals; }
const PtList& StripPiece::Get_AlignPts() { return AlignPts; }
bool StripPiece::IsStripShaped(Geometry&) { return true; }
bool StripPiece::IsPatch() { return false; }

std::unique_ptr<Piece> StripPiece::Clone_Shrunk(const LLO& Llo) { return Clone_Shrunk_Impl(Llo); }

void StripPiece::Calc_AlignPts(Geometry& Geo) {
    // Each collection is cleared before refilling, so a repeated call replaces values rather than
    // adding to them; corners sharing a coordinate add one set value.
    X_AlignVals.clear();
    for (const Pt& P : Poly->Pts) X_AlignVals.insert(P.x);
    for (const Pt& P : Calc_EndAlignPts(Geo)) X_AlignVals.insert(P.x);
    Y_AlignVals.clear();
    for (const Pt& P : Poly->Pts) Y_AlignVals.insert(P.y);
    for (const Pt& P : Calc_EndAlignPts(Geo)) Y_AlignVals.insert(P.y);
    AlignPts = Poly->Pts;
    const PtList Ends = Calc_EndAlignPts(Geo);
    AlignPts.insert(AlignPts.end(), Ends.begin(), Ends.end());
}

// Where the square part of each end finishes: one strip width along the long side from a square
// corner, or from a 45-degree corner whose end side is the width times the square root of two.
PtList StripPiece::Calc_EndAlignPts(Geometry& Geo) {
    const double W = GetRestSize(Geo).H;
    // D is the width divided by cos 45 degrees, i.e. W times root two: for W = 10, D is about
    // 14.142.
    const double D = W / 0.7071067811865476;
    const LineAngle Square(Pi / 2);
    const LineAngle Mitre(Pi / 4);
    const PtList& P = Poly->Pts;
    const size_t N = P.size();
    PtList Out;
    for (size_t I = 0; I < N; ++I) {
        // Indices wrap, so corner 0's previous corner is the last one.
        const size_t Prev = (I + N - 1) % N;
        const size_t Next = (I + 1) % N;
        const double Lp = Geo.CalculateDistanceBetweenPoints(P[Prev], P[I]);
        const double Ln = Geo.CalculateDistanceBetweenPoints(P[I], P[Next]);
        const LineAngle& Interior = Poly->InteriorAngles[I];
        const double Along = Poly->SideAngles[I].V;
        const double Back = Poly->SideAngles[Prev].V;
        const auto Forward = [&] { Out.emplace_back(P[I].x + W * std::cos(Along), P[I].y + W * std::sin(Along)); };
        const auto Backward = [&] { Out.emplace_back(P[I].x - W * std::cos(Back), P[I].y - W * std::sin(Back)); };
        // A square corner whose incoming side is one width long sits on the end side itself, so
        // the square part ends one width along the outgoing side. The mirrored test steps back
        // along the incoming side, and the first branch that matches wins.
        if (Interior.Equals(Square) && DblEq(Lp, W)) {
            Forward();
        } else if (Interior.Equals(Square) && DblEq(Ln, W)) {
            Backward();
        } else if (Interior.Equals(Mitre) && DblEq(Lp, D)) {
            Forward();
        } else if (Interior.Equals(Mitre) && DblEq(Ln, D)) {
            Backward();
        }
    }
    return Out;
}

}  // namespace _KORRIN_
