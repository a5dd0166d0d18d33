/*
 * Fills a measure-text primitive from character count and point size alone, rounding up to whole
 * device units as the header describes.
 */
#include "tests/support/TextMeasurer_Fixed.h"

#include <cmath>

namespace _KORRIN_ {

void TextMeasurer_Fixed::Measure(RenderPrim_MeasureText& P, const RenderContextConverter& Conv) const {
    constexpr double MmPerPt = 25.4 / 72;
    // For example, "Hello" at 10 pt is 25 pt wide; at 96 device units per inch that is 33.3 units,
    // rounded up to 34.
    const double WMm = double(P.Txt.size()) * P.SizePt * CharEm * MmPerPt;
    const double HMm = P.Txt.empty() ? 0 : P.SizePt * LineEm * MmPerPt;
    P.WidthDU = int64_t(std::ceil(WMm * Conv.Kx.V));
    P.HeightDU = int64_t(std::ceil(HMm * Conv.Ky.V));
    P.WidthMm = DuPerMm_DU64ToMm(P.WidthDU, Conv.Kx);
    P.HeightMm = DuPerMm_DU64ToMm(P.HeightDU, Conv.Ky);
}

}  // namespace _KORRIN_
