#pragma once
#include <cstdint>
#include <memory>

#include "mv/MvCmpnt_BorderVisEl.h"

namespace _KORRIN_ {
// The plain border look: exactly the four values.
class MvCmpnt_BorderVisEl_Core final : public MvCmpnt_BorderVisEl {
public:
    MvCmpnt_BorderVisEl_Core(bool Visible, double Width, const Shading& Sh, int32_t LineKind)
        : Visible(Visible), Width(Width), Sh(Sh), LineKind(LineKind) {}
    // The framework's default: not visible, 0.3 mm, grey 100, plain.
    static std::unique_ptr<MvCmpnt_BorderVisEl> MakeDefault() {
        return std::make_unique<MvCmpnt_BorderVisEl_Core>(false, 0.3, Shading(Clr::FromRgba(0x646464FF)), 0);
    }
    bool IsVisible() override { return Visible; }          // 1
    double GetWidth() override { return Width; }           // 2
    Shading GetShading(LLO*) override { return Sh; }       // 3
    int32_t GetLineKind() override { return LineKind; }    // 4
private:
    bool Visible;
    double Width;
    Shading Sh;
    int32_t LineKind;
};

}  // namespace _KORRIN_
