/*
 * Geometry_Core computes each slot of Geometry. Its private helpers let a plain and a tolerant
 * overload share one body through a Typed flag. Sub-questions such as distances, angles from the
 * horizontal, line intersections and recentring are asked through Self, so a wrapper that builds
 * the core with Geometry_Core(Outer) receives them. Apart from Self the class holds no state, so
 * an answer depends only on the arguments and on what Self returns.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "model/Geometry.h"
#include "model/GeometryValues.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {

// The geometry itself. It asks its own sub-questions through Self, so that a decorator which
// makes its core with Self pointing at the decorator sees (and traces) the inner calls too.
class Geometry_Core final : public Geometry {
public:
    // Standalone core: Self is this object, so sub-questions stay inside it. Clone builds its
    // copies this way.
    Geometry_Core() : Self(this) {}
    // Outer is not owned. It must stay alive for as long as this core answers, since every Self
    // call lands on it.
    explicit Geometry_Core(Geometry* Outer) : Self(Outer) {}  // a decorator passes itself
    // Returns a standalone core, so a clone of a wrapped core answers its sub-questions itself and
    // the wrapper no longer sees them.
    std::unique_ptr<Geometry> Clone() override;                                                     // 1
    Polygon MakePolygon(const PtSet& Pts) override;                                                 // 2
    Polygon MakePolygon(const TolPtList& Pts) override;                                             // 3
    Polygon MakePolygon(const PtList& Pts) override;                                                // 4
    PtList CalculatePolygonPoints(const PolygonPointsParams& Params) override;                      // 5
    TolPtList CalculatePolygonPoints_Typed(const PolygonPointsParams& Params) override;             // 6
    bool IsPointInPolygon(const Polygon& Poly, const Pt& P) override;                               // 7
    bool IsPointInPolygon(const Polygon& Poly, const TolPt& P) override;                            // 8
    bool IsPointInPolygon(const PtList& Outline, const Pt& P) override;                             // 9
    bool IsPointInPolygon(const TolPtList& Outline, const TolPt& P) override;                       // 10
    bool IsPointInPolygon_AllowOnEdge(const Polygon& Poly, const Pt& P) override;                   // 11
    // The plain mean of the vertices, not the centroid of the enclosed area. An empty list divides
    // 0 by 0 and gives NaN for both coordinates.
    Pt CalcPolygonCentre(const PtList& Pts) override;                                               // 12
    TolPt CalcPolygonCentre(const TolPtList& Pts) override;                                         // 13
    PtList ShiftToOrigin(const PtList& Pts) override;                                               // 14
    PtList ShiftSoTop_At_Y(const PtList& Pts, double Y) override;                                   // 15
    PtList ShiftSoRightmost_At_X(const PtList& Pts, double X) override;                             // 16
    bool ArePolygonsSame_Disregard_OverallAngle_And_Pos(const Polygon& P, const Polygon& Q) override;  // 17
    bool ArePolygonsSame_Disregard_Pos(const Polygon& P, const Polygon& Q) override;                // 18
    Angle Calc_PolygonAngle_From_ConventionalHrz(const PtList& Pts, const std::vector<Angle>& SideAngles,
                                                 const std::vector<LineAngle>& InteriorAngles,
                                                 const std::vector<Angle>& AnglesFromCentre,
                                                 const std::vector<double>& Radii, const Pt& Centre,
                                                 bool IsRect) override;                              // 19
    Angle Calc_PolygonAngle_From_ConventionalHrz(const Polygon& Poly) override;                     // 20
    // Both halves share IsPointInEllipse_Impl. It measures P from the centre of R, finds the
    // outline point along the same slope, and compares the two distances with a DblEq margin. A
    // point straight above, or on, the centre takes a slope of DblMax.
    bool IsPointInEllipse(const Rect& R, const Pt& P) override;                                     // 21
    bool IsPointInEllipse(const Rect& R, const TolPt& P) override;                                  // 22
    // Unwraps both points, measures in doubles and wraps the result, so the TolPt half never gives
    // a different number from slot 24.
    TolDouble CalculateDistanceBetweenPoints(const TolPt& A, const TolPt& B) override;              // 23
    double CalculateDistanceBetweenPoints(const Pt& A, const Pt& B) override;                       // 24
    bool DoRectsIntersect(const Rect& R1, const Rect& R2) override;                                 // 25
    // Like the other _Alt slots for rectangles and lines, this calls its partner directly rather
    // than through Self, so a wrapper sees only the outer call.
    bool DoRectsIntersect_Alt(const Rect& R1, const Rect& R2) override;                             // 26
    Rect GetRectIntersection(const Rect& R1, const Rect& R2) override;                              // 27
    bool Does_Rect1_Encompass_Rect2(const Rect& Rect1, const Rect& Rect2) override;                 // 28
    bool Does_Rect1_Encompass_Rect2_Alt(const Rect& Rect1, const Rect& Rect2) override;             // 29
    Line CreateLineFromTwoPoints(const Pt& P1, const Pt& P2) override;                              // 30
    Line CreateLineFromTwoPoints_Alt(const Pt& P1, const Pt& P2) override;                          // 31
    bool DoLinesIntersectAtSinglePoint(const Line& L1, const Line& L2) override;                    // 32
    bool DoLinesIntersectAtSinglePoint_Alt(const Line& L1, const Line& L2) override;                // 33
    Pt CalculateLineIntersectionPoint(const Line& L1, const Line& L2) override;                     // 34
    Pt CalculateLineIntersectionPoint_Alt(const Line& L1, const Line& L2) override;                 // 35
    double AngleBetweenPoints_FromHorz(const Pt& A, const Pt& B) override;                          // 36
    double AngleBetweenPoints_FromHorz_Alt(const Pt& A, const Pt& B) override;                      // 37
    PtList RotatePoints_AntiClockwise(const PtList& Pts, double A) override;                        // 38
    Polygon RotatePolygon_ACW(const Polygon& Poly, double X) override;                              // 39
    PtList RotatePoints_AntiClockwise_AroundPoint(const PtList& Pts, const Pt& C, double A) override;  // 40
    PtList CentrePointsOverRect(const PtList& Pts, const Rect& R) override;                         // 41
    void Shift_To_WantedLeftBtm(PtList& Pts, const Pt& W) override;                                 // 42 in place
    // When P0 to P1 is level or upright at 5 decimals, the box is read straight from the corners.
    // Any other turn samples half height over directions 0 to pi and half width over -pi/2 to
    // pi/2. Each round takes five points and narrows the interval until it is at most 0.55 wide;
    // the box is then centred on the corners' middle.
    Rect CalcSurroundingRectOnHrz_Ellipse(const Pt& P0, const Pt& P1, const Pt& P2, const Pt& P3) override;  // 43
    // Turns R about its centre through Self and lays grid values on each axis from the middle of
    // that box outwards. It then turns the grid about the box centre by the same Rotation and
    // shifts each point by half a repeat to its left-bottom corner.
    PtSet Calc_LeftBtmsOfRepeatSizes_To_CoverRect(const RepeatSizesParams& Params) override;        // 44
    Polygon ShrinkPolygon(const Polygon& Poly, double F) override;                                  // 45
    PtList ShrinkPolygon(const PtList& Pts, double F) override;                                     // 46
    PtList Reflect(const PtList& Pts, const Line& L) override;                                      // 47
    bool Is_P_OnSameSideOfOrOnLine_As_Q(const Line& L, const Pt& P, const Pt& Q) override;          // 48
    bool DoPolygonsOverlap(const Polygon& P1, const Polygon& P2) override;                          // 49
    Pt ConfinePtInRect_MaintainAngle(const Rect& R, const Pt& MP, const Pt& CP) override;           // 50
    Angle ClockwiseDiff_P_to_Q(double P, double Q) override;                                        // 51
    int32_t CalcIndexLongestSide(const Polygon& Poly) override;                                     // 52
    bool IsPolySymmetrical(const Polygon& Poly, Line& Axis) override;                               // 53 out: the axis
    bool IsPointOnLine(const Pt& P, const Line& L) override;                                        // 54
    SplitPolyResult SplitPolyByLine_OnSameSideAsQ(const Polygon& Poly, const Line& L, const Pt& Q) override;  // 55

private:
    Polygon MakePolygon_About(const PtList& Pts, const Pt& Centre, bool Typed);
    Angle PolygonAngle(const PtList& Pts, const std::vector<Angle>& SideAngles,
                       const std::vector<LineAngle>& InteriorAngles, const std::vector<Angle>& AnglesFromCentre,
                       const std::vector<double>& Radii, const Pt& Centre, bool IsRect);
    bool FindSymmetryAxis(const PtList& Pts, const std::vector<Angle>& AnglesFromCentre,
                          const std::vector<double>& Radii, const Pt& Centre, Line& Axis);
    bool IsSymmetricAbout(const PtList& Pts, const Line& L);
    // Drops a perpendicular from P to L through Self->CalculateLineIntersectionPoint, then steps
    // the same distance past the foot. A P already on L comes back unchanged. Reflect calls it for
    // each point.
    Pt MirrorPoint(const Pt& P, const Line& L);
    PtList PolygonPoints(const PolygonPointsParams& Params, bool Typed);
    bool IsPointInPolygon_Sector(const Polygon& Poly, const Pt& P, bool Typed, bool AllowOnEdge);
    bool IsPointInOutline(const PtList& Outline, const Pt& P, bool Typed);
    bool IsPointInEllipse_Impl(const Rect& R, const Pt& P, bool Typed);
    // When Typed is set this picks slot 23, wrapping both points in TolPt and reading the value
    // back; otherwise it picks slot 24. Both go through Self, so a wrapper sees the distance being
    // asked for.
    double Distance(const Pt& A, const Pt& B, bool Typed);

    Geometry* Self;  // not owned: this core, or the decorator that wraps it
};

}  // namespace _KORRIN_
