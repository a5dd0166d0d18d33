// The message thread: takes the shell's services over, then dispatches queued messages to the
// current model until the shell stops.
#include "shell/MainWindowShell_Core.h"

#include <exception>

#include "model/Geometry.h"
#include "mv/ModelViewer.h"
#include "mv/MvCmpnt_Border.h"
#include "shell/Logger.h"
#include "shell/MsgProc_Context.h"
#include "shell/UiModel_Null.h"

namespace _KORRIN_ {

namespace {
// Every failure caught on the message thread, including those in Context_Destroy, is logged under
// this name, and Trace_End reports the thread's end under it.
constexpr const char* MsgProcFn = "_KORRIN_::MainWindowShell_Core::ThreadFn_MsgProc";
// Name for the log line written each time the loop is about to block on the queue's condition
// variable.
constexpr const char* WaitFn = "_KORRIN_::MainWindowShell_Core::Threaded_DecideToEnterWaitState_And_Wait";

// The dispatcher's trace names, one per kind (the wheel kinds share one).
const char* DispatchName(int32_t Kind) {
    // Gives the name handed to the Outer logging hooks for each message kind. Kinds not listed get
    // an empty name, but Dispatch_One's default case logs nothing, so that name is never passed
    // on.
    switch (Kind) {
    case ShellMsg_MouseBtnDown: return "_KORRIN_::MainWindowShell_Core::Threaded_LogAndDispatch_MouseBtnDown";
    case ShellMsg_MouseMove: return "_KORRIN_::MainWindowShell_Core::Threaded_LogAndDispatch_MouseMove";
    case ShellMsg_MouseBtnUp: return "_KORRIN_::MainWindowShell_Core::Threaded_LogAndDispatch_MouseBtnUp";
    case ShellMsg_MouseWheel_Vert:
    case ShellMsg_MouseWheel_VertCtrl:
    case ShellMsg_MouseWheel_Horz:
    case ShellMsg_MouseWheel_HorzCtrl: return "_KORRIN_::MainWindowShell_Core::Threaded_LogAndDispatch_MouseWheel";
    case ShellMsg_Render: return "_KORRIN_::MainWindowShell_Core::Threaded_LogAndDispatch_Render";
    case ShellMsg_MainWndSize: return "_KORRIN_::MainWindowShell_Core::Threaded_LogAndDispatch_MainWndSize";
    case ShellMsg_Delete: return "_KORRIN_::MainWindowShell_Core::Threaded_LogAndDispatch_Delete";
    case ShellMsg_RenderFadings: return "_KORRIN_::MainWindowShell_Core::Threaded_LogAndDispatch_RenderFadings";
    case ShellMsg_ProgressScroll: return "_KORRIN_::MainWindowShell_Core::Threaded_LogAndDispatch_ProgressScroll";
    case ShellMsg_Escape: return "_KORRIN_::MainWindowShell_Core::Threaded_LogAndDispatch_Escape";
    case ShellMsg_Deactivate: return "_KORRIN_::MainWindowShell_Core::Threaded_LogAndDispatch_Deactivate";
    case ShellMsg_AppCmd: return "_KORRIN_::MainWindowShell_Core::Threaded_LogAndDispatch_AppCmd";
    case ShellMsg_UiModelWorkEnd: return "_KORRIN_::MainWindowShell_Core::Threaded_LogAndDispatch_UiModelWorkEnd";
    case ShellMsg_UiModelCustom1:
    case ShellMsg_UiModelCustom2: return "_KORRIN_::MainWindowShell_Core::Threaded_LogAndDispatch_UiModelCustom";
    case ShellMsg_CheckMouseOutsideMainWnd:
        return "_KORRIN_::MainWindowShell_Core::Threaded_LogAndDispatch_CheckMouseOutsideMainWnd";
    case ShellMsg_AutoSave: return "_KORRIN_::MainWindowShell_Core::Threaded_LogAndDispatch_AutoSave";
    default: return "";
    }
}

// Strictly below, not equal under DblEq: a point on the client's edge is inside.
bool TolLess(double A, double B) { return A < B && !DblEq(A, B); }
}  // namespace

// Thread body started by Init. It builds the context, moves the shell's services into it, runs the
// loop only if the model started, and then tears everything down. It never throws: each stage
// catches and logs its own failures.
void MainWindowShell_Core::ThreadFn_MsgProc() {
    // Held in a unique_ptr so the context is freed even when the start fails part way.
    std::unique_ptr<MsgProc_Context> Owned;
    try {
        Owned = std::make_unique<MsgProc_Context>();
    } catch (const std::exception& E) {
        Log_Line(MainWindowShell_Core_FailureText(MsgProcFn, 246, E.what()));
        // If even the context cannot be made, the thread still reports its end, so queue waits
        // return. Ctx stays null, and Services stays with the core.
        MsgThreadEnded.store(true);
        return;
    }
    MsgProc_Context& C = *Owned;
    bool Ready = false;
    // Set before the try, so that Context_Destroy can clear the shared flags even if moving the
    // services throws.
    C.Flags = Flags.get();
    C.Queue = &Queue;
    try {
        C.Spare = std::make_unique<UiModel_Null>();
        // If a move throws here, the services already moved belong to the context and the rest
        // stay in Services. Context_Destroy then resets whichever slots were filled.
        C.Current = std::move(Services->Model);
        C.Rb = std::move(Services->Rb);
        C.Fac = std::move(Services->Fac);
        C.Wih = std::move(Services->Wih);
        C.Env = std::move(Services->Env);
        C.Uc = std::move(Services->Uc);
        C.FadingsEnabled = Services->FadingsEnabled;
        C.Log = Services->Log;
        Services.reset();
        // Without a factory no geometry is made, and the LLO then carries a null geometry pointer.
        if (C.Fac) C.Fac->Create_Geometry(C.Geo);
        // Built only after every move, so its raw pointers refer to the objects the context now
        // owns.
        C.Llo = LLO{C.Rb.get(), C.Wih.get(), C.Env.get(), C.Log, C.Uc.get(), C.Geo.get(), C.Fac.get()};
        C.Event.Llo = &C.Llo;
        C.Current->Init(&C.Llo);
        C.Current->Set_ShellMsgQueue(&Queue);
        // Ready is set only once Init and Set_ShellMsgQueue have both returned.
        Ready = true;
    } catch (const std::exception& E) {
        Log_Line(MainWindowShell_Core_FailureText(MsgProcFn, 246, E.what()));
    } catch (...) {
        Log_Line(MainWindowShell_Core_FailureText(MsgProcFn, 250, nullptr));
    }
    // Published whether or not the start succeeded. It is cleared again before the context is
    // destroyed.
    Ctx.store(&C);
    // A model whose start failed is not driven. Failures of single dispatches are caught inside the
    // loop; this catches what fails around them (a trace hook of a decorator, the wait).
    if (Ready) {
        try {
            MsgProc_Loop(C);
        } catch (const std::exception& E) {
            Log_Line(MainWindowShell_Core_FailureText(MsgProcFn, 246, E.what()));
        } catch (...) {
            Log_Line(MainWindowShell_Core_FailureText(MsgProcFn, 250, nullptr));
        }
    }
    // From here nothing empties the queue: waits for it must not wait for ever.
    MsgThreadEnded.store(true);
    // Cleared after MsgThreadEnded is set and before teardown, so the pointer never refers to a
    // context being destroyed.
    Ctx.store(nullptr);
    Context_Destroy(C);
    Owned.reset();
    Trace_End(MsgProcFn);
}

void MainWindowShell_Core::MsgProc_Loop(MsgProc_Context& C) {
    // Running is read again on each pass. Threaded_Dispatch also checks it between messages, so a
    // stop ends dispatching after the current message.
    while (Running) {
        // Lock-free fast path: when a message is already dispatchable, the wake mutex is never
        // taken.
        if (!Queue.HasDispatchable()) {
            std::unique_lock<std::mutex> L(Queue.WakeMutex());
            if (Running && !Queue.HasDispatchable()) {
                Outer->Threaded_Log_Text(Logging_Category::BackgroundTasks, WaitFn, L"cond var entering wait state");
                // Posters notify under the wake mutex after their change, and the destructor after
                // clearing Running: testing both here loses no wake-up and never hangs a stop.
                Queue.WakeCond().wait(L, [this] { return !Running || Queue.HasDispatchable(); });
            }
        }
        // Also reached after a stop wakes the wait. Threaded_Dispatch then returns at once,
        // because Running is false.
        Threaded_Dispatch(C);
    }
}

void MainWindowShell_Core::Threaded_Dispatch(MsgProc_Context& C) {
    ShellMsg M;
    // The front message is copied, not popped. It stays queued while it is dispatched and is
    // removed by its Id only afterwards.
    while (Running && Queue.CopyFront_IfDispatchable(M)) {
        // One failing model call must not end the thread: the window would never draw again.
        try {
            Dispatch_One(C, M);
        } catch (const std::exception& E) {
            Log_Line(MainWindowShell_Core_FailureText(MsgProcFn, 246, E.what()));
        } catch (...) {
            Log_Line(MainWindowShell_Core_FailureText(MsgProcFn, 250, nullptr));
        }
        // Removed even when the dispatch threw, so a failing message is not dispatched again.
        Queue.Remove_Processed(M.Id);
    }
}

void MainWindowShell_Core::Dispatch_One(MsgProc_Context& C, const ShellMsg& M) {
    // Bound once per message. Where work may start (wheel, Delete), later calls such as
    // CursorUpdate read C.Current again and so reach the null model.
    UiModel& Model = *C.Current;  // a work start swaps the slots: re-read C.Current after one
    ExToMV_Event& E = C.Event;
    const char* Name = DispatchName(M.T);
    switch (M.T) {
    case ShellMsg_MouseBtnDown:
        Outer->Threaded_Log_Msg(Logging_Category::MainWindow, Name, M);
        PointConversion(C, M);
        EventReset(C, ExToMV_BtnDown);
        Model.OnMouseBtnDown(E);
        Model.AfterMouseEvent(E);
        CaptureQuestion(C);
        CursorUpdate(C);
        break;
    case ShellMsg_MouseMove:
        Outer->Threaded_Log_Msg(Logging_Category::MainWindow, Name, M);
        PointConversion(C, M);
        EventReset(C, ExToMV_Move);
        Model.OnMouseMove(E);
        Model.AfterMouseEvent(E);
        CaptureQuestion(C);
        CursorUpdate(C);
        // Refreshes the indicator's last rectangle when it was shown before or is wanted now. On
        // the way from shown to hidden, this erases the old cross.
        if (C.IndicatorShown || E.ShowIndicator) Model.Refresh_Indicator(0, C.IndicatorR, &C.Llo);
        C.IndicatorShown = E.ShowIndicator;
        break;
    case ShellMsg_MouseBtnUp:
        Outer->Threaded_Log_Msg(Logging_Category::MainWindow, Name, M);
        Dispatch_MouseBtnUp(C, M);
        // A button-up may have just turned these flags on, so the fadings and scroll threads are
        // woken to start.
        if (C.Flags->FadingsActive) NotifyFadings();
        if (C.Flags->ScrollActive) NotifyScroll();
        break;
    case ShellMsg_MouseWheel_Vert:
    case ShellMsg_MouseWheel_VertCtrl:
    case ShellMsg_MouseWheel_Horz:
    case ShellMsg_MouseWheel_HorzCtrl: {
        Outer->Threaded_Log_Msg(Logging_Category::MainWindow, Name, M);
        PointConversion(C, M);
        EventReset(C, ExToMV_Wheel);
        // The kind carries both axis and Ctrl. For example, HorzCtrl gives WheelVertical false and
        // WheelCtrl true, overriding the false that EventReset set.
        E.WheelVertical = M.T == ShellMsg_MouseWheel_Vert || M.T == ShellMsg_MouseWheel_VertCtrl;
        E.WheelCtrl = M.T == ShellMsg_MouseWheel_VertCtrl || M.T == ShellMsg_MouseWheel_HorzCtrl;
        // The wheel delta travels in the message's LB[0].
        E.WheelDelta = double(M.LB[0]);
        // A wheel turn with no viewer under the pointer or holding capture is ignored.
        if (E.Mv) {
            Model.OnMouseWheel(E);
            bool Started = false;
            StartWork_IfAsked(C, Started);
            CursorUpdate(C);
        }
        break;
    }
    case ShellMsg_Render:
        Outer->Threaded_Log_Msg(Logging_Category::Rendering, Name, M);
        Draw(C);
        break;
    case ShellMsg_MainWndSize:
        Outer->Threaded_Log_Msg(Logging_Category::Rendering, Name, M);
        // The client size is updated first, so that the render buffers and the model see the new
        // size.
        C.Uc->SetClientSizeDU(M.X, M.Y);
        C.Rb->OnMainWindowChangeSize();
        Model.OnMainWndSize(&C.Llo);
        break;
    case ShellMsg_Delete: {
        Outer->Threaded_Log(Logging_Category::Rendering, Name);
        EventReset(C, ExToMV_Key);
        Model.OnDelete(E);
        bool Started = false;
        StartWork_IfAsked(C, Started);
        CursorUpdate(C);
        // The cursor id now comes from the null model, so the window is asked to apply it.
        if (Started) C.Wih->PostSetCursor();
        break;
    }
    case ShellMsg_RenderFadings:
        Outer->Threaded_Log(Logging_Category::Rendering, Name);
        FadingsTick(C);
        break;
    case ShellMsg_ProgressScroll:
        Outer->Threaded_Log(Logging_Category::General, Name);
        // Scrolling goes on while the model can progress. Once it cannot, ScrollActive is cleared.
        // Draw runs in both cases, so the last step is shown.
        if (Model.CanProgressScroll(&C.Llo)) Model.ProgressScroll(&C.Llo);
        else C.Flags->ScrollActive.exchange(false);
        Draw(C);
        break;
    case ShellMsg_Escape:
        Outer->Threaded_Log(Logging_Category::General, Name);
        EventReset(C, ExToMV_Key);
        Model.OnEscape(E);
        break;
    case ShellMsg_Deactivate:
        Outer->Threaded_Log(Logging_Category::General, Name);
        Model.OnDeactivate(&C.Llo);
        break;
    case ShellMsg_AppCmd:
        Outer->Threaded_Log(Logging_Category::General, Name);
        // The command number travels in M.X.
        Model.OnAppCmd(&C.Llo, int32_t(M.X));
        break;
    case ShellMsg_UiModelWorkEnd:
        Outer->Threaded_Log(Logging_Category::General, Name);
        WorkEnd(C);
        break;
    case ShellMsg_UiModelCustom1:
    case ShellMsg_UiModelCustom2:
        Outer->Threaded_Log(Logging_Category::General, Name);
        Model.OnCustomMsg(M.T, &C.Llo);
        break;
    case ShellMsg_CheckMouseOutsideMainWnd:
        Outer->Threaded_Log(Logging_Category::General, Name);
        Dispatch_OutsideCheck(C, M);
        break;
    case ShellMsg_AutoSave:
        Outer->Threaded_Log(Logging_Category::General, Name);
        Dispatch_AutoSave(C);
        if (C.Flags->FadingsActive) NotifyFadings();
        break;
    default:  // hover is reserved and 19 unused: neither is dispatched
        break;
    }
}

void MainWindowShell_Core::PointConversion(MsgProc_Context& C, const ShellMsg& M) {
    // The message carries device units, and the context keeps millimetres.
    C.MouseX = C.Uc->DUToMm_X(M.X);
    C.MouseY = C.Uc->DUToMm_Y(M.Y);
}

void MainWindowShell_Core::EventReset(MsgProc_Context& C, int32_t Type) {
    ExToMV_Event& E = C.Event;
    const Pt P = C.MousePt();
    // A viewer holding the mouse capture takes precedence over the one under the point.
    ModelViewer* Mv = C.Current->GetModelViewerWithMouseCapture({&C.Llo, P});
    if (!Mv) Mv = C.Current->GetModelViewerAtPoint(P, &C.Llo);
    E.Mv = Mv;
    // Every field the model may write back is cleared here, so no request of an earlier event is
    // acted on twice. AfterEventCallWanted defaults to true, so a model must opt out of
    // AfterMouseEvent.
    E.CtrlDown = C.Wih->IsCtrlDown();
    E.X = P.x;
    E.Y = P.y;
    E.Drags.clear();
    E.DragSourceIds.clear();
    E.DragCmpntUnderCursor = nullptr;
    E.Type = Type;
    E.ScrollRequested = false;
    E.FadingRequests.clear();
    E.TextFadingRequests.clear();
    E.WheelCtrl = false;
    E.StartWork = false;
    E.WorkArg = 0;
    E.WantsDragPointers = false;
    E.ShowIndicator = false;
    E.AfterEventCallWanted = true;
    E.RenderAfterHover = false;
}

void MainWindowShell_Core::CaptureQuestion(MsgProc_Context& C) {
    if (C.Current->WantsMouseCapture({&C.Llo, C.MousePt()})) C.Wih->RequestCapture();
    else C.Wih->ReleaseCapture();
}

void MainWindowShell_Core::CursorUpdate(MsgProc_Context& C) {
    // The pointer is rounded to device units and back, so the cursor is judged at the pixel the
    // pointer is on.
    const int64_t Dx = C.Uc->MmToDU_X(C.MouseX.V);
    const int64_t Dy = C.Uc->MmToDU_Y(C.MouseY.V);
    int32_t Id = 0;
    // A model override marks the cursor valid even when its Id is 0, unlike the viewer path below.
    if (C.Current->GetCursorOverride(Id)) {
        C.Flags->CursorId.exchange(Id);
        C.Flags->CursorValid.exchange(true);
        return;
    }
    const Pt P(C.Uc->DUToMm_X(Dx), C.Uc->DUToMm_Y(Dy));
    ModelViewer* Mv = C.Current->GetModelViewerWithMouseCapture({&C.Llo, P});
    if (!Mv) Mv = C.Current->GetModelViewerAtPoint(P, &C.Llo);
    if (!Mv) {
        C.Flags->CursorValid.exchange(false);
        return;
    }
    Id = Mv->GetWhatModelViewersCursorShouldBe();
    C.Flags->CursorId.exchange(Id);
    // A viewer returning 0 has no cursor to set, so the flag reports none.
    C.Flags->CursorValid.exchange(Id != 0);
}

void MainWindowShell_Core::StartWork_IfAsked(MsgProc_Context& C, bool& Started) {
    // Reset here, so a caller's stale value never reports a start.
    Started = false;
    if (!C.Event.StartWork) return;
    UiModel_StartWork(C, C.Event.WorkArg);
    Started = true;
}

void MainWindowShell_Core::Dispatch_MouseBtnUp(MsgProc_Context& C, const ShellMsg& M) {
    ExToMV_Event& E = C.Event;
    PointConversion(C, M);
    EventReset(C, ExToMV_BtnUp);
    C.Current->OnMouseBtnUp(E);
    if (E.AfterEventCallWanted) C.Current->AfterMouseEvent(E);
    CaptureQuestion(C);
    // Only ever set here. The ProgressScroll dispatch clears the flag when the model can no longer
    // scroll.
    if (E.ScrollRequested) C.Flags->ScrollActive.exchange(true);
    // With fadings disabled, the requests stay in the event until the next EventReset clears them.
    if (C.FadingsEnabled && !E.FadingRequests.empty()) {
        for (ExToMV_FadingRequest& Q : E.FadingRequests) {
            RenderFading F;
            F.VisEl = std::move(Q.Shape);
            F.R = Q.R;
            F.R.Inflate(0.6, 0.6);  // the outline is drawn just outside the shape it fades over
            F.Mode = Q.Mode;
            C.RenderFadings.push_back(std::move(F));
        }
        E.FadingRequests.clear();
        C.Flags->FadingsActive.exchange(true);
    }
    if (!E.TextFadingRequests.empty()) {
        for (const TextFading& T : E.TextFadingRequests) {
            C.TextFadings.push_back(T);
            // Restarts every notice at 0, so each lasts the full TextFading_Ticks whatever Counter
            // the model gave it.
            C.TextFadings.back().Counter = 0;
        }
        E.TextFadingRequests.clear();
        C.Flags->FadingsActive.exchange(true);
    }
    bool Started = false;
    StartWork_IfAsked(C, Started);
    CursorUpdate(C);
    if (Started) C.Wih->PostSetCursor();
}

void MainWindowShell_Core::Dispatch_OutsideCheck(MsgProc_Context& C, const ShellMsg& M) {
    const double X = C.Uc->DUToMm_X(M.X);
    const double Y = C.Uc->DUToMm_Y(M.Y);
    double W = 0, H = 0;
    C.Uc->GetClientSizeMm(W, H);
    // A point counts as outside only when strictly beyond an edge by more than DblEq allows. For
    // example, X equal to 0 under DblEq is inside.
    const bool Outside = TolLess(X, 0) || TolLess(W, X) || TolLess(Y, 0) || TolLess(H, Y);
    if (!Outside) return;
    // Only an outside point replaces the stored pointer position; otherwise the ordinary move
    // messages keep it current.
    C.MouseX = X;
    C.MouseY = Y;
    EventReset(C, ExToMV_Move);
    C.Current->OnMouseOutsideMainWnd(C.Event);
    Draw(C);
}

void MainWindowShell_Core::Dispatch_AutoSave(MsgProc_Context& C) {
    TextFading Notice;
    C.Current->AutoSave_Status(Notice, &C.Llo);
    // An empty text means the model has nothing to report, and no fading is started.
    if (Notice.Text.empty()) return;
    Notice.Counter = 0;
    C.TextFadings.push_back(std::move(Notice));
    C.Flags->FadingsActive.exchange(true);
}

void MainWindowShell_Core::NotifyFadings() {
    // Notifying under the mutex means a waiter between its check and its wait cannot miss the
    // wake-up.
    std::lock_guard<std::mutex> L(FadingsMtx);
    FadingsCv.notify_all();
}

void MainWindowShell_Core::NotifyScroll() {
    std::lock_guard<std::mutex> L(ScrollMtx);
    ScrollCv.notify_all();
}

void MainWindowShell_Core::Context_Destroy(MsgProc_Context& C) {
    C.Flags->ScrollActive.exchange(false);
    // The fadings die with the context: nothing would clear the flag, and WaitForTransients would
    // wait for ever.
    C.Flags->FadingsActive.exchange(false);
    // If work is still running, it is joined and the slots are swapped back. The application model
    // then receives OnMsgThreadEnd, not the null model.
    if (C.WorkThread.joinable()) {
        C.WorkThread.join();
        std::swap(C.Current, C.Spare);
    }
    try {
        if (C.Current) C.Current->OnMsgThreadEnd(&C.Llo);  // none when the start failed early
    } catch (const std::exception& E) {
        Log_Line(MainWindowShell_Core_FailureText(MsgProcFn, 246, E.what()));
    } catch (...) {
        Log_Line(MainWindowShell_Core_FailureText(MsgProcFn, 250, nullptr));
    }
    // The fading records and requests go first, then the services, and both models last.
    C.Event.FadingRequests.clear();
    C.Event.TextFadingRequests.clear();
    C.Event.Drags.clear();
    C.RenderFadings.clear();
    C.TextFadings.clear();
    C.Geo.reset();
    C.Uc.reset();
    C.Env.reset();
    C.Wih.reset();
    C.Fac.reset();
    C.Rb.reset();
    C.Current.reset();
    C.Spare.reset();
}

}  // namespace _KORRIN_
