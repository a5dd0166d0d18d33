#pragma once
#include <functional>

#include "mv/Forward.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {
// Answers one of two Shadings by a predicate asked on every call with the component's services
// and drop tag: a control greys out and lights up again without being rebuilt. A getter without a
// predicate fails with std::bad_function_call when asked.
class ShadingGetter_Switched final : public ShadingGetter {
public:
    ShadingGetter_Switched(std::function<bool(LLO*, DropTag)> Predicate, const Shading& WhenTrue,
                           const Shading& WhenFalse)
        : Predicate(std::move(Predicate)), WhenTrue(WhenTrue), WhenFalse(WhenFalse) {}
    using ShadingGetter::Get;
    Shading Get(LLO* Llo, int32_t Tag) override { return Predicate(Llo, Tag) ? WhenTrue : WhenFalse; }  // 1
private:
    std::function<bool(LLO*, DropTag)> Predicate;
    Shading WhenTrue;
    Shading WhenFalse;
};

}  // namespace _KORRIN_
