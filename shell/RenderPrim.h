#pragma once
#include <cstdint>
#include <string>

#include "shell/Forward.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {
// The records of the drawing back end: one per clip or drawing operation of RenderingBehaviour.
// Geometry is in the target context's units (window millimetres for the main render context,
// model-viewer units for a viewer's contexts); text sizes are in points. Every record begins with
// the caller's service record, which the back end does not read. Neither pointer is owned.

struct RenderPrim_ClipPolygon {
    const LLO* Llo = nullptr;
    PtList Pts;
    RenderContext* Rc = nullptr;
};

struct RenderPrim_ClipEllipse {
    const LLO* Llo = nullptr;
    Wmmr R;  // the ellipse's bounding rectangle
    RenderContext* Rc = nullptr;
};

// Line styles of a polygon border.
constexpr int32_t BorderStyle_Solid = 0;
constexpr int32_t BorderStyle_Dashed = 1;
constexpr int32_t BorderStyle_Rounded = 2;  // only with exactly four points
// Line styles of a line.
constexpr int32_t LineStyle_Solid = 0;
constexpr int32_t LineStyle_Dashed = 1;
constexpr int32_t LineStyle_LongDash = 3;
// Border alignment: 0 keeps the pen inside the outline, any other value centres it on the outline.
constexpr int32_t BorderAlign_Inset = 0;
constexpr int32_t BorderAlign_Centred = 1;
// Text alignment: 0 top or left, 2 bottom or right, any other value centred.
constexpr int32_t TxtAlign_Near = 0;
constexpr int32_t TxtAlign_Centre = 1;
constexpr int32_t TxtAlign_Far = 2;

struct RenderPrim_FilledPoly {
    const LLO* Llo = nullptr;
    Shading FillSh;
    PtList Pts;
    bool Antialiased = true;
    RenderContext* Rc = nullptr;
    bool Rounded = false;  // fill a rectangle through the first four points with rounded corners
};

struct RenderPrim_PolyBorder {
    const LLO* Llo = nullptr;
    Shading LineSh;
    Shading BkgndSh;  // the gaps of a dashed border
    int32_t LineStyle = BorderStyle_Solid;
    double PenWidth = 0;  // in the context's units
    PtList Pts;
    int32_t BorderAlign = BorderAlign_Inset;
    RenderContext* Rc = nullptr;
};

struct RenderPrim_FilledEllipse {
    const LLO* Llo = nullptr;
    Wmmr R;
    Shading FillSh;
    double AngleRad = 0;  // anticlockwise turn about the rectangle's centre
    RenderContext* Rc = nullptr;
};

struct RenderPrim_EllipseBorder {
    const LLO* Llo = nullptr;
    Wmmr R;
    Shading LineSh;
    double PenWidth = 0;
    int32_t LineStyle = BorderStyle_Solid;  // 0 solid, 1 dashed
    Shading BkgndSh;
    int32_t BorderAlign = BorderAlign_Inset;
    RenderContext* Rc = nullptr;
};

struct RenderPrim_Arc {
    const LLO* Llo = nullptr;
    Wmmr R;
    Shading LineSh;
    double PenWidthMm = 0;  // always millimetres, whatever the context's units
    double StartRad = 0;    // anticlockwise from the positive x axis
    double SweepRad = 0;    // anticlockwise
    RenderContext* Rc = nullptr;
};

struct RenderPrim_Text {
    const LLO* Llo = nullptr;
    std::wstring Txt;
    Wmmr R;  // the layout rectangle
    Shading TxtSh;
    double SizePt = 0;
    int32_t VertAlign = TxtAlign_Centre;
    int32_t HorzAlign = TxtAlign_Centre;
    RenderContext* Rc = nullptr;
    std::wstring FontName;  // empty: the back end's default font
};

// In: the text, size, context and font. Out: the measured box, in device units and in the
// context's units.
struct RenderPrim_MeasureText {
    const LLO* Llo = nullptr;
    std::wstring Txt;
    double SizePt = 0;
    int64_t WidthDU = 0;
    int64_t HeightDU = 0;
    double WidthMm = 0;
    double HeightMm = 0;
    RenderContext* Rc = nullptr;
    std::wstring FontName;
};

struct RenderPrim_Line {
    const LLO* Llo = nullptr;
    Pt P1;
    Pt P2;
    Shading LineSh;
    double Width = 0;
    int32_t Style = LineStyle_Solid;
    RenderContext* Rc = nullptr;
    bool Antialiased = true;
};

}  // namespace _KORRIN_
