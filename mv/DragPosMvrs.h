#pragma once
#include <memory>

#include "mv/MvMapping.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {
class MvCmpnt_Border;

// Where a component is for drag and drop: the rectangle under the cursor, the cursor's offset
// inside the dragged component (Wmm), the source viewer's mapping, the component's own Mvr and a
// copy of its border. Copies own their own border copy; scales stay within MmPerMvu's clamp.
struct DragPosMvrs {
    Rect MvrUnderCursor;
    Pt OffsetWithinDragged;
    MvMapping SrcMapping = MvMapping::Unit();
    Mvr OwnMvr;
    std::unique_ptr<MvCmpnt_Border> BorderCopy;  // may be empty

    DragPosMvrs();
    DragPosMvrs(const DragPosMvrs& O);
    DragPosMvrs& operator=(const DragPosMvrs& O);
    ~DragPosMvrs();
    // Takes Border over; the old copy is destroyed.
    void Set_Rect_And_Border(const Mvr& R, std::unique_ptr<MvCmpnt_Border> Border);
};
}  // namespace _KORRIN_
