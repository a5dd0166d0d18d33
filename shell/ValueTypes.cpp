#include "shell/ValueTypes.h"

#include <array>
#include <cmath>
#include <limits>

namespace _KORRIN_ {

namespace {

// Rounds a fraction half away from zero to ten decimals: the precision at which two
// coordinates count as one. Coarser than double's noise, finer than any user-visible length.
double RoundFraction10(double F) {
    constexpr double P = 1e10;
    double K = 0;
    const double G = std::modf(F * P, &K);
    if (G >= 0.5) {
        K += 1;
    } else if (G <= -0.5) {
        K -= 1;
    }
    return K / P;
}

// Splits X into integral part and a rounded fraction of at most one half, carrying the rest.
void SplitForEq(double X, double& Int, double& Frac) {
    Frac = RoundFraction10(std::modf(X, &Int));
    if (std::fabs(Frac) > 0.5) {
        if (X > 0) {
            Int += 1;
            Frac -= 1;
        } else {
            Int -= 1;
            Frac += 1;
        }
    }
}

// The 24 multiples of 15 degrees, rounded to 5 decimals: the snapping table. A static local is
// initialised once even when two threads make their first Angle together.
const std::array<double, 24>& SnapTable() {
    static const std::array<double, 24> Table = [] {
        std::array<double, 24> T{};
        for (int I = 0; I < 24; ++I) T[I] = RoundToDecimals(5, double(I) / 24.0 * TwoPi);
        return T;
    }();
    return Table;
}

}  // namespace

bool DblEq(double A, double B) {
    double Ia = 0, Fa = 0, Ib = 0, Fb = 0;
    SplitForEq(A, Ia, Fa);
    SplitForEq(B, Ib, Fb);
    return Ia == Ib && Fa == Fb;
}

double RoundToDecimals(int N, double X) {
    // Powers of ten up to 1e22 are exact doubles, as pow gives them; the table spares a pow call
    // on every rounding, which sits under every angle and polygon made.
    static constexpr double Pow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double P = N >= 0 && N <= 22 ? Pow10[N] : std::pow(10.0, N);
    double K = 0;
    const double G = std::modf(X * P, &K);
    if (G >= 0.5) {
        K += 1;
    } else if (G <= -0.5) {
        K -= 1;
    }
    return K / P;
}

int64_t RoundToDU(double X) { return static_cast<int64_t>(RoundToDecimals(0, X)); }

double RoundAwayFromZero(double X) {
    double Int = 0;
    const double Frac = std::modf(X, &Int);
    if (Frac > 0) return Int + 1;
    if (Frac < 0) return Int - 1;
    return Int;
}

double DblMax() {
    static const double Max = std::numeric_limits<double>::max();
    return Max;
}

bool Pt::LessTol::operator()(const Pt& P, const Pt& Q) const {
    const TolDouble Px(P.x);
    if (Px.IsLessThan(Q.x)) return true;
    if (Px.IsGreaterThan(Q.x)) return false;
    return TolDouble(P.y).IsLessThan(Q.y);
}

bool Rect::ContainsPoint(double X, double Y) const {
    const TolDouble Tx(X), Ty(Y);
    return Tx.IsGreaterOrEqual(x) && Tx.IsLessOrEqual(x + w) && Ty.IsGreaterOrEqual(y) && Ty.IsLessOrEqual(y + h);
}

Rect Rect::Zero() {
    static const Rect Z{};
    return Z;
}

Rect Wmmr_Unbounded() { return {-DblMax() / 2, -DblMax() / 2, DblMax(), DblMax()}; }
Rect Mvr_Unbounded() { return Wmmr_Unbounded(); }

double Angle_SnapTo15Deg(double V) {
    if (std::fpclassify(V) != FP_NORMAL) return V;  // zero, infinite, NaN and subnormal stay
    const double R = RoundToDecimals(5, V);
    const auto& T = SnapTable();
    for (int I = 0; I < 24; ++I) {
        if (R == T[I]) return double(I) / 24.0 * TwoPi;
    }
    return V;
}

Angle::Angle(double Radians) : V(Radians) {
    if (!std::isfinite(V)) return;
    // Far from the circle the loops below would not move the value at all (2pi is below its
    // precision); reduce it first so that they always end.
    if (std::fabs(V) > 1e6) V = std::fmod(V, TwoPi);
    while (RoundToDecimals(5, V) < 0) V += TwoPi;
    // The bound is 6.28318, below 2pi rounded: a value that rounds to it moves down by 2pi and
    // lands a hair below zero, which would break angle sorts; it counts as 0.
    while (RoundToDecimals(5, V) >= 6.28318) V -= TwoPi;
    if (V < 0) V = 0;
    V = Angle_SnapTo15Deg(V);
}

bool Angle::Equals(const Angle& O) const { return RoundToDecimals(5, V) == RoundToDecimals(5, O.V); }

bool Angle::IsGreaterThan(const Angle& O) const { return !Equals(O) && O.V > V; }

double Angle::Sin() const { return std::sin(V); }
double Angle::Cos() const { return std::cos(V); }

}  // namespace _KORRIN_
