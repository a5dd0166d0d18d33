/*
 * Tests the shell's value helpers: equality after rounding to ten decimals, rounding half away
 * from zero, tolerant orders and sets, the clamped MmPerMvu scale, Angle normalised into [0, 2π)
 * with snapping, rectangle corners and containment, and colours with their getters.
 */
#include "shell/ValueTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace _KORRIN_ {
namespace {

TEST(ValueTypes, DblEqAtTheTenthDecimal) {
    struct Case { const char* Name; double A; double B; bool Eq; };
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    // Equality is decided by rounding both sides to ten decimals: 6e-11 rounds to 1e-10 and 4e-11
    // to 0, so they differ though 2e-11 apart. NaN never compares equal, not even to itself.
    const Case Cases[] = {
        {"fraction rounds up into the integral part", 0.99999999999, 1.0, true},
        {"below the tenth decimal", 1.00000000004, 1.0, true},
        {"at the tenth decimal", 1.0000000001, 1.0, false},
        {"positive carry both sides", 2.6, 2.6, true},
        {"negative carry both sides", -2.6, -2.6, true},
        {"half and just under", 0.5, 0.49999999999, true},
        {"opposite signs round to zero", -0.00000000001, 0.00000000001, true},
        {"rounding, not a band", 0.00000000006, 0.00000000004, false},
        {"NaN against itself", NaN, NaN, false},
        {"NaN against a number", NaN, 1.0, false},
        {"plainly different", 1.0, 2.0, false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(DblEq(C.A, C.B), C.Eq);
        // Each case also runs with the arguments swapped, to check the comparison is symmetric.
        EXPECT_EQ(DblEq(C.B, C.A), C.Eq);
    }
}

TEST(ValueTypes, RoundingHalfAwayFromZero) {
    struct Case { const char* Name; int N; double X; double Want; };
    // Halves round away from zero at every precision: 1.125 at two decimals gives 1.13, and 0.25
    // at one gives 0.3.
    const Case Cases[] = {
        {"half up", 0, 2.5, 3},         {"half down", 0, -2.5, -3},   {"two decimals", 2, 1.125, 1.13},
        {"one decimal", 1, 0.25, 0.3},  {"below half", 0, 2.49, 2},   {"negative below half", 0, -2.49, -2},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_DOUBLE_EQ(RoundToDecimals(C.N, C.X), C.Want);
    }
    EXPECT_EQ(RoundToDU(2.5), 3);
    EXPECT_EQ(RoundToDU(-2.5), -3);
    // The result is a 64-bit integer, far beyond the 32-bit range.
    EXPECT_EQ(RoundToDU(1e12 + 0.4), int64_t(1000000000000));
    // Any fraction goes to the next integer away from zero; whole values stay as they are.
    EXPECT_EQ(RoundAwayFromZero(2.1), 3);
    EXPECT_EQ(RoundAwayFromZero(-2.1), -3);
    EXPECT_EQ(RoundAwayFromZero(3.0), 3);
    EXPECT_EQ(RoundAwayFromZero(0.0), 0);
}

TEST(ValueTypes, TolerantOrdersAndSets) {
    EXPECT_TRUE(TolDouble(1.0).IsLessOrEqual(0.99999999999));
    EXPECT_TRUE(TolDouble(0.99999999999).IsGreaterOrEqual(1.0));
    EXPECT_FALSE(TolDouble(1.0).IsGreaterThan(0.99999999999));
    EXPECT_FALSE(Wmm(1.0).IsLessThan(Wmm(1.00000000001)));
    EXPECT_TRUE(Wmm(1.0).IsLessThan(Wmm(1.001)));
    EXPECT_TRUE(Mvu(3) == Mvu(3.00000000001));
    EXPECT_DOUBLE_EQ(Mvu::Max(Mvu(1), Mvu(2)).V, 2);
    EXPECT_DOUBLE_EQ(Wmm(3).Half().Doubled().MultipliedBy(2).DividedBy(4).V, 1.5);
    TolDouble Low;
    Low.SetLowest();
    EXPECT_EQ(Low.V, -DblMax());

    // LessTol treats 1.0 and 1.00000000001 as one key, so the set keeps only the first inserted,
    // 1.0; for the points, (1, 1) stays the same way.
    std::set<Wmm, Wmm::LessTol> S{Wmm(1.0), Wmm(1.00000000001), Wmm(2.0)};
    EXPECT_EQ(S.size(), 2u);
    std::set<Pt, Pt::LessTol> P{{1, 1}, {1.00000000001, 1}, {1, 2}, {0, 5}};
    ASSERT_EQ(P.size(), 3u);
    EXPECT_EQ(*P.begin(), Pt(0, 5));  // ascending x, then y
    EXPECT_EQ(*P.rbegin(), Pt(1, 2));
}

TEST(ValueTypes, MmPerMvuClamps) {
    MmPerMvu S;
    // Assignment clamps into 0.0001 to 10000, and so do + and −: 9999.5 + 1 → 10000, 1 − 5 →
    // 0.0001.
    S = 0;
    EXPECT_DOUBLE_EQ(S.V, 0.0001);
    S = 20000;
    EXPECT_DOUBLE_EQ(S.V, 10000);
    EXPECT_DOUBLE_EQ((MmPerMvu(9999.5) + 1).V, 10000);
    EXPECT_DOUBLE_EQ((MmPerMvu(1) - 5).V, 0.0001);
    EXPECT_DOUBLE_EQ(MmPerMvu::Min(MmPerMvu(3), MmPerMvu(30)).V, 3);
    // The workspace's zoom steps: in from below 30 by one, out from above 2 by one.
    EXPECT_DOUBLE_EQ(MmPerMvu::Min(MmPerMvu(30), MmPerMvu(29.5) + 1).V, 30);
    EXPECT_DOUBLE_EQ((Wmm(20) / MmPerMvu(10)).V, 2);
    EXPECT_DOUBLE_EQ((Mvu(2) * MmPerMvu(10)).V, 20);
}

TEST(ValueTypes, AngleNormalisesAndSnaps) {
    struct Case { const char* Name; double In; double Want; };
    // Every case also checks that the stored value lies in [0, 2π), including values near a full
    // turn, which snap to 0, and 1e300.
    const Case Cases[] = {
        {"minus a quarter turn", -Pi / 2, 3 * Pi / 2},
        {"full turn", TwoPi, 0},
        {"near 105 degrees snaps exactly", 7 * Pi / 12 + 0.000001, 7 * Pi / 12},
        {"off the grid stays", 0.1, 0.1},
        {"rounds to 6.28318, snaps to 0", 6.283182, 0},
        // Left below zero by the plain rule; it must end in [0, 2pi).
        {"6.28318 ends at 0, not below", 6.28318, 0},
        {"just under a full turn", TwoPi - 0.000003, 0},
        {"several turns", 5 * TwoPi + 0.5, 0.5},
        {"far away still ends", 1e300, std::fmod(1e300, TwoPi)},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        const Angle A(C.In);
        EXPECT_NEAR(A.V, C.Want, 1e-9);
        EXPECT_GE(A.V, 0.0);
        EXPECT_LT(A.V, TwoPi);
    }
    // These three must equal 3π/2 exactly, not just within the test's tolerance.
    EXPECT_EQ(Angle(-Pi / 2).V, 3 * Pi / 2);  // exact, not just near
    EXPECT_EQ(Angle(0).Minus(Pi / 2).V, 3 * Pi / 2);
    EXPECT_EQ(Angle(Pi / 2).Negated().V, 3 * Pi / 2);
    Angle A(Pi / 4);
    A.Add(Pi / 4);
    EXPECT_EQ(A.V, Pi / 2);
    EXPECT_TRUE(Angle(Pi / 2).IsGreaterThan(Angle(2 * Pi / 3)));
    EXPECT_FALSE(Angle(2 * Pi / 3).IsGreaterThan(Angle(Pi / 2)));
    // A gap of 1e-6 counts as equal, so it is not greater.
    EXPECT_FALSE(Angle(Pi / 2).IsGreaterThan(Angle(Pi / 2 + 0.000001)));
    EXPECT_TRUE(Angle(0.3).Equals(Angle(0.300001)));
}

TEST(ValueTypes, RectCornersAndContainment) {
    // The rectangle is x, y, width, height: corners run (1,2), (4,2), (4,6), (1,6), while
    // ToPolygon starts at the opposite corner (4,6).
    const Rect R{1, 2, 3, 4};
    const PtList Want{{1, 2}, {4, 2}, {4, 6}, {1, 6}};
    EXPECT_EQ(R.ToPts(), Want);
    EXPECT_EQ(R.ToPolygon(), (PtList{{4, 6}, {1, 6}, {1, 2}, {4, 2}}));
    EXPECT_EQ(R.Centre(), Pt(2.5, 4));
    EXPECT_TRUE((Rect{0, 0, 1, 1} == Rect{0, 0, 1.00000000001, 1}));
    EXPECT_FALSE((Rect{0, 0, 1, 1} == Rect{0, 0, 1.001, 1}));
    for (const Pt& C : R.ToPts()) EXPECT_TRUE(R.ContainsPoint(C.x, C.y));
    // Containment tolerates a tiny overshoot (1e-12) but not 0.1.
    EXPECT_TRUE(R.ContainsPoint(1 - 1e-12, 3));
    EXPECT_FALSE(R.ContainsPoint(0.9, 3));
    Rect G{0, 0, 10, 10};
    // Inflate(2, 4) moves the origin back by half of each amount and grows the size by all of it:
    // {0,0,10,10} becomes {−1,−2,12,14}.
    G.Inflate(2, 4);
    EXPECT_EQ(G, (Rect{-1, -2, 12, 14}));
    // The unbounded rectangle starts at −DblMax/2; with width DblMax its far edge is DblMax/2,
    // still finite.
    EXPECT_EQ(Wmmr_Unbounded().x, -DblMax() / 2);
    EXPECT_EQ(Mvr_Unbounded().w, DblMax());
}

TEST(ValueTypes, ColoursShadingsAndGetters) {
    const Clr Purple(160, 32, 240);
    EXPECT_EQ(Purple.A, 255);
    // ToArgb packs alpha, red, green, blue from high byte to low: 255, 160, 32, 240 give FF A0 20
    // F0.
    EXPECT_EQ(Purple.ToArgb(), 0xFFA020F0u);
    // FromRgba reads red from the high byte and alpha from the low one.
    EXPECT_EQ(Clr::FromRgba(0xC9CFD6FF), Clr(201, 207, 214));
    EXPECT_EQ(Clr::FromRgba(0x11223344).A, 0x44);
    // A default shading is black with Int1 255 and Int2 0.
    const Shading Black;
    EXPECT_EQ(Black.Colour, Clr(0, 0, 0));
    EXPECT_EQ(Black.Int1, 255);
    EXPECT_EQ(Black.Int2, 0);
    auto G = ShadingGetter_ByVal::Make(Shading(Purple, 1, 2));
    EXPECT_EQ(G->Get().Colour, Purple);
    EXPECT_EQ(G->Get().Int1, 1);
    VisTxt_Getter_ByVal T(L"Label", 9.5, 1, 2, L"Serif");
    auto C = T.Clone();
    EXPECT_EQ(C->GetTxtHeight(), 9.5);
    EXPECT_EQ(C->GetHorzAlign(), 1);
    EXPECT_EQ(C->GetVertAlign(), 2);
    EXPECT_TRUE(C->GetFontName().empty());
}

}  // namespace
}  // namespace _KORRIN_
