/*
 * Grows and reads the bounding box; the DblEq tests keep a bound from moving by a difference too
 * small to count.
 */
#include "mv/Range.h"

namespace _KORRIN_ {

void Range::Extend_ByRect(const Rect& R) {
    if (R.x < MinX && !DblEq(R.x, MinX)) MinX = R.x;
    if (R.x + R.w > MaxX && !DblEq(R.x + R.w, MaxX)) MaxX = R.x + R.w;
    if (R.y < MinY && !DblEq(R.y, MinY)) MinY = R.y;
    if (R.y + R.h > MaxY && !DblEq(R.y + R.h, MaxY)) MaxY = R.y + R.h;
}

Rect Range::ToRect() const {
    // A minimum still at DblMax means no rectangle was added, so an empty range reads as the zero
    // rectangle.
    if (DblEq(MinX, DblMax()) || DblEq(MinY, DblMax())) return Rect::Zero();
    return {MinX, MinY, MaxX - MinX, MaxY - MinY};
}

}  // namespace _KORRIN_
