#pragma once
#include "mv/Forward.h"
#include "shell/Forward.h"

namespace _KORRIN_::MV {
// A component's width or height in Mvu; shared and immutable like MV::PosCalc.
class SizeCalc {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~SizeCalc() = default;                         // 0
    virtual double Calc(ModelViewer& Mv, LLO* Llo) = 0;    // 1
    virtual void Set(double V) = 0;                        // 2 stores V where a value is held
    SizeCalc(const SizeCalc&) = delete;
    SizeCalc& operator=(const SizeCalc&) = delete;
protected:
    SizeCalc() = default;
};
}  // namespace _KORRIN_::MV
