/*
 * Gives DragPosMvrs deep-copy behaviour: copy construction and assignment clone the border through
 * Clone, so no two records share one, and an empty border stays empty. Self-assignment returns at
 * once and skips a needless clone.
 */
#include "mv/DragPosMvrs.h"

#include "mv/MvCmpnt_Border.h"

namespace _KORRIN_ {

DragPosMvrs::DragPosMvrs() = default;

DragPosMvrs::DragPosMvrs(const DragPosMvrs& O)
    : MvrUnderCursor(O.MvrUnderCursor), OffsetWithinDragged(O.OffsetWithinDragged), SrcMapping(O.SrcMapping),
      OwnMvr(O.OwnMvr), BorderCopy(O.BorderCopy ? O.BorderCopy->Clone() : nullptr) {}

DragPosMvrs& DragPosMvrs::operator=(const DragPosMvrs& O) {
    if (this == &O) return *this;
    MvrUnderCursor = O.MvrUnderCursor;
    OffsetWithinDragged = O.OffsetWithinDragged;
    SrcMapping = O.SrcMapping;  // clamps both scales
    OwnMvr = O.OwnMvr;
    BorderCopy = O.BorderCopy ? O.BorderCopy->Clone() : nullptr;
    return *this;
}

DragPosMvrs::~DragPosMvrs() = default;

void DragPosMvrs::Set_Rect_And_Border(const Mvr& R, std::unique_ptr<MvCmpnt_Border> Border) {
    OwnMvr = R;
    // The move leaves the caller's Border empty.
    BorderCopy = std::move(Border);
}

}  // namespace _KORRIN_
