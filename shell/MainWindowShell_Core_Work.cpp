// Long model operations: run on a work thread with cloned services while the null model takes the
// input and the message thread goes on drawing.
#include "shell/MainWindowShell_Core.h"

#include <exception>

#include "model/Geometry.h"
#include "mv/MvRenderRecords.h"
#include "shell/Logger.h"
#include "shell/MsgProc_Context.h"

namespace _KORRIN_ {

namespace {
constexpr const char* WorkFn = "_KORRIN_::MainWindowShell_Core::UiModel_WorkThread";
}  // namespace

void MainWindowShell_Core::UiModel_StartWork(MsgProc_Context& C, uint8_t WorkArg) {
    if (C.WorkThread.joinable()) {
        // Only the application model asks for work, and it is not current while work runs.
        Log_Line(L"_KORRIN_::MainWindowShell_Core::UiModel_StartWork 1 work asked for while work runs");
        return;
    }
    C.Current->Refresh_Indicator(0, Wmmr_Unbounded(), &C.Llo);
    {
        Mv_RenderParams Rp;
        Rp.Llo = &C.Llo;
        Rp.CursorPt = C.MousePt();
        Rp.ScrollClickBorder = false;
        Rp.RefreshContexts = false;
        Rp.ClickBorders = false;
        Rp.SizersSelectors = WorkArg != 0;
        Rp.ExtraBtns = WorkArg != 0;
        Rp.ExtraBtnClickBorder = false;
        Rp.MainWnd = true;
        C.Current->PrepareWork(Rp);
    }
    C.Current->OnWorkStart(C.MousePt(), &C.Llo);
    C.Rb->CopyBufferedToRealOutputDevice();

    // Clones first: if one fails, nothing has been swapped yet.
    auto A = std::make_unique<UiModel_WorkThreadArgs>();
    C.Rb->Clone(A->Rb, 0);
    if (C.Fac) C.Fac->Clone(A->Fac);
    if (C.Geo) A->Geo = C.Geo->Clone();
    A->Uc = C.Uc->Clone();
    A->Log = C.Log;
    A->Env = C.Env->Clone();
    A->Wih = C.Wih->Clone();
    A->Ctx = &C;

    std::swap(C.Current, C.Spare);
    A->Model = C.Spare.get();
    try {
        C.WorkThread = std::thread(&MainWindowShell_Core::UiModel_WorkThread, std::move(A));
    } catch (...) {
        std::swap(C.Current, C.Spare);
        throw;
    }
}

void MainWindowShell_Core::UiModel_WorkThread(std::unique_ptr<UiModel_WorkThreadArgs> A) {
    LLO Llo{A->Rb.get(), A->Wih.get(), A->Env.get(), A->Log, A->Uc.get(), A->Geo.get(), A->Fac.get()};
    // Whatever happens in the work, the message thread must hear of its end, or the model would
    // never be put back.
    try {
        A->Model->DoWork(&Llo);
    } catch (const std::exception& E) {
        if (A->Log) A->Log->Log(MainWindowShell_Core_FailureText(WorkFn, 1, E.what()));
    } catch (...) {
        if (A->Log) A->Log->Log(MainWindowShell_Core_FailureText(WorkFn, 2, nullptr));
    }
    try {
        A->Ctx->Queue->Post_Replacing(ShellMsg_UiModelWorkEnd, false, false);
    } catch (...) {
        if (A->Log) A->Log->Log(MainWindowShell_Core_FailureText(WorkFn, 3, nullptr));
    }
}

void MainWindowShell_Core::WorkEnd(MsgProc_Context& C) {
    // A stray end (no work running) swaps nothing.
    if (C.WorkThread.joinable()) {
        C.WorkThread.join();
        std::swap(C.Current, C.Spare);
    }
    C.Current->OnWorkEnd(&C.Llo);
    EventReset(C, ExToMV_Move);
    C.Current->OnMouseMove(C.Event);
    C.Current->AfterMouseEvent(C.Event);
    C.Current->Refresh_Indicator(0, Wmmr_Unbounded(), &C.Llo);
    Draw(C);
    CursorUpdate(C);
    C.Wih->PostSetCursor();
    // Clicks and wheel turns made while the work ran were meant for a picture that has changed.
    Queue.Purge_AfterWork({ShellMsg_MouseBtnDown, ShellMsg_MouseBtnUp, ShellMsg_MouseWheel_Vert,
                           ShellMsg_MouseWheel_VertCtrl, ShellMsg_MouseWheel_Horz, ShellMsg_MouseWheel_HorzCtrl});
}

}  // namespace _KORRIN_
