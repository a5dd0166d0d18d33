#pragma once
#include <memory>

#include "model/VisPat.h"
#include "mv/MvCmpnt_Pattern.h"

namespace _KORRIN_ {
// A pattern part holding its own copy of a fabric pattern; recolouring makes it one colour.
class MvCmpnt_Pattern_Core final : public MvCmpnt_Pattern {
public:
    explicit MvCmpnt_Pattern_Core(const VisPat& P) : Pat(P) {}
    VisPat* GetVisPat() override { return &Pat; }                              // 1
    void SetMonoSh(const Shading& Sh) override { Pat = *Pat.MonoShaded(Sh); }  // 2
private:
    VisPat Pat;
};
}  // namespace _KORRIN_
