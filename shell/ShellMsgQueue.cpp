/*
 * Queues ShellMsg records in arrival order in a deque guarded by Mtx. Each posting method edits
 * the queue under the lock, releases it and then calls Wake. The message thread copies the front
 * with CopyFront_IfDispatchable, handles it and then removes it by Id with Remove_Processed.
 * Repeated mouse moves and surplus Renders are coalesced so the queue stays short. Hold and
 * Allowance let tests release messages one at a time.
 */
#include "shell/ShellMsgQueue.h"

#include <algorithm>

namespace _KORRIN_ {

namespace {
// Mouse moves alone never leave more than this many Render messages waiting.
constexpr int MaxQueuedRenders_AfterMoves = 4;
}  // namespace

// Arguments left out stay 0, and the message takes the next Id.
void ShellMsgQueue::Push(int32_t Kind, int64_t X, int64_t Y, int64_t LB0, int64_t LB1, int64_t RT0, int64_t RT1) {
    ShellMsg M;
    M.Id = NextId;
    M.T = Kind;
    M.X = X;
    M.Y = Y;
    M.LB[0] = LB0;
    M.LB[1] = LB1;
    M.RT[0] = RT0;
    M.RT[1] = RT1;
    Msgs.push_back(M);
    // Ids only need to differ among queued messages: wrap instead of overflowing.
    NextId = int32_t(uint32_t(NextId) + 1u);
}

void ShellMsgQueue::Remove_Kind(int32_t Kind) {
    Msgs.erase(std::remove_if(Msgs.begin(), Msgs.end(), [Kind](const ShellMsg& M) { return M.T == Kind; }), Msgs.end());
}

bool ShellMsgQueue::HasDispatchable_Locked() const {
    // While held, a message passes only if the allowance is positive; only Remove_Processed uses
    // the allowance up.
    if (Hold) return Allowance > 0 && !Msgs.empty();
    return !Msgs.empty();
}

void ShellMsgQueue::Remove_Processed(int32_t Id) {
    std::lock_guard<std::mutex> L(Mtx);
    const auto It = std::find_if(Msgs.begin(), Msgs.end(), [Id](const ShellMsg& M) { return M.Id == Id; });
    if (It == Msgs.end()) return;  // removed by a poster while it was dispatched: spends nothing
    Msgs.erase(It);
    // Counts one dispatched message against the allowance, which never goes below zero.
    if (Allowance > 0) --Allowance;
}

bool ShellMsgQueue::HasDispatchable() {
    std::lock_guard<std::mutex> L(Mtx);
    return HasDispatchable_Locked();
}

void ShellMsgQueue::Post_Render() { Post_Appending(ShellMsg_Render, false); }

void ShellMsgQueue::Post_Kind(int32_t Kind) { Post_Appending(Kind, false); }

void ShellMsgQueue::Post_MouseMove(int64_t X, int64_t Y) {
    {
        std::lock_guard<std::mutex> L(Mtx);
        // Only the newest pointer position matters, so the older queued move is dropped and the
        // new one goes to the back.
        Remove_Kind(ShellMsg_MouseMove);
        Push(ShellMsg_MouseMove, X, Y);
        int Renders = 0;
        for (const ShellMsg& M : Msgs) {
            // Counting stops at the cap: with three Renders queued the new one makes four; the
            // next move finds four, drops them all and appends one.
            if (M.T == ShellMsg_Render && ++Renders == MaxQueuedRenders_AfterMoves) break;
        }
        if (Renders == MaxQueuedRenders_AfterMoves) Remove_Kind(ShellMsg_Render);
        Push(ShellMsg_Render);
    }
    Wake();
}

void ShellMsgQueue::Discard_UiModelCustom18() {
    std::lock_guard<std::mutex> L(Mtx);
    Remove_Kind(ShellMsg_UiModelCustom2);
}

void ShellMsgQueue::Keep_LastRender_Only() {
    std::lock_guard<std::mutex> L(Mtx);
    Keep_LastRender_Only_Locked();
}

void ShellMsgQueue::Keep_LastRender_Only_Locked() {
    // Searching from the back finds the newest Render, and its Id tells it apart from the other
    // Renders.
    const auto Last = std::find_if(Msgs.rbegin(), Msgs.rend(), [](const ShellMsg& M) { return M.T == ShellMsg_Render; });
    if (Last == Msgs.rend()) return;
    const int32_t KeepId = Last->Id;
    Msgs.erase(std::remove_if(Msgs.begin(), Msgs.end(),
                              [KeepId](const ShellMsg& M) { return M.T == ShellMsg_Render && M.Id != KeepId; }),
               Msgs.end());
}

void ShellMsgQueue::Wake() {
    // Notifying under WakeMtx means a message thread that has checked the queue under that mutex
    // but not yet started waiting still gets the wake-up.
    std::lock_guard<std::mutex> L(WakeMtx);
    Cv.notify_one();
}

void ShellMsgQueue::Post_Replacing(int32_t Kind, bool DropRenders, bool WithRender, int64_t X, int64_t Y, int64_t LB0) {
    {
        std::lock_guard<std::mutex> L(Mtx);
        Remove_Kind(Kind);
        if (DropRenders) Remove_Kind(ShellMsg_Render);
        // Removal comes before the push, so the new message and its Render are never removed by
        // this call.
        Push(Kind, X, Y, LB0);
        if (WithRender) Push(ShellMsg_Render);
    }
    Wake();
}

void ShellMsgQueue::Post_Appending(int32_t Kind, bool WithRender, int64_t X, int64_t Y) {
    {
        std::lock_guard<std::mutex> L(Mtx);
        Push(Kind, X, Y);
        if (WithRender) Push(ShellMsg_Render);
    }
    Wake();
}

bool ShellMsgQueue::CopyFront_IfDispatchable(ShellMsg& Out) {
    std::lock_guard<std::mutex> L(Mtx);
    if (!HasDispatchable_Locked()) return false;
    // The message is copied, not popped: it stays queued until Remove_Processed, so a poster may
    // remove it during dispatch.
    Out = Msgs.front();
    return true;
}

void ShellMsgQueue::Purge_AfterWork(const std::vector<int32_t>& Kinds) {
    std::lock_guard<std::mutex> L(Mtx);
    Msgs.erase(std::remove_if(Msgs.begin(), Msgs.end(),
                              [&Kinds](const ShellMsg& M) { return std::find(Kinds.begin(), Kinds.end(), M.T) != Kinds.end(); }),
               Msgs.end());
    // For example, [Render, Move, Render] with Kinds {Move} leaves only the last Render.
    Keep_LastRender_Only_Locked();
}

void ShellMsgQueue::SetHold(bool H) {
    {
        std::lock_guard<std::mutex> L(Mtx);
        Hold = H;
        // Both setting and releasing the hold reset the allowance, so a new hold blocks until
        // SetAllowance.
        Allowance = 0;
    }
    Wake();
}

void ShellMsgQueue::SetAllowance(int32_t N) {
    {
        std::lock_guard<std::mutex> L(Mtx);
        // Wakes the message thread so it checks the queue again under the new allowance.
        Allowance = N;
    }
    Wake();
}

std::vector<ShellMsg> ShellMsgQueue::CopyAll() {
    std::lock_guard<std::mutex> L(Mtx);
    return {Msgs.begin(), Msgs.end()};
}

}  // namespace _KORRIN_
