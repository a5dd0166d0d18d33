#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "shell/ValueTypes.h"

namespace _KORRIN_ {

// An ordered set of points: ascending x, then y; points equal at ten decimals are one element.
using PtSet = std::set<Pt, Pt::LessTol>;

// RoundToDecimals(5, X), the precision at which angles and directions compare, without computing
// the power of ten on every call: polygons round their angles thousands of times.
double RoundTo5Decimals(double X);

// The direction of a line in radians, kept in [0, pi): a direction and its opposite are one
// line direction. Snapped to an exact multiple of 15 degrees when equal to one at 5 decimals.
class LineAngle {
public:
    double V = 0;
    LineAngle() = default;
    explicit LineAngle(double Radians);
    // The angle taken modulo pi.
    explicit LineAngle(const Angle& A) : LineAngle(A.V) {}
    void Normalise();
    void SnapTo15Deg();
    LineAngle Plus(double X) const { return LineAngle(V + X); }
    // Equal at 5 decimals, as Angle::Equals.
    bool Equals(const LineAngle& O) const;
};

// An infinite straight line: every point (X, Y) + t x (cos Dir, sin Dir).
struct Line {
    double X = 0;
    double Y = 0;
    LineAngle Dir;
    Line() = default;
    Line(double AnchorX, double AnchorY, LineAngle Direction) : X(AnchorX), Y(AnchorY), Dir(Direction) {}
    Line(double AnchorX, double AnchorY, double Radians) : X(AnchorX), Y(AnchorY), Dir(Radians) {}
    Line(const Pt& Anchor, LineAngle Direction) : X(Anchor.x), Y(Anchor.y), Dir(Direction) {}
    Line(const Pt& Anchor, double Radians) : X(Anchor.x), Y(Anchor.y), Dir(Radians) {}
    Pt Anchor() const { return {X, Y}; }
};

// A point whose coordinates are tolerant model-unit values: the argument of the typed members of
// the geometry's overload pairs.
struct TolPt {
    TolDouble x;
    TolDouble y;
    TolPt() = default;
    explicit TolPt(const Pt& P) : x(P.x), y(P.y) {}
    // No two-value constructor: a braced pair then always means a Pt, and the overloads that
    // take either kind of point stay unambiguous.
    static TolPt Of(TolDouble X, TolDouble Y) {
        TolPt P;
        P.x = X;
        P.y = Y;
        return P;
    }
    Pt ToPt() const { return {x.V, y.V}; }
    bool operator==(const TolPt& O) const { return x == O.x && y == O.y; }
    bool operator!=(const TolPt& O) const { return !(*this == O); }
};
using TolPtList = std::vector<TolPt>;

// The bounding values of a range of points, compared plainly. An empty range leaves the minima
// at DblMax and the maxima at -DblMax.
struct PointsExtent {
    double MinX;
    double MaxX;
    double MinY;
    double MaxY;
    double MidX;
    double MidY;
    PointsExtent() : PointsExtent(static_cast<const Pt*>(nullptr), static_cast<const Pt*>(nullptr)) {}
    explicit PointsExtent(const PtList& Pts) : PointsExtent(Pts.begin(), Pts.end()) {}
    explicit PointsExtent(const PtSet& Pts) : PointsExtent(Pts.begin(), Pts.end()) {}
    template <class It>
    PointsExtent(It First, It Last) : MinX(DblMax()), MaxX(-DblMax()), MinY(DblMax()), MaxY(-DblMax()) {
        for (; First != Last; ++First) {
            const Pt& P = *First;
            if (P.x < MinX) MinX = P.x;
            if (P.x > MaxX) MaxX = P.x;
            if (P.y < MinY) MinY = P.y;
            if (P.y > MaxY) MaxY = P.y;
        }
        MidX = MinX + (MaxX - MinX) * 0.5;
        MidY = MinY + (MaxY - MinY) * 0.5;
    }
    Rect ToRect() const { return {MinX, MinY, MaxX - MinX, MaxY - MinY}; }
};

// The outline of a piece or pattern part, made by Geometry::MakePolygon: the points sorted by
// their angle from their mean, so the outline is star-shaped about Centre. Entry i of every list
// belongs to vertex i; side i runs from vertex i to vertex (i + 1) mod n.
struct Polygon {
    Pt Centre;
    PtList Pts;
    std::vector<LineAngle> InteriorAngles;  // modulo pi: a reflex 3pi/2 reads as pi/2
    std::vector<double> Radii;              // distance from Centre
    std::vector<Angle> AnglesFromCentre;    // ascending
    std::vector<Angle> SideAngles;          // direction of side i
    bool IsRect = false;
    Angle PolygonAngle;                     // which way the shape points
};

// A regular polygon stretched to fill a rectangle.
struct PolygonPointsParams {
    _KORRIN_::Rect Rect;
    int32_t NumSides = 0;
    double Rotation = 0;  // radians
};

// The tiles of a pattern repeat, turned by Rotation, that cover a rectangle.
struct RepeatSizesParams {
    double RptW = 0;
    double RptH = 0;
    _KORRIN_::Rect Rect;
    double Rotation = 0;  // radians
};

// The part of a polygon on one side of a line. Status 0: the polygon lies wholly on that side;
// 1: nothing of it does; 2: NewPoly is the part on that side.
struct SplitPolyResult {
    int32_t Status = 1;
    std::unique_ptr<Polygon> NewPoly;
};

}  // namespace _KORRIN_
