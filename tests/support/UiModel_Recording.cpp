/*
 * Implements a recording UI model. Each callback builds a Call holding its name, point, number,
 * thread id and LLO, then appends it to the journal J. The journal guards its list with a mutex
 * and wakes waiters through a condition variable, so a test thread can wait for calls made on
 * another thread. Query callbacks return the test's configured fields without recording. ThrowIn
 * makes the named call throw after it is recorded, and the OnEvent and Work hooks let a test act
 * inside a call.
 */
#include "tests/support/UiModel_Recording.h"

#include <chrono>
#include <stdexcept>

namespace _KORRIN_ {

void UiModel_Recording::Journal::Add(Call C) {
    {
        std::lock_guard<std::mutex> L(Mtx);
        Calls.push_back(std::move(C));
    }
    // The waiters are notified after the lock is released, so a woken waiter does not block on a
    // mutex still held. notify_all is used because several waiters may be waiting for different
    // operations.
    Cv.notify_all();
}

// Returns a snapshot by value, which the caller can read without the lock while other threads keep
// adding.
std::vector<UiModel_Recording::Call> UiModel_Recording::Journal::Copy() const {
    std::lock_guard<std::mutex> L(Mtx);
    return Calls;
}

std::vector<std::string> UiModel_Recording::Journal::Ops() const {
    std::lock_guard<std::mutex> L(Mtx);
    std::vector<std::string> R;
    for (const Call& C : Calls) R.push_back(C.Op);
    return R;
}

size_t UiModel_Recording::Journal::Count(const std::string& Op) const {
    std::lock_guard<std::mutex> L(Mtx);
    size_t N = 0;
    for (const Call& C : Calls) N += C.Op == Op;
    return N;
}

bool UiModel_Recording::Journal::WaitFor(const std::string& Op, size_t N, int Ms) const {
    std::unique_lock<std::mutex> L(Mtx);
    // The predicate counts the whole journal, including earlier calls, and is checked before the
    // first wait. It returns true at once if N is already reached and false on timeout. For
    // example, with one Render recorded, WaitFor("Render", 2, Ms) returns at the next Render.
    return Cv.wait_for(L, std::chrono::milliseconds(Ms), [&] {
        size_t K = 0;
        for (const Call& C : Calls) K += C.Op == Op;
        return K >= N;
    });
}

// Recording the destruction puts it in order with the other calls in the journal.
UiModel_Recording::~UiModel_Recording() { Rec("~UiModel", nullptr); }

void UiModel_Recording::Rec(const std::string& Op, LLO* Llo, Pt P, int32_t N) {
    Call C;
    C.Op = Op;
    C.P = P;
    C.N = N;
    C.Thread = std::this_thread::get_id();
    C.Llo = Llo;
    J->Add(std::move(C));
    // The throw comes after the add, so a throwing call still appears in the journal.
    if (ThrowIn == Op) throw std::runtime_error("boom");
}

void UiModel_Recording::RecEvent(const std::string& Op, ExToMV_Event& E) {
    Call C;
    C.Op = Op;
    C.P = Pt(E.X.V, E.Y.V);
    C.N = E.Type;
    C.Thread = std::this_thread::get_id();
    C.Llo = E.Llo;
    C.WheelVertical = E.WheelVertical;
    C.WheelCtrl = E.WheelCtrl;
    C.WheelDelta = E.WheelDelta;
    C.HasViewer = E.Mv != nullptr;
    J->Add(std::move(C));
    // With ThrowIn naming this operation, the throw happens before the OnEvent hook, so the hook
    // does not run.
    if (ThrowIn == Op) throw std::runtime_error("boom");
    if (OnEvent) OnEvent(Op, E);
}

void UiModel_Recording::Init(LLO* Llo) { Rec("Init", Llo); }
void UiModel_Recording::OnDelete(ExToMV_Event& E) { RecEvent("OnDelete", E); }
void UiModel_Recording::OnEscape(ExToMV_Event& E) { RecEvent("OnEscape", E); }
void UiModel_Recording::OnMainWndSize(LLO* Llo) { Rec("OnMainWndSize", Llo); }
// These three queries return configured fields and record nothing.
ModelViewer* UiModel_Recording::GetModelViewerWithMouseCapture(const LLO_Pt&) { return Viewer; }
bool UiModel_Recording::WantsMouseCapture(const LLO_Pt&) { return WantsCapture; }
ModelViewer* UiModel_Recording::GetModelViewerAtPoint(const Pt&, LLO*) { return Viewer; }
void UiModel_Recording::Render(const LLO_Pt& Q) { Rec("Render", Q.Llo, Q.P); }
void UiModel_Recording::PrepareWork(Mv_RenderParams&) { Rec("PrepareWork", nullptr); }
void UiModel_Recording::OnWorkStart(const Pt& P, LLO* Llo) { Rec("OnWorkStart", Llo, P); }
void UiModel_Recording::AfterMouseEvent(ExToMV_Event& E) { RecEvent("AfterMouseEvent", E); }
// The counter is post-decremented, so a ScrollSteps of 2 yields true, true, then false, and it
// keeps falling below zero on later calls.
bool UiModel_Recording::CanProgressScroll(LLO* Llo) { Rec("CanProgressScroll", Llo); return ScrollSteps-- > 0; }
void UiModel_Recording::ProgressScroll(LLO* Llo) { Rec("ProgressScroll", Llo); }
void UiModel_Recording::OnMouseBtnDown(ExToMV_Event& E) { RecEvent("OnMouseBtnDown", E); }
void UiModel_Recording::OnMouseMove(ExToMV_Event& E) { RecEvent("OnMouseMove", E); }
void UiModel_Recording::OnMouseBtnUp(ExToMV_Event& E) { RecEvent("OnMouseBtnUp", E); }
void UiModel_Recording::OnMouseWheel(ExToMV_Event& E) { RecEvent("OnMouseWheel", E); }
void UiModel_Recording::OnMouseHover(ExToMV_Event& E) { RecEvent("OnMouseHover", E); }
void UiModel_Recording::OnMouseOutsideMainWnd(ExToMV_Event& E) { RecEvent("OnMouseOutsideMainWnd", E); }
void UiModel_Recording::OnDeactivate(LLO* Llo) { Rec("OnDeactivate", Llo); }
void UiModel_Recording::OnAppCmd(LLO* Llo, int32_t Cmd) { Rec("OnAppCmd", Llo, {}, Cmd); }

// This call builds its record directly instead of going through Rec, so it never throws, even when
// ThrowIn names it.
void UiModel_Recording::Refresh_Indicator(int32_t Flag, const Wmmr& R, LLO* Llo) {
    Call C;
    C.Op = "Refresh_Indicator";
    C.N = Flag;
    C.R = R;
    C.Thread = std::this_thread::get_id();
    C.Llo = Llo;
    J->Add(std::move(C));
}

void UiModel_Recording::ForceInvalid_AllViewers(LLO* Llo) { Rec("ForceInvalid_AllViewers", Llo); }

bool UiModel_Recording::GetCursorOverride(int32_t& Id) {
    // Not recorded; when there is no override, Id is left untouched.
    if (!OverrideCursor) return false;
    Id = CursorId;
    return true;
}

void UiModel_Recording::DoWork(LLO* Llo) {
    Rec("DoWork", Llo);
    // Work runs after the record is added, so the journal shows DoWork before anything Work
    // causes.
    if (Work) Work(Llo);
}

void UiModel_Recording::OnWorkEnd(LLO* Llo) { Rec("OnWorkEnd", Llo); }
void UiModel_Recording::OnCustomMsg(int32_t Kind, LLO* Llo) { Rec("OnCustomMsg", Llo, {}, Kind); }
void UiModel_Recording::EmptyBins(LLO* Llo) { Rec("EmptyBins", Llo); }
void UiModel_Recording::OnMsgThreadEnd(LLO* Llo) { Rec("OnMsgThreadEnd", Llo); }

void UiModel_Recording::AutoSave_Status(TextFading& Notice, LLO* Llo) {
    // If ThrowIn is "AutoSave_Status", Rec throws before Notice is filled, so the notice is left
    // unchanged.
    Rec("AutoSave_Status", Llo);
    Notice.Text = AutoSaveText;
    Notice.R = Wmmr(10, 10, 40, 8);
}

}  // namespace _KORRIN_
