#pragma once
#include "model/Forward.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {
// The fabric pattern a component shows over its background, tiled and clipped to its border.
// Owned by its component.
class MvCmpnt_Pattern {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~MvCmpnt_Pattern() = default;               // 0
    virtual VisPat* GetVisPat() = 0;                    // 1
    virtual void SetMonoSh(const Shading& Sh) = 0;      // 2 recolours the pattern in one colour
    MvCmpnt_Pattern(const MvCmpnt_Pattern&) = delete;
    MvCmpnt_Pattern& operator=(const MvCmpnt_Pattern&) = delete;
protected:
    MvCmpnt_Pattern() = default;
};

}  // namespace _KORRIN_
