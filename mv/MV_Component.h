/*
 * Declares the abstract contract every model-viewer widget offers, plus MvAxisSpan, the one-axis
 * geometry it reports. All operations are pure virtual in a fixed slot order; MV_Component_Core
 * implements them and a decorator may wrap it. Geometry comes from size and position calculators,
 * and mouse handling is split into separately callable passes per button event. Borders, patterns
 * and drag records are handed out as clones or as non-owning pointers.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "mv/DragPosMvrs.h"
#include "mv/Forward.h"
#include "mv/MvCmpntSet.h"
#include "shell/Forward.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {
// A component's start and length on one axis, in Mvu.
struct MvAxisSpan {
    // Lower edge on the axis: GetMvr puts the X span's Start in x and the Y span's Start in y.
    double Start = 0;
    // Extent along the axis; an X span {10, 4} covers 10 to 14 Mvu.
    double Length = 0;
};

// One widget of a model viewer: a label, a button, a swatch, a piece. What differs between
// widgets lives in its parts and its four shared layout calculators; the component draws itself
// in a fixed order and forwards each mouse pass to the part that handles it. Made by
// Factory::Create_MV_Component for ModelViewer::CreateComponent and owned by its viewer.
class MV_Component {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~MV_Component() = default;                                                            // 0
    // In the core, the id from the create params; MakeCmpntEvent matches components by it.
    virtual MvCmpntId GetId() = 0;                                                                // 1
    virtual void RenderToBuffer_DashedBorder(const MvCmpnt_RenderParams& P) = 0;                  // 2
    virtual void RenderToBuffer_DashedBorder_MainWnd(const MvCmpnt_RenderParams& P) = 0;          // 3
    virtual void RenderToBuffer_BkgndPatternBorder(const MvCmpnt_RenderParams& P) = 0;            // 4
    virtual void RenderToBuffer_Pattern(const MvCmpnt_RenderParams& P) = 0;                       // 5
    virtual void RenderToBuffer_BkgndPatternBorder_MainWnd(const MvCmpnt_RenderParams& P) = 0;    // 6
    // Rendered points to a flag the call may set; Selected is taken by const reference and is not
    // changed.
    virtual void RenderToBuffer_ClickBorder_MainWnd(LLO* Llo, ModelViewer& Mv, bool* Rendered,
                                                    const MvCmpntSet& Selected) = 0;              // 7
    // In the core, W and H go to the size calculators' Set; a calculator whose Set is empty, such
    // as one fixed in window millimetres, ignores them.
    virtual void Attempt_SetSize(double W, double H) = 0;                                         // 8
    // Likewise X and Y go to the position calculators; anchored and centred calculators ignore
    // them.
    virtual void Attempt_SetPos(double X, double Y) = 0;                                          // 9
    // The core computes Length from the width calculator, then Start from the X calculator, both
    // in Mvu.
    virtual MvAxisSpan GetMv_X_AxisSpan(LLO* Llo) = 0;                                            // 10
    virtual MvAxisSpan GetMv_Y_AxisSpan(LLO* Llo) = 0;                                            // 11
    // Example: X span {10, 4} and Y span {2, 3} give {x 10, y 2, w 4, h 3}.
    virtual Mvr GetMvr(LLO* Llo) = 0;                                                             // 12
    virtual Wmmr GetWmmr(LLO* Llo) = 0;                                                           // 13
    // Each pass takes the viewer event by non-const reference, so a pass can change state that
    // later passes read.
    virtual void OnMouseBtnDown_Select_SetMouseBtnDownFlag_Pass(ModelViewerEvent& Ev) = 0;        // 14
    virtual void OnMouseBtnDown_MoveBehaviour_SetUIEvent_MultiMoveFlag_Pass(ModelViewerEvent& Ev) = 0;  // 15
    virtual void OnMouseBtnDown_Move_HndlngCmpntSelectedOnMouseDown_Pass(ModelViewerEvent& Ev) = 0;  // 16
    virtual void OnMouseBtnDown_MoveBehaviour_SetMovingFlag_Pass(ModelViewerEvent& Ev) = 0;       // 17
    virtual void OnMouseBtnDown_MoveBehaviour_SetOffsetWithinDragged_Pass(ModelViewerEvent& Ev) = 0;  // 18
    virtual void OnMouseBtnDown_MoveBehaviour_ApplyCollectedDragMvrs_Pass(ModelViewerEvent& Ev) = 0;  // 19
    virtual void OnMouseBtnDown_Move_SetWhatCursorShouldBe_Pass(ModelViewerEvent& Ev) = 0;        // 20
    virtual void OnMouseBtnDown_Click_Pass(ModelViewerEvent& Ev) = 0;                             // 21
    virtual void OnMouseMove_Select_ResetSelected_If_NotDragee_Pass(ModelViewerEvent& Ev) = 0;    // 22
    virtual void OnMouseMove_Select_ResetSelected_If_NotMovingButOtherCmpntIs_Pass(ModelViewerEvent& Ev) = 0;  // 23
    virtual void OnMouseMove_Click_Pass(ModelViewerEvent& Ev) = 0;                                // 24
    virtual bool Move_Wants_DragPointers(ModelViewerEvent& Ev) = 0;                               // 25
    virtual void OnMouseMove_Move_Gather_Drags_Pass(ModelViewerEvent& Ev) = 0;                    // 26
    virtual void OnMouseMove_Move_GatherMovingCmpnts_Pass(ModelViewerEvent& Ev) = 0;              // 27
    virtual void OnMouseMove_Move_SetComponentLogicalPosition_Pass(ModelViewerEvent& Ev) = 0;     // 28
    virtual void OnMouseMove_Move_SetNewXY_WithinLimits_Pass(ModelViewerEvent& Ev) = 0;           // 29
    virtual void OnMouseBtnUp_SelectBehaviour_SetSelectedFlag_Pass(ModelViewerEvent& Ev) = 0;     // 30
    virtual void OnMouseBtnUp_Select_ResetMouseBtnDownFlag_Pass(ModelViewerEvent& Ev) = 0;        // 31
    // Thing is an out-parameter: a pass can write a component pointer through it.
    virtual void OnMouseBtnUp_SetThingToClick_Pass(ModelViewerEvent& Ev, MV_Component** Thing) = 0;  // 32
    virtual void OnMouseBtnUp_Move_SetComponentLogicalPosition_Pass(ModelViewerEvent& Ev) = 0;    // 33
    virtual void OnMouseBtnUp_Move_Calculate_XY_WithinLimits_Pass(ModelViewerEvent& Ev) = 0;      // 34
    virtual void OnMouseBtnUp_Move_ResetMovingFlag_Pass(ModelViewerEvent& Ev) = 0;                // 35
    virtual void Click_SafeToCreateMvCmpnts_AsNoMvCmpntIterInProgress(ModelViewerEvent& Ev) = 0;  // 36
    // The core asks its select behaviour.
    virtual bool IsSelected() = 0;                                                                // 37
    virtual void Select_Deselect(ModelViewerEvent& Ev) = 0;                                       // 38
    virtual void Select_AttemptSelect(ModelViewerEvent& Ev) = 0;                                  // 39
    // The core answers true when its select, move or click behaviour wants capture, asking in that
    // order and stopping at the first yes.
    virtual bool WantCapture(LLO* Llo) = 0;                                                       // 40
    // P is in model-viewer units; the core asks its border whether P lies within the rectangle
    // from GetMvr, and needs a non-null Llo.
    virtual bool DoesBorderContainMvPt(LLO* Llo, const Pt& P) = 0;                                // 41
    // Non-owning; valid only while the component lives.
    virtual MvCmpnt_MoveBhvr* GetMoveBhvr() = 0;                                                  // 42
    virtual MvCmpnt_SelectBhvr* GetSelectBhvr() = 0;                                              // 43
    // The core returns the id in decimal, so 42 gives L"42".
    virtual std::wstring GetIdText() = 0;                                                         // 44
    virtual DropTag Get_DropTag() = 0;                                                            // 45
    virtual std::unique_ptr<MvCmpnt_Border> CloneBorder() = 0;                                    // 46
    virtual std::unique_ptr<VisEl> CloneBkgndVisualElement() = 0;                                 // 47
    virtual std::unique_ptr<MvCmpnt_Pattern> ClonePattern() = 0;                                  // 48
    virtual void AddAdditionalDragCmpntId(MvCmpntId Id) = 0;                                      // 49
    // Returned by value, so the caller's set does not follow later additions.
    virtual MvCmpntIdSet GetAdditionalDragCmpntIds() = 0;                                         // 50
    virtual Mvr GetDragPos_MyMvr(LLO* Llo) = 0;                                                   // 51
    // Returned by value; DragPosMvrs's copy constructor clones the border, so the caller gets its
    // own.
    virtual DragPosMvrs GetDragPosMvrs(LLO* Llo) = 0;                                             // 52
    virtual void SetFrozenDragPosMvrs(const DragPosMvrs& D) = 0;                                  // 53
    virtual void SetDragPos_MvrUnderCursor(const Mvr& R) = 0;                                     // 54
    virtual void SetDragPos_OffsetWithinDragged(const Pt& P) = 0;                                 // 55
    virtual bool GetBorderVisible() = 0;                                                          // 56
    virtual Clr GetBorderClr(LLO* Llo) = 0;                                                       // 57
    // The core divides the border element's width by MmPerMvu_X; 0.5 at 2 mm per Mvu gives 0.25.
    virtual double GetBorderWidth() = 0;                                                          // 58 Mvu
    // The core asks the shading getter with the layout object and the component's drop tag.
    virtual Shading GetSh1(LLO* Llo) = 0;                                                         // 59
    virtual Shading GetSh2(LLO* Llo) = 0;                                                         // 60
    // The pattern's distinct shadings, in the order its container yields them.
    virtual std::vector<Shading> GetPatternShadings() = 0;                                        // 61
    // The core sets the pattern's single shading, then registers the component with the viewer as
    // needing a redraw.
    virtual void Attempt_SetPatternMonoSh(const Shading& Sh, LLO* Llo) = 0;                       // 62
    // The core forwards E to its select, move and click behaviours in that order.
    virtual void OnEventExternalToMV(const ExternalEventParams& E) = 0;                           // 63
    virtual MvCmpnt_Border* GetBorder() = 0;                                                      // 64
    // The core deactivates the select, then move, then click behaviour.
    virtual void OnDeactivate(ModelViewer& Mv, LLO* Llo) = 0;                                     // 65
    // Deleting the copy operations also suppresses the implicit moves, so a component stays at one
    // address and pointers such as Self remain valid.
    MV_Component(const MV_Component&) = delete;
    MV_Component& operator=(const MV_Component&) = delete;
protected:
    MV_Component() = default;
};
}  // namespace _KORRIN_
