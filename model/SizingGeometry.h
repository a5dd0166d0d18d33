#pragma once
#include <cstdint>
#include <functional>
#include <map>

#include "model/GeometryValues.h"
#include "model/QPieces.h"
#include "shell/Forward.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {

class Piece;

// Which edges a sizing handle drags.
struct SizingEdges {
    bool Left = false;
    bool Right = false;
    bool Top = false;
    bool Bottom = false;
};

// The sizing handle, asked once for its edges.
using SizingGeometry_EdgeSource = std::function<SizingEdges(const LLO& Llo)>;

// The input of one step of resizing a piece by a handle; all values in the workspace viewer's units.
// The edges must suit the angle: x edges only where its cosine is not 0, y edges only where its
// sine is not 0 (the drag divides by them).
struct SizingGeometry_Params {
    LineAngle Angle;                       // the piece's direction (Piece::GetAngle)
    SizingGeometry_EdgeSource EdgeSource;
    Pt Pointer;
    QPieces* Pieces = nullptr;             // not owned: searched for alignment values
    Pt VisOrigin;                          // left-bottom of the viewer's visible range
    Pt VisSize;
    const LLO* Llo = nullptr;              // not owned: gives the Geometry
};

// One candidate for snapping a moving point: its nearest alignment value.
struct SizingGeometry_Align {
    double AlignedVal = 0;
    double Offset = 0;
    double Dist = 1000000.0;
    Pt Point;
    int32_t IsX = 0;  // 1 for x, 0 for y
};

// The working record of SizingGeometry_Run.
struct SizingGeometry_Work {
    const LLO* Llo = nullptr;
    Piece* P = nullptr;
    LineAngle Angle;
    double Cos = 1;
    double Sin = 0;
    double MinExtentW = 0;
    double MinExtentH = 0;
    double RestH = 0;
    Rect Surrounding;
    bool X_Moving = false;
    bool Y_Moving = false;
    PtList Moving;
    PtList Fixed;
    PointsExtent FixedExtent;
    Pt Pointer;
    Pt Handle;
    Pt NewHandle;
    QPieces* Pieces = nullptr;
    std::map<double, SizingGeometry_Align, TolDouble::LessTol> X_Candidates;  // by distance
    std::map<double, SizingGeometry_Align, TolDouble::LessTol> Y_Candidates;
    SizingGeometry_Align Chosen;
    Pt VisOrigin;
    Pt VisSize;
    SizingEdges Edges;
};

// The piece's new outline while a handle drags it along its own axis: the dragged half moves, snaps
// to other pieces' alignment values, stays in the visible range and keeps the minimum length.
// Changes nothing but the piece's cached rest size.
Polygon SizingGeometry_Run(const SizingGeometry_Params& Params, Piece& P);

}  // namespace _KORRIN_
