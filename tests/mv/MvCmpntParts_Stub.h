/*
 * Three test doubles for the selection, move and click behaviour parts that a component forwards
 * to. Public fields are the answers their queries return, and a test sets them directly; most
 * event handlers do nothing. Calls a test wants to see in order (external events, deactivation,
 * select attempts and deselects) are appended as short strings to a CallLog that the test owns and
 * passes in at construction; with no log they are dropped. The click stub also records the frame
 * rectangles it is asked to draw, and marks its border drawn only while highlighted.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "mv/MvCmpnt_ClickBhvr.h"
#include "mv/MvCmpnt_MoveBhvr.h"
#include "mv/MvCmpnt_SelectBhvr.h"
#include "mv/MvRenderRecords.h"

namespace _KORRIN_ {
// Behaviour parts whose answers a test sets, and which log the calls that a component forwards.
using CallLog = std::vector<std::string>;

class SelectBhvr_Stub final : public MvCmpnt_SelectBhvr {
public:
    explicit SelectBhvr_Stub(CallLog* Log = nullptr) : Log(Log) {}
    bool Selected = false;
    bool Dashed = false;
    bool Capture = false;
    // A clone shares only the log pointer: Selected, Dashed and Capture start false in it,
    // whatever the original holds.
    std::unique_ptr<MvCmpnt_SelectBhvr> Clone() override { return std::make_unique<SelectBhvr_Stub>(Log); }
    bool IsSelected() override { return Selected; }
    void OnMouseBtnDown_Select_SetMouseBtnDownFlag_Pass(MvCmpntEvent&) override {}
    void OnMouseMove_Select_ResetSelected_If_NotDragee_Pass(MvCmpntEvent&) override {}
    void OnMouseMove_Select_ResetSelected_If_NotMovingButOtherCmpntIs_Pass(MvCmpntEvent&) override {}
    void OnMouseBtnUp_SelectBehaviour_SetSelectedFlag_Pass(MvCmpntEvent&) override {}
    void OnMouseBtnUp_Select_ResetMouseBtnDownFlag_Pass(MV_Component&, LLO*) override {}
    // Both notes depend on the event's InHitSet flag, giving "deselect over" or "deselect" here
    // and "attempt over" or "attempt" for attempts.
    void Select_Deselect(MvCmpntEvent& E) override { Note(E.InHitSet ? "deselect over" : "deselect"); }
    void Deselect(MV_Component&, ModelViewer&, LLO*) override {}
    void Select_AttemptSelect(MvCmpntEvent& E) override { Note(E.InHitSet ? "attempt over" : "attempt"); }
    void Select(MV_Component&, ModelViewer&, LLO*) override {}
    void OnEventExternalToMV(const ExternalEventParams&, MV_Component&) override { Note("select external"); }
    bool WantCapture() override { return Capture; }
    void OnDeactivate(MV_Component&, LLO*) override { Note("select deactivate"); }
    bool WantsDashedBorder() override { return Dashed; }
private:
    // With a null Log the note is dropped. Only the log's address is kept, so the log must outlive
    // the stub.
    void Note(const std::string& S) {
        if (Log) Log->push_back(S);
    }
    CallLog* Log;
};

class MoveBhvr_Stub final : public MvCmpnt_MoveBhvr {
public:
    explicit MoveBhvr_Stub(CallLog* Log = nullptr) : Log(Log) {}
    bool Moving = false;
    bool Dragged = false;
    bool DashedWhileDragged = false;
    bool Capture = false;
    // As with the select stub, a clone keeps the log but not Moving, Dragged, DashedWhileDragged
    // or Capture.
    std::unique_ptr<MvCmpnt_MoveBhvr> Clone() override { return std::make_unique<MoveBhvr_Stub>(Log); }
    bool IsMoving() override { return Moving; }
    bool IsBeingDragged() override { return Dragged; }
    // The offset is a default-constructed point whatever has happened to the stub.
    Pt GetMoveOffset() override { return {}; }
    void OnMouseBtnDown_MoveBehaviour_SetUIEvent_MultiMoveFlag_Pass(MvCmpntEvent&) override {}
    void OnMouseBtnDown_Move_HndlngCmpntSelectedOnMouseDown_Pass(MvCmpntEvent&) override {}
    void OnMouseBtnDown_MoveBehaviour_SetMovingFlag_Pass(MvCmpntEvent&) override {}
    void OnMouseBtnDown_MoveBehaviour_SetOffsetWithinDragged_Pass(MvCmpntEvent&) override {}
    void OnMouseBtnDown_MoveBehaviour_ApplyCollectedDragMvrs_Pass(MvCmpntEvent&) override {}
    void OnMouseBtnDown_Move_SetWhatCursorShouldBe_Pass(MvCmpntEvent&) override {}
    bool Move_Wants_DragPointers(MvCmpntEvent&) override { return false; }
    void OnMouseMove_Step(ModelViewerEvent&) override {}
    void OnMouseMove_Move_Gather_Drags_Pass(MvCmpntEvent&) override {}
    void OnMouseMove_EndStep(ModelViewerEvent&) override {}
    void OnMouseMove_Move_SetNewXY_WithinLimits_Pass(MvCmpntEvent&) override {}
    void OnMouseMove_Move_GatherMovingCmpnts_Pass(MvCmpntEvent&) override {}
    void OnMouseMove_Move_SetComponentLogicalPosition_Pass(MvCmpntEvent&) override {}
    void OnMouseBtnUp_Move_Calculate_XY_WithinLimits_Pass(MvCmpntEvent&) override {}
    void OnMouseBtnUp_Move_SetComponentLogicalPosition_Pass(MvCmpntEvent&) override {}
    void OnMouseBtnUp_Move_ResetMovingFlag_Pass(MvCmpntEvent&) override {}
    bool WantsDashedBorderWhileDragged() override { return DashedWhileDragged; }
    void OnEventExternalToMV(const ExternalEventParams&, MV_Component&) override { Note("move external"); }
    bool WantCapture() override { return Capture; }
    void OnDeactivate(MV_Component&, ModelViewer&, LLO*) override { Note("move deactivate"); }
private:
    void Note(const std::string& S) {
        if (Log) Log->push_back(S);
    }
    CallLog* Log;
};

// Draws its click border (by marking the record drawn) while highlighted, and logs the frames it
// is asked to draw around the components that go with its own.
class ClickBhvr_Stub final : public MvCmpnt_ClickBhvr {
public:
    explicit ClickBhvr_Stub(CallLog* Log = nullptr) : Log(Log) {}
    bool Highlighted = false;
    bool WillRender = false;
    bool PressedOver = false;
    bool Capture = false;
    // Frames and FrameInsets grow together, so the inset flag for Frames[i] is FrameInsets[i].
    std::vector<Wmmr> Frames;
    std::vector<bool> FrameInsets;
    void OnMouseBtnDown(ClickEvent&) override {}
    void OnMouseMove(ClickEvent&) override {}
    void OnMouseBtnUp_SetThingToClick(ClickEvent&) override {}
    void Click(ClickEvent&) override {}
    // When not highlighted, P.Rendered is left as the caller set it.
    void RenderToBuffer_ClickBorder(ClickBorder_RenderParams& P) override {
        if (Highlighted) P.Rendered = true;
    }
    void RenderToBuffer_ClickBorder_Frame(ClickBorder_RenderParams& P, bool Inset) override {
        Frames.push_back(P.R);
        FrameInsets.push_back(Inset);
    }
    bool IsHighlighted(LLO*) override { return Highlighted; }
    bool WillRenderClickBorder(LLO*) override { return WillRender; }
    Shading GetHighlightSh(LLO*) override { return {}; }
    bool IsPressedOver(LLO*) override { return PressedOver; }
    // The note carries R.x and R.w through std::to_string, which prints six decimals: x 1 and
    // width 2 log as "click external 1.000000,2.000000".
    void OnEventExternalToMV(const ExternalEventParams&, const Wmmr& R, MvCmpntId) override {
        if (Log) Log->push_back("click external " + std::to_string(R.x) + "," + std::to_string(R.w));
    }
    bool WantCapture(LLO*) override { return Capture; }
    // Unlike the other two stubs this receives the viewer and id rather than the component, and
    // logs "click deactivate".
    void OnDeactivate(ModelViewer&, MvCmpntId) override {
        if (Log) Log->push_back("click deactivate");
    }
private:
    CallLog* Log;
};
}  // namespace _KORRIN_
