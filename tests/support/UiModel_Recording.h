#pragma once
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "shell/ExToMV_Event.h"
#include "shell/UiModel.h"

namespace _KORRIN_ {
// A model that remembers every call the shell makes, in order, in a journal the test keeps (so it
// can be read after the shell has destroyed the model). Hooks let a test make a call fill in the
// event (ask for work, fadings, the indicator) or throw. Calls come on the message thread and, for
// DoWork, on the work thread; the journal takes its own lock.
class UiModel_Recording final : public UiModel {
public:
    struct Call {
        std::string Op;
        Pt P;                      // the event's point, or the point argument
        int32_t N = 0;             // event type, command, kind or flag
        std::thread::id Thread;
        LLO* Llo = nullptr;        // the record the call was given (the event's for event calls)
        bool WheelVertical = false, WheelCtrl = false;
        double WheelDelta = 0;
        bool HasViewer = false;    // the event named a viewer
        Wmmr R;                    // Refresh_Indicator's rectangle
    };
    struct Journal {
        mutable std::mutex Mtx;
        mutable std::condition_variable Cv;
        std::vector<Call> Calls;
        void Add(Call C);
        std::vector<Call> Copy() const;
        std::vector<std::string> Ops() const;
        size_t Count(const std::string& Op) const;
        // Waits (at most Ms) until Op has been called N times; false on timeout.
        bool WaitFor(const std::string& Op, size_t N, int Ms = 5000) const;
    };

    explicit UiModel_Recording(std::shared_ptr<Journal> J) : J(std::move(J)) {}
    ~UiModel_Recording() override;

    // Set before the shell starts; run on the message thread (DoWork's on the work thread).
    std::function<void(const std::string& Op, ExToMV_Event& E)> OnEvent;  // after recording an event call
    std::function<void(LLO* Llo)> Work;                                   // the body of DoWork
    std::string ThrowIn;                                                  // this operation throws "boom"
    ModelViewer* Viewer = nullptr;          // answered by both viewer questions
    bool WantsCapture = false;
    int ScrollSteps = 0;                    // CanProgressScroll answers true this many times
    bool OverrideCursor = false;
    int32_t CursorId = 0;
    std::wstring AutoSaveText;              // what AutoSave_Status reports

    void Init(LLO* Llo) override;                                                    // 1
    void OnDelete(ExToMV_Event& E) override;                                         // 2
    void OnEscape(ExToMV_Event& E) override;                                         // 3
    void OnMainWndSize(LLO* Llo) override;                                           // 4
    ModelViewer* GetModelViewerWithMouseCapture(const LLO_Pt& Q) override;           // 5
    bool WantsMouseCapture(const LLO_Pt& Q) override;                                // 6
    ModelViewer* GetModelViewerAtPoint(const Pt& P, LLO* Llo) override;              // 7
    void Render(const LLO_Pt& Q) override;                                           // 8
    void PrepareWork(Mv_RenderParams& Rp) override;                                  // 9
    void OnWorkStart(const Pt& P, LLO* Llo) override;                                // 10
    void AfterMouseEvent(ExToMV_Event& E) override;                                  // 11
    bool CanProgressScroll(LLO* Llo) override;                                       // 12
    void ProgressScroll(LLO* Llo) override;                                          // 13
    void OnMouseBtnDown(ExToMV_Event& E) override;                                   // 14
    void OnMouseMove(ExToMV_Event& E) override;                                      // 15
    void OnMouseBtnUp(ExToMV_Event& E) override;                                     // 16
    void OnMouseWheel(ExToMV_Event& E) override;                                     // 17
    void OnMouseHover(ExToMV_Event& E) override;                                     // 18
    void OnMouseOutsideMainWnd(ExToMV_Event& E) override;                            // 19
    void OnDeactivate(LLO* Llo) override;                                            // 20
    void OnAppCmd(LLO* Llo, int32_t Cmd) override;                                   // 21
    void Refresh_Indicator(int32_t Flag, const Wmmr& R, LLO* Llo) override;          // 22
    void ForceInvalid_AllViewers(LLO* Llo) override;                                 // 23
    bool GetCursorOverride(int32_t& Id) override;                                    // 24
    void DoWork(LLO* Llo) override;                                                  // 25
    void OnWorkEnd(LLO* Llo) override;                                               // 26
    void OnCustomMsg(int32_t Kind, LLO* Llo) override;                               // 27
    void EmptyBins(LLO* Llo) override;                                               // 28
    void OnMsgThreadEnd(LLO* Llo) override;                                          // 29
    void AutoSave_Status(TextFading& Notice, LLO* Llo) override;                     // 30

private:
    void Rec(const std::string& Op, LLO* Llo, Pt P = {}, int32_t N = 0);
    void RecEvent(const std::string& Op, ExToMV_Event& E);

    std::shared_ptr<Journal> J;
};
}  // namespace _KORRIN_
