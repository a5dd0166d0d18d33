#include "model/GeometryValues.h"

#include <cmath>

namespace _KORRIN_ {

double RoundTo5Decimals(double X) {
    double K = 0;
    const double G = std::modf(X * 100000.0, &K);
    if (G >= 0.5) {
        K += 1;
    } else if (G <= -0.5) {
        K -= 1;
    }
    return K / 100000.0;
}

LineAngle::LineAngle(double Radians) : V(Radians) {
    Normalise();
    SnapTo15Deg();
}

void LineAngle::Normalise() {
    if (!std::isfinite(V)) return;
    // Far from the circle, adding pi would not change the value: reduce it first so the loops end.
    if (std::fabs(V) > 1e6) V = std::fmod(V, Pi);
    while (RoundTo5Decimals(V) < 0) V += Pi;
    // 3.14159 is pi rounded down: a value that rounds to it moves down by pi and lands a hair below
    // zero. A line direction below zero would sort before 0 and break angle orderings; it is 0.
    while (RoundTo5Decimals(V) >= 3.14159) V -= Pi;
    if (V < 0) V = 0;
}

void LineAngle::SnapTo15Deg() { V = Angle_SnapTo15Deg(V); }

bool LineAngle::Equals(const LineAngle& O) const { return RoundTo5Decimals(V) == RoundTo5Decimals(O.V); }

}  // namespace _KORRIN_
