#pragma once
#include "mv/Forward.h"
#include "shell/Forward.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {
// The marker of a selected component that cannot be resized: it only draws itself. Made by
// Factory::Create_NonSizeSelector and owned by the viewer.
class NonSizeSelector {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~NonSizeSelector() = default;                                 // 0
    virtual void RenderToBuffer_MainWnd(LLO* Llo) = 0;                    // 1
    virtual bool DoesReferToThisComponent(MvCmpntId Id) = 0;              // 2
    virtual Wmmr GetWmmr(LLO* Llo) = 0;                                   // 3
    NonSizeSelector(const NonSizeSelector&) = delete;
    NonSizeSelector& operator=(const NonSizeSelector&) = delete;
protected:
    NonSizeSelector() = default;
};
}  // namespace _KORRIN_
