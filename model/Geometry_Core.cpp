#include "model/Geometry_Core.h"

#include <cmath>
#include <set>

namespace _KORRIN_ {

namespace {

// The direction from A to B, anticlockwise from the positive x axis, from the quadrant of the way
// and the arctangent of |dy| / |dx|. A vertical way gives pi/2 through the infinite quotient; A
// equal to B gives NaN, which callers rule out first.
double AngleFromHorz(const Pt& A, const Pt& B) {
    const double Dx = B.x - A.x;
    const double Dy = B.y - A.y;
    const double R = std::atan(std::fabs(Dy) / std::fabs(Dx));
    if (Dx >= 0 && Dy < 0) return TwoPi - R;
    if (Dx < 0 && Dy >= 0) return Pi - R;
    if (Dx < 0 && Dy < 0) return R + Pi;
    return R;
}

bool AtLeast(double V, double X) { return TolDouble(V).IsGreaterOrEqual(X); }
bool AtMost(double V, double X) { return TolDouble(V).IsLessOrEqual(X); }

PtList Moved(const PtList& Pts, double Dx, double Dy) {
    PtList Out;
    Out.reserve(Pts.size());
    for (const Pt& P : Pts) Out.emplace_back(P.x + Dx, P.y + Dy);
    return Out;
}

// A rounding error can leave 1 - x^2 / a^2 a hair below zero on an ellipse's axis, and its square
// root would then be NaN: a point on the axis would count as outside. It is zero there.
double NonNegative(double V) { return V < 0 ? 0 : V; }

// Distance from the centre of an ellipse with half axes A (along Rho) and B to its outline in the
// direction L. Each squared part goes through sqrt and back, as the bounds search was tuned with.
double EllipseRadius(double L, double Rho, double A2, double B2) {
    const double M = std::tan(L - Rho);
    const double X2 = A2 * B2 / (M * M * A2 + B2);
    const double X = std::sqrt(X2);
    const double Y = std::sqrt(NonNegative((1 - X2 / A2) * B2));
    return std::sqrt(X * X + Y * Y);
}

// The largest sampled value of F over [Lo, Hi]: five samples, then again on the half-width
// interval around the best sample, until the interval is at most 0.55 wide (four rounds from pi).
template <class Fn>
double SampledMax(double Lo, double Hi, Fn F) {
    for (;;) {
        const double D = Hi - Lo;
        double Best = -DblMax();
        double BestAngle = 0;
        if (Hi >= Lo) {
            for (int K = 0; K <= 4; ++K) {
                const double L = K == 4 ? Hi : Lo + D * 0.25 * K;
                const double U = F(L);
                if (U > Best) {
                    Best = U;
                    BestAngle = L;
                }
            }
        }
        if (!(D > 0.55)) return Best;
        Lo = BestAngle - D * 0.25;
        Hi = BestAngle + D * 0.25;
    }
}

// Grid values along one axis: one copy centred on the middle of [Start, Start + Len], then copies
// outwards while they still reach into the range by more than the tolerance.
std::set<TolDouble, TolDouble::LessTol> GridValues(double Start, double Len, double Step) {
    std::set<TolDouble, TolDouble::LessTol> Vals;
    const double Half = Step * 0.5;
    const double Mid = Start + Len * 0.5;
    double X = Mid;
    for (;;) {
        Vals.insert(TolDouble(X));
        X = X - Step;
        if (!(X + Half > Start) || DblEq(X + Half, Start)) break;
    }
    X = Mid + Step;
    for (;;) {
        if (!(X - Half < Start + Len) || DblEq(X - Half, Start + Len)) break;
        Vals.insert(TolDouble(X));
        X = X + Step;
    }
    return Vals;
}

}  // namespace

std::unique_ptr<Geometry> Geometry_Core::Clone() { return std::make_unique<Geometry_Core>(); }

Pt Geometry_Core::CalcPolygonCentre(const PtList& Pts) {
    double Sx = 0, Sy = 0;
    for (const Pt& P : Pts) {
        Sx += P.x;
        Sy += P.y;
    }
    const double N = static_cast<double>(Pts.size());
    return {Sx / N, Sy / N};
}

TolPt Geometry_Core::CalcPolygonCentre(const TolPtList& Pts) {
    TolDouble Sx = 0, Sy = 0;
    for (const TolPt& P : Pts) {
        Sx = Sx + P.x;
        Sy = Sy + P.y;
    }
    const double N = static_cast<double>(Pts.size());
    return TolPt::Of(Sx.DividedBy(N), Sy.DividedBy(N));
}

PtList Geometry_Core::ShiftToOrigin(const PtList& Pts) {
    const PointsExtent E(Pts);
    return Moved(Pts, -E.MinX, -E.MinY);
}

PtList Geometry_Core::ShiftSoTop_At_Y(const PtList& Pts, double Y) {
    const PointsExtent E(Pts);
    return Moved(Pts, 0, Y - E.MaxY);
}

PtList Geometry_Core::ShiftSoRightmost_At_X(const PtList& Pts, double X) {
    const PointsExtent E(Pts);
    return Moved(Pts, X - E.MaxX, 0);
}

bool Geometry_Core::IsPointInEllipse(const Rect& R, const Pt& P) { return IsPointInEllipse_Impl(R, P, false); }

bool Geometry_Core::IsPointInEllipse(const Rect& R, const TolPt& P) { return IsPointInEllipse_Impl(R, P.ToPt(), true); }

// Compares the distance of P from the centre with that of the outline point in P's direction.
bool Geometry_Core::IsPointInEllipse_Impl(const Rect& R, const Pt& P, bool Typed) {
    const double Dx = P.x - R.x - R.w * 0.5;
    const double Dy = P.y - R.y - R.h * 0.5;
    double S = 0;
    if (!DblEq(Dx, 0)) {
        S = Dy / Dx;
    } else {
        S = (DblEq(Dy, 0) || Dy > 0) ? DblMax() : -DblMax();
    }
    const double A2 = (R.w * 0.5) * (R.w * 0.5);
    const double B2 = (R.h * 0.5) * (R.h * 0.5);
    const double G = std::tan(std::atan(S));
    const double X2 = A2 * B2 / (G * G * A2 + B2);
    const Pt Boundary(std::sqrt(X2), std::sqrt(NonNegative((1 - X2 / A2) * B2)));
    const double DP = Distance(Pt(0, 0), Pt(Dx, Dy), Typed);
    const double DB = Distance(Pt(0, 0), Boundary, Typed);
    return DB >= DP || DblEq(DP, DB);
}

TolDouble Geometry_Core::CalculateDistanceBetweenPoints(const TolPt& A, const TolPt& B) {
    return TolDouble(CalculateDistanceBetweenPoints(A.ToPt(), B.ToPt()));
}

double Geometry_Core::CalculateDistanceBetweenPoints(const Pt& A, const Pt& B) {
    const double Dy = B.y - A.y;
    const double Dx = B.x - A.x;
    return std::sqrt(Dy * Dy + Dx * Dx);
}

double Geometry_Core::Distance(const Pt& A, const Pt& B, bool Typed) {
    return Typed ? Self->CalculateDistanceBetweenPoints(TolPt(A), TolPt(B)).V : Self->CalculateDistanceBetweenPoints(A, B);
}

// Rectangles that only touch do not intersect.
bool Geometry_Core::DoRectsIntersect(const Rect& R1, const Rect& R2) {
    return TolDouble(R1.x).IsLessThan(R2.x + R2.w) && TolDouble(R2.x).IsLessThan(R1.x + R1.w) &&
           TolDouble(R1.y).IsLessThan(R2.y + R2.h) && TolDouble(R2.y).IsLessThan(R1.y + R1.h);
}

bool Geometry_Core::DoRectsIntersect_Alt(const Rect& R1, const Rect& R2) { return DoRectsIntersect(R1, R2); }

// No test that the rectangles meet: disjoint ones give a negative width or height.
Rect Geometry_Core::GetRectIntersection(const Rect& R1, const Rect& R2) {
    const double X = R1.x > R2.x ? R1.x : R2.x;
    const double Y = R1.y > R2.y ? R1.y : R2.y;
    const double Right = R1.x + R1.w < R2.x + R2.w ? R1.x + R1.w : R2.x + R2.w;
    const double Top = R1.y + R1.h < R2.y + R2.h ? R1.y + R1.h : R2.y + R2.h;
    return {X, Y, Right - X, Top - Y};
}

bool Geometry_Core::Does_Rect1_Encompass_Rect2(const Rect& Rect1, const Rect& Rect2) {
    return AtLeast(Rect2.x, Rect1.x) && AtLeast(Rect2.y, Rect1.y) && AtLeast(Rect1.x + Rect1.w, Rect2.x + Rect2.w) &&
           AtLeast(Rect1.y + Rect1.h, Rect2.y + Rect2.h);
}

bool Geometry_Core::Does_Rect1_Encompass_Rect2_Alt(const Rect& Rect1, const Rect& Rect2) {
    return Does_Rect1_Encompass_Rect2(Rect1, Rect2);
}

Line Geometry_Core::CreateLineFromTwoPoints(const Pt& P1, const Pt& P2) {
    return Line(P1, LineAngle(AngleFromHorz(P1, P2)));
}

Line Geometry_Core::CreateLineFromTwoPoints_Alt(const Pt& P1, const Pt& P2) { return CreateLineFromTwoPoints(P1, P2); }

// Parallel at 5 decimals, or one line described twice; the anchors are not looked at.
bool Geometry_Core::DoLinesIntersectAtSinglePoint(const Line& L1, const Line& L2) { return !L1.Dir.Equals(L2.Dir); }

bool Geometry_Core::DoLinesIntersectAtSinglePoint_Alt(const Line& L1, const Line& L2) {
    return DoLinesIntersectAtSinglePoint(L1, L2);
}

// Parallel lines divide by zero here: callers that may meet them ask DoLinesIntersectAtSinglePoint.
Pt Geometry_Core::CalculateLineIntersectionPoint(const Line& L1, const Line& L2) {
    const double S1 = std::sin(L1.Dir.V), C1 = std::cos(L1.Dir.V);
    const double S2 = std::sin(L2.Dir.V), C2 = std::cos(L2.Dir.V);
    const double T = ((L2.Y - L1.Y) * C1 - (L2.X - L1.X) * S1) / (C2 * S1 - S2 * C1);
    return {L2.X + T * C2, L2.Y + T * S2};
}

Pt Geometry_Core::CalculateLineIntersectionPoint_Alt(const Line& L1, const Line& L2) {
    return CalculateLineIntersectionPoint(L1, L2);
}

double Geometry_Core::AngleBetweenPoints_FromHorz(const Pt& A, const Pt& B) { return AngleFromHorz(A, B); }

double Geometry_Core::AngleBetweenPoints_FromHorz_Alt(const Pt& A, const Pt& B) { return AngleFromHorz(A, B); }

// Turns about the left-bottom corner of the bounding box, then moves the result back so that the
// middle of its extent lies where the middle of the input's did.
PtList Geometry_Core::RotatePoints_AntiClockwise(const PtList& Pts, double A) {
    const PointsExtent E(Pts);
    const Rect B = E.ToRect();
    PtList Turned;
    Turned.reserve(Pts.size());
    for (const Pt& P : Pts) {
        const double Dx = P.x - E.MinX;
        const double Dy = P.y - E.MinY;
        const double R = std::sqrt(Dx * Dx + Dy * Dy);
        const double Q = Dy / R;
        double Phi = 0;
        if (std::isfinite(Q)) Phi = std::asin(Q < -1 ? -1 : (Q > 1 ? 1 : Q));
        Turned.emplace_back(R * std::cos(Phi + A), R * std::sin(Phi + A));
    }
    return Self->CentrePointsOverRect(Turned, B);
}

PtList Geometry_Core::RotatePoints_AntiClockwise_AroundPoint(const PtList& Pts, const Pt& C, double A) {
    PtList Out;
    Out.reserve(Pts.size());
    for (const Pt& P : Pts) {
        if (P == C) {
            Out.push_back(P);
            continue;
        }
        const double R = std::sqrt((P.x - C.x) * (P.x - C.x) + (P.y - C.y) * (P.y - C.y));
        const double Theta = Self->AngleBetweenPoints_FromHorz(C, P);
        Out.emplace_back(C.x + R * std::cos(Theta + A), C.y + R * std::sin(Theta + A));
    }
    return Out;
}

PtList Geometry_Core::CentrePointsOverRect(const PtList& Pts, const Rect& R) {
    const PointsExtent E(Pts);
    return Moved(Pts, R.x + R.w * 0.5 - E.MidX, R.y + R.h * 0.5 - E.MidY);
}

void Geometry_Core::Shift_To_WantedLeftBtm(PtList& Pts, const Pt& W) {
    const PointsExtent E(Pts);
    const double Dx = W.x - E.MinX;
    const double Dy = W.y - E.MinY;
    for (Pt& P : Pts) {
        P.x += Dx;
        P.y += Dy;
    }
}

// The corners are left-bottom, right-bottom, right-top, left-top of the unturned rectangle. The
// bounds of a turned ellipse are sampled maxima, so they can be a little tight.
Rect Geometry_Core::CalcSurroundingRectOnHrz_Ellipse(const Pt& P0, const Pt& P1, const Pt& P2, const Pt& P3) {
    const PtList Corners{P0, P1, P2, P3};
    const PointsExtent E(Corners);
    const LineAngle Rho(Self->AngleBetweenPoints_FromHorz(P0, P1));
    if (Rho.Equals(LineAngle(0.0))) return {P0.x, P0.y, P1.x - P0.x, P3.y - P0.y};
    if (Rho.Equals(LineAngle(Pi / 2))) return {P3.x, P3.y, P0.x - P3.x, P2.y - P3.y};
    const double A = std::sqrt((P1.x - P0.x) * (P1.x - P0.x) + (P1.y - P0.y) * (P1.y - P0.y)) * 0.5;
    const double B = std::sqrt((P3.x - P0.x) * (P3.x - P0.x) + (P3.y - P0.y) * (P3.y - P0.y)) * 0.5;
    const double A2 = A * A, B2 = B * B;
    const double HalfH =
        SampledMax(0, Pi, [&](double L) { return EllipseRadius(L, Rho.V, A2, B2) * std::sin(L); });
    const double HalfW =
        SampledMax(-Pi / 2, Pi / 2, [&](double L) { return EllipseRadius(L, Rho.V, A2, B2) * std::cos(L); });
    return {E.MidX - HalfW, E.MidY - HalfH, 2 * HalfW, 2 * HalfH};
}

// The grid is centred on the rectangle turned into the pattern's frame; its points are turned back
// and their left-bottom corners returned.
PtSet Geometry_Core::Calc_LeftBtmsOfRepeatSizes_To_CoverRect(const RepeatSizesParams& Params) {
    PtSet Out;
    // A repeat without a positive finite size would never step off the rectangle.
    if (!(Params.RptW > 0 && Params.RptH > 0) || !std::isfinite(Params.RptW) || !std::isfinite(Params.RptH)) {
        return Out;
    }
    const Rect& R = Params.Rect;
    const PtList Turned = Self->RotatePoints_AntiClockwise_AroundPoint(R.ToPts(), R.Centre(), Params.Rotation);
    const Rect B = PointsExtent(Turned).ToRect();
    const auto Xs = GridValues(B.x, B.w, Params.RptW);
    const auto Ys = GridValues(B.y, B.h, Params.RptH);
    PtList Grid;
    Grid.reserve(Xs.size() * Ys.size());
    for (const TolDouble& X : Xs) {
        for (const TolDouble& Y : Ys) Grid.emplace_back(X.V, Y.V);
    }
    const double Hw = Params.RptW * 0.5, Hh = Params.RptH * 0.5;
    for (const Pt& C : Self->RotatePoints_AntiClockwise_AroundPoint(Grid, B.Centre(), Params.Rotation)) {
        Out.insert(Pt(C.x - Hw, C.y - Hh));
    }
    return Out;
}

PtList Geometry_Core::Reflect(const PtList& Pts, const Line& L) {
    PtList Out;
    Out.reserve(Pts.size());
    for (const Pt& P : Pts) Out.push_back(MirrorPoint(P, L));
    return Out;
}

// The mirror image of P in L, through the foot of the perpendicular from P.
Pt Geometry_Core::MirrorPoint(const Pt& P, const Line& L) {
    const Line N(P, LineAngle(L.Dir.V - Pi / 2));
    const Pt F = Self->CalculateLineIntersectionPoint(L, N);
    if (P == F) return P;
    const double D = Self->CalculateDistanceBetweenPoints(P, F);
    const double A = Self->AngleBetweenPoints_FromHorz(F, P);
    return {F.x - std::cos(A) * D, F.y - std::sin(A) * D};
}

// Whether the way from Q to P crosses L. A Q on L itself puts every P off L on the other side.
bool Geometry_Core::Is_P_OnSameSideOfOrOnLine_As_Q(const Line& L, const Pt& P, const Pt& Q) {
    if (P == Q) return true;
    const Line M = Self->CreateLineFromTwoPoints(Q, P);
    if (M.Dir.Equals(L.Dir)) return true;
    const Pt X = Self->CalculateLineIntersectionPoint(L, M);
    if (X == P) return true;
    const double MinX = P.x < Q.x ? P.x : Q.x, MaxX = P.x < Q.x ? Q.x : P.x;
    const double MinY = P.y < Q.y ? P.y : Q.y, MaxY = P.y < Q.y ? Q.y : P.y;
    const TolDouble Xx(X.x);
    if (Xx.IsLessThan(MinX) || Xx.IsGreaterThan(MaxX)) return true;
    return !(AtLeast(X.y, MinY) && AtMost(X.y, MaxY));
}

// Slides CP back towards MP along their line until it lies in R: the y edges first, then x.
Pt Geometry_Core::ConfinePtInRect_MaintainAngle(const Rect& R, const Pt& MP, const Pt& CP) {
    const Line L(MP, LineAngle(Self->AngleBetweenPoints_FromHorz(MP, CP)));
    Pt Res = CP;
    const TolDouble Y(Res.y);
    if (Y.IsGreaterThan(R.y + R.h)) {
        Res = Self->CalculateLineIntersectionPoint(Line(R.x, R.y + R.h, LineAngle(0.0)), L);
    } else if (Y.IsLessThan(R.y)) {
        Res = Self->CalculateLineIntersectionPoint(Line(R.x, R.y, LineAngle(0.0)), L);
    }
    const TolDouble X(Res.x);
    if (X.IsGreaterThan(R.x + R.w)) {
        Res = Self->CalculateLineIntersectionPoint(Line(R.x + R.w, R.y + R.h, LineAngle(Pi / 2)), L);
    } else if (X.IsLessThan(R.x)) {
        Res = Self->CalculateLineIntersectionPoint(Line(R.x, R.y, LineAngle(Pi / 2)), L);
    }
    return Res;
}

Angle Geometry_Core::ClockwiseDiff_P_to_Q(double P, double Q) { return Angle(P - Q); }

// A test of direction at 5 decimals, so the distance accepted grows with the distance from the anchor.
bool Geometry_Core::IsPointOnLine(const Pt& P, const Line& L) {
    const Pt Anchor = L.Anchor();
    if (P == Anchor) return true;
    return LineAngle(Self->AngleBetweenPoints_FromHorz(P, Anchor)).Equals(L.Dir);
}

}  // namespace _KORRIN_
