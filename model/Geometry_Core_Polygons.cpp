#include "model/Geometry_Core.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace _KORRIN_ {

namespace {

// The isosceles right triangle points along its hypotenuse turned back by 135 degrees.
constexpr double ThreeQuarterPi = 2.356194490192345;

// Angles are ordered by their 5-decimal rounding, the precision at which two angles are one. A NaN
// (a point on the centre, a side of zero length) sorts after every angle, so sorts stay well-formed.
double AngleKey(double V) {
    const double K = RoundTo5Decimals(V);
    return std::isnan(K) ? HUGE_VAL : K;
}

// Two values equal at ten decimals are never more than 1e-9 apart, so a wider gap answers DblEq
// without its rounding. The symmetry search and the side table ask it thousands of times a polygon.
bool Eq(double A, double B) { return !(std::fabs(A - B) > 1e-9) && DblEq(A, B); }
bool SamePt(const Pt& A, const Pt& B) { return Eq(A.x, B.x) && Eq(A.y, B.y); }

bool IsRight(const LineAngle& A) {
    static const LineAngle Right(Pi / 2);
    return A.Equals(Right);
}

// Every per-vertex table has one entry per point. Polygons come from MakePolygon and so always do;
// a hand-made one that does not is answered with the operation's default instead of read past its end.
bool TablesMatch(const Polygon& P) {
    const size_t N = P.Pts.size();
    return P.InteriorAngles.size() == N && P.Radii.size() == N && P.AnglesFromCentre.size() == N &&
           P.SideAngles.size() == N;
}

bool Within(double V, double A, double B) {
    const double Lo = A < B ? A : B, Hi = A < B ? B : A;
    const TolDouble T(V);
    return T.IsGreaterOrEqual(Lo) && T.IsLessOrEqual(Hi);
}

TolPtList ToTol(const PtList& Pts) {
    TolPtList Out;
    Out.reserve(Pts.size());
    for (const Pt& P : Pts) Out.emplace_back(P);
    return Out;
}

PtList FromTol(const TolPtList& Pts) {
    PtList Out;
    Out.reserve(Pts.size());
    for (const TolPt& P : Pts) Out.push_back(P.ToPt());
    return Out;
}

// One distinct side length of a polygon: the smallest direction among its sides, and whether any
// of them meets a right angle.
struct SideEntry {
    double Len;
    Angle Smallest;
    bool Flag;
};

// The distinct points where a ray leaves an outline. Outlines rarely cross a ray more than a few
// times, so the points live on the stack and the hit test allocates nothing; more spill to the heap.
class DistinctPts {
public:
    bool Contains(const Pt& P) const {
        for (size_t I = 0; I < Count && I < Local.size(); ++I) {
            if (SamePt(Local[I], P)) return true;
        }
        return std::any_of(Spill.begin(), Spill.end(), [&](const Pt& Q) { return SamePt(Q, P); });
    }
    void Add(const Pt& P) {
        if (Count < Local.size()) {
            Local[Count] = P;
        } else {
            Spill.push_back(P);
        }
        ++Count;
    }
    size_t Size() const { return Count; }
private:
    std::array<Pt, 16> Local;
    PtList Spill;
    size_t Count = 0;
};

}  // namespace

// The set form takes the set's order (ascending x, then y) as the list's.
Polygon Geometry_Core::MakePolygon(const PtSet& Pts) {
    const PtList List(Pts.begin(), Pts.end());
    const Pt C = Self->CalcPolygonCentre(List);
    return MakePolygon_About(List, C, false);
}

Polygon Geometry_Core::MakePolygon(const TolPtList& Pts) {
    const TolPt C = Self->CalcPolygonCentre(Pts);
    return MakePolygon_About(FromTol(Pts), C.ToPt(), true);
}

Polygon Geometry_Core::MakePolygon(const PtList& Pts) {
    const Pt C = Self->CalcPolygonCentre(Pts);
    return MakePolygon_About(Pts, C, false);
}

// Sorts the points by their angle from their mean and derives the per-vertex tables. Points whose
// angles are equal at 5 decimals (on one ray from the centre) may end up in either order.
Polygon Geometry_Core::MakePolygon_About(const PtList& In, const Pt& C, bool Typed) {
    struct Rec {
        Pt P;
        Angle A;
        double Key;
    };
    const size_t N = In.size();
    std::vector<Rec> Recs;
    Recs.reserve(N);
    for (const Pt& P : In) {
        const Angle A(Typed ? Self->AngleBetweenPoints_FromHorz_Alt(C, P) : Self->AngleBetweenPoints_FromHorz(C, P));
        Recs.push_back({P, A, AngleKey(A.V)});
    }
    std::sort(Recs.begin(), Recs.end(), [](const Rec& R, const Rec& S) { return R.Key < S.Key; });

    Polygon Poly;
    Poly.Centre = C;
    Poly.Pts.reserve(N);
    Poly.AnglesFromCentre.reserve(N);
    Poly.SideAngles.reserve(N);
    Poly.InteriorAngles.reserve(N);
    Poly.Radii.reserve(N);
    for (const Rec& R : Recs) {
        Poly.Pts.push_back(R.P);
        Poly.AnglesFromCentre.push_back(R.A);
    }
    for (size_t I = 0; I < N; ++I) {
        const Pt& P = Poly.Pts[I];
        const Pt& Next = Poly.Pts[(I + 1) % N];
        Poly.SideAngles.emplace_back(Typed ? Self->AngleBetweenPoints_FromHorz_Alt(P, Next)
                                           : Self->AngleBetweenPoints_FromHorz(P, Next));
    }
    for (size_t I = 0; I < N; ++I) {
        const double Turn = Poly.SideAngles[I].V - Poly.SideAngles[(I + N - 1) % N].V;
        Poly.InteriorAngles.emplace_back(Pi - Turn);
        Poly.Radii.push_back(Distance(Poly.Pts[I], C, Typed));
    }
    Poly.IsRect = N == 4 && IsRight(Poly.InteriorAngles[0]) && IsRight(Poly.InteriorAngles[1]) &&
                  IsRight(Poly.InteriorAngles[2]);
    Poly.PolygonAngle =
        PolygonAngle(Poly.Pts, Poly.SideAngles, Poly.InteriorAngles, Poly.AnglesFromCentre, Poly.Radii, C, Poly.IsRect);
    return Poly;
}

PtList Geometry_Core::CalculatePolygonPoints(const PolygonPointsParams& Params) { return PolygonPoints(Params, false); }

TolPtList Geometry_Core::CalculatePolygonPoints_Typed(const PolygonPointsParams& Params) {
    return ToTol(PolygonPoints(Params, true));
}

// A regular polygon of side 10 with its first side horizontal at the bottom, turned, then
// stretched so that its extent is exactly the rectangle.
PtList Geometry_Core::PolygonPoints(const PolygonPointsParams& Params, bool Typed) {
    const int32_t N = Params.NumSides;
    if (N < 3) return {};  // no polygon has fewer corners
    const double Step = TwoPi / N;
    PtList Pts;
    Pts.reserve(static_cast<size_t>(N));
    Pt P(-5, 0 - 5 / std::tan(Step * 0.5));
    Pts.push_back(P);
    double Theta = 0;
    for (int32_t K = 1; K < N; ++K) {
        P = Pt(P.x + std::cos(Theta) * 10, P.y + std::sin(Theta) * 10);
        Pts.push_back(P);
        Theta += Step;
    }
    if (!DblEq(Params.Rotation, 0)) {
        for (Pt& Q : Pts) {
            const double A = Typed ? Self->AngleBetweenPoints_FromHorz_Alt(Pt(0, 0), Q)
                                   : Self->AngleBetweenPoints_FromHorz(Pt(0, 0), Q);
            const double R = std::sqrt(Q.x * Q.x + Q.y * Q.y);
            Q = Pt(std::cos(A + Params.Rotation) * R, std::sin(A + Params.Rotation) * R);
        }
    }
    const Rect& R = Params.Rect;
    const double Cx = R.x + R.w * 0.5, Cy = R.y + R.h * 0.5;
    const PointsExtent E1(Pts);
    for (Pt& Q : Pts) Q = Pt(Q.x + Cx - E1.MidX, Q.y + Cy - E1.MidY);
    const PointsExtent E2(Pts);
    const double Sx = R.w / (E2.MaxX - E2.MinX), Sy = R.h / (E2.MaxY - E2.MinY);
    for (Pt& Q : Pts) Q = Pt((Q.x - E2.MidX) * Sx + E2.MidX, (Q.y - E2.MidY) * Sy + E2.MidY);
    return Typed ? Self->MakePolygon(ToTol(Pts)).Pts : Self->MakePolygon(Pts).Pts;
}

bool Geometry_Core::IsPointInPolygon(const Polygon& Poly, const Pt& P) {
    return IsPointInPolygon_Sector(Poly, P, false, false);
}

bool Geometry_Core::IsPointInPolygon(const Polygon& Poly, const TolPt& P) {
    return IsPointInPolygon_Sector(Poly, P.ToPt(), true, false);
}

bool Geometry_Core::IsPointInPolygon(const PtList& Outline, const Pt& P) { return IsPointInOutline(Outline, P, false); }

bool Geometry_Core::IsPointInPolygon(const TolPtList& Outline, const TolPt& P) {
    return IsPointInOutline(FromTol(Outline), P.ToPt(), true);
}

bool Geometry_Core::IsPointInPolygon_AllowOnEdge(const Polygon& Poly, const Pt& P) {
    return IsPointInPolygon_Sector(Poly, P, false, true);
}

// The star shape about the centre lets the test look at one side only: the one whose angular
// sector holds P. P is inside when that side lies farther out along the ray than P. Runs for
// every piece on every mouse move, so it allocates nothing.
bool Geometry_Core::IsPointInPolygon_Sector(const Polygon& Poly, const Pt& P, bool Typed, bool AllowOnEdge) {
    const size_t N = Poly.Pts.size();
    if (N == 0 || !TablesMatch(Poly)) return false;
    if (P == Poly.Centre) return true;
    const double DP = Distance(Poly.Centre, P, Typed);
    const Angle A(Typed ? Self->AngleBetweenPoints_FromHorz_Alt(Poly.Centre, P)
                        : Self->AngleBetweenPoints_FromHorz(Poly.Centre, P));
    // Past the last vertex the sectors wrap round: the k-th boundary lies a full turn further.
    size_t K = 0;
    if (A.V >= Poly.AnglesFromCentre[0].V) {
        while (K <= N && A.V >= double(K / N) * TwoPi + Poly.AnglesFromCentre[K % N].V) ++K;
    }
    const size_t Idx = (N + K - 1) % N;
    const Line Ray(Poly.Centre, LineAngle(A));
    const Line Side(Poly.Pts[Idx], LineAngle(Poly.SideAngles[Idx]));
    const Pt X = Typed ? Self->CalculateLineIntersectionPoint_Alt(Ray, Side) : Self->CalculateLineIntersectionPoint(Ray, Side);
    const double DX = Distance(Poly.Centre, X, Typed);
    if (AllowOnEdge) return DX >= DP || DblEq(DP, DX);
    return DX > DP && !DblEq(DP, DX);
}

// For outlines in any order: P is inside when exactly one of the distinct points where the ray
// from the centre through P leaves the outline lies beyond P. A point on the outline is outside.
bool Geometry_Core::IsPointInOutline(const PtList& Outline, const Pt& P, bool Typed) {
    const Pt C = Typed ? Self->CalcPolygonCentre(ToTol(Outline)).ToPt() : Self->CalcPolygonCentre(Outline);
    if (P == C) return true;
    const double DP = Distance(C, P, Typed);
    const Angle A(Typed ? Self->AngleBetweenPoints_FromHorz_Alt(C, P) : Self->AngleBetweenPoints_FromHorz(C, P));
    const LineAngle Rho(A);
    const Line Ray(C, Rho);
    DistinctPts S;
    size_t Count = 0;
    const size_t N = Outline.size();
    for (size_t I = 0; I < N; ++I) {
        const Pt& P1 = Outline[I];
        const Pt& P2 = Outline[(I + 1) % N];
        const Line L = Typed ? Self->CreateLineFromTwoPoints_Alt(P1, P2) : Self->CreateLineFromTwoPoints(P1, P2);
        if (L.Dir.Equals(Rho)) continue;
        const Pt X = Typed ? Self->CalculateLineIntersectionPoint_Alt(Ray, L) : Self->CalculateLineIntersectionPoint(Ray, L);
        if (X == C) continue;
        if (!Within(X.x, P1.x, P2.x) || !Within(X.y, P1.y, P2.y)) continue;
        const Angle AX(Typed ? Self->AngleBetweenPoints_FromHorz_Alt(C, X) : Self->AngleBetweenPoints_FromHorz(C, X));
        if (!AX.Equals(A)) continue;  // behind the centre
        if (S.Contains(X)) continue;
        S.Add(X);
        const double DX = Distance(C, X, Typed);
        if (DP >= DX || DblEq(DP, DX)) ++Count;
    }
    return S.Size() >= 1 && S.Size() - 1 == Count;
}

// The same cyclic sequence of interior angles and radii, starting anywhere. A mirror image matches
// only when its sequence also matches unreversed.
bool Geometry_Core::ArePolygonsSame_Disregard_OverallAngle_And_Pos(const Polygon& P, const Polygon& Q) {
    const size_t N = P.Pts.size();
    if (N != Q.Pts.size()) return false;
    const size_t M = Q.InteriorAngles.size();
    if (P.InteriorAngles.size() != M || P.Radii.size() != Q.Radii.size() || Q.Radii.size() != M) return false;
    for (size_t Shift = 0; Shift < N; ++Shift) {
        bool Same = true;
        for (size_t J = 0; J < M && Same; ++J) {
            const size_t K = (J + Shift) % M;
            Same = P.InteriorAngles[J].Equals(Q.InteriorAngles[K]) && DblEq(P.Radii[J], Q.Radii[K]);
        }
        if (Same) return true;
    }
    return false;
}

bool Geometry_Core::ArePolygonsSame_Disregard_Pos(const Polygon& P, const Polygon& Q) {
    if (P.AnglesFromCentre.size() != Q.AnglesFromCentre.size() || P.InteriorAngles.size() != Q.InteriorAngles.size() ||
        P.Radii.size() != Q.Radii.size()) {
        return false;
    }
    for (size_t I = 0; I < P.AnglesFromCentre.size(); ++I) {
        if (!P.AnglesFromCentre[I].Equals(Q.AnglesFromCentre[I])) return false;
    }
    for (size_t I = 0; I < P.InteriorAngles.size(); ++I) {
        if (!P.InteriorAngles[I].Equals(Q.InteriorAngles[I])) return false;
    }
    for (size_t I = 0; I < P.Radii.size(); ++I) {
        if (!DblEq(P.Radii[I], Q.Radii[I])) return false;
    }
    return true;
}

Angle Geometry_Core::Calc_PolygonAngle_From_ConventionalHrz(const PtList& Pts, const std::vector<Angle>& SideAngles,
                                                            const std::vector<LineAngle>& InteriorAngles,
                                                            const std::vector<Angle>& AnglesFromCentre,
                                                            const std::vector<double>& Radii, const Pt& Centre,
                                                            bool IsRect) {
    return PolygonAngle(Pts, SideAngles, InteriorAngles, AnglesFromCentre, Radii, Centre, IsRect);
}

Angle Geometry_Core::Calc_PolygonAngle_From_ConventionalHrz(const Polygon& Poly) {
    return Self->Calc_PolygonAngle_From_ConventionalHrz(Poly.Pts, Poly.SideAngles, Poly.InteriorAngles,
                                                        Poly.AnglesFromCentre, Poly.Radii, Poly.Centre, Poly.IsRect);
}

// Which way a shape points. A right triangle points along its longer leg; a symmetric shape that
// is not rectangle-like along its axis towards its narrower end when longer than wide, else across
// it; any other shape along the smallest direction of its longest sides, preferring sides at a
// right angle when it has two right angles in a row.
Angle Geometry_Core::PolygonAngle(const PtList& Pts, const std::vector<Angle>& SideAngles,
                                  const std::vector<LineAngle>& InteriorAngles,
                                  const std::vector<Angle>& AnglesFromCentre, const std::vector<double>& Radii,
                                  const Pt& Centre, bool IsRect) {
    const size_t N = Pts.size();
    if (N < 3 || SideAngles.size() != N || InteriorAngles.size() != N || AnglesFromCentre.size() != N ||
        Radii.size() != N) {
        return Angle();
    }
    // One entry per side length (equal at 10 decimals), ascending.
    std::vector<SideEntry> Table;
    Table.reserve(N);
    std::vector<char> Right(N);
    size_t RightCount = 0;
    for (size_t I = 0; I < N; ++I) {
        Right[I] = IsRight(InteriorAngles[I]);
        RightCount += Right[I] ? 1 : 0;
    }
    for (size_t I = 0; I < N; ++I) {
        const double Len = Self->CalculateDistanceBetweenPoints(Pts[I], Pts[(I + 1) % N]);
        const bool Flag = Right[I] || Right[(I + 1) % N];
        auto It = std::find_if(Table.begin(), Table.end(), [&](const SideEntry& E) { return Eq(E.Len, Len); });
        if (It == Table.end()) {
            Table.push_back({Len, SideAngles[I], Flag});
        } else {
            if (AngleKey(SideAngles[I].V) < AngleKey(It->Smallest.V)) It->Smallest = SideAngles[I];
            It->Flag = It->Flag || Flag;
        }
    }
    const auto LenKey = [](double L) { return std::isnan(L) ? HUGE_VAL : L; };
    std::sort(Table.begin(), Table.end(),
              [&](const SideEntry& A, const SideEntry& B) { return LenKey(A.Len) < LenKey(B.Len); });

    if (N == 3 && RightCount > 0) {
        if (Table.size() == 2) return Angle(Table.back().Smallest.V - ThreeQuarterPi);
        return Table.size() >= 2 ? Table[Table.size() - 2].Smallest : Table.back().Smallest;
    }

    Line Axis;
    if (!IsRect && RightCount <= 2 && FindSymmetryAxis(Pts, AnglesFromCentre, Radii, Centre, Axis)) {
        const Angle AxisDir(Axis.Dir.V);
        const PtList Q = Geometry_Core::RotatePoints_AntiClockwise(Pts, AxisDir.Negated().V);
        const PointsExtent E(Q);
        const double W = E.MaxX - E.MinX, H = E.MaxY - E.MinY;
        const double Mid = E.MinX + W * 0.5;
        double LeftMin = DblMax(), LeftMax = -DblMax(), RightMin = DblMax(), RightMax = -DblMax();
        for (const Pt& P : Q) {
            const TolDouble X(P.x);
            if (X.IsGreaterThan(Mid)) {
                RightMin = std::min(RightMin, P.y);
                RightMax = std::max(RightMax, P.y);
            } else if (X.IsLessThan(Mid)) {
                LeftMin = std::min(LeftMin, P.y);
                LeftMax = std::max(LeftMax, P.y);
            }
        }
        // An empty half has a height of minus infinity.
        const bool LeftNarrower = TolDouble(LeftMax - LeftMin).IsLessThan(RightMax - RightMin);
        if (TolDouble(W).IsGreaterThan(H)) return LeftNarrower ? Angle(AxisDir.V + Pi) : AxisDir;
        return LeftNarrower ? Angle(Axis.Dir.V + Pi / 2) : Angle(Axis.Dir.V - Pi / 2);
    }

    size_t Run = 0;
    if (RightCount == N) {
        Run = N;
    } else {
        for (size_t I = 0; I < N; ++I) {
            if (!Right[I] || Right[(I + N - 1) % N]) continue;  // not the start of a run
            size_t K = 0;
            while (Right[(I + K) % N]) ++K;
            Run = std::max(Run, K);
        }
    }
    if (Run < 2) return Table.back().Smallest;
    for (auto It = Table.rbegin(); It != Table.rend(); ++It) {
        if (It->Flag) return It->Smallest;
    }
    return Table.back().Smallest;
}

// Axes through the middles of sides first (even counts only), then through vertices; among valid
// axes the one whose anchor lies farthest from the centre, the first on a tie.
bool Geometry_Core::FindSymmetryAxis(const PtList& Pts, const std::vector<Angle>& AnglesFromCentre,
                                     const std::vector<double>& Radii, const Pt& Centre, Line& Axis) {
    const size_t N = Pts.size();
    if (AnglesFromCentre.size() != N || Radii.size() != N) return false;
    double Best = -DblMax();
    bool Found = false;
    if (N % 2 == 0) {
        for (size_t H = 0; H < N; ++H) {
            const size_t O = (H + 1) % N;
            const Pt M(Pts[H].x + (Pts[O].x - Pts[H].x) * 0.5, Pts[H].y + (Pts[O].y - Pts[H].y) * 0.5);
            const double D = std::sqrt((M.x - Centre.x) * (M.x - Centre.x) + (M.y - Centre.y) * (M.y - Centre.y));
            // The distance is the cheaper test: an axis that would not win is not tested.
            if (!TolDouble(D).IsGreaterThan(Best)) continue;
            // For the closing side the mean of the two angles lies opposite the bisector: the same
            // line direction modulo pi.
            const LineAngle Delta(AnglesFromCentre[H].V + (AnglesFromCentre[O].V - AnglesFromCentre[H].V) * 0.5);
            const Line L(M, Delta);
            if (!IsSymmetricAbout(Pts, L)) continue;
            Best = D;
            Axis = L;
            Found = true;
        }
    }
    if (!Found) {
        for (size_t I = 0; I < N; ++I) {
            if (!TolDouble(Radii[I]).IsGreaterThan(Best)) continue;
            const Line L(Pts[I], LineAngle(AnglesFromCentre[I]));
            if (!IsSymmetricAbout(Pts, L)) continue;
            Best = Radii[I];
            Axis = L;
            Found = true;
        }
    }
    return Found;
}

// Every vertex lies on L or has its mirror image among the other vertices.
bool Geometry_Core::IsSymmetricAbout(const PtList& Pts, const Line& L) {
    for (size_t I = 0; I < Pts.size(); ++I) {
        if (Self->IsPointOnLine(Pts[I], L)) continue;
        const Pt M = MirrorPoint(Pts[I], L);
        bool Matched = false;
        for (size_t J = 0; J < Pts.size() && !Matched; ++J) Matched = J != I && SamePt(Pts[J], M);
        if (!Matched) return false;
    }
    return true;
}

// Turns about the centre without sorting again: the vertex that now has the smallest angle from
// the centre comes first, and the cyclic order of the tables is kept.
Polygon Geometry_Core::RotatePolygon_ACW(const Polygon& Poly, double X) {
    const size_t N = Poly.Pts.size();
    if (!TablesMatch(Poly)) return Poly;
    std::vector<Angle> NewAngles;
    PtList NewPts;
    NewAngles.reserve(N);
    NewPts.reserve(N);
    size_t First = 0;
    for (size_t B = 0; B < N; ++B) {
        const Angle A = Poly.AnglesFromCentre[B].Plus(X);
        NewAngles.push_back(A);
        NewPts.emplace_back(std::cos(A.V) * Poly.Radii[B] + Poly.Centre.x, std::sin(A.V) * Poly.Radii[B] + Poly.Centre.y);
        if (A.V < NewAngles[First].V) First = B;
    }
    Polygon Out;
    Out.Centre = Poly.Centre;
    Out.IsRect = Poly.IsRect;
    Out.Pts.reserve(N);
    Out.AnglesFromCentre.reserve(N);
    Out.InteriorAngles.reserve(N);
    Out.Radii.reserve(N);
    Out.SideAngles.reserve(N);
    for (size_t I = 0; I < N; ++I) {
        const size_t From = (First + I) % N;
        Out.Pts.push_back(NewPts[From]);
        Out.AnglesFromCentre.push_back(NewAngles[From]);
        Out.InteriorAngles.push_back(Poly.InteriorAngles[From]);
        Out.Radii.push_back(Poly.Radii[From]);
    }
    for (size_t I = 0; I < N; ++I) {
        Out.SideAngles.emplace_back(Self->AngleBetweenPoints_FromHorz(Out.Pts[I], Out.Pts[(I + 1) % N]));
    }
    Out.PolygonAngle = Self->Calc_PolygonAngle_From_ConventionalHrz(Out.Pts, Out.SideAngles, Out.InteriorAngles,
                                                                    Out.AnglesFromCentre, Out.Radii, Out.Centre,
                                                                    Out.IsRect);
    return Out;
}

// Scales every radius; the angles, flags and orientation are those of the original. Above 1 enlarges.
Polygon Geometry_Core::ShrinkPolygon(const Polygon& Poly, double F) {
    if (!TablesMatch(Poly)) return Poly;
    Polygon Out = Poly;
    for (size_t I = 0; I < Out.Pts.size(); ++I) {
        const double A = Poly.AnglesFromCentre[I].V;
        Out.Radii[I] = Poly.Radii[I] * F;
        Out.Pts[I] = Pt(Poly.Centre.x + std::cos(A) * Poly.Radii[I] * F, Poly.Centre.y + std::sin(A) * Poly.Radii[I] * F);
    }
    return Out;
}

// The direction from the centre is snapped to the 15-degree grid when within 5 decimals of it, so
// a point can move that much off the exact line through the centre.
PtList Geometry_Core::ShrinkPolygon(const PtList& Pts, double F) {
    const Pt C = Self->CalcPolygonCentre(Pts);
    PtList Out;
    Out.reserve(Pts.size());
    for (const Pt& P : Pts) {
        // A point on the centre has no direction from it; it stays where it is.
        if (P == C) {
            Out.push_back(P);
            continue;
        }
        const Angle A(Self->AngleBetweenPoints_FromHorz(C, P));
        const double D = Self->CalculateDistanceBetweenPoints(C, P);
        Out.emplace_back(std::cos(A.V) * D * F + C.x, std::sin(A.V) * D * F + C.y);
    }
    return Out;
}

// Clips P1 by each side of P2 in turn, keeping what lies on the side of P2's centre. More than an
// edge or a corner left over means the areas overlap.
bool Geometry_Core::DoPolygonsOverlap(const Polygon& P1, const Polygon& P2) {
    if (!TablesMatch(P1) || !TablesMatch(P2)) return false;
    const Rect R1 = PointsExtent(P1.Pts).ToRect();
    const Rect R2 = PointsExtent(P2.Pts).ToRect();
    const bool BoxesMeet = TolDouble(R1.x).IsLessOrEqual(R2.x + R2.w) && TolDouble(R2.x).IsLessOrEqual(R1.x + R1.w) &&
                           TolDouble(R1.y).IsLessOrEqual(R2.y + R2.h) && TolDouble(R2.y).IsLessOrEqual(R1.y + R1.h);
    if (!BoxesMeet) return false;
    Polygon C = P1;
    PtSet S;
    for (size_t I = 0; I < P2.Pts.size(); ++I) {
        if (I > 0) {
            C = Self->MakePolygon(S);
            S.clear();
        }
        const Line Li(P2.Pts[I], LineAngle(P2.SideAngles[I]));
        const size_t NC = C.Pts.size();
        for (size_t K = 0; K < NC; ++K) {
            const LineAngle EdgeDir(C.SideAngles[K]);
            if (EdgeDir.Equals(Li.Dir)) continue;
            const Pt& A = C.Pts[K];
            const Pt& B = C.Pts[(K + 1) % NC];
            const Pt X = Self->CalculateLineIntersectionPoint(Line(A, EdgeDir), Li);
            if (Within(X.x, A.x, B.x) && Within(X.y, A.y, B.y)) S.insert(X);
        }
        for (const Pt& V : C.Pts) {
            if (Self->Is_P_OnSameSideOfOrOnLine_As_Q(Li, V, P2.Centre)) S.insert(V);
        }
        if (S.size() <= 2) return false;
    }
    return true;
}

// The first of several equally long longest sides.
int32_t Geometry_Core::CalcIndexLongestSide(const Polygon& Poly) {
    const size_t N = Poly.Pts.size();
    double Best = 0;
    int32_t Index = 0;
    for (size_t A = 0; A < N; ++A) {
        const double D = Self->CalculateDistanceBetweenPoints(Poly.Pts[A], Poly.Pts[(A + 1) % N]);
        if (TolDouble(D).IsGreaterThan(Best)) {
            Best = D;
            Index = static_cast<int32_t>(A);
        }
    }
    return Index;
}

bool Geometry_Core::IsPolySymmetrical(const Polygon& Poly, Line& Axis) {
    Line Found;
    if (!FindSymmetryAxis(Poly.Pts, Poly.AnglesFromCentre, Poly.Radii, Poly.Centre, Found)) return false;
    Axis = Found;
    return true;
}

// The part of the polygon on Q's side of L: the vertices kept on that side, and where L meets the
// two sides at each kept vertex off the line, when that lies in the polygon or on its outline.
SplitPolyResult Geometry_Core::SplitPolyByLine_OnSameSideAsQ(const Polygon& Poly, const Line& L, const Pt& Q) {
    SplitPolyResult Res;
    if (!TablesMatch(Poly)) return Res;
    const size_t N = Poly.Pts.size();
    PtSet S;
    std::vector<size_t> OffLine;
    size_t Kept = 0;
    for (size_t I = 0; I < N; ++I) {
        const Pt& V = Poly.Pts[I];
        if (!Self->Is_P_OnSameSideOfOrOnLine_As_Q(L, V, Q)) continue;
        ++Kept;
        S.insert(V);
        if (!Self->IsPointOnLine(V, L)) OffLine.push_back(I);
    }
    if (Kept == N) {
        Res.Status = 0;
        return Res;
    }
    if (OffLine.empty()) return Res;
    const auto AddCrossing = [&](const Line& M) {
        if (!Self->DoLinesIntersectAtSinglePoint(L, M)) return;
        const Pt X = Self->CalculateLineIntersectionPoint(L, M);
        if (Self->IsPointInPolygon_AllowOnEdge(Poly, X)) S.insert(X);
    };
    for (const size_t I : OffLine) {
        const Pt& V = Poly.Pts[I];
        const Line M1(V, LineAngle(Poly.SideAngles[I]));  // side i, which starts at V
        AddCrossing(M1);
        AddCrossing(Line(V, M1.Dir.Plus(Poly.InteriorAngles[I].V)));  // side i - 1, which ends at V
    }
    Res.Status = 2;
    Res.NewPoly = std::make_unique<Polygon>(Self->MakePolygon(S));
    return Res;
}

}  // namespace _KORRIN_
