/*
 * Tests how a MainWindowShell_Core's posting calls fill its ShellMsgQueue, reading the queue with
 * CopyAll instead of dispatching it. A table of cases drives a fresh shell per case and compares
 * the queue's kinds and values as text. Further tests check that mouse moves alone keep at most
 * four renders and that ids run on across kinds. The last test runs the hold and allowance gate
 * through HasDispatchable, CopyFront_IfDispatchable and Remove_Processed on a bare queue.
 */
#include "shell/ShellMsgQueue.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/MainWindowShell_Core.h"

namespace _KORRIN_ {
namespace {

// An expected message. Every field after the kind defaults to zero, so a case writes only the
// values it checks: {8} is a bare render, the kind Post_Render leaves, and {1, 9, 18} is a move to
// (9, 18).
struct Queued {
    int32_t T;
    int64_t X = 0;
    int64_t Y = 0;
    int64_t LB0 = 0;
};

// Prints kind, X, Y and the first LB value of each message in one shared format with the overload
// below, so a failing case shows both whole sequences. Ids are left out, so the table cases never
// compare them.
std::string Describe(const std::vector<ShellMsg>& Msgs) {
    std::string S;
    for (const ShellMsg& M : Msgs)
        S += std::to_string(M.T) + "(" + std::to_string(M.X) + "," + std::to_string(M.Y) + "," + std::to_string(M.LB[0]) + ") ";
    return S;
}
std::string Describe(const std::vector<Queued>& Msgs) {
    std::string S;
    for (const Queued& M : Msgs)
        S += std::to_string(M.T) + "(" + std::to_string(M.X) + "," + std::to_string(M.Y) + "," + std::to_string(M.LB0) + ") ";
    return S;
}

// A shell that was never started posts into its queue and dispatches nothing, so what each
// posting leaves queued can be read directly.
TEST(ShellMsgQueue, PostingRulesLeaveTheseMessagesQueued) {
    using Post = std::function<void(MainWindowShell&, ShellMsgQueue&)>;
    // Do gets the queue as well as the shell because some cases post straight into the queue, as
    // code on another thread would.
    struct Case { const char* Name; Post Do; std::vector<Queued> Expected; };
    const Case Cases[] = {
        {"ten moves: one move, the renders of the last cycle",
         [](MainWindowShell& S, ShellMsgQueue&) { for (int I = 0; I < 10; ++I) S.OnMouseMove(I, 2 * I); },
         {{8}, {1, 9, 18}, {8}}},
        {"button down and up both kept in order, each with its render",
         [](MainWindowShell& S, ShellMsgQueue&) { S.OnMouseBtnDown(1, 2); S.OnMouseBtnUp(3, 4); },
         {{0, 1, 2}, {8}, {2, 3, 4}, {8}}},
        {"a second window size replaces the first and leaves one render",
         [](MainWindowShell& S, ShellMsgQueue&) { S.SetMainWindowDeviceSize(100, 50); S.SetMainWindowDeviceSize(200, 80); },
         {{9, 200, 80}, {8}}},
        {"a window size drops queued renders but not the input",
         [](MainWindowShell& S, ShellMsgQueue&) { S.OnMouseBtnDown(1, 1); S.SetMainWindowDeviceSize(10, 10); },
         {{0, 1, 1}, {9, 10, 10}, {8}}},
        {"the same wheel kind is replaced, its renders stay",
         [](MainWindowShell& S, ShellMsgQueue&) { S.OnMouseWheel(5, 6, true, false, 10); S.OnMouseWheel(7, 8, true, false, -10); },
         {{8}, {3, 7, 8, -10}, {8}}},
        {"each wheel kind keeps its own message",
         [](MainWindowShell& S, ShellMsgQueue&) {
             // The four calls differ only in the two flags, and each flag pair keeps its own kind
             // (3 to 6 in call order), each followed by its render.
             S.OnMouseWheel(1, 1, true, false, 10);
             S.OnMouseWheel(1, 1, true, true, 20);
             S.OnMouseWheel(1, 1, false, false, 30);
             S.OnMouseWheel(1, 1, false, true, 40);
         },
         {{3, 1, 1, 10}, {8}, {4, 1, 1, 20}, {8}, {5, 1, 1, 30}, {8}, {6, 1, 1, 40}, {8}}},
        {"an application command is replaced, both renders stay",
         [](MainWindowShell& S, ShellMsgQueue&) { S.OnAppCmd(1); S.OnAppCmd(2); },
         {{8}, {15, 2}, {8}}},
        {"delete, escape and deactivate replace themselves and every render",
         [](MainWindowShell& S, ShellMsgQueue&) {
             // The move stays queued. The second delete replaces the first, and each of these
             // three kinds clears the renders posted before it, so only one render is left at the
             // end.
             S.OnMouseMove(1, 1);
             S.OnDelete();
             S.OnDelete();
             S.OnEscape();
             S.OnDeactivate();
         },
         {{1, 1, 1}, {10}, {13}, {14}, {8}}},
        {"fadings and scroll steps coalesce and bring no render",
         [](MainWindowShell& S, ShellMsgQueue&) { S.AddRenderFading(); S.AddScroll(); S.AddRenderFading(); S.AddScroll(); },
         {{11}, {12}}},
        {"custom kinds and renders from other threads are only appended",
         [](MainWindowShell&, ShellMsgQueue& Q) { Q.Post_Kind(17); Q.Post_Kind(18); Q.Post_Kind(18); Q.Post_Render(); Q.Post_Render(); },
         {{17}, {18}, {18}, {8}, {8}}},
        {"discarding rendered catalog items leaves the rest in order",
         [](MainWindowShell&, ShellMsgQueue& Q) {
             // Both kind 18 messages go, wherever they sit, while 17 and the render keep their
             // order.
             Q.Post_Kind(18); Q.Post_Kind(17); Q.Post_Render(); Q.Post_Kind(18);
             Q.Discard_UiModelCustom18();
         },
         {{17}, {8}}},
        {"keeping the last render only",
         [](MainWindowShell& S, ShellMsgQueue& Q) { Q.Post_Render(); S.OnMouseBtnDown(4, 4); S.OnMouseMove(5, 5); Q.Keep_LastRender_Only(); },
         {{0, 4, 4}, {1, 5, 5}, {8}}},
    };
    // Each case gets its own shell, so nothing queued by one case can show up in the next, and
    // SCOPED_TRACE names the failing case.
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        MainWindowShell_Core Shell;
        C.Do(Shell, Shell.Get_MsgQueue());
        const std::vector<ShellMsg> Got = Shell.Get_MsgQueue().CopyAll();
        EXPECT_EQ(Describe(Got), Describe(C.Expected));
    }
}

// Checks the queue after every move from 1 to 40: the moves always collapse to one, and the
// renders stay between one and four however many moves came before.
TEST(ShellMsgQueue, MovesAloneNeverQueueMoreThanFourRenders) {
    MainWindowShell_Core Shell;
    for (int N = 1; N <= 40; ++N) {
        Shell.OnMouseMove(N, N);
        int Moves = 0, Renders = 0;
        for (const ShellMsg& M : Shell.Get_MsgQueue().CopyAll()) {
            Moves += M.T == ShellMsg_MouseMove;
            Renders += M.T == ShellMsg_Render;
        }
        ASSERT_EQ(Moves, 1) << N << " moves";
        ASSERT_GE(Renders, 1) << N << " moves";
        ASSERT_LE(Renders, 4) << N << " moves";
    }
}

// Ids start at 0 and go up by one for each posted message, whatever its kind. Keep_LastRender_Only
// then drops the renders with ids 1 and 4, leaving ids 0, 2, 3 and 5.
TEST(ShellMsgQueue, IdsAreConsecutiveAcrossKindsAndTheLastRenderIsKept) {
    MainWindowShell_Core Shell;
    ShellMsgQueue& Q = Shell.Get_MsgQueue();
    Shell.OnMouseBtnDown(1, 1);  // 0, 1
    Q.Post_Kind(17);             // 2
    Shell.OnMouseBtnUp(1, 1);    // 3, 4
    Q.Post_Render();             // 5
    const std::vector<ShellMsg> All = Q.CopyAll();
    ASSERT_EQ(All.size(), 6u);
    for (size_t I = 0; I < All.size(); ++I) EXPECT_EQ(All[I].Id, int32_t(I));
    Q.Keep_LastRender_Only();
    const std::vector<ShellMsg> Kept = Q.CopyAll();
    ASSERT_EQ(Kept.size(), 4u);
    EXPECT_EQ(Kept.back().T, ShellMsg_Render);
    EXPECT_EQ(Kept.back().Id, 5);
}

// A held queue dispatches nothing until SetAllowance grants a count, and each processed removal
// spends one unit of that count.
TEST(ShellMsgQueue, HoldLetsOnlyTheAllowanceThrough) {
    ShellMsgQueue Q;
    Q.Post_Kind(17);
    Q.Post_Kind(17);
    Q.Post_Kind(17);
    EXPECT_TRUE(Q.HasDispatchable());
    Q.SetHold(true);
    EXPECT_FALSE(Q.HasDispatchable()) << "held with no allowance";
    Q.SetAllowance(2);
    ShellMsg M;
    ASSERT_TRUE(Q.CopyFront_IfDispatchable(M));
    Q.Remove_Processed(M.Id);
    // A message removed by a poster while it was dispatched spends no allowance.
    Q.Remove_Processed(M.Id);
    ASSERT_TRUE(Q.CopyFront_IfDispatchable(M));
    Q.Remove_Processed(M.Id);
    // Of the three messages, two were dispatched under the allowance, and the third stays queued
    // but blocked.
    EXPECT_FALSE(Q.HasDispatchable()) << "allowance of two spent";
    EXPECT_EQ(Q.CopyAll().size(), 1u);
    Q.SetAllowance(5);
    Q.SetHold(true);  // setting the hold again resets the allowance
    EXPECT_FALSE(Q.HasDispatchable());
    // Lifting the hold lets the remaining message through with no allowance at all.
    Q.SetHold(false);
    EXPECT_TRUE(Q.HasDispatchable());
}

}  // namespace
}  // namespace _KORRIN_
