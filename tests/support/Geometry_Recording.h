/*
 * Records the name of each Geometry call in Ops and then passes the call on to a Geometry_Core
 * that was given this object as its outer Geometry. Calls the core routes back through that outer
 * pointer land here again, are recorded, and reach the core once more. Ops therefore lists a
 * call's name before the names of the nested calls it caused. Overloads push one shared name, so
 * counting by name sums over them. Clone records itself but returns a fresh recorder with empty
 * Ops and its own core.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Geometry.h"
#include "model/Geometry_Core.h"

namespace _KORRIN_ {

// Remembers every call by name, in order, and forwards it to a core made with this object as its
// outer Geometry, so the calls the core makes to itself are recorded as well.
class Geometry_Recording final : public Geometry {
public:
    // Each name is pushed before forwarding, so a call that throws is still recorded.
    std::vector<std::string> Ops;  // one entry per call, the inner ones included
    // Declared after Ops, so Ops is constructed before the core receives this pointer.
    Geometry_Core Inner{this};

    // Counts exact matches of Name in a linear scan. Because overloads share a name,
    // Count("MakePolygon") covers all three MakePolygon overloads.
    size_t Count(const std::string& Name) const {
        size_t N = 0;
        for (const std::string& Op : Ops) N += Op == Name ? 1 : 0;
        return N;
    }

    // Records the call, then returns a new recorder whose Ops is empty rather than a copy of this
    // one's history.
    std::unique_ptr<Geometry> Clone() override {  // 1
        Ops.push_back("Clone");
        return std::make_unique<Geometry_Recording>();
    }
    // Each MakePolygon overload pushes the same name, so Ops does not show which argument type was
    // used.
    Polygon MakePolygon(const PtSet& Pts) override {  // 2
        Ops.push_back("MakePolygon");
        return Inner.MakePolygon(Pts);
    }
    Polygon MakePolygon(const TolPtList& Pts) override {  // 3
        Ops.push_back("MakePolygon");
        return Inner.MakePolygon(Pts);
    }
    Polygon MakePolygon(const PtList& Pts) override {  // 4
        Ops.push_back("MakePolygon");
        return Inner.MakePolygon(Pts);
    }
    // The plain and _Typed versions record separate names, so Count tells them apart.
    PtList CalculatePolygonPoints(const PolygonPointsParams& Params) override {  // 5
        Ops.push_back("CalculatePolygonPoints");
        return Inner.CalculatePolygonPoints(Params);
    }
    TolPtList CalculatePolygonPoints_Typed(const PolygonPointsParams& Params) override {  // 6
        Ops.push_back("CalculatePolygonPoints_Typed");
        return Inner.CalculatePolygonPoints_Typed(Params);
    }
    // Four overloads share the name IsPointInPolygon, while IsPointInPolygon_AllowOnEdge is
    // recorded under its own name.
    bool IsPointInPolygon(const Polygon& Poly, const Pt& P) override {  // 7
        Ops.push_back("IsPointInPolygon");
        return Inner.IsPointInPolygon(Poly, P);
    }
    bool IsPointInPolygon(const Polygon& Poly, const TolPt& P) override {  // 8
        Ops.push_back("IsPointInPolygon");
        return Inner.IsPointInPolygon(Poly, P);
    }
    bool IsPointInPolygon(const PtList& Outline, const Pt& P) override {  // 9
        Ops.push_back("IsPointInPolygon");
        return Inner.IsPointInPolygon(Outline, P);
    }
    bool IsPointInPolygon(const TolPtList& Outline, const TolPt& P) override {  // 10
        Ops.push_back("IsPointInPolygon");
        return Inner.IsPointInPolygon(Outline, P);
    }
    bool IsPointInPolygon_AllowOnEdge(const Polygon& Poly, const Pt& P) override {  // 11
        Ops.push_back("IsPointInPolygon_AllowOnEdge");
        return Inner.IsPointInPolygon_AllowOnEdge(Poly, P);
    }
    // Both CalcPolygonCentre overloads record one name, whether given Pt or TolPt lists.
    Pt CalcPolygonCentre(const PtList& Pts) override {  // 12
        Ops.push_back("CalcPolygonCentre");
        return Inner.CalcPolygonCentre(Pts);
    }
    TolPt CalcPolygonCentre(const TolPtList& Pts) override {  // 13
        Ops.push_back("CalcPolygonCentre");
        return Inner.CalcPolygonCentre(Pts);
    }
    PtList ShiftToOrigin(const PtList& Pts) override {  // 14
        Ops.push_back("ShiftToOrigin");
        return Inner.ShiftToOrigin(Pts);
    }
    PtList ShiftSoTop_At_Y(const PtList& Pts, double Y) override {  // 15
        Ops.push_back("ShiftSoTop_At_Y");
        return Inner.ShiftSoTop_At_Y(Pts, Y);
    }
    PtList ShiftSoRightmost_At_X(const PtList& Pts, double X) override {  // 16
        Ops.push_back("ShiftSoRightmost_At_X");
        return Inner.ShiftSoRightmost_At_X(Pts, X);
    }
    // Recorded under its full name, so Count keeps it apart from ArePolygonsSame_Disregard_Pos.
    bool ArePolygonsSame_Disregard_OverallAngle_And_Pos(const Polygon& P, const Polygon& Q) override {  // 17
        Ops.push_back("ArePolygonsSame_Disregard_OverallAngle_And_Pos");
        return Inner.ArePolygonsSame_Disregard_OverallAngle_And_Pos(P, Q);
    }
    bool ArePolygonsSame_Disregard_Pos(const Polygon& P, const Polygon& Q) override {  // 18
        Ops.push_back("ArePolygonsSame_Disregard_Pos");
        return Inner.ArePolygonsSame_Disregard_Pos(P, Q);
    }
    // All seven arguments are forwarded unchanged, and this overload shares its name with the
    // Polygon overload below.
    Angle Calc_PolygonAngle_From_ConventionalHrz(const PtList& Pts, const std::vector<Angle>& SideAngles, const std::vector<LineAngle>& InteriorAngles, const std::vector<Angle>& AnglesFromCentre, const std::vector<double>& Radii, const Pt& Centre, bool IsRect) override {  // 19
        Ops.push_back("Calc_PolygonAngle_From_ConventionalHrz");
        return Inner.Calc_PolygonAngle_From_ConventionalHrz(Pts, SideAngles, InteriorAngles, AnglesFromCentre, Radii, Centre, IsRect);
    }
    Angle Calc_PolygonAngle_From_ConventionalHrz(const Polygon& Poly) override {  // 20
        Ops.push_back("Calc_PolygonAngle_From_ConventionalHrz");
        return Inner.Calc_PolygonAngle_From_ConventionalHrz(Poly);
    }
    bool IsPointInEllipse(const Rect& R, const Pt& P) override {  // 21
        Ops.push_back("IsPointInEllipse");
        return Inner.IsPointInEllipse(R, P);
    }
    bool IsPointInEllipse(const Rect& R, const TolPt& P) override {  // 22
        Ops.push_back("IsPointInEllipse");
        return Inner.IsPointInEllipse(R, P);
    }
    // The TolPt and Pt overloads of CalculateDistanceBetweenPoints record the same name.
    TolDouble CalculateDistanceBetweenPoints(const TolPt& A, const TolPt& B) override {  // 23
        Ops.push_back("CalculateDistanceBetweenPoints");
        return Inner.CalculateDistanceBetweenPoints(A, B);
    }
    double CalculateDistanceBetweenPoints(const Pt& A, const Pt& B) override {  // 24
        Ops.push_back("CalculateDistanceBetweenPoints");
        return Inner.CalculateDistanceBetweenPoints(A, B);
    }
    bool DoRectsIntersect(const Rect& R1, const Rect& R2) override {  // 25
        Ops.push_back("DoRectsIntersect");
        return Inner.DoRectsIntersect(R1, R2);
    }
    // Each _Alt variant records its own name, so tests can count it separately from the plain
    // version.
    bool DoRectsIntersect_Alt(const Rect& R1, const Rect& R2) override {  // 26
        Ops.push_back("DoRectsIntersect_Alt");
        return Inner.DoRectsIntersect_Alt(R1, R2);
    }
    Rect GetRectIntersection(const Rect& R1, const Rect& R2) override {  // 27
        Ops.push_back("GetRectIntersection");
        return Inner.GetRectIntersection(R1, R2);
    }
    bool Does_Rect1_Encompass_Rect2(const Rect& Rect1, const Rect& Rect2) override {  // 28
        Ops.push_back("Does_Rect1_Encompass_Rect2");
        return Inner.Does_Rect1_Encompass_Rect2(Rect1, Rect2);
    }
    bool Does_Rect1_Encompass_Rect2_Alt(const Rect& Rect1, const Rect& Rect2) override {  // 29
        Ops.push_back("Does_Rect1_Encompass_Rect2_Alt");
        return Inner.Does_Rect1_Encompass_Rect2_Alt(Rect1, Rect2);
    }
    Line CreateLineFromTwoPoints(const Pt& P1, const Pt& P2) override {  // 30
        Ops.push_back("CreateLineFromTwoPoints");
        return Inner.CreateLineFromTwoPoints(P1, P2);
    }
    Line CreateLineFromTwoPoints_Alt(const Pt& P1, const Pt& P2) override {  // 31
        Ops.push_back("CreateLineFromTwoPoints_Alt");
        return Inner.CreateLineFromTwoPoints_Alt(P1, P2);
    }
    bool DoLinesIntersectAtSinglePoint(const Line& L1, const Line& L2) override {  // 32
        Ops.push_back("DoLinesIntersectAtSinglePoint");
        return Inner.DoLinesIntersectAtSinglePoint(L1, L2);
    }
    bool DoLinesIntersectAtSinglePoint_Alt(const Line& L1, const Line& L2) override {  // 33
        Ops.push_back("DoLinesIntersectAtSinglePoint_Alt");
        return Inner.DoLinesIntersectAtSinglePoint_Alt(L1, L2);
    }
    Pt CalculateLineIntersectionPoint(const Line& L1, const Line& L2) override {  // 34
        Ops.push_back("CalculateLineIntersectionPoint");
        return Inner.CalculateLineIntersectionPoint(L1, L2);
    }
    Pt CalculateLineIntersectionPoint_Alt(const Line& L1, const Line& L2) override {  // 35
        Ops.push_back("CalculateLineIntersectionPoint_Alt");
        return Inner.CalculateLineIntersectionPoint_Alt(L1, L2);
    }
    double AngleBetweenPoints_FromHorz(const Pt& A, const Pt& B) override {  // 36
        Ops.push_back("AngleBetweenPoints_FromHorz");
        return Inner.AngleBetweenPoints_FromHorz(A, B);
    }
    double AngleBetweenPoints_FromHorz_Alt(const Pt& A, const Pt& B) override {  // 37
        Ops.push_back("AngleBetweenPoints_FromHorz_Alt");
        return Inner.AngleBetweenPoints_FromHorz_Alt(A, B);
    }
    // RotatePoints_AntiClockwise, RotatePolygon_ACW and the AroundPoint form each record a
    // distinct name.
    PtList RotatePoints_AntiClockwise(const PtList& Pts, double A) override {  // 38
        Ops.push_back("RotatePoints_AntiClockwise");
        return Inner.RotatePoints_AntiClockwise(Pts, A);
    }
    Polygon RotatePolygon_ACW(const Polygon& Poly, double X) override {  // 39
        Ops.push_back("RotatePolygon_ACW");
        return Inner.RotatePolygon_ACW(Poly, X);
    }
    PtList RotatePoints_AntiClockwise_AroundPoint(const PtList& Pts, const Pt& C, double A) override {  // 40
        Ops.push_back("RotatePoints_AntiClockwise_AroundPoint");
        return Inner.RotatePoints_AntiClockwise_AroundPoint(Pts, C, A);
    }
    PtList CentrePointsOverRect(const PtList& Pts, const Rect& R) override {  // 41
        Ops.push_back("CentrePointsOverRect");
        return Inner.CentrePointsOverRect(Pts, R);
    }
    // The core changes Pts in place through the reference; only the name is recorded, not the
    // points.
    void Shift_To_WantedLeftBtm(PtList& Pts, const Pt& W) override {  // 42
        Ops.push_back("Shift_To_WantedLeftBtm");
        Inner.Shift_To_WantedLeftBtm(Pts, W);
    }
    Rect CalcSurroundingRectOnHrz_Ellipse(const Pt& P0, const Pt& P1, const Pt& P2, const Pt& P3) override {  // 43
        Ops.push_back("CalcSurroundingRectOnHrz_Ellipse");
        return Inner.CalcSurroundingRectOnHrz_Ellipse(P0, P1, P2, P3);
    }
    PtSet Calc_LeftBtmsOfRepeatSizes_To_CoverRect(const RepeatSizesParams& Params) override {  // 44
        Ops.push_back("Calc_LeftBtmsOfRepeatSizes_To_CoverRect");
        return Inner.Calc_LeftBtmsOfRepeatSizes_To_CoverRect(Params);
    }
    // Both ShrinkPolygon overloads record one name.
    Polygon ShrinkPolygon(const Polygon& Poly, double F) override {  // 45
        Ops.push_back("ShrinkPolygon");
        return Inner.ShrinkPolygon(Poly, F);
    }
    PtList ShrinkPolygon(const PtList& Pts, double F) override {  // 46
        Ops.push_back("ShrinkPolygon");
        return Inner.ShrinkPolygon(Pts, F);
    }
    PtList Reflect(const PtList& Pts, const Line& L) override {  // 47
        Ops.push_back("Reflect");
        return Inner.Reflect(Pts, L);
    }
    bool Is_P_OnSameSideOfOrOnLine_As_Q(const Line& L, const Pt& P, const Pt& Q) override {  // 48
        Ops.push_back("Is_P_OnSameSideOfOrOnLine_As_Q");
        return Inner.Is_P_OnSameSideOfOrOnLine_As_Q(L, P, Q);
    }
    // Any nested calls the core makes while testing overlap are recorded after this name.
    bool DoPolygonsOverlap(const Polygon& P1, const Polygon& P2) override {  // 49
        Ops.push_back("DoPolygonsOverlap");
        return Inner.DoPolygonsOverlap(P1, P2);
    }
    Pt ConfinePtInRect_MaintainAngle(const Rect& R, const Pt& MP, const Pt& CP) override {  // 50
        Ops.push_back("ConfinePtInRect_MaintainAngle");
        return Inner.ConfinePtInRect_MaintainAngle(R, MP, CP);
    }
    Angle ClockwiseDiff_P_to_Q(double P, double Q) override {  // 51
        Ops.push_back("ClockwiseDiff_P_to_Q");
        return Inner.ClockwiseDiff_P_to_Q(P, Q);
    }
    int32_t CalcIndexLongestSide(const Polygon& Poly) override {  // 52
        Ops.push_back("CalcIndexLongestSide");
        return Inner.CalcIndexLongestSide(Poly);
    }
    // The core writes Axis through the same reference; the recorder neither reads nor keeps it.
    bool IsPolySymmetrical(const Polygon& Poly, Line& Axis) override {  // 53
        Ops.push_back("IsPolySymmetrical");
        return Inner.IsPolySymmetrical(Poly, Axis);
    }
    bool IsPointOnLine(const Pt& P, const Line& L) override {  // 54
        Ops.push_back("IsPointOnLine");
        return Inner.IsPointOnLine(P, L);
    }
    // Like every other forward, this records before calling, so any calls the core makes while
    // splitting appear after this name in Ops.
    SplitPolyResult SplitPolyByLine_OnSameSideAsQ(const Polygon& Poly, const Line& L, const Pt& Q) override {  // 55
        Ops.push_back("SplitPolyByLine_OnSameSideAsQ");
        return Inner.SplitPolyByLine_OnSameSideAsQ(Poly, L, Q);
    }
};

}  // namespace _KORRIN_
