/*
 * Every geometric question the model asks passes through this abstract table of pure virtual
 * slots, numbered 0 to 55 beside each declaration. Geometry_Core answers them, and it asks its own
 * sub-questions back through a Geometry pointer, so an implementation that wraps it sees nested
 * calls as well as the caller's. Arguments come in by const reference and results go out by value.
 * The two exceptions are Shift_To_WantedLeftBtm, which edits its list, and IsPolySymmetrical,
 * which fills the Line it is given.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "model/GeometryValues.h"  // Line, LineAngle, Polygon, PtSet, TolPt, the parameter records
#include "shell/ValueTypes.h"

namespace _KORRIN_ {

// Geometric questions on points, lines, rectangles, ellipses and polygons. Stateless: any thread
// may call it. Made by the Factory and owned by whoever asked for it.
// Members taking TolPt are the typed halves of overload pairs: the same steps on tolerant values.
// Where both halves of a pair take the same types, the second slot carries the suffix _Alt.
class Geometry {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~Geometry() = default;                                                                     // 0
    virtual std::unique_ptr<Geometry> Clone() = 0;                                                     // 1
    virtual Polygon MakePolygon(const PtSet& Pts) = 0;                                                 // 2
    virtual Polygon MakePolygon(const TolPtList& Pts) = 0;                                             // 3
    virtual Polygon MakePolygon(const PtList& Pts) = 0;                                                // 4
    virtual PtList CalculatePolygonPoints(const PolygonPointsParams& Params) = 0;                      // 5
    virtual TolPtList CalculatePolygonPoints_Typed(const PolygonPointsParams& Params) = 0;             // 6
    virtual bool IsPointInPolygon(const Polygon& Poly, const Pt& P) = 0;                               // 7
    virtual bool IsPointInPolygon(const Polygon& Poly, const TolPt& P) = 0;                            // 8
    virtual bool IsPointInPolygon(const PtList& Outline, const Pt& P) = 0;                             // 9
    virtual bool IsPointInPolygon(const TolPtList& Outline, const TolPt& P) = 0;                       // 10
    virtual bool IsPointInPolygon_AllowOnEdge(const Polygon& Poly, const Pt& P) = 0;                   // 11
    virtual Pt CalcPolygonCentre(const PtList& Pts) = 0;                                               // 12
    virtual TolPt CalcPolygonCentre(const TolPtList& Pts) = 0;                                         // 13
    // Each returns a moved copy, placed by the list's plain bounding box. ShiftToOrigin on
    // {(2,3),(5,7)} gives {(0,0),(3,4)}, and ShiftSoTop_At_Y with Y 10 moves the same list up by
    // 3. An empty list stays empty.
    virtual PtList ShiftToOrigin(const PtList& Pts) = 0;                                               // 14
    virtual PtList ShiftSoTop_At_Y(const PtList& Pts, double Y) = 0;                                   // 15
    virtual PtList ShiftSoRightmost_At_X(const PtList& Pts, double X) = 0;                             // 16
    virtual bool ArePolygonsSame_Disregard_OverallAngle_And_Pos(const Polygon& P, const Polygon& Q) = 0;  // 17
    virtual bool ArePolygonsSame_Disregard_Pos(const Polygon& P, const Polygon& Q) = 0;                // 18
    virtual Angle Calc_PolygonAngle_From_ConventionalHrz(const PtList& Pts, const std::vector<Angle>& SideAngles,
                                                         const std::vector<LineAngle>& InteriorAngles,
                                                         const std::vector<Angle>& AnglesFromCentre,
                                                         const std::vector<double>& Radii, const Pt& Centre,
                                                         bool IsRect) = 0;                              // 19
    virtual Angle Calc_PolygonAngle_From_ConventionalHrz(const Polygon& Poly) = 0;                     // 20
    // The ellipse is the one inscribed in R, and a point on its outline counts as inside. With R
    // (0,0,4,2), P (4,1) lies 2 from the centre (2,1) along the x axis. The outline in that
    // direction is also 2 away, so the answer is true. In the core the TolPt half differs only in
    // measuring both distances through slot 23.
    virtual bool IsPointInEllipse(const Rect& R, const Pt& P) = 0;                                     // 21
    virtual bool IsPointInEllipse(const Rect& R, const TolPt& P) = 0;                                  // 22
    virtual TolDouble CalculateDistanceBetweenPoints(const TolPt& A, const TolPt& B) = 0;              // 23
    virtual double CalculateDistanceBetweenPoints(const Pt& A, const Pt& B) = 0;                       // 24
    virtual bool DoRectsIntersect(const Rect& R1, const Rect& R2) = 0;                                 // 25
    virtual bool DoRectsIntersect_Alt(const Rect& R1, const Rect& R2) = 0;                             // 26
    // (0,0,4,4) and (2,1,4,4) give (2,1,2,3): left and bottom are the larger of the two, right and
    // top the smaller.
    virtual Rect GetRectIntersection(const Rect& R1, const Rect& R2) = 0;                              // 27
    virtual bool Does_Rect1_Encompass_Rect2(const Rect& Rect1, const Rect& Rect2) = 0;                 // 28
    virtual bool Does_Rect1_Encompass_Rect2_Alt(const Rect& Rect1, const Rect& Rect2) = 0;             // 29
    // The line is anchored at P1 and its direction is folded into [0, pi), so swapping the points
    // changes only the anchor. From (0,0) to (-1,-1) the way is 5pi/4, which is stored as pi/4.
    virtual Line CreateLineFromTwoPoints(const Pt& P1, const Pt& P2) = 0;                              // 30
    virtual Line CreateLineFromTwoPoints_Alt(const Pt& P1, const Pt& P2) = 0;                          // 31
    virtual bool DoLinesIntersectAtSinglePoint(const Line& L1, const Line& L2) = 0;                    // 32
    virtual bool DoLinesIntersectAtSinglePoint_Alt(const Line& L1, const Line& L2) = 0;                // 33
    // Solves for where L2 meets L1. With L1 through (0,0) at direction 0 and L2 through (3,5) at
    // pi/2, the parameter along L2 is -5 and the point is (3,0).
    virtual Pt CalculateLineIntersectionPoint(const Line& L1, const Line& L2) = 0;                     // 34
    virtual Pt CalculateLineIntersectionPoint_Alt(const Line& L1, const Line& L2) = 0;                 // 35
    // Unlike a Line's direction this is not folded: it runs anticlockwise from the positive x axis
    // over [0, 2pi), so (0,0) to (0,-1) gives 3pi/2.
    virtual double AngleBetweenPoints_FromHorz(const Pt& A, const Pt& B) = 0;                          // 36
    virtual double AngleBetweenPoints_FromHorz_Alt(const Pt& A, const Pt& B) = 0;                      // 37
    virtual PtList RotatePoints_AntiClockwise(const PtList& Pts, double A) = 0;                        // 38
    virtual Polygon RotatePolygon_ACW(const Polygon& Poly, double X) = 0;                              // 39
    virtual PtList RotatePoints_AntiClockwise_AroundPoint(const PtList& Pts, const Pt& C, double A) = 0;  // 40
    virtual PtList CentrePointsOverRect(const PtList& Pts, const Rect& R) = 0;                         // 41
    virtual void Shift_To_WantedLeftBtm(PtList& Pts, const Pt& W) = 0;                                 // 42 in place
    virtual Rect CalcSurroundingRectOnHrz_Ellipse(const Pt& P0, const Pt& P1, const Pt& P2, const Pt& P3) = 0;  // 43
    virtual PtSet Calc_LeftBtmsOfRepeatSizes_To_CoverRect(const RepeatSizesParams& Params) = 0;        // 44
    virtual Polygon ShrinkPolygon(const Polygon& Poly, double F) = 0;                                  // 45
    virtual PtList ShrinkPolygon(const PtList& Pts, double F) = 0;                                     // 46
    virtual PtList Reflect(const PtList& Pts, const Line& L) = 0;                                      // 47
    // Also true when P equals Q or the way from Q to P runs parallel to L. With L the x axis, Q
    // (0,1) and P (0,-1), the way crosses L at (0,0), which lies between them, so the answer is
    // false.
    virtual bool Is_P_OnSameSideOfOrOnLine_As_Q(const Line& L, const Pt& P, const Pt& Q) = 0;          // 48
    virtual bool DoPolygonsOverlap(const Polygon& P1, const Polygon& P2) = 0;                          // 49
    // MP is the point the direction is measured from, and CP the point to confine. With R
    // (0,0,10,10), MP (5,5) and CP (15,5), the way is level and only the right edge is crossed, so
    // the result is (10,5).
    virtual Pt ConfinePtInRect_MaintainAngle(const Rect& R, const Pt& MP, const Pt& CP) = 0;           // 50
    virtual Angle ClockwiseDiff_P_to_Q(double P, double Q) = 0;                                        // 51
    virtual int32_t CalcIndexLongestSide(const Polygon& Poly) = 0;                                     // 52
    virtual bool IsPolySymmetrical(const Polygon& Poly, Line& Axis) = 0;                               // 53 out: the axis
    virtual bool IsPointOnLine(const Pt& P, const Line& L) = 0;                                        // 54
    virtual SplitPolyResult SplitPolyByLine_OnSameSideAsQ(const Polygon& Poly, const Line& L, const Pt& Q) = 0;  // 55
    // Copies come only from Clone; a copied Geometry_Core would also keep a Self pointing at the
    // object it was copied from.
    Geometry(const Geometry&) = delete;
    Geometry& operator=(const Geometry&) = delete;
protected:
    // Only implementations can construct one.
    Geometry() = default;
};

}  // namespace _KORRIN_
