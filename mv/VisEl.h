#pragma once
#include <memory>

#include "mv/Forward.h"

namespace _KORRIN_ {
// What is painted inside a component's rectangle (and on the face of an extra or scroll button).
// Owned by its component or button; copied with Clone.
class VisEl {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~VisEl() = default;                                     // 0
    virtual void RenderToBuffer(const VisEl_RenderParams& P) = 0;   // 1
    virtual std::unique_ptr<VisEl> Clone() = 0;                     // 2
    VisEl(const VisEl&) = delete;
    VisEl& operator=(const VisEl&) = delete;
protected:
    VisEl() = default;
};
}  // namespace _KORRIN_
