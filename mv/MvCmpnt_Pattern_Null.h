#pragma once
#include "model/VisPat.h"
#include "mv/MvCmpnt_Pattern.h"

namespace _KORRIN_ {
// The default pattern part: a default VisPat (no parts, so nothing is drawn); recolouring it does
// nothing.
class MvCmpnt_Pattern_Null final : public MvCmpnt_Pattern {
public:
    MvCmpnt_Pattern_Null() = default;
    VisPat* GetVisPat() override { return &Pat; }       // 1
    void SetMonoSh(const Shading&) override {}          // 2
private:
    VisPat Pat;
};
}  // namespace _KORRIN_
