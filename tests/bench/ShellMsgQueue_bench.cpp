// A burst of mouse moves from the window's thread while the message thread dispatches them: the
// replacement rules must keep the queue short however fast the moves come.
#include <algorithm>
#include <atomic>
#include <memory>

#include <benchmark/benchmark.h>

#include "shell/Logger.h"
#include "shell/MainWindowShell_Core.h"
#include "shell/RenderingBehaviour.h"
#include "shell/Shell_InitParams.h"
#include "shell/UiModel_Null.h"
#include "tests/support/EnvUtils_Fake.h"
#include "tests/support/UnitsConverter_Fake.h"
#include "tests/support/WndInput_Helper_Recording.h"

namespace _KORRIN_ {
namespace {

// Draws nothing and counts the pictures pushed to the window: one per dispatched draw.
class RenderingBehaviour_Counting final : public RenderingBehaviour {
public:
    // Holds the counter through a shared pointer, so every copy made by Clone below adds to the
    // same count that the benchmark reads after the run.
    explicit RenderingBehaviour_Counting(std::shared_ptr<std::atomic<int64_t>> Draws) : Draws(std::move(Draws)) {}
    RenderContext* Alloc_RenderContextPtr(const Rect&, double, double, double) override { return nullptr; }  // 1
    void Dealloc_RenderContextPtr(RenderContext*) override {}                                                // 2
    RenderContext* GetMainRCP() override { return nullptr; }                                                 // 3
    void SetClipLimit(const RenderPrim_ClipPolygon&) override {}                                             // 4
    void RemoveClipLimit(RenderContext*) override {}                                                         // 5
    // The only member with an effect: one increment per call, which is the number draws_per_run
    // reports.
    void CopyBufferedToRealOutputDevice() override { ++*Draws; }                                             // 6
    void OnMainWindowChangeSize() override {}                                                                // 7
    void CacheBufferAsBkgnd() override {}                                                                    // 8
    void RenderToBuffer_BkgndCache() override {}                                                             // 9
    // Sets Changed to false on every call and does nothing else.
    void Ensure_RenderContext_UpToDate(RenderContext*, const Rect&, double, double, double, bool& Changed) override {
        Changed = false;
    }                                                                                                        // 10
    void RenderToBuffer_Blit_RenderContext_ToMainWnd(RenderContext*, const Rect&, const Wmmr&, UnitsConverter&) override {}  // 11
    void RenderToBuffer_Blit_RenderContext_ToMainWnd_Transparent(RenderContext*, const Rect&, const Wmmr&,
                                                                 UnitsConverter&) override {}                // 12
    // The clone gets the same counter, not a new one, so draws made through a copy still land in
    // the run's total.
    void Clone(std::unique_ptr<RenderingBehaviour>& Out, int32_t) override {
        Out = std::make_unique<RenderingBehaviour_Counting>(Draws);
    }                                                                                                        // 13
    RenderContextConverter* GetRaw_RenderContextConverter(RenderContext*) override { return nullptr; }      // 14
    void PushClipRgn_Polygon(const RenderPrim_ClipPolygon&) override {}                                      // 15
    void PushClipRgn_Ellipse(const RenderPrim_ClipEllipse&) override {}                                      // 16
    void PopClipRgn(RenderContext*) override {}                                                              // 17
    void RenderToBuffer_FilledPoly_PtsPath(const RenderPrim_FilledPoly&) override {}                         // 18
    void RenderToBuffer_VecMvp_Border(const RenderPrim_PolyBorder&) override {}                              // 19
    void RenderToBuffer_FilledEllipse(const RenderPrim_FilledEllipse&) override {}                           // 20
    void RenderToBuffer_EllipseBorder(const RenderPrim_EllipseBorder&) override {}                           // 21
    void RenderToBuffer_Arc(const RenderPrim_Arc&) override {}                                               // 22
    void RenderToBuffer_Text(const RenderPrim_Text&) override {}                                             // 23
    void MeasureText(RenderPrim_MeasureText&) override {}                                                    // 24
    void RenderToBuffer_Line(const RenderPrim_Line&) override {}                                             // 25
    void RenderToBuffer_ContextBkgndSh(const Shading&, RenderContext*) override {}                           // 26
private:
    // Atomic, so increments made by the dispatching thread and the load in the benchmark loop need
    // no lock.
    std::shared_ptr<std::atomic<int64_t>> Draws;
};

// Each iteration posts a million moves into a freshly initialised shell and samples the queue
// length while posting. It then drains the queue and adds up the draws. max_queued shows whether
// replacement kept the queue short; draws_per_run shows how many pictures the moves produced.
void BM_MillionMouseMoves(benchmark::State& State) {
    constexpr int64_t Moves = 1000000;
    EnvUtils_Fake Env;
    Logger Log;
    // Both totals live outside the loop. MaxQueued keeps the largest sample of any iteration, and
    // Drawn sums all iterations so it can be averaged at the end.
    size_t MaxQueued = 0;
    int64_t Drawn = 0;
    for (auto _ : State) {
        // A new counter per iteration, so each shell counts only its own draws.
        auto Draws = std::make_shared<std::atomic<int64_t>>(0);
        MainWindowShell_Core Shell;
        Shell_InitParams P;
        P.Rb = std::make_unique<RenderingBehaviour_Counting>(Draws);
        P.Uc = std::make_unique<UnitsConverter_Fake>(1, 1, 1000, 1000);
        P.Wih = std::make_unique<WndInput_Helper_Recording>();
        P.Env = Env.Clone();
        P.Model = std::make_unique<UiModel_Null>();
        P.Log = &Log;
        P.StartTimer = false;
        Shell.Init(P);
        for (int64_t I = 0; I < Moves; ++I) {
            // x cycles through 0..999 and y rises by one every 1000 moves; for example, move 1234
            // goes to (234, 1). The million moves sweep a 1000 x 1000 grid, the same size given to
            // the fake units converter.
            Shell.OnMouseMove(I % 1000, I / 1000);
            // Copying the whole queue only on every 1024th move (977 samples, from move 0 to
            // 999424) keeps the copies from dominating the timing. A short peak between two
            // samples goes unseen.
            if (I % 1024 == 0) MaxQueued = std::max(MaxQueued, Shell.Get_MsgQueue().CopyAll().size());
        }
        // The counter is read only after the queue has drained; otherwise draws still pending
        // would be left out.
        Shell.WaitForAllMsgsToBeProcessed();
        Drawn += Draws->load();
    }
    State.SetItemsProcessed(State.iterations() * Moves);  // moves posted per second
    State.counters["max_queued"] = double(MaxQueued);
    // An average over iterations; with Iterations(1) below, it is simply the single run's count.
    State.counters["draws_per_run"] = double(Drawn) / double(State.iterations());
}
// A single iteration, since each one is a million posts. Real time is used because the dispatching
// runs on another thread, whose work CPU time of this thread would not show.
BENCHMARK(BM_MillionMouseMoves)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace _KORRIN_
