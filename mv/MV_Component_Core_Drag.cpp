// A component's drag positions: where it is for drag and drop. A drag image gets frozen positions
// and keeps them for its life.
#include "mv/MV_Component_Core.h"

#include "mv/ModelViewer.h"
#include "mv/MvCmpnt_Border.h"

namespace _KORRIN_ {

Mvr MV_Component_Core::GetDragPos_MyMvr(LLO* Llo) { return DragPosFrozen ? DragPos.OwnMvr : Self->GetMvr(Llo); }

DragPosMvrs MV_Component_Core::GetDragPosMvrs(LLO* Llo) {
    if (!DragPosFrozen) {
        DragPos.Set_Rect_And_Border(Self->GetMvr(Llo), Border->Clone());
        DragPos.SrcMapping = Mv->GetMvMapping();  // the copy clamps both scales
    }
    return DragPos;
}

void MV_Component_Core::SetFrozenDragPosMvrs(const DragPosMvrs& D) {
    DragPos = D;
    DragPosFrozen = true;
}

void MV_Component_Core::SetDragPos_MvrUnderCursor(const Mvr& R) {
    if (!DragPosFrozen) DragPos.MvrUnderCursor = R;
}

void MV_Component_Core::SetDragPos_OffsetWithinDragged(const Pt& P) { DragPos.OffsetWithinDragged = P; }

}  // namespace _KORRIN_
