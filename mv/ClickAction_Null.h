/*
 * A ClickAction that ignores clicks and component ids; since it holds no state, Clone ignores the
 * factory and returns a fresh instance.
 */
#pragma once
#include <memory>

#include "mv/ClickAction.h"

namespace _KORRIN_ {
// A click that does nothing.
class ClickAction_Null final : public ClickAction {
public:
    ClickAction_Null() = default;
    std::unique_ptr<ClickAction> Clone(Factory&) override { return std::make_unique<ClickAction_Null>(); }  // 1
    void OnClick(ClickEvent&) override {}                                  // 2
    void SetMvCmpntID(MvCmpntId) override {}                               // 3
};
}  // namespace _KORRIN_
