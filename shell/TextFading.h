#pragma once
#include <cstdint>
#include <string>

#include "shell/ValueTypes.h"

namespace _KORRIN_ {

// A text notice drawn over the window for a few seconds by the message thread (the auto-save
// notice, tool hints). Fresh records carry the auto-save notice's look: light grey, no frills.
struct TextFading {
    int32_t Counter = 0;   // ticks of the fadings thread since it was shown; removed at 30
    Wmmr R;                // the notice, in window millimetres (y up)
    std::wstring Text;     // nothing is shown while empty
    int32_t Pulse = 0;     // non-zero: the box jumps 0.6 mm right on ticks 1, 3, 5 and 7
    Shading Fill = Shading(Clr(247, 247, 247), 255, 0);
    uint8_t Inset = 0;     // box drawn 3 mm in from R's left and top, with a pointer out to R's corner
    uint8_t Pointer = 0;   // right-top corner folded over
    uint8_t Border = 0;    // black outline
    int32_t VertAlign = 0;  // top
    int32_t HorzAlign = 2;  // right
};

}  // namespace _KORRIN_
