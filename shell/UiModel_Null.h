/*
 * A UiModel that does nothing: every handler has an empty body, so events leave no trace. The two
 * viewer lookups return null, WantsMouseCapture and CanProgressScroll return false, and
 * GetCursorOverride always reports WorkingCursor and true. No state is kept beyond what UiModel
 * holds, so one instance can stand in for any length of time and be swapped out again without
 * clean-up.
 */
#pragma once
#include "shell/UiModel.h"

namespace _KORRIN_ {

// Takes the input while a long operation runs on the work thread: ignores it, captures nothing,
// and asks for the working cursor.
class UiModel_Null final : public UiModel {
public:
    // The id written into GetCursorOverride's out-parameter on every call.
    static constexpr int32_t WorkingCursor = 9;
    UiModel_Null() = default;
    void Init(LLO*) override {}                                                      // 1
    void OnDelete(ExToMV_Event&) override {}                                         // 2
    void OnEscape(ExToMV_Event&) override {}                                         // 3
    void OnMainWndSize(LLO*) override {}                                             // 4
    // Null: no viewer holds or gets the mouse capture.
    ModelViewer* GetModelViewerWithMouseCapture(const LLO_Pt&) override { return nullptr; }  // 5
    bool WantsMouseCapture(const LLO_Pt&) override { return false; }                 // 6
    // Null: the shell finds no viewer under any point.
    ModelViewer* GetModelViewerAtPoint(const Pt&, LLO*) override { return nullptr; } // 7
    void Render(const LLO_Pt&) override {}                                           // 8
    void PrepareWork(Mv_RenderParams&) override {}                                   // 9
    void OnWorkStart(const Pt&, LLO*) override {}                                    // 10
    void AfterMouseEvent(ExToMV_Event&) override {}                                  // 11
    // False on every call, so a running scroll never reports that it can advance.
    bool CanProgressScroll(LLO*) override { return false; }                          // 12
    void ProgressScroll(LLO*) override {}                                            // 13
    void OnMouseBtnDown(ExToMV_Event&) override {}                                   // 14
    void OnMouseMove(ExToMV_Event&) override {}                                      // 15
    void OnMouseBtnUp(ExToMV_Event&) override {}                                     // 16
    void OnMouseWheel(ExToMV_Event&) override {}                                     // 17
    void OnMouseHover(ExToMV_Event&) override {}                                     // 18
    void OnMouseOutsideMainWnd(ExToMV_Event&) override {}                            // 19
    void OnDeactivate(LLO*) override {}                                              // 20
    void OnAppCmd(LLO*, int32_t) override {}                                         // 21
    void Refresh_Indicator(int32_t, const Wmmr&, LLO*) override {}                   // 22
    void ForceInvalid_AllViewers(LLO*) override {}                                   // 23
    // Returning true makes the override apply; the id is the same on each call.
    bool GetCursorOverride(int32_t& CursorId) override { CursorId = WorkingCursor; return true; }  // 24
    void DoWork(LLO*) override {}                                                    // 25
    // Empty, so a call from the work thread returns at once.
    void OnWorkEnd(LLO*) override {}                                                 // 26
    void OnCustomMsg(int32_t, LLO*) override {}                                      // 27
    void EmptyBins(LLO*) override {}                                                 // 28
    void OnMsgThreadEnd(LLO*) override {}                                            // 29
    // Leaves the notice exactly as the caller passed it.
    void AutoSave_Status(TextFading&, LLO*) override {}                              // 30
};

}  // namespace _KORRIN_
