#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

#include "shell/ShellMsg.h"

namespace _KORRIN_ {

// The shell's message queue: messages in arrival order under one mutex, and a wake mutex with the
// condition variable on which the message thread sleeps. Posters take the queue mutex, edit,
// release it, and only then take the wake mutex to notify; the message thread takes the wake
// mutex and, inside it, the queue mutex. So no thread ever holds the queue mutex while it waits
// for the wake mutex. Owned by the shell; any thread may post.
class ShellMsgQueue {
public:
    ShellMsgQueue() = default;

    // The caller holds Mtx.
    void Push(int32_t Kind, int64_t X = 0, int64_t Y = 0, int64_t LB0 = 0, int64_t LB1 = 0, int64_t RT0 = 0, int64_t RT1 = 0);
    void Remove_Kind(int32_t Kind);
    bool HasDispatchable_Locked() const;

    // These take the queue mutex themselves.
    void Remove_Processed(int32_t Id);
    bool HasDispatchable();
    void Post_Render();
    void Post_Kind(int32_t Kind);
    void Post_MouseMove(int64_t X, int64_t Y);
    void Discard_UiModelCustom18();
    void Keep_LastRender_Only();
    void Wake();

    // The shape every posting of the shell takes: drop the queued messages of the same kind (and
    // every queued Render when DropRenders), append the message, then a Render when WithRender;
    // unlock; wake.
    void Post_Replacing(int32_t Kind, bool DropRenders, bool WithRender, int64_t X = 0, int64_t Y = 0, int64_t LB0 = 0);
    // Appends without removing anything; a Render follows when WithRender.
    void Post_Appending(int32_t Kind, bool WithRender, int64_t X = 0, int64_t Y = 0);

    // The message thread's step: the front message, if one may be dispatched now.
    bool CopyFront_IfDispatchable(ShellMsg& Out);
    // Removes every queued message of the given kinds, then all Renders but the last.
    void Purge_AfterWork(const std::vector<int32_t>& Kinds);

    // Test hooks: while held, only as many messages as the allowance pass.
    void SetHold(bool Hold);
    void SetAllowance(int32_t N);

    // A copy of what is queued, for tests and traces.
    std::vector<ShellMsg> CopyAll();

    std::mutex& WakeMutex() { return WakeMtx; }
    std::condition_variable& WakeCond() { return Cv; }

    ShellMsgQueue(const ShellMsgQueue&) = delete;  ShellMsgQueue& operator=(const ShellMsgQueue&) = delete;

    std::mutex Mtx;  // the queue mutex: guards everything below but the wake pair

private:
    void Keep_LastRender_Only_Locked();

    std::deque<ShellMsg> Msgs;
    bool Hold = false;
    int32_t Allowance = 0;
    int32_t NextId = 0;
    std::condition_variable Cv;
    std::mutex WakeMtx;
};

}  // namespace _KORRIN_
