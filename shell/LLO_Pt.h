#pragma once
#include "shell/LLO.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {

// The calling thread's services with a point in window millimetres: the argument of the model's
// capture and render questions.
struct LLO_Pt {
    LLO* Llo = nullptr;
    Pt P;
};

}  // namespace _KORRIN_
