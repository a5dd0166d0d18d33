// Redrawing a viewer of many components: the cost of a render must follow what became invalid,
// not how many components the viewer holds.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "mv/MV_Component.h"
#include "mv/Mv_RenderToBuffer.h"
#include "tests/mv/MvTestEnv.h"

namespace _KORRIN_ {
namespace {

constexpr int NumCmpnts = 1000;

// 1,000 bordered components of 1 x 1 Mvu on a 40 x 25 grid, drawn once so that the render
// contexts already cover them.
struct Scene {
    MvTestEnv Env;
    std::unique_ptr<ModelViewer> Mv = Env.MakeViewer({0, 0, 800, 500});
    std::vector<MV_Component*> Cmpnts;
    Scene() {
        for (int I = 0; I < NumCmpnts; ++I)
            Cmpnts.push_back(Env.AddRect(*Mv, {double(I % 40) * 2, double(I / 40) * 2, 1, 1}, uint8_t(1 + I % 200), -1, true));
        Mv_RenderToBuffer(*Mv, &Env.Llo);
        Mv->ResetInvalid();
        Env.Rb.ClearRecords();
    }
};

template <class Invalidate>
void Render(benchmark::State& State, Invalidate&& Inv) {
    Scene S;
    size_t Fills = 0;
    for (auto _ : State) {
        Inv(S);
        Mv_RenderToBuffer(*S.Mv, &S.Env.Llo);
        S.Mv->ResetInvalid();
        Fills += S.Env.Rb.FilledPolys.size();
        S.Env.Rb.ClearRecords();
    }
    State.counters["fills_per_render"] = benchmark::Counter(double(Fills) / double(State.iterations()));
}

void BM_Render_OneInvalid(benchmark::State& State) {
    Render(State, [](Scene& S) { S.Mv->AddInvalidCmpnt(*S.Cmpnts[NumCmpnts / 2], &S.Env.Llo); });
}
BENCHMARK(BM_Render_OneInvalid);

void BM_Render_AllInvalid(benchmark::State& State) {
    Render(State, [](Scene& S) { S.Mv->InvalidateEntireBkgnd(&S.Env.Llo); });
}
BENCHMARK(BM_Render_AllInvalid);

}  // namespace
}  // namespace _KORRIN_
