/*
 * Computes a piece's new outline for one step of a handle drag along the piece's own axis.
 * SizingGeometry_Run fills a SizingGeometry_Work record from the params. It splits the outline's
 * points into a fixed half and a moving half, using the line through the bounding centre across
 * the axis. Only the moving half then moves: it follows the pointer, snaps to the nearest
 * alignment value found in Pieces, is pushed back inside the visible range, and is pushed away
 * from the fixed half to keep the minimum length. Each move pairs dx with dx·tan(angle), or dy
 * with dy·cot(angle), so the points stay on the axis.
 */
#include "model/SizingGeometry.h"

#include <cmath>

#include "model/Geometry.h"
#include "model/Piece.h"
#include "shell/LLO.h"

namespace _KORRIN_ {

namespace {

// Shifts every point in place by one vector; each caller passes a delta pair tied by the axis
// slope, so the half slides along the piece's direction.
void MoveAll(PtList& Pts, double Dx, double Dy) {
    for (Pt& P : Pts) P = Pt(P.x + Dx, P.y + Dy);
}

// Rounding to 10 decimals first means a leftover of floating-point noise, such as 1e-12, counts as
// zero and causes no move.
bool IsPositive(double V) { return RoundToDecimals(10, V) > 0; }

SizingGeometry_Align Smallest(const std::map<double, SizingGeometry_Align, TolDouble::LessTol>& M) {
    // The tolerant ordering puts the nearest candidate first; an empty map gives a default record
    // whose Dist of 1000000 later suppresses the snap.
    return M.empty() ? SizingGeometry_Align{} : M.begin()->second;
}

}  // namespace

Polygon SizingGeometry_Run(const SizingGeometry_Params& Params, Piece& P) {
    SizingGeometry_Work W;
    W.Llo = Params.Llo;
    W.P = &P;
    Geometry& Geo = *Params.Llo->Geo;

    // 1. Set-up.
    if (Params.EdgeSource) W.Edges = Params.EdgeSource(*Params.Llo);
    W.Angle = Params.Angle;
    W.Cos = std::cos(W.Angle.V);
    W.Sin = std::sin(W.Angle.V);
    W.RestH = P.GetRestSize(Geo).H;
    W.Surrounding = P.SurroundingRect();
    W.Pointer = Params.Pointer;
    W.Pieces = Params.Pieces;
    W.VisOrigin = Params.VisOrigin;
    W.VisSize = Params.VisSize;
    const SizingEdges& E = W.Edges;
    const Polygon& Poly = *P.Poly;

    // 2. The outline shortened to its minimum length about its fixed end, turned back to its angle.
    {
        PtList Rot = Geo.RotatePoints_AntiClockwise(Poly.Pts, Poly.PolygonAngle.Negated().V);
        const PointsExtent Ext(Rot);
        // D is how much the unrotated outline exceeds Strip_MinLength of the rest height; points
        // right of the middle are pulled left by D, so the left end stays put.
        const double D = (Ext.MaxX - Ext.MinX) - Strip_MinLength(W.RestH);
        for (Pt& Q : Rot) {
            if (TolDouble(Q.x).IsGreaterThan(Ext.MidX)) Q.x -= D;
        }
        const PointsExtent Min(Geo.RotatePoints_AntiClockwise(Rot, Poly.PolygonAngle.V));
        W.MinExtentW = Min.MaxX - Min.MinX;
        W.MinExtentH = Min.MaxY - Min.MinY;
    }

    // 3. Axes.
    W.X_Moving = E.Left || E.Right;
    W.Y_Moving = E.Top || E.Bottom;

    // 4. Split across the piece's axis through the centre; points on the line move.
    const Rect& R = W.Surrounding;
    const Pt Centre(R.x + R.w * 0.5, R.y + R.h * 0.5);
    const Line Split(Centre, W.Angle.Plus(Pi / 2));
    // Q lies on the dragged side: a dragged x edge takes the rectangle's left or right, otherwise
    // the centre's x, and the same for y. Points on Q's side of Split, or on Split, move.
    const Pt Q(E.Left ? R.x : (E.Right ? R.x + R.w : Centre.x), E.Bottom ? R.y : (E.Top ? R.y + R.h : Centre.y));
    for (const Pt& Pp : Poly.Pts) {
        if (Geo.Is_P_OnSameSideOfOrOnLine_As_Q(Split, Pp, Q)) {
            W.Moving.push_back(Pp);
        } else {
            W.Fixed.push_back(Pp);
        }
    }
    W.FixedExtent = PointsExtent(W.Fixed);
    const PointsExtent& F = W.FixedExtent;

    // 5. The handle, and the pointer projected onto the piece's axis through it.
    {
        const PointsExtent M(W.Moving);
        W.Handle = Pt(E.Left ? M.MinX : (E.Right ? M.MaxX : M.MidX), E.Top ? M.MaxY : (E.Bottom ? M.MinY : M.MidY));
        // The line along the axis through the handle meets the perpendicular through the pointer,
        // which is the pointer projected onto the axis.
        W.NewHandle = Geo.CalculateLineIntersectionPoint(Line(W.Handle, W.Angle), Line(W.Pointer, W.Angle.Plus(Pi / 2)));
    }

    // 6. Drag along the axis.
    if (E.Left || E.Right) {
        const double Dx = W.NewHandle.x - W.Handle.x;
        // dy = dx·tan(angle) keeps the move on the axis; at an angle of pi/4, dx = 3 gives dy = 3.
        MoveAll(W.Moving, Dx, W.Sin / W.Cos * Dx);
    } else {
        MoveAll(W.Moving, 0, W.NewHandle.y - W.Handle.y);
    }

    // 7, 8. The nearest alignment value of the moving points; y wins a tie.
    if (W.Pieces) {
        for (const Pt& Pp : W.Moving) {
            if (W.X_Moving) {
                const AlignResult A = W.Pieces->CalcNearestAlignedWithDistX(Pp.x);
                // Candidates at an equal distance under the tolerant key collide, and emplace
                // keeps the one inserted first.
                W.X_Candidates.emplace(A.Dist, SizingGeometry_Align{A.AlignedVal, A.Offset, A.Dist, Pp, 1});
            }
            if (W.Y_Moving) {
                const AlignResult A = W.Pieces->CalcNearestAlignedWithDistY(Pp.y);
                W.Y_Candidates.emplace(A.Dist, SizingGeometry_Align{A.AlignedVal, A.Offset, A.Dist, Pp, 0});
            }
        }
    }
    if (W.X_Moving && W.Y_Moving) {
        const SizingGeometry_Align X = Smallest(W.X_Candidates);
        const SizingGeometry_Align Y = Smallest(W.Y_Candidates);
        // x must be strictly nearer to win, so equal distances choose y.
        W.Chosen = TolDouble(X.Dist).IsLessThan(Y.Dist) ? X : Y;
    } else if (W.X_Moving) {
        W.Chosen = Smallest(W.X_Candidates);
    } else if (W.Y_Moving) {
        W.Chosen = Smallest(W.Y_Candidates);
    }

    // 9. Snap along the axis so the chosen point lands on its value. The search reports 1000000
    // when it finds nothing.
    if (TolDouble(1000000.0).IsGreaterThan(W.Chosen.Dist)) {
        const double Off = W.Chosen.Offset;
        if (W.Chosen.IsX == 1) {
            // The offset is removed on the snapped coordinate, and the other coordinate follows
            // along the axis, via Cos for x and Sin for y.
            MoveAll(W.Moving, -Off, -Off / W.Cos * W.Sin);
        } else {
            MoveAll(W.Moving, -Off / W.Sin * W.Cos, -Off);
        }
    }

    // 10. Keep the dragged edge inside the visible range.
    const Pt& V = W.VisOrigin;
    const Pt& Vs = W.VisSize;
    if (E.Left) {
        // A positive D means the moving half reaches left of the visible origin; it is pushed
        // right by D along the axis.
        const double D = V.x - PointsExtent(W.Moving).MinX;
        if (IsPositive(D)) MoveAll(W.Moving, D, D / W.Cos * W.Sin);
    }
    if (E.Right) {
        const double D = PointsExtent(W.Moving).MaxX - (V.x + Vs.x);
        if (IsPositive(D)) MoveAll(W.Moving, -D, -D / W.Cos * W.Sin);
    }
    if (E.Top) {
        const double D = PointsExtent(W.Moving).MaxY - (V.y + Vs.y);
        if (IsPositive(D)) MoveAll(W.Moving, -D / W.Sin * W.Cos, -D);
    }
    if (E.Bottom) {
        const double D = V.y - PointsExtent(W.Moving).MinY;
        if (IsPositive(D)) MoveAll(W.Moving, D / W.Sin * W.Cos, D);
    }

    // 11. Never shorter than the minimum length.
    const double Mw = W.MinExtentW, Mh = W.MinExtentH;
    if (E.Left) {
        // The left edge may reach no further right than F.MaxX - Mw. With F.MaxX = 10, Mw = 4 and
        // MinX = 8, D = 2, and the half moves back to 6.
        const double D = PointsExtent(W.Moving).MinX - (F.MaxX - Mw);
        if (IsPositive(D)) MoveAll(W.Moving, -D, -D / W.Cos * W.Sin);
    }
    if (E.Right) {
        const double D = (F.MinX + Mw) - PointsExtent(W.Moving).MaxX;
        if (IsPositive(D)) MoveAll(W.Moving, D, D / W.Cos * W.Sin);
    }
    if (E.Top) {
        const double D = (F.MinY + Mh) - PointsExtent(W.Moving).MaxY;
        if (IsPositive(D)) MoveAll(W.Moving, D / W.Sin * W.Cos, D);
    }
    if (E.Bottom) {
        const double D = PointsExtent(W.Moving).MinY - (F.MaxY - Mh);
        if (IsPositive(D)) MoveAll(W.Moving, -D / W.Sin * W.Cos, -D);
    }

    // 12. Fixed points, then moving points; MakePolygon sorts them by angle.
    PtList All = W.Fixed;
    All.insert(All.end(), W.Moving.begin(), W.Moving.end());
    // Points are concatenated unordered; MakePolygon orders them into the outline.
    return Geo.MakePolygon(All);
}

}  // namespace _KORRIN_
