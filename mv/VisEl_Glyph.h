#pragma once
#include <memory>
#include <vector>

#include "mv/VisEl.h"

namespace _KORRIN_ {
// Two points in unit coordinates of the rectangle drawn into: the ends of a line, or two opposite
// corners of the box of an ellipse or a filled rectangle.
struct GlyphItem {
    double X0 = 0;
    double Y0 = 0;
    double X1 = 0;
    double Y1 = 0;
};
using GlyphItems = std::vector<GlyphItem>;

// A small drawing of lines and circles: lines and ellipse outlines in the first Shading at the
// glyph's line width, filled ellipses in the second, filled rectangles in the first.
class VisEl_Glyph final : public VisEl {
public:
    VisEl_Glyph(double LineWidth, GlyphItems Lines, GlyphItems EllipseOutlines = {})
        : LineWidth(LineWidth), Lines(std::move(Lines)), EllipseOutlines(std::move(EllipseOutlines)) {}
    // The checkbox tick, the magnifier and the plus cross.
    static std::unique_ptr<VisEl_Glyph> Make_Tick(double LineWidth);
    static std::unique_ptr<VisEl_Glyph> Make_Magnifier(double LineWidth);
    static std::unique_ptr<VisEl_Glyph> Make_Cross(double LineWidth, double Inset);
    void RenderToBuffer(const VisEl_RenderParams& P) override;   // 1
    std::unique_ptr<VisEl> Clone() override;                     // 2
    double LineWidth;
    GlyphItems Lines;
    GlyphItems EllipseOutlines;
    GlyphItems FilledEllipses;
    GlyphItems FilledRects;
};
}  // namespace _KORRIN_
