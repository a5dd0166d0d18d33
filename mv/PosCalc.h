#pragma once
#include "mv/Forward.h"
#include "shell/Forward.h"

namespace _KORRIN_::MV {
// A component's x or y position in Mvu, evaluated by the viewer whenever it lays the component
// out. Shared between components and immutable, but for the model-plane values that Set replaces.
class PosCalc {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~PosCalc() = default;                          // 0
    virtual double Calc(ModelViewer& Mv, LLO* Llo) = 0;    // 1
    virtual void Set(double V) = 0;                        // 2 stores V where a value is held
    virtual bool FollowsVisibleOrigin() = 0;               // 3
    PosCalc(const PosCalc&) = delete;
    PosCalc& operator=(const PosCalc&) = delete;
protected:
    PosCalc() = default;
};
}  // namespace _KORRIN_::MV
