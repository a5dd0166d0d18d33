#pragma once
#include <cstdint>

#include "shell/Forward.h"
#include "shell/LLO_Pt.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {

// Of the model-viewer framework.
struct Mv_RenderParams;
class ModelViewer;

// Everything the user sees, driven by the shell's message thread: one operation per queued event,
// the questions asked after each, drawing, and long work. Called only on the message thread (but
// DoWork, on the work thread); the shell owns the model it holds.
class UiModel {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~UiModel() = default;                                                     // 0
    virtual void Init(LLO* Llo) = 0;                                                  // 1
    virtual void OnDelete(ExToMV_Event& E) = 0;                                       // 2
    virtual void OnEscape(ExToMV_Event& E) = 0;                                       // 3
    virtual void OnMainWndSize(LLO* Llo) = 0;                                         // 4
    virtual ModelViewer* GetModelViewerWithMouseCapture(const LLO_Pt& Q) = 0;         // 5
    virtual bool WantsMouseCapture(const LLO_Pt& Q) = 0;                              // 6
    virtual ModelViewer* GetModelViewerAtPoint(const Pt& P, LLO* Llo) = 0;            // 7
    virtual void Render(const LLO_Pt& Q) = 0;                                         // 8
    virtual void PrepareWork(Mv_RenderParams& Rp) = 0;                                // 9
    virtual void OnWorkStart(const Pt& P, LLO* Llo) = 0;                              // 10
    virtual void AfterMouseEvent(ExToMV_Event& E) = 0;                                // 11
    virtual bool CanProgressScroll(LLO* Llo) = 0;                                     // 12
    virtual void ProgressScroll(LLO* Llo) = 0;                                        // 13
    virtual void OnMouseBtnDown(ExToMV_Event& E) = 0;                                 // 14
    virtual void OnMouseMove(ExToMV_Event& E) = 0;                                    // 15
    virtual void OnMouseBtnUp(ExToMV_Event& E) = 0;                                   // 16
    virtual void OnMouseWheel(ExToMV_Event& E) = 0;                                   // 17
    virtual void OnMouseHover(ExToMV_Event& E) = 0;                                   // 18
    virtual void OnMouseOutsideMainWnd(ExToMV_Event& E) = 0;                          // 19
    virtual void OnDeactivate(LLO* Llo) = 0;                                          // 20
    virtual void OnAppCmd(LLO* Llo, int32_t Cmd) = 0;                                 // 21
    virtual void Refresh_Indicator(int32_t Flag, const Wmmr& R, LLO* Llo) = 0;        // 22
    virtual void ForceInvalid_AllViewers(LLO* Llo) = 0;                               // 23
    virtual bool GetCursorOverride(int32_t& CursorId) = 0;                            // 24
    virtual void DoWork(LLO* Llo) = 0;                                                // 25
    virtual void OnWorkEnd(LLO* Llo) = 0;                                             // 26
    virtual void OnCustomMsg(int32_t Kind, LLO* Llo) = 0;                             // 27
    virtual void EmptyBins(LLO* Llo) = 0;                                             // 28
    virtual void OnMsgThreadEnd(LLO* Llo) = 0;                                        // 29
    virtual void AutoSave_Status(TextFading& Notice, LLO* Llo) = 0;                   // 30

    // The shell's queue, handed over by the message thread right after Init, through which the
    // model's screens and workers post custom messages and render requests. Not owned. Not a
    // virtual: the slot list above stays as it is.
    void Set_ShellMsgQueue(ShellMsgQueue* Q) { MsgQueue = Q; }
    ShellMsgQueue* Get_ShellMsgQueue() const { return MsgQueue; }

    UiModel(const UiModel&) = delete;  UiModel& operator=(const UiModel&) = delete;
protected:
    UiModel() = default;
private:
    ShellMsgQueue* MsgQueue = nullptr;  // not owned; the shell outlives its models
};

}  // namespace _KORRIN_
