/*
 * Checks the plane geometry of Geometry_Core and the value types it relies on, mostly as tables of
 * named cases run under SCOPED_TRACE so a failure names its case. Points are compared coordinate
 * by coordinate within an absolute tolerance, either in order or as an unordered set where only
 * the shape of the result is fixed. Polygons come from MakePolygon, which orders the points by
 * their angle from the centre and fills in side and interior angles, radii and an overall angle;
 * most later tests build on those fields. The last tests use Geometry_Recording to see which calls
 * go through an outer Geometry.
 */
#include "model/Geometry_Core.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/GeometryValues.h"
#include "shell/ValueTypes.h"
#include "tests/support/Geometry_Recording.h"

namespace _KORRIN_ {
namespace {

// Absolute, so it suits the small coordinates used throughout; results of sines and roots pass,
// while a swapped axis or sign fails.
constexpr double Tol = 1e-9;

void ExpectPt(const Pt& Got, const Pt& Want) {
    EXPECT_NEAR(Got.x, Want.x, Tol);
    EXPECT_NEAR(Got.y, Want.y, Tol);
}

// Order matters here. The size is checked with ASSERT so a short result stops the test before
// indexing past its end.
void ExpectPts(const PtList& Got, const PtList& Want) {
    ASSERT_EQ(Got.size(), Want.size());
    for (size_t I = 0; I < Got.size(); ++I) {
        SCOPED_TRACE(I);
        ExpectPt(Got[I], Want[I]);
    }
}

// The same points in any order.
void ExpectSamePtSet(const PtList& Got, const PtList& Want) {
    // For results whose order the test does not fix: every wanted point must be found somewhere in
    // the result, within Tol on both axes.
    ASSERT_EQ(Got.size(), Want.size());
    for (const Pt& W : Want) {
        EXPECT_TRUE(std::any_of(Got.begin(), Got.end(), [&](const Pt& G) {
            return std::fabs(G.x - W.x) < Tol && std::fabs(G.y - W.y) < Tol;
        })) << "missing (" << W.x << ", " << W.y << ")";
    }
}

// Corners run anticlockwise from the left-bottom; for example, Square(0, 0, 1) gives (0, 0), (1,
// 0), (1, 1), (0, 1).
PtList Square(double X, double Y, double Side) { return {{X, Y}, {X + Side, Y}, {X + Side, Y + Side}, {X, Y + Side}}; }

// --- values -------------------------------------------------------------------------------------

TEST(LineAngle, NormalisesIntoHalfTurnAndSnaps) {
    // Exact cases are compared with == because the constructor snaps near a 15-degree step or near
    // 0 and pi. The two many-turn cases only come within 1e-9, since adding 2000 pi costs low
    // bits.
    struct Case { const char* Name; double In; double Want; bool Exact; };
    const Case Cases[] = {
        {"pi is 0", Pi, 0, true},
        {"3pi/2 is exactly pi/2", 3 * Pi / 2, Pi / 2, true},
        {"-pi/4 is 3pi/4", -Pi / 4, 2.356194490192345, true},
        {"near 15 degrees snaps", 0.2617995, Pi / 12, true},
        {"3.14159 rounds to pi and becomes 0", 3.14159, 0, true},
        // Moved down by pi this lands at about -0.0000066, below the range: it counts as 0.
        {"just under pi is 0, not negative", 3.141586, 0, true},
        {"0.1 stays", 0.1, 0.1, true},
        {"many turns away", 0.1 + 2000 * Pi, 0.1, false},
        {"many turns below", 0.1 - 2000 * Pi, 0.1, false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        const LineAngle A(C.In);
        if (C.Exact) {
            EXPECT_EQ(A.V, C.Want);
        } else {
            EXPECT_NEAR(A.V, C.Want, 1e-9);
        }
    }
}

// Sweeps 401 inputs within 2e-5 of each multiple of pi from -3 pi to 3 pi, 2807 in all. Values
// just under a multiple must wrap to about pi, not fall below 0, and none may reach pi itself.
TEST(LineAngle, StaysInHalfOpenRangeAroundMultiplesOfPi) {
    for (int K = -3; K <= 3; ++K) {
        for (int Step = -200; Step <= 200; ++Step) {
            const double In = K * Pi + Step * 1e-7;
            const LineAngle A(In);
            ASSERT_GE(A.V, 0) << In;
            ASSERT_LT(A.V, Pi) << In;
        }
    }
}

TEST(LineAngle, FromAngleAndPlusAndDefaults) {
    // An Angle of 3pi/2 and the same line turned by pi both give the same line angle. Equals
    // accepts the 3e-6 gap of the first pair but not the 1e-5 gap of the second.
    EXPECT_EQ(LineAngle(Angle(3 * Pi / 2)).V, Pi / 2);
    EXPECT_NEAR(LineAngle(0.1).Plus(Pi).V, 0.1, 1e-12);
    EXPECT_TRUE(LineAngle(0.100001).Equals(LineAngle(0.100004)));
    EXPECT_FALSE(LineAngle(0.1).Equals(LineAngle(0.10001)));
    const Line L;
    EXPECT_EQ(L.X, 0);
    EXPECT_EQ(L.Y, 0);
    EXPECT_EQ(L.Dir.V, 0);
}

// Mid values are halfway between the bounds: (1 + 3) / 2 = 2 and (-1 + 2) / 2 = 0.5. ToRect starts
// at the minimum corner, with width 3 - 1 = 2 and height 2 - (-1) = 3.
TEST(PointsExtent, BoundsAndMiddles) {
    const PointsExtent E(PtList{{1, 2}, {3, -1}});
    EXPECT_EQ(E.MinX, 1);
    EXPECT_EQ(E.MaxX, 3);
    EXPECT_EQ(E.MinY, -1);
    EXPECT_EQ(E.MaxY, 2);
    EXPECT_EQ(E.MidX, 2);
    EXPECT_EQ(E.MidY, 0.5);
    EXPECT_EQ(E.ToRect(), Rect(1, -1, 2, 3));

    // An empty list leaves the minima at the largest double and the maxima at its negative, so the
    // box is inverted and the first point of any list replaces both bounds.
    const PointsExtent Empty(PtList{});
    EXPECT_EQ(Empty.MinX, DblMax());
    EXPECT_EQ(Empty.MinY, DblMax());
    EXPECT_EQ(Empty.MaxX, -DblMax());
    EXPECT_EQ(Empty.MaxY, -DblMax());
}

// --- points and lines ---------------------------------------------------------------------------

TEST(Geometry_Core, AngleBetweenPointsInEveryDirection) {
    struct Case { Pt To; double Want; };
    // The eight compass points around the origin: angles run anticlockwise from +x over a whole
    // turn, from 0 up to 7pi/4, and both variants must agree to 1e-15.
    const Case Cases[] = {{{1, 0}, 0},          {{1, 1}, Pi / 4},      {{0, 1}, Pi / 2},      {{-1, 1}, 3 * Pi / 4},
                          {{-1, 0}, Pi},        {{-1, -1}, 5 * Pi / 4}, {{0, -1}, 3 * Pi / 2}, {{1, -1}, 7 * Pi / 4}};
    Geometry_Core Geo;
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Want);
        EXPECT_NEAR(Geo.AngleBetweenPoints_FromHorz(Pt(0, 0), C.To), C.Want, 1e-15);
        EXPECT_NEAR(Geo.AngleBetweenPoints_FromHorz_Alt(Pt(0, 0), C.To), C.Want, 1e-15);
    }
    // A 3-4-5 triangle gives an exact distance of 5, for plain points and for TolPt alike.
    EXPECT_EQ(Geo.CalculateDistanceBetweenPoints(Pt(1, 1), Pt(4, 5)), 5);
    EXPECT_EQ(Geo.CalculateDistanceBetweenPoints(TolPt(Pt(1, 1)), TolPt(Pt(4, 5))).V, 5);
    // Going clockwise from pi/2 to 0 takes pi/2, but from 0 to pi/2 it takes the long way round,
    // 3pi/2.
    EXPECT_NEAR(Geo.ClockwiseDiff_P_to_Q(Pi / 2, 0).V, Pi / 2, 1e-15);
    EXPECT_NEAR(Geo.ClockwiseDiff_P_to_Q(0, Pi / 2).V, 3 * Pi / 2, 1e-15);
}

TEST(Geometry_Core, LinesFromPointsAndTheirIntersections) {
    Geometry_Core Geo;
    // The line is anchored at the first point, and its direction is a line angle in [0, pi).
    // Reversing the points moves the anchor, but 3pi/2 normalises back to pi/2.
    const Line Up = Geo.CreateLineFromTwoPoints(Pt(2, 3), Pt(2, 5));
    EXPECT_EQ(Up.X, 2);
    EXPECT_EQ(Up.Y, 3);
    EXPECT_EQ(Up.Dir.V, Pi / 2);
    const Line Down = Geo.CreateLineFromTwoPoints(Pt(2, 5), Pt(2, 3));  // the anchor moves, the direction stays
    EXPECT_EQ(Down.Y, 5);
    EXPECT_EQ(Down.Dir.V, Pi / 2);

    // Directions 3e-6 apart count as parallel, and so do 0 and pi, which are the same line angle;
    // parallel lines have no single intersection even when they coincide.
    EXPECT_FALSE(Geo.DoLinesIntersectAtSinglePoint(Line(0, 0, 0.100001), Line(5, 5, 0.100004)));
    EXPECT_FALSE(Geo.DoLinesIntersectAtSinglePoint(Line(0, 0, 0.0), Line(0, 1, Pi)));
    EXPECT_TRUE(Geo.DoLinesIntersectAtSinglePoint(Line(0, 0, 0.0), Line(0, 0, 0.1)));
    // The x axis meets the vertical line through (1, -1) at (1, 0). The line y = x meets the line
    // through (0, 2) at 3pi/4, which is y = 2 - x, at (1, 1).
    ExpectPt(Geo.CalculateLineIntersectionPoint(Line(0, 0, 0.0), Line(1, -1, Pi / 2)), Pt(1, 0));
    ExpectPt(Geo.CalculateLineIntersectionPoint(Line(0, 0, Pi / 4), Line(0, 2, 3 * Pi / 4)), Pt(1, 1));

    // Points on both sides of the anchor lie on the line, and so does the anchor itself; a point
    // 0.1 off does not.
    EXPECT_TRUE(Geo.IsPointOnLine(Pt(5, 5), Line(0, 0, Pi / 4)));
    EXPECT_TRUE(Geo.IsPointOnLine(Pt(-5, -5), Line(0, 0, Pi / 4)));
    EXPECT_TRUE(Geo.IsPointOnLine(Pt(0, 0), Line(0, 0, 1.0)));
    EXPECT_FALSE(Geo.IsPointOnLine(Pt(5, 5.1), Line(0, 0, Pi / 4)));
}

TEST(Geometry_Core, SideOfLine) {
    struct Case { const char* Name; Pt P; Pt Q; bool Want; };
    // Q being on the line means false, while P being on the line means true. Two equal points off
    // the line are on the same side.
    const Case Cases[] = {
        {"both above", {1, 1}, {3, 2}, true},
        {"opposite sides", {1, -1}, {1, 2}, false},
        {"P on the line", {1, 0}, {1, 2}, true},
        {"way from Q to P parallel", {0, 1}, {5, 1}, true},
        {"Q on the line", {1, 1}, {2, 0}, false},
        {"same point", {4, 4}, {4, 4}, true},
    };
    Geometry_Core Geo;
    const Line XAxis(0, 0, 0.0);
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(Geo.Is_P_OnSameSideOfOrOnLine_As_Q(XAxis, C.P, C.Q), C.Want);
    }
}

TEST(Geometry_Core, ReflectInLine) {
    Geometry_Core Geo;
    // Reflection in the x axis negates y, in y = x it swaps the coordinates, and in x = 1 it maps
    // x to 2 - x, so 4 becomes -2.
    ExpectPts(Geo.Reflect({{2, 3}, {-1, 0}}, Line(0, 0, 0.0)), {{2, -3}, {-1, 0}});
    ExpectPts(Geo.Reflect({{1, 0}, {3, 1}}, Line(0, 0, Pi / 4)), {{0, 1}, {1, 3}});
    ExpectPts(Geo.Reflect({{4, 7}}, Line(1, 0, Pi / 2)), {{-2, 7}});
}

// --- rectangles, point lists, ellipses ----------------------------------------------------------

TEST(Geometry_Core, RectangleTests) {
    struct Case { const char* Name; Rect A; Rect B; bool Intersect; bool AEncompassesB; };
    // Rects are x, y, width, height. Touching edges do not intersect, not even when the gap is
    // only 1e-11, and a rect encompasses an equal one. The _Alt intersection is called with the
    // arguments swapped, to check both orders.
    const Case Cases[] = {
        {"touching edge", {0, 0, 1, 1}, {1, 0, 1, 1}, false, false},
        {"overlapping", {0, 0, 1, 1}, {0.5, 0.5, 1, 1}, true, false},
        {"equal", {0, 0, 2, 2}, {0, 0, 2, 2}, true, true},
        {"inside", {0, 0, 2, 2}, {0.5, 0.5, 1, 1}, true, true},
        {"sticking out", {0, 0, 2, 2}, {1, 1, 1.5, 1}, true, false},
        {"apart", {0, 0, 1, 1}, {3, 3, 1, 1}, false, false},
        {"touching within tolerance", {0, 0, 1, 1}, {1.00000000001, 0, 1, 1}, false, false},
    };
    Geometry_Core Geo;
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(Geo.DoRectsIntersect(C.A, C.B), C.Intersect);
        EXPECT_EQ(Geo.DoRectsIntersect_Alt(C.B, C.A), C.Intersect);
        EXPECT_EQ(Geo.Does_Rect1_Encompass_Rect2(C.A, C.B), C.AEncompassesB);
        EXPECT_EQ(Geo.Does_Rect1_Encompass_Rect2_Alt(C.A, C.B), C.AEncompassesB);
    }
    EXPECT_EQ(Geo.GetRectIntersection({0, 0, 2, 2}, {1, 1, 2, 2}), Rect(1, 1, 1, 1));
    // Disjoint rects still yield a rect, with negative width and height: x = max(0, 3) = 3 and
    // right = min(1, 4) = 1, so w = 1 - 3 = -2. A caller has to test for intersection first.
    EXPECT_EQ(Geo.GetRectIntersection({0, 0, 1, 1}, {3, 3, 1, 1}), Rect(3, 3, -2, -2));
}

TEST(Geometry_Core, ShiftingAndCentringPointLists) {
    Geometry_Core Geo;
    const PtList Pts{{2, 3}, {4, 7}};
    // The lowest corner (2, 3) moves to the origin. The top y of 7 is raised to 10 by adding 3,
    // and the rightmost x of 4 moves to 0 by subtracting 4.
    ExpectPts(Geo.ShiftToOrigin(Pts), {{0, 0}, {2, 4}});
    ExpectPts(Geo.ShiftSoTop_At_Y(Pts, 10), {{2, 6}, {4, 10}});
    ExpectPts(Geo.ShiftSoRightmost_At_X(Pts, 0), {{-2, 3}, {0, 7}});
    // The points' box is centred at (3, 5) and the rect at (5, 5), so every point moves by (2, 0).
    ExpectPts(Geo.CentrePointsOverRect(Pts, {0, 0, 10, 10}), {{4, 3}, {6, 7}});
    PtList InPlace = Pts;
    Geo.Shift_To_WantedLeftBtm(InPlace, Pt(-1, -1));
    ExpectPts(InPlace, {{-1, -1}, {1, 3}});
}

TEST(Geometry_Core, RotatingPointLists) {
    Geometry_Core Geo;
    // Turned about its box's left-bottom corner and moved back: a square lands on itself.
    const PtList Corners = Rect(0, 0, 2, 2).ToPts();
    // A 4 x 2 box centred at (2, 1) turns into a 2 x 4 box with the same centre, spanning x 1..3
    // and y -1..3. A square therefore comes back onto its own corners.
    ExpectSamePtSet(Geo.RotatePoints_AntiClockwise(Corners, Pi / 2), Corners);
    ExpectSamePtSet(Geo.RotatePoints_AntiClockwise({{0, 0}, {4, 0}, {4, 2}, {0, 2}}, Pi / 2),
                    {{1, -1}, {3, -1}, {3, 3}, {1, 3}});
    // About (1, 1), the offset (1, 0) of point (2, 1) turns to (0, 1), giving (1, 2); the pivot
    // itself stays where it is.
    ExpectPts(Geo.RotatePoints_AntiClockwise_AroundPoint({{2, 1}, {1, 1}, {1, 0}}, Pt(1, 1), Pi / 2),
              {{1, 2}, {1, 1}, {2, 1}});
}

TEST(Geometry_Core, ConfinePointInRectAlongItsLine) {
    struct Case { const char* Name; Pt CP; Pt Want; };
    // CP moves back towards the anchor (5, 5) along the line through both until it reaches the
    // rect. From (0, 15) the direction is (-5, 10); y reaches 10 halfway, at (2.5, 10). Points
    // already inside are kept.
    const Case Cases[] = {
        {"right of the rectangle", {15, 5}, {10, 5}},
        {"beyond a corner", {20, 20}, {10, 10}},
        {"below", {5, -5}, {5, 0}},
        {"above and left", {0, 15}, {2.5, 10}},
        {"inside", {7, 3}, {7, 3}},
    };
    Geometry_Core Geo;
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        ExpectPt(Geo.ConfinePtInRect_MaintainAngle({0, 0, 10, 10}, Pt(5, 5), C.CP), C.Want);
    }
}

TEST(Geometry_Core, PointInEllipse) {
    struct Case { const char* Name; Rect R; Pt P; bool Want; };
    // The 4 x 2 box gives semi-axes 2 and 1 about the centre (2, 1); points on the curve count as
    // inside. For (3, 1.5): 0.25 + 0.25 = 0.5, inside. For (3.5, 1.8): 0.5625 + 0.64 = 1.2025,
    // outside. For the box corner: 1 + 1 = 2, outside.
    const Case Cases[] = {
        {"centre", {0, 0, 4, 2}, {2, 1}, true},
        {"on the end of the long axis", {0, 0, 4, 2}, {4, 1}, true},
        {"on the end of the short axis", {0, 0, 4, 2}, {2, 2}, true},
        {"past the end", {0, 0, 4, 2}, {4.1, 1}, false},
        {"corner of the box", {0, 0, 4, 2}, {4, 2}, false},
        {"inside, off the axes", {0, 0, 4, 2}, {3, 1.5}, true},
        {"outside, off the axes", {0, 0, 4, 2}, {3.5, 1.8}, false},
        // Rounding leaves 1 - x^2/a^2 a hair below zero on this ellipse's horizontal axis; its root
        // must not turn into NaN and push points on the axis outside.
        {"on the axis of a narrow ellipse", {0, 0, 0.4, 5.1}, {0.3, 2.55}, true},
        {"axis end of a narrow ellipse", {0, 0, 0.4, 5.1}, {0.4, 2.55}, true},
    };
    Geometry_Core Geo;
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(Geo.IsPointInEllipse(C.R, C.P), C.Want);
        EXPECT_EQ(Geo.IsPointInEllipse(C.R, TolPt(C.P)), C.Want);
    }
}

TEST(Geometry_Core, SurroundingRectOfTurnedEllipse) {
    Geometry_Core Geo;
    // Given the four corners of a box in any rotation, the function returns the upright rect
    // around the ellipse inside them. Unturned, that is the box itself.
    EXPECT_EQ(Geo.CalcSurroundingRectOnHrz_Ellipse({0, 0}, {4, 0}, {4, 2}, {0, 2}), Rect(0, 0, 4, 2));
    // A quarter turn: the bounding rectangle's first corner is now at the right-bottom.
    EXPECT_EQ(Geo.CalcSurroundingRectOnHrz_Ellipse({2, 0}, {2, 4}, {0, 4}, {0, 0}), Rect(0, 0, 2, 4));

    // A 4 x 2 ellipse turned by 45 degrees about (0, 0): the exact half extent on each axis is
    // sqrt(2.5). The sampled bounds may fall a little short, never beyond.
    const PtList Turned = Geo.RotatePoints_AntiClockwise_AroundPoint(Rect(-2, -1, 4, 2).ToPts(), Pt(0, 0), Pi / 4);
    const Rect R = Geo.CalcSurroundingRectOnHrz_Ellipse(Turned[0], Turned[1], Turned[2], Turned[3]);
    // For semi-axes 2 and 1 turned by pi/4, the half extent on each axis is sqrt(4 * 0.5 + 1 *
    // 0.5) = sqrt(2.5).
    const double Exact = std::sqrt(2.5);
    // The extent is found by sampling, so it must come within 1 percent of the exact value without
    // ever exceeding it, and its centre must stay on the origin.
    EXPECT_LE(R.w * 0.5, Exact + 1e-12);
    EXPECT_GT(R.w * 0.5, Exact * 0.99);
    EXPECT_LE(R.h * 0.5, Exact + 1e-12);
    EXPECT_GT(R.h * 0.5, Exact * 0.99);
    EXPECT_NEAR(R.x + R.w * 0.5, 0, 1e-9);
    EXPECT_NEAR(R.y + R.h * 0.5, 0, 1e-9);
}

TEST(Geometry_Core, RepeatTilesCoverRect) {
    Geometry_Core Geo;
    PtList Want;
    // The first two values are the tile's width and height. A 1 x 1 grid is centred on the 2 x 2
    // rect: the tile around the centre starts at 0.5, and its neighbours at -0.5 and 1.5 cover
    // -0.5..2.5 on both axes, giving nine tiles.
    for (double X : {-0.5, 0.5, 1.5}) {
        for (double Y : {-0.5, 0.5, 1.5}) Want.emplace_back(X, Y);
    }
    const PtSet Flat = Geo.Calc_LeftBtmsOfRepeatSizes_To_CoverRect({1, 1, {0, 0, 2, 2}, 0});
    ExpectPts(PtList(Flat.begin(), Flat.end()), Want);  // the set's order: ascending x, then y
    // A quarter turn of a grid centred on a square maps it onto itself.
    const PtSet Quarter = Geo.Calc_LeftBtmsOfRepeatSizes_To_CoverRect({1, 1, {0, 0, 2, 2}, Pi / 2});
    ExpectSamePtSet(PtList(Quarter.begin(), Quarter.end()), Want);
    // Wider tiles: 3 columns of 2 cover 5; a row of tiles that would only touch an edge is not added.
    const PtSet Wide = Geo.Calc_LeftBtmsOfRepeatSizes_To_CoverRect({2, 1, {0, 0, 5, 1}, 0});
    ExpectSamePtSet(PtList(Wide.begin(), Wide.end()), {{-0.5, 0}, {1.5, 0}, {3.5, 0}});
    // A repeat without a size would never step off the rectangle.
    EXPECT_TRUE(Geo.Calc_LeftBtmsOfRepeatSizes_To_CoverRect({0, 1, {0, 0, 2, 2}, 0}).empty());
    EXPECT_TRUE(Geo.Calc_LeftBtmsOfRepeatSizes_To_CoverRect({1, -1, {0, 0, 2, 2}, 0}).empty());
}

// --- making polygons ----------------------------------------------------------------------------

void ExpectUnitSquare(const Polygon& P) {
    ExpectPt(P.Centre, {0.5, 0.5});
    ExpectPts(P.Pts, {{1, 1}, {0, 1}, {0, 0}, {1, 0}});
    ASSERT_EQ(P.AnglesFromCentre.size(), 4u);
    ASSERT_EQ(P.SideAngles.size(), 4u);
    ASSERT_EQ(P.InteriorAngles.size(), 4u);
    ASSERT_EQ(P.Radii.size(), 4u);
    const double Afc[] = {Pi / 4, 3 * Pi / 4, 5 * Pi / 4, 7 * Pi / 4};
    const double Sides[] = {Pi, 3 * Pi / 2, 0, Pi / 2};
    for (int I = 0; I < 4; ++I) {
        EXPECT_EQ(P.AnglesFromCentre[I].V, Afc[I]);  // snapped: exact
        EXPECT_EQ(P.SideAngles[I].V, Sides[I]);
        EXPECT_EQ(P.InteriorAngles[I].V, Pi / 2);
        EXPECT_NEAR(P.Radii[I], 0.7071067811865476, 1e-15);
    }
    EXPECT_TRUE(P.IsRect);
    EXPECT_EQ(P.PolygonAngle.V, 0);
}

TEST(Geometry_Core, MakePolygonUnitSquareInAnyOrder) {
    Geometry_Core Geo;
    const PtList Corners = Square(0, 0, 1);
    std::array<int, 4> Order{0, 1, 2, 3};
    // All 24 orders of the corners, as well as the PtSet and TolPtList overloads, must give the
    // same polygon, so MakePolygon does not depend on the input order.
    do {
        SCOPED_TRACE(testing::Message() << Order[0] << Order[1] << Order[2] << Order[3]);
        PtList Pts;
        for (int I : Order) Pts.push_back(Corners[I]);
        ExpectUnitSquare(Geo.MakePolygon(Pts));
    } while (std::next_permutation(Order.begin(), Order.end()));
    ExpectUnitSquare(Geo.MakePolygon(PtSet(Corners.begin(), Corners.end())));
    TolPtList Typed;
    for (const Pt& P : Corners) Typed.emplace_back(P);
    ExpectUnitSquare(Geo.MakePolygon(Typed));
}

TEST(Geometry_Core, InteriorAnglesAreTakenModuloPi) {
    Geometry_Core Geo;
    const Polygon Tri = Geo.MakePolygon(PtList{{0, 0}, {1, 0}, {0, 1}});
    // The centre is (1/3, 1/3), and sorting by angle from it starts the list at (0, 1). The right
    // angle sits at (0, 0), between two angles of pi/4.
    ExpectPts(Tri.Pts, {{0, 1}, {0, 0}, {1, 0}});
    EXPECT_EQ(Tri.InteriorAngles[0].V, Pi / 4);
    EXPECT_EQ(Tri.InteriorAngles[1].V, Pi / 2);
    EXPECT_EQ(Tri.InteriorAngles[2].V, Pi / 4);
    EXPECT_FALSE(Tri.IsRect);

    // A dart whose vertex (0, 0) turns inwards by a reflex 3pi/2: the table reads pi/2 there.
    const Polygon Dart = Geo.MakePolygon(PtList{{-3, -3}, {2, 0}, {0, 0}, {0, 2}});
    ExpectPts(Dart.Pts, {{2, 0}, {0, 0}, {0, 2}, {-3, -3}});
    // The reflex 3pi/2 is stored modulo pi, so a right angle and this reflex vertex cannot be told
    // apart by this value alone.
    EXPECT_EQ(Dart.InteriorAngles[1].V, Pi / 2);
    EXPECT_FALSE(Dart.IsRect);
}

TEST(Geometry_Core, PolygonAngleOfRectanglesAndTriangles) {
    struct Case { const char* Name; PtList Pts; double Want; };
    // The case names state the rule each shape follows. Unlike a line angle, PolygonAngle spans a
    // whole turn, so a triangle pointing down gets 3pi/2 where one pointing up gets pi/2.
    const Case Cases[] = {
        {"wide rectangle: along its long sides", {{0, 0}, {2, 0}, {2, 1}, {0, 1}}, 0},
        {"tall rectangle", {{0, 0}, {1, 0}, {1, 2}, {0, 2}}, Pi / 2},
        {"square turned by 30 degrees", {{0, 0}, {std::cos(Pi / 6), std::sin(Pi / 6)},
                                         {std::cos(Pi / 6) - std::sin(Pi / 6), std::sin(Pi / 6) + std::cos(Pi / 6)},
                                         {-std::sin(Pi / 6), std::cos(Pi / 6)}}, Pi / 6},
        {"isosceles right triangle: hypotenuse less 3pi/4", {{0, 0}, {1, 0}, {0, 1}}, 0},
        {"right triangle: along the longer leg", {{0, 0}, {2, 0}, {0, 1}}, 0},
        {"right triangle, longer leg upright", {{0, 0}, {1, 0}, {0, 2}}, 3 * Pi / 2},
        {"isosceles triangle: towards its apex", {{0, 0}, {2, 0}, {1, 3}}, Pi / 2},
        {"isosceles triangle pointing down", {{0, 3}, {2, 3}, {1, 0}}, 3 * Pi / 2},
        {"flat isosceles triangle: across its axis", {{0, 0}, {6, 0}, {3, 1}}, 0},
        {"wide trapezium: across its axis", {{0, 0}, {4, 0}, {3, 1}, {1, 1}}, 0},
        {"tall trapezium: along its axis, towards the narrow end", {{0, 0}, {2, 0}, {1.5, 4}, {0.5, 4}}, Pi / 2},
        {"the same upside down", {{0.5, 0}, {1.5, 0}, {2, 4}, {0, 4}}, 3 * Pi / 2},
        {"kite: along the axis, towards the narrow end", {{0, 0}, {1, 1}, {4, 0}, {1, -1}}, 0},
        {"scalene triangle: smallest direction of its longest side", {{0, 0}, {4, 0}, {1, 2}}, 0},
    };
    Geometry_Core Geo;
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        const Polygon P = Geo.MakePolygon(C.Pts);
        EXPECT_NEAR(P.PolygonAngle.V, C.Want, 1e-12);
        // The stored angle must be exactly what the public calculation returns for the finished
        // polygon.
        EXPECT_EQ(Geo.Calc_PolygonAngle_From_ConventionalHrz(P).V, P.PolygonAngle.V);
    }
}

TEST(Geometry_Core, SymmetryAxis) {
    Geometry_Core Geo;
    // The start value (9, 9, 1.0) is only there to show whether a call overwrote the axis.
    Line Axis(9, 9, 1.0);
    // The long axis through the middles of the short sides wins: its anchor is farther out.
    ASSERT_TRUE(Geo.IsPolySymmetrical(Geo.MakePolygon(PtList{{0, 0}, {2, 0}, {2, 1}, {0, 1}}), Axis));
    EXPECT_NEAR(Axis.X, 0, Tol);
    EXPECT_NEAR(Axis.Y, 0.5, Tol);
    EXPECT_EQ(Axis.Dir.V, 0);
    // Odd counts have axes through vertices only.
    ASSERT_TRUE(Geo.IsPolySymmetrical(Geo.MakePolygon(PtList{{0, 0}, {2, 0}, {1, 3}}), Axis));
    EXPECT_NEAR(Axis.X, 1, Tol);
    EXPECT_NEAR(Axis.Y, 3, Tol);
    EXPECT_EQ(Axis.Dir.V, Pi / 2);

    const Line Before(9, 9, 1.0);
    // The previous call overwrote Axis, so it is reset here; that way "untouched" really means the
    // failing call wrote nothing.
    Axis = Before;
    EXPECT_FALSE(Geo.IsPolySymmetrical(Geo.MakePolygon(PtList{{0, 0}, {5, 0}, {3, 2}, {0, 1}}), Axis));
    EXPECT_EQ(Axis.X, 9);  // untouched when there is no axis
    EXPECT_EQ(Axis.Dir.V, 1.0);
}

TEST(Geometry_Core, RegularPolygonPointsFillTheRect) {
    Geometry_Core Geo;
    // The values are rect, side count and turn. With no turn, a square's first vertex is the
    // top-right corner and the others follow anticlockwise. A triangle has its apex at the top
    // middle and its base along the bottom.
    ExpectPts(Geo.CalculatePolygonPoints({{0, 0, 2, 2}, 4, 0}), {{2, 2}, {0, 2}, {0, 0}, {2, 0}});
    ExpectPts(Geo.CalculatePolygonPoints({{0, 0, 1, 1}, 3, 0}), {{0.5, 1}, {0, 0}, {1, 0}});
    // Turned by 45 degrees, a square stands on a corner and touches the middle of each edge.
    ExpectPts(Geo.CalculatePolygonPoints({{0, 0, 2, 2}, 4, Pi / 4}), {{2, 1}, {1, 2}, {0, 1}, {1, 0}});
    // The points are scaled to fill the rect exactly, so a turned hexagon's extent is still the
    // given rect.
    const PtList Hex = Geo.CalculatePolygonPoints({{1, 2, 3, 4}, 6, 0.3});
    ASSERT_EQ(Hex.size(), 6u);
    EXPECT_EQ(PointsExtent(Hex).ToRect(), Rect(1, 2, 3, 4));
    const TolPtList Typed = Geo.CalculatePolygonPoints_Typed({{0, 0, 2, 2}, 4, 0});
    ASSERT_EQ(Typed.size(), 4u);
    EXPECT_TRUE(Typed[0] == TolPt(Pt(2, 2)));
    // Two sides make no polygon, so the result is empty.
    EXPECT_TRUE(Geo.CalculatePolygonPoints({{0, 0, 2, 2}, 2, 0}).empty());
}

// --- tests and transforms of polygons -----------------------------------------------------------

TEST(Geometry_Core, PointInPolygonUnitSquare) {
    struct Case { const char* Name; Pt P; bool Inside; bool InsideOrOnEdge; };
    // Inside is strict, so points on an edge or a corner count only for the AllowOnEdge test.
    // Polygon, TolPt and outline overloads must all give the same answer.
    const Case Cases[] = {
        {"centre", {0.5, 0.5}, true, true},          {"near edge", {0.9, 0.5}, true, true},
        {"on edge", {1.0, 0.5}, false, true},        {"on corner", {1, 1}, false, true},
        {"outside", {1.1, 0.5}, false, false},       {"below vertex 0's angle", {0.9, 0.6}, true, true},
        {"outside, closing side", {1.1, 0.6}, false, false},
    };
    Geometry_Core Geo;
    const Polygon Sq = Geo.MakePolygon(Square(0, 0, 1));
    const PtList Outline = Square(0, 0, 1);
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(Geo.IsPointInPolygon(Sq, C.P), C.Inside);
        EXPECT_EQ(Geo.IsPointInPolygon(Sq, TolPt(C.P)), C.Inside);
        EXPECT_EQ(Geo.IsPointInPolygon_AllowOnEdge(Sq, C.P), C.InsideOrOnEdge);
        EXPECT_EQ(Geo.IsPointInPolygon(Outline, C.P), C.Inside);
    }
    EXPECT_FALSE(Geo.IsPointInPolygon(Outline, Pt(2, 0.5)));
    EXPECT_FALSE(Geo.IsPointInPolygon(Outline, Pt(-0.5, 0.5)));
}

// The sector test relies on the star shape; the outline scan does not. On a concave star they
// must agree everywhere but on the outline itself.
TEST(Geometry_Core, SectorTestAgreesWithOutlineScan) {
    Geometry_Core Geo;
    PtList Star;
    // Ten vertices around (2, -1) alternate between radius 3 and 1.2, every pi/5 starting at 0.3
    // rad, which gives five deep notches.
    for (int I = 0; I < 10; ++I) {
        const double A = 0.3 + I * Pi / 5;
        const double R = I % 2 == 0 ? 3.0 : 1.2;
        Star.emplace_back(2 + R * std::cos(A), -1 + R * std::sin(A));
    }
    const Polygon Poly = Geo.MakePolygon(Star);
    uint32_t Seed = 12345;
    // A fixed-seed linear congruential generator makes the 3000 samples the same on every run. The
    // top 24 bits of each value, divided by 2^24, give a number in [0, 1).
    const auto Next = [&Seed] {
        Seed = Seed * 1664525u + 1013904223u;
        return (Seed >> 8) / double(1 << 24);
    };
    int Inside = 0;
    for (int I = 0; I < 3000; ++I) {
        // The samples fill a square 7 wide centred on the star, 0.5 beyond its outer radius of 3
        // on every side.
        const Pt P(2 - 3.5 + 7 * Next(), -1 - 3.5 + 7 * Next());
        const bool Sector = Geo.IsPointInPolygon(Poly, P);
        ASSERT_EQ(Sector, Geo.IsPointInPolygon(Poly.Pts, P)) << P.x << ", " << P.y;
        ASSERT_EQ(Sector, Geo.IsPointInPolygon_AllowOnEdge(Poly, P)) << P.x << ", " << P.y;
        TolPtList Typed;
        for (const Pt& Q : Poly.Pts) Typed.emplace_back(Q);
        ASSERT_EQ(Sector, Geo.IsPointInPolygon(Typed, TolPt(P)));
        Inside += Sector ? 1 : 0;
    }
    // At least 300 points inside and 300 outside, so agreement was tested on both answers.
    EXPECT_GT(Inside, 300);  // the sample reaches both sides
    EXPECT_LT(Inside, 2700);
}

TEST(Geometry_Core, PolygonSameness) {
    Geometry_Core Geo;
    const Polygon Wide = Geo.MakePolygon(PtList{{0, 0}, {2, 0}, {2, 1}, {0, 1}});
    const Polygon TallElsewhere = Geo.MakePolygon(PtList{{5, 5}, {6, 5}, {6, 7}, {5, 7}});
    const Polygon Sq = Geo.MakePolygon(Square(0, 0, 1));
    const Polygon SqMoved = Geo.MakePolygon(Square(3, 4, 1));
    // A 2 x 1 and a 1 x 2 rectangle are the same shape once turning is disregarded, but not when
    // only the position is disregarded. A square moved to (3, 4) is the same either way.
    EXPECT_TRUE(Geo.ArePolygonsSame_Disregard_OverallAngle_And_Pos(Wide, TallElsewhere));
    EXPECT_FALSE(Geo.ArePolygonsSame_Disregard_Pos(Wide, TallElsewhere));
    EXPECT_TRUE(Geo.ArePolygonsSame_Disregard_Pos(Sq, SqMoved));
    EXPECT_FALSE(Geo.ArePolygonsSame_Disregard_OverallAngle_And_Pos(Sq, Wide));
    EXPECT_FALSE(Geo.ArePolygonsSame_Disregard_OverallAngle_And_Pos(Sq, Geo.MakePolygon(PtList{{0, 0}, {1, 0}, {0, 1}})));
    // A triangle turned by an angle off the 15-degree grid is still the same shape.
    const PtList Tri{{0, 0}, {3, 0}, {1, 2}};
    // 0.4 rad is about 22.9 degrees, so the turned points do not snap back onto the original
    // angles.
    const Polygon Turned = Geo.MakePolygon(Geo.RotatePoints_AntiClockwise_AroundPoint(Tri, Pt(7, 7), 0.4));
    EXPECT_TRUE(Geo.ArePolygonsSame_Disregard_OverallAngle_And_Pos(Geo.MakePolygon(Tri), Turned));
    EXPECT_FALSE(Geo.ArePolygonsSame_Disregard_Pos(Geo.MakePolygon(Tri), Turned));
}

TEST(Geometry_Core, RotatePolygonByQuarterPi) {
    Geometry_Core Geo;
    const Polygon R = Geo.RotatePolygon_ACW(Geo.MakePolygon(Square(0, 0, 1)), Pi / 4);
    // Turned by pi/4 about the centre (0.5, 0.5), each corner ends sqrt(0.5) = 0.7071 away along
    // an axis, at 0.5 + 0.7071 = 1.2071 or 0.5 - 0.7071 = -0.2071.
    const double Far = 1.2071067811865475, Near = -0.2071067811865475;
    ExpectPts(R.Pts, {{Far, 0.5}, {0.5, Far}, {Near, 0.5}, {0.5, Near}});
    // The points are sorted again after the turn: the corner now at angle 0 comes first, and the
    // first side, from (1.2071, 0.5) to (0.5, 1.2071), points at 3pi/4.
    EXPECT_EQ(R.AnglesFromCentre[0].V, 0);
    EXPECT_EQ(R.AnglesFromCentre[1].V, Pi / 2);
    EXPECT_EQ(R.SideAngles[0].V, 3 * Pi / 4);
    EXPECT_TRUE(R.IsRect);
    EXPECT_EQ(R.PolygonAngle.V, Pi / 4);
    ExpectPt(R.Centre, {0.5, 0.5});
    // The turned polygon is the polygon made from the turned points.
    const Polygon Made = Geo.MakePolygon(R.Pts);
    EXPECT_TRUE(Geo.ArePolygonsSame_Disregard_Pos(R, Made));
}

TEST(Geometry_Core, ShrinkPolygonAboutItsCentre) {
    Geometry_Core Geo;
    const Polygon Sq = Geo.MakePolygon(Square(0, 0, 1));
    // Every point moves halfway towards the centre, so (1, 1) ends at (0.75, 0.75) and each radius
    // halves, while the angles and the rectangle flag stay the same.
    const Polygon Half = Geo.ShrinkPolygon(Sq, 0.5);
    ExpectPts(Half.Pts, {{0.75, 0.75}, {0.25, 0.75}, {0.25, 0.25}, {0.75, 0.25}});
    EXPECT_NEAR(Half.Radii[0], 0.7071067811865476 * 0.5, 1e-15);
    EXPECT_EQ(Half.PolygonAngle.V, Sq.PolygonAngle.V);
    EXPECT_TRUE(Half.IsRect);

    // The PtList overload keeps the input order. A factor of 2 enlarges instead: the triangle's
    // centre is (2, 1), so (0, 0) goes to (2 - 4, 1 - 2) = (-2, -1).
    ExpectPts(Geo.ShrinkPolygon(Square(0, 0, 1), 0.5), {{0.25, 0.25}, {0.75, 0.25}, {0.75, 0.75}, {0.25, 0.75}});
    ExpectPts(Geo.ShrinkPolygon(PtList{{0, 0}, {4, 0}, {2, 3}}, 2), {{-2, -1}, {6, -1}, {2, 5}});
    // A point on the centre has no direction from it: it stays, not NaN.
    ExpectPts(Geo.ShrinkPolygon(PtList{{0, 0}, {1, 1}, {2, 2}}, 0.5), {{0.5, 0.5}, {1, 1}, {1.5, 1.5}});
}

TEST(Geometry_Core, PolygonOverlap) {
    struct Case { const char* Name; PtList A; PtList B; bool Want; };
    // Shared edges or corners are not an overlap, but containment either way is. Each case runs in
    // both argument orders.
    const Case Cases[] = {
        {"shared edge", Square(0, 0, 1), Square(1, 0, 1), false},
        {"shared corner", Square(0, 0, 1), Square(1, 1, 1), false},
        {"overlapping", Square(0, 0, 1), Square(0.5, 0.5, 1), true},
        {"one inside the other", Square(0, 0, 3), Square(1, 1, 1), true},
        {"the other inside the one", Square(1, 1, 1), Square(0, 0, 3), true},
        {"far apart", Square(0, 0, 1), Square(5, 5, 1), false},
        {"boxes meet, triangles do not", {{0, 0}, {2, 0}, {0, 2}}, {{2, 2}, {1.1, 2}, {2, 1.1}}, false},
        {"triangle into square", {{0, 0}, {2, 0}, {0, 2}}, Square(0.8, 0.8, 1), true},
        {"same square", Square(0, 0, 1), Square(0, 0, 1), true},
    };
    Geometry_Core Geo;
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        const Polygon A = Geo.MakePolygon(C.A);
        const Polygon B = Geo.MakePolygon(C.B);
        EXPECT_EQ(Geo.DoPolygonsOverlap(A, B), C.Want);
        EXPECT_EQ(Geo.DoPolygonsOverlap(B, A), C.Want);
    }
}

TEST(Geometry_Core, LongestSideIndex) {
    Geometry_Core Geo;
    // The sides sort from (2, 1), so side 0, from (2, 1) to (0, 1), and side 2 are both 2 long; 0
    // is returned. An empty polygon also gives 0.
    EXPECT_EQ(Geo.CalcIndexLongestSide(Geo.MakePolygon(PtList{{0, 0}, {2, 0}, {2, 1}, {0, 1}})), 0);
    // Sorted (0, 1), (0, 0), (3, 0): the longest side is the closing one from (3, 0).
    EXPECT_EQ(Geo.CalcIndexLongestSide(Geo.MakePolygon(PtList{{0, 0}, {3, 0}, {0, 1}})), 2);
    EXPECT_EQ(Geo.CalcIndexLongestSide(Polygon{}), 0);
}

TEST(Geometry_Core, SplitPolygonByLine) {
    Geometry_Core Geo;
    const Polygon Sq = Geo.MakePolygon(Square(0, 0, 1));

    // Status 2 means the line cuts the polygon and NewPoly holds the part on Q's side; here that
    // is the left half, still a rectangle.
    SplitPolyResult Left = Geo.SplitPolyByLine_OnSameSideAsQ(Sq, Line(0.5, 0, Pi / 2), Pt(0, 0.5));
    EXPECT_EQ(Left.Status, 2);
    ASSERT_NE(Left.NewPoly, nullptr);
    ExpectPts(Left.NewPoly->Pts, {{0.5, 1}, {0, 1}, {0, 0}, {0.5, 0}});
    EXPECT_TRUE(Left.NewPoly->IsRect);

    // The diagonal y = x keeps the triangle below it, on the side of (1, 0).
    SplitPolyResult Diagonal = Geo.SplitPolyByLine_OnSameSideAsQ(Sq, Line(0, 0, Pi / 4), Pt(1, 0));
    EXPECT_EQ(Diagonal.Status, 2);
    ASSERT_NE(Diagonal.NewPoly, nullptr);
    ExpectSamePtSet(Diagonal.NewPoly->Pts, {{0, 0}, {1, 0}, {1, 1}});

    // Status 0 means the whole polygon lies on Q's side, and status 1 means none of it does;
    // neither case builds a new polygon.
    SplitPolyResult Whole = Geo.SplitPolyByLine_OnSameSideAsQ(Sq, Line(2, 0, Pi / 2), Pt(-5, 0.5));
    EXPECT_EQ(Whole.Status, 0);
    EXPECT_EQ(Whole.NewPoly, nullptr);

    SplitPolyResult None = Geo.SplitPolyByLine_OnSameSideAsQ(Sq, Line(2, 0, Pi / 2), Pt(5, 0.5));
    EXPECT_EQ(None.Status, 1);
    EXPECT_EQ(None.NewPoly, nullptr);

    // Only an edge lies on the line: nothing lies strictly on Q's side.
    SplitPolyResult EdgeOnly = Geo.SplitPolyByLine_OnSameSideAsQ(Sq, Line(1, 0, Pi / 2), Pt(5, 0.5));
    EXPECT_EQ(EdgeOnly.Status, 1);
}

// --- the outer Geometry -------------------------------------------------------------------------

TEST(Geometry_Core, InnerCallsGoThroughTheOuterGeometry) {
    Geometry_Recording Rec;
    // MakePolygon asks the outer Geometry for its centre once, for at least eight angles (four
    // from the centre and four of sides) and for at least four distances for the radii.
    Rec.Inner.MakePolygon(Square(0, 0, 1));
    EXPECT_EQ(Rec.Count("CalcPolygonCentre"), 1u);
    EXPECT_GE(Rec.Count("AngleBetweenPoints_FromHorz"), 8u);  // four from the centre, four sides
    EXPECT_GE(Rec.Count("CalculateDistanceBetweenPoints"), 4u);

    // Ops is cleared before each call, so only that call's requests are counted. Sq is made and
    // then cleared, so the point test below counts just its own one line intersection.
    Rec.Ops.clear();
    Rec.Inner.CalculatePolygonPoints({{0, 0, 2, 2}, 4, 0});
    EXPECT_EQ(Rec.Count("MakePolygon"), 1u);

    Rec.Ops.clear();
    const Polygon Sq = Rec.Inner.MakePolygon(Square(0, 0, 1));
    Rec.Ops.clear();
    Rec.Inner.IsPointInPolygon(Sq, Pt(0.2, 0.3));
    EXPECT_EQ(Rec.Count("CalculateLineIntersectionPoint"), 1u);
}

TEST(Geometry_Core, CloneIsAPlainCoreOfItsOwn) {
    Geometry_Recording Rec;
    // The clone answers its own calls: making a polygon through it must leave the recording
    // wrapper's log empty.
    const std::unique_ptr<Geometry> Clone = Rec.Inner.Clone();
    ASSERT_NE(Clone, nullptr);
    const Polygon P = Clone->MakePolygon(Square(0, 0, 1));
    ExpectUnitSquare(P);
    EXPECT_TRUE(Rec.Ops.empty());  // the clone asks itself, not the wrapper of the original
}

}  // namespace
}  // namespace _KORRIN_
