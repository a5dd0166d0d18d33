/*
 * Declares the concrete component class. It owns its background, pattern, behaviours, border and
 * border element, shares its four calculators, and keeps a drag record plus the ids of other
 * components dragged with it. Geometry is never stored: each query recomputes it from the
 * calculators against the viewer, whose pointer must stay valid for the component's life. Each
 * owned part and each calculator is dereferenced without a null check, so construction needs them
 * all present.
 */
#pragma once
#include <functional>
#include <memory>

#include "mv/MV_Component.h"

namespace _KORRIN_ {
// The one implementation of MV_Component. It calls its own virtual operations through Self, so
// that a diagnostic decorator wrapping it sees those calls too; calls on its parts go straight to
// the parts.
class MV_Component_Core final : public MV_Component {
public:
    // Takes over P's owned parts (P must be complete: MvBuild_FillDefaults), shares its four
    // calculators and copies its tag, id, render hook and viewer. Outer: the decorator, or null.
    MV_Component_Core(MvCmpnt_CreateParams& P, MV_Component* Outer);
    // Members are destroyed in reverse order of declaration, so the render hook and shading
    // getters go first and the background element goes last.
    ~MV_Component_Core() override;
    MvCmpntId GetId() override;                                                                   // 1
    void RenderToBuffer_DashedBorder(const MvCmpnt_RenderParams& P) override;                     // 2
    void RenderToBuffer_DashedBorder_MainWnd(const MvCmpnt_RenderParams& P) override;             // 3
    void RenderToBuffer_BkgndPatternBorder(const MvCmpnt_RenderParams& P) override;               // 4
    void RenderToBuffer_Pattern(const MvCmpnt_RenderParams& P) override;                          // 5
    void RenderToBuffer_BkgndPatternBorder_MainWnd(const MvCmpnt_RenderParams& P) override;       // 6
    void RenderToBuffer_ClickBorder_MainWnd(LLO* Llo, ModelViewer& Mv, bool* Rendered,
                                            const MvCmpntSet& Selected) override;                 // 7
    void Attempt_SetSize(double W, double H) override;                                            // 8
    void Attempt_SetPos(double X, double Y) override;                                             // 9
    // The span queries recompute on each call, so their answers follow changes in the viewer's
    // mapping and visible range.
    MvAxisSpan GetMv_X_AxisSpan(LLO* Llo) override;                                               // 10
    MvAxisSpan GetMv_Y_AxisSpan(LLO* Llo) override;                                               // 11
    Mvr GetMvr(LLO* Llo) override;                                                                // 12
    Wmmr GetWmmr(LLO* Llo) override;                                                              // 13
    void OnMouseBtnDown_Select_SetMouseBtnDownFlag_Pass(ModelViewerEvent& Ev) override;           // 14
    void OnMouseBtnDown_MoveBehaviour_SetUIEvent_MultiMoveFlag_Pass(ModelViewerEvent& Ev) override;  // 15
    void OnMouseBtnDown_Move_HndlngCmpntSelectedOnMouseDown_Pass(ModelViewerEvent& Ev) override;  // 16
    void OnMouseBtnDown_MoveBehaviour_SetMovingFlag_Pass(ModelViewerEvent& Ev) override;          // 17
    void OnMouseBtnDown_MoveBehaviour_SetOffsetWithinDragged_Pass(ModelViewerEvent& Ev) override;  // 18
    void OnMouseBtnDown_MoveBehaviour_ApplyCollectedDragMvrs_Pass(ModelViewerEvent& Ev) override;  // 19
    void OnMouseBtnDown_Move_SetWhatCursorShouldBe_Pass(ModelViewerEvent& Ev) override;           // 20
    void OnMouseBtnDown_Click_Pass(ModelViewerEvent& Ev) override;                                // 21
    void OnMouseMove_Select_ResetSelected_If_NotDragee_Pass(ModelViewerEvent& Ev) override;       // 22
    void OnMouseMove_Select_ResetSelected_If_NotMovingButOtherCmpntIs_Pass(ModelViewerEvent& Ev) override;  // 23
    void OnMouseMove_Click_Pass(ModelViewerEvent& Ev) override;                                   // 24
    bool Move_Wants_DragPointers(ModelViewerEvent& Ev) override;                                  // 25
    void OnMouseMove_Move_Gather_Drags_Pass(ModelViewerEvent& Ev) override;                       // 26
    void OnMouseMove_Move_GatherMovingCmpnts_Pass(ModelViewerEvent& Ev) override;                 // 27
    void OnMouseMove_Move_SetComponentLogicalPosition_Pass(ModelViewerEvent& Ev) override;        // 28
    void OnMouseMove_Move_SetNewXY_WithinLimits_Pass(ModelViewerEvent& Ev) override;              // 29
    void OnMouseBtnUp_SelectBehaviour_SetSelectedFlag_Pass(ModelViewerEvent& Ev) override;        // 30
    void OnMouseBtnUp_Select_ResetMouseBtnDownFlag_Pass(ModelViewerEvent& Ev) override;           // 31
    void OnMouseBtnUp_SetThingToClick_Pass(ModelViewerEvent& Ev, MV_Component** Thing) override;  // 32
    void OnMouseBtnUp_Move_SetComponentLogicalPosition_Pass(ModelViewerEvent& Ev) override;       // 33
    void OnMouseBtnUp_Move_Calculate_XY_WithinLimits_Pass(ModelViewerEvent& Ev) override;         // 34
    void OnMouseBtnUp_Move_ResetMovingFlag_Pass(ModelViewerEvent& Ev) override;                   // 35
    void Click_SafeToCreateMvCmpnts_AsNoMvCmpntIterInProgress(ModelViewerEvent& Ev) override;     // 36
    bool IsSelected() override;                                                                   // 37
    void Select_Deselect(ModelViewerEvent& Ev) override;                                          // 38
    void Select_AttemptSelect(ModelViewerEvent& Ev) override;                                     // 39
    bool WantCapture(LLO* Llo) override;                                                          // 40
    bool DoesBorderContainMvPt(LLO* Llo, const Pt& P) override;                                   // 41
    MvCmpnt_MoveBhvr* GetMoveBhvr() override;                                                     // 42
    MvCmpnt_SelectBhvr* GetSelectBhvr() override;                                                 // 43
    std::wstring GetIdText() override;                                                            // 44
    DropTag Get_DropTag() override;                                                               // 45
    std::unique_ptr<MvCmpnt_Border> CloneBorder() override;                                       // 46
    std::unique_ptr<VisEl> CloneBkgndVisualElement() override;                                    // 47
    std::unique_ptr<MvCmpnt_Pattern> ClonePattern() override;                                     // 48
    void AddAdditionalDragCmpntId(MvCmpntId Id) override;                                         // 49
    MvCmpntIdSet GetAdditionalDragCmpntIds() override;                                            // 50
    Mvr GetDragPos_MyMvr(LLO* Llo) override;                                                      // 51
    DragPosMvrs GetDragPosMvrs(LLO* Llo) override;                                                // 52
    void SetFrozenDragPosMvrs(const DragPosMvrs& D) override;                                     // 53
    void SetDragPos_MvrUnderCursor(const Mvr& R) override;                                        // 54
    void SetDragPos_OffsetWithinDragged(const Pt& P) override;                                    // 55
    bool GetBorderVisible() override;                                                             // 56
    Clr GetBorderClr(LLO* Llo) override;                                                          // 57
    double GetBorderWidth() override;                                                             // 58
    Shading GetSh1(LLO* Llo) override;                                                            // 59
    Shading GetSh2(LLO* Llo) override;                                                            // 60
    std::vector<Shading> GetPatternShadings() override;                                           // 61
    void Attempt_SetPatternMonoSh(const Shading& Sh, LLO* Llo) override;                          // 62
    void OnEventExternalToMV(const ExternalEventParams& E) override;                              // 63
    MvCmpnt_Border* GetBorder() override;                                                         // 64
    void OnDeactivate(ModelViewer& Mv, LLO* Llo) override;                                        // 65

private:
    // Private helpers, reached only from inside the core, so a decorator cannot intercept them.
    bool DashedBorderRule(const MvCmpnt_RenderParams& P);
    bool SelectionOutlineRule(const MvCmpnt_RenderParams& P);
    void RenderOtherClickBorders(LLO* Llo, ModelViewer& Mv, const MvCmpntSet& Selected, const Shading& Bk);
    // Wraps the viewer event with Self and a flag saying whether Self is among its hits.
    MvCmpntEvent MakeCmpntEvent(ModelViewerEvent& Ev);

    // Never null, because the constructor falls back to this. GetMvr, GetWmmr and the span queries
    // call through it, so a decorator's overrides take effect inside the core.
    MV_Component* Self;  // not owned: this core, or the decorator that wraps it
    // Owned parts moved out of the create params; destroying the core destroys them.
    std::unique_ptr<VisEl> BkgndVisEl;
    std::unique_ptr<MvCmpnt_Pattern> Pattern;
    std::unique_ptr<MvCmpnt_SelectBhvr> SelectBhvr;
    std::unique_ptr<MvCmpnt_MoveBhvr> MoveBhvr;
    // Cloned by CloneBorder; GetBorder hands out a non-owning pointer to it.
    std::unique_ptr<MvCmpnt_Border> Border;
    std::unique_ptr<MvCmpnt_ClickBhvr> ClickBhvr;
    // Copied from the params and handed to both shading getters, so a getter can answer per tag.
    DropTag Tag;
    // Fixed at construction; GetIdText prints it and MakeCmpntEvent matches by it.
    MvCmpntId Id;
    // Filled by AddAdditionalDragCmpntId; GetAdditionalDragCmpntIds returns a copy.
    MvCmpntIdSet AdditionalDragIds;
    // Supplies visibility, colour and width; GetBorderWidth turns the width into Mvu.
    std::unique_ptr<MvCmpnt_BorderVisEl> BorderVisEl;
    // Any copy of this record clones its border, so copies never share it.
    DragPosMvrs DragPos;
    // Starts false.
    bool DragPosFrozen = false;
    // Supplies the mapping and is the viewer every calculator computes against.
    ModelViewer* Mv;  // not owned: the viewer outlives its components
    // Shared pointers, so holders of the same calculator see each other's Set. Example: two
    // components built from the same params share X_Calc, so Attempt_SetPos on one moves both.
    std::shared_ptr<MV::PosCalc> X_Calc;
    std::shared_ptr<MV::PosCalc> Y_Calc;
    // An anchor or centre calculator may hold the same width or height calculator, so a new size
    // also shifts such a position.
    std::shared_ptr<MV::SizeCalc> W_Calc;
    std::shared_ptr<MV::SizeCalc> H_Calc;
    // Asked with the layout object and Tag on each shading query.
    std::unique_ptr<ShadingGetter> Sh1;
    std::unique_ptr<ShadingGetter> Sh2;
    // Copied from the params; as a std::function it may be empty, and calling an empty one throws
    // std::bad_function_call.
    std::function<bool(LLO*)> RenderHook;
};
}  // namespace _KORRIN_
