#pragma once
#include "shell/ValueTypes.h"

namespace _KORRIN_ {
// The bounding box of the rectangles added to it, in whatever unit they share. A new range is
// empty; each bound moves only when a rectangle lies beyond it by more than DblEq.
struct Range {
    double MinX = DblMax();
    double MaxX = -DblMax();
    double MinY = DblMax();
    double MaxY = -DblMax();
    void Extend_ByRect(const Rect& R);
    // The zero rectangle while nothing was added on an axis.
    Rect ToRect() const;
};
}  // namespace _KORRIN_
