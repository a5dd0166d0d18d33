#pragma once
#include "shell/RenderContext_Mapping.h"
#include "shell/RenderPrim.h"

namespace _KORRIN_ {
// Measures text without fonts: every character is CharEm points wide per point of size and a line
// is LineEm points high per point, so layouts that depend on text sizes are reproducible. Like the
// real back end, the box is rounded up to whole device units and converted back.
struct TextMeasurer_Fixed {
    double CharEm = 0.5;
    double LineEm = 1.2;
    void Measure(RenderPrim_MeasureText& P, const RenderContextConverter& Conv) const;
};
}  // namespace _KORRIN_
