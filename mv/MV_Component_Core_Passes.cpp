// The mouse passes of a component. Each forwards one step of the viewer's passes to the select,
// move or click part; the forwarding comes with the viewer's mouse input, which has not been
// built yet, so until then a component takes no part in the passes.
#include "mv/MV_Component_Core.h"

namespace _KORRIN_ {

void MV_Component_Core::OnMouseBtnDown_Select_SetMouseBtnDownFlag_Pass(ModelViewerEvent&) {}
void MV_Component_Core::OnMouseBtnDown_MoveBehaviour_SetUIEvent_MultiMoveFlag_Pass(ModelViewerEvent&) {}
void MV_Component_Core::OnMouseBtnDown_Move_HndlngCmpntSelectedOnMouseDown_Pass(ModelViewerEvent&) {}
void MV_Component_Core::OnMouseBtnDown_MoveBehaviour_SetMovingFlag_Pass(ModelViewerEvent&) {}
void MV_Component_Core::OnMouseBtnDown_MoveBehaviour_SetOffsetWithinDragged_Pass(ModelViewerEvent&) {}
void MV_Component_Core::OnMouseBtnDown_MoveBehaviour_ApplyCollectedDragMvrs_Pass(ModelViewerEvent&) {}
void MV_Component_Core::OnMouseBtnDown_Move_SetWhatCursorShouldBe_Pass(ModelViewerEvent&) {}
void MV_Component_Core::OnMouseBtnDown_Click_Pass(ModelViewerEvent&) {}
void MV_Component_Core::OnMouseMove_Select_ResetSelected_If_NotDragee_Pass(ModelViewerEvent&) {}
void MV_Component_Core::OnMouseMove_Select_ResetSelected_If_NotMovingButOtherCmpntIs_Pass(ModelViewerEvent&) {}
void MV_Component_Core::OnMouseMove_Click_Pass(ModelViewerEvent&) {}
bool MV_Component_Core::Move_Wants_DragPointers(ModelViewerEvent&) { return false; }
void MV_Component_Core::OnMouseMove_Move_Gather_Drags_Pass(ModelViewerEvent&) {}
void MV_Component_Core::OnMouseMove_Move_GatherMovingCmpnts_Pass(ModelViewerEvent&) {}
void MV_Component_Core::OnMouseMove_Move_SetComponentLogicalPosition_Pass(ModelViewerEvent&) {}
void MV_Component_Core::OnMouseMove_Move_SetNewXY_WithinLimits_Pass(ModelViewerEvent&) {}
void MV_Component_Core::OnMouseBtnUp_SelectBehaviour_SetSelectedFlag_Pass(ModelViewerEvent&) {}
void MV_Component_Core::OnMouseBtnUp_Select_ResetMouseBtnDownFlag_Pass(ModelViewerEvent&) {}
void MV_Component_Core::OnMouseBtnUp_SetThingToClick_Pass(ModelViewerEvent&, MV_Component**) {}
void MV_Component_Core::OnMouseBtnUp_Move_SetComponentLogicalPosition_Pass(ModelViewerEvent&) {}
void MV_Component_Core::OnMouseBtnUp_Move_Calculate_XY_WithinLimits_Pass(ModelViewerEvent&) {}
void MV_Component_Core::OnMouseBtnUp_Move_ResetMovingFlag_Pass(ModelViewerEvent&) {}
void MV_Component_Core::Click_SafeToCreateMvCmpnts_AsNoMvCmpntIterInProgress(ModelViewerEvent&) {}

}  // namespace _KORRIN_
