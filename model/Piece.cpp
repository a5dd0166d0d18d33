#include "model/Piece.h"

#include <algorithm>
#include <cmath>

#include "model/Geometry.h"
#include "model/PatchPiece.h"
#include "model/StripPiece.h"
#include "shell/LLO.h"

namespace _KORRIN_ {

namespace {

// Every unit column from First to Last (inclusive, tolerantly): the cells a span square to the axes
// takes. A span of 16 units or more takes every column, which also keeps the walk finite for spans
// too wide for the 0.9 step to move.
std::set<int32_t> CellsOfSpan(double First, double Last) {
    std::set<int32_t> Out;
    if (!std::isfinite(First) || !std::isfinite(Last)) return Out;
    if (Last - First >= 16) {
        for (int32_t C = 0; C < 16; ++C) Out.insert(C);
        return Out;
    }
    Out.insert(Mod16_Cell(First));
    Out.insert(Mod16_Cell(Last));
    // A step below one unit cannot jump over a column.
    for (double V = First + 0.9; V <= Last || DblEq(V, Last); V += 0.9) Out.insert(Mod16_Cell(V));
    return Out;
}

// The x range of an outline's sides within the band Bottom <= y <= Top; empty (Lo > Hi) when no
// side reaches into it.
struct RowSpan {
    double Lo = DblMax();
    double Hi = -DblMax();
};
RowSpan OutlineSpanInRow(const PtList& Pts, double Bottom, double Top) {
    RowSpan S;
    const auto Take = [&S](double X) {
        S.Lo = std::min(S.Lo, X);
        S.Hi = std::max(S.Hi, X);
    };
    for (size_t K = 0; K < Pts.size(); ++K) {
        const Pt& A = Pts[K];
        const Pt& B = Pts[(K + 1) % Pts.size()];
        if (std::max(A.y, B.y) < Bottom || std::min(A.y, B.y) > Top) continue;
        if (A.y == B.y) {
            Take(A.x);
            Take(B.x);
            continue;
        }
        double T0 = (Bottom - A.y) / (B.y - A.y), T1 = (Top - A.y) / (B.y - A.y);
        if (T0 > T1) std::swap(T0, T1);
        T0 = std::max(T0, 0.0);
        T1 = std::min(T1, 1.0);
        Take(A.x + (B.x - A.x) * T0);
        Take(A.x + (B.x - A.x) * T1);
    }
    return S;
}

}  // namespace

Piece::Piece(const _KORRIN_::Shading& Sh, std::unique_ptr<VisPat> Pat)
    : Shading(Sh), Pattern(std::move(Pat)), RestSize(std::make_unique<Piece_RestSizeHolder>()) {
    RestSize->Compute = Piece_RestSize;
}

Piece::~Piece() = default;

std::unique_ptr<Piece> Piece::Clone(const LLO& Llo) { return Clone_AtPos(SurroundingRect(), Llo); }

Rect Piece::SurroundingRect() const { return PointsExtent(Poly->Pts).ToRect(); }

LineAngle Piece::GetAngle() const { return LineAngle(Poly->PolygonAngle); }

const Mod16CellSet& Piece::Get_Mod16_Cells(Geometry& Geo) {
    if (Mod16Cells.empty()) Mod16Cells = Piece_Calc_Mod16_Cells(*Poly, Geo);
    return Mod16Cells;
}

RestSizeVal Piece::GetRestSize(Geometry& Geo) {
    if (RestSize->Dirty) {
        RestSize->Value = RestSize->Compute(*Poly, Geo);
        RestSize->Dirty = false;
    }
    return RestSize->Value;
}

void Piece::ReplacePoly(const Polygon& NewPoly, Geometry& Geo) {
    Poly = std::make_unique<Polygon>(NewPoly);
    RestSize->Dirty = true;
    Mod16Cells.clear();
    Mod16Cells = Piece_Calc_Mod16_Cells(*Poly, Geo);
    Calc_AlignPts(Geo);
}

std::unique_ptr<Piece> Piece::MakeSameKind(std::unique_ptr<Polygon> NewPoly, std::unique_ptr<VisPat> Pat, const LLO& Llo) {
    if (IsPatch()) return PatchPiece::Make(std::move(NewPoly), Shading, std::move(Pat), Llo);
    return std::make_unique<StripPiece>(std::move(NewPoly), Shading, std::move(Pat), *Llo.Geo);
}

std::unique_ptr<Piece> Piece::Clone_AtPos_Impl(const Rect& Target, const LLO& Llo) {
    const Rect R = SurroundingRect();
    const double Dx = Target.x - R.x;
    const double Dy = Target.y - R.y;
    PtList Moved;
    Moved.reserve(Poly->Pts.size());
    for (const Pt& P : Poly->Pts) Moved.emplace_back(P.x + Dx, P.y + Dy);
    return MakeSameKind(std::make_unique<Polygon>(Llo.Geo->MakePolygon(Moved)), Pattern->Scaled(1.0), Llo);
}

std::unique_ptr<Piece> Piece::Clone_Reflected_Impl(const Line& Mirror, const LLO& Llo) {
    const PtList Pts = Llo.Geo->Reflect(Poly->Pts, Mirror);
    auto Pat = Pattern->RotationsApply ? Pattern->Reflected(Llo, Mirror.Dir) : Pattern->Scaled(1.0);
    return MakeSameKind(std::make_unique<Polygon>(Llo.Geo->MakePolygon(Pts)), std::move(Pat), Llo);
}

std::unique_ptr<Piece> Piece::Clone_Rotated_Impl(const Angle& A, const Pt& Centre, const LLO& Llo) {
    const PtList Pts = Llo.Geo->RotatePoints_AntiClockwise_AroundPoint(Poly->Pts, Centre, A.V);
    // The pattern turns with the piece: anticlockwise by A is clockwise by -A.
    auto Pat = Pattern->RotationsApply ? Pattern->Rotated(Llo, A.Negated()) : Pattern->Scaled(1.0);
    return MakeSameKind(std::make_unique<Polygon>(Llo.Geo->MakePolygon(Pts)), std::move(Pat), Llo);
}

std::unique_ptr<Piece> Piece::Clone_Shrunk_Impl(const LLO& Llo) {
    return MakeSameKind(std::make_unique<Polygon>(Llo.Geo->ShrinkPolygon(*Poly, 0.7)), Pattern->Scaled(0.7), Llo);
}

int32_t Mod16_Cell(double V) {
    if (!std::isfinite(V)) return 0;
    // fmod of the integral part: no conversion of a huge value to an integer.
    double C = std::fmod(std::trunc(V), 16.0);
    if (C < 0) C += 16;
    return int32_t(C);
}

Mod16CellSet Piece_Calc_Mod16_Cells(const Polygon& Poly, Geometry& Geo) {
    static const Angle SquareAngles[] = {Angle(0.0), Angle(Pi * 0.5), Angle(Pi), Angle(Pi * 1.5)};
    for (const Angle& A : SquareAngles) {
        if (Poly.PolygonAngle.Equals(A)) return Mod16_Cells_ByExtent(Poly);
    }
    return Mod16_Cells_ByOverlap(Poly, Geo);
}

Mod16CellSet Mod16_Cells_ByExtent(const Polygon& Poly) {
    const Rect R = PointsExtent(Poly.Pts).ToRect();
    const std::set<int32_t> Cols = CellsOfSpan(R.x, R.x + R.w);
    const std::set<int32_t> Rows = CellsOfSpan(R.y, R.y + R.h);
    Mod16CellSet Out;
    for (int32_t C : Cols) {
        for (int32_t W : Rows) Out.emplace(C, W);
    }
    return Out;
}

Mod16CellSet Mod16_Cells_ByOverlap(const Polygon& Poly, Geometry& Geo) {
    Mod16CellSet Out;
    const Rect R = PointsExtent(Poly.Pts).ToRect();
    if (!std::isfinite(R.x) || !std::isfinite(R.y) || !std::isfinite(R.w) || !std::isfinite(R.h)) return Out;
    const double I0 = std::floor(R.x), I1 = std::floor(R.x + R.w);
    const double J0 = std::floor(R.y), J1 = std::floor(R.y + R.h);
    // A turned piece as long as a whole quilt spans a few hundred unit squares. Past this many it is
    // no real piece: its bounding cells are a safe superset (every query tests candidates exactly)
    // and spare a slow walk over thousands of squares.
    if ((I1 - I0 + 1) * (J1 - J0 + 1) > 1024) return Mod16_Cells_ByExtent(Poly);
    for (double J = J0; J <= J1; J += 1) {
        // Only squares near the outline's span within this row can overlap it; one square either
        // side keeps those that merely touch it, so the result is the full walk's.
        const RowSpan S = OutlineSpanInRow(Poly.Pts, J, J + 1);
        if (S.Lo > S.Hi) continue;
        const double First = std::max(I0, std::floor(S.Lo) - 1), Last = std::min(I1, std::floor(S.Hi) + 1);
        for (double I = First; I <= Last; I += 1) {
            const Polygon Square = Geo.MakePolygon(PtList{{I, J}, {I + 1, J}, {I + 1, J + 1}, {I, J + 1}});
            if (Geo.DoPolygonsOverlap(Square, Poly)) {
                Out.emplace(Mod16_Cell(I + 0.5), Mod16_Cell(J + 0.5));
                if (Out.size() == 256) return Out;  // every cell taken: nothing more to find
            }
        }
    }
    return Out;
}

RestSizeVal Piece_RestSize(const Polygon& Poly, Geometry& Geo) {
    const Angle Back(-Poly.PolygonAngle.V);
    const PointsExtent E(Geo.RotatePoints_AntiClockwise(Poly.Pts, Back.V));
    return {E.MaxX - E.MinX, E.MaxY - E.MinY};
}

// At 5 inches per model unit: a strip up to 3 inches wide must be at least 10 inches long, a wider
// one at least 3.75 times its width.
double Strip_MinLength(double W) { return W * 5 <= 3 ? 2.0 : W * 3.75; }

Polygon Piece_Create_StretchedPolygon(const Polygon& Source, const Pt& Origin, double Fx, double Fy, const LLO& Llo) {
    PtList Pts;
    Pts.reserve(Source.Pts.size());
    for (const Pt& P : Source.Pts) Pts.emplace_back(P.x + (P.x - Origin.x) * Fx, P.y + (P.y - Origin.y) * Fy);
    return Llo.Geo->MakePolygon(Pts);
}

std::unique_ptr<Piece> StripOrPatch_FromPolygon(const Polygon& Previous, std::unique_ptr<Polygon> Candidate,
                                                const Shading& Sh, std::unique_ptr<VisPat> Pat, const LLO& Llo) {
    const PointsExtent E(Llo.Geo->RotatePoints_AntiClockwise(Candidate->Pts, Previous.PolygonAngle.Negated().V));
    const double L = E.MaxX - E.MinX;
    const double Min = Strip_MinLength(E.MaxY - E.MinY);
    if (L >= Min || DblEq(L, Min)) return std::make_unique<StripPiece>(std::move(Candidate), Sh, std::move(Pat), *Llo.Geo);
    return PatchPiece::Make(std::move(Candidate), Sh, std::move(Pat), Llo);
}

bool Points_Equal(const PtList& P, const PtList& Q) {
    if (P.size() != Q.size()) return false;
    for (size_t I = 0; I < P.size(); ++I) {
        if (!(P[I] == Q[I])) return false;
    }
    return true;
}

}  // namespace _KORRIN_
