#pragma once
#include <memory>

#include "mv/Forward.h"
#include "shell/Forward.h"

namespace _KORRIN_ {
// What a click does. Owned by the click part of the component it belongs to.
class ClickAction {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~ClickAction() = default;                                      // 0
    virtual std::unique_ptr<ClickAction> Clone(Factory& Fac) = 0;          // 1
    virtual void OnClick(ClickEvent& E) = 0;                               // 2
    virtual void SetMvCmpntID(MvCmpntId Id) = 0;                           // 3
    ClickAction(const ClickAction&) = delete;
    ClickAction& operator=(const ClickAction&) = delete;
protected:
    ClickAction() = default;
};

}  // namespace _KORRIN_
