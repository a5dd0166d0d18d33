#pragma once
#include <cstdint>
#include <memory>

#include "shell/Forward.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {
// How a component's outline line looks: whether it is drawn, its width in window millimetres,
// its Shading and its line kind (0 plain, 1 dashed, 2 rounded corners on a four-point outline).
class MvCmpnt_BorderVisEl {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~MvCmpnt_BorderVisEl() = default;          // 0
    virtual bool IsVisible() = 0;                      // 1
    virtual double GetWidth() = 0;                     // 2
    virtual Shading GetShading(LLO* Llo) = 0;          // 3
    virtual int32_t GetLineKind() = 0;                 // 4
    // A visible border of those values.
    static std::unique_ptr<MvCmpnt_BorderVisEl> Make(double Width, const Shading& Sh, int32_t LineKind);
    MvCmpnt_BorderVisEl(const MvCmpnt_BorderVisEl&) = delete;
    MvCmpnt_BorderVisEl& operator=(const MvCmpnt_BorderVisEl&) = delete;
protected:
    MvCmpnt_BorderVisEl() = default;
};

}  // namespace _KORRIN_
