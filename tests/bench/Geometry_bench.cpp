// The geometry that runs for every piece on every mouse move and redraw.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "model/Geometry_Core.h"
#include "model/GeometryValues.h"

namespace {

// Every allocation of the program is counted, so a benchmark can prove that its loop made none.
std::atomic<long> Allocations{0};

}  // namespace

// GCC pairs the replaced new with free once it inlines delete, and takes that for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t Size) {
    Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* P = std::malloc(Size == 0 ? 1 : Size)) return P;
    throw std::bad_alloc();
}
void operator delete(void* P) noexcept { std::free(P); }
void operator delete(void* P, std::size_t) noexcept { std::free(P); }
#pragma GCC diagnostic pop

namespace _KORRIN_ {
namespace {

PtList RegularPts(Geometry& Geo, int N, const Rect& R) { return Geo.CalculatePolygonPoints({R, N, 0.1}); }

// A hit test runs for every piece on every mouse move: it must never reach the heap.
template <class Outline>
void HitTests(benchmark::State& State, const Outline& Shape) {
    Geometry_Core Geo;
    const Pt Probes[] = {{5, 5}, {9.9, 5}, {1, 1}, {12, 3}, {5, 0.2}, {-1, 7}, {3.3, 8.1}, {7.5, 2.5}};
    const long Before = Allocations.load();
    size_t I = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(Geo.IsPointInPolygon(Shape, Probes[I++ % 8]));
    }
    if (Allocations.load() != Before) {
        std::fprintf(stderr, "IsPointInPolygon allocated %ld times\n", Allocations.load() - Before);
        std::exit(1);
    }
}

void BM_IsPointInPolygon(benchmark::State& State) {
    Geometry_Core Geo;
    HitTests(State, Geo.MakePolygon(RegularPts(Geo, static_cast<int>(State.range(0)), {0, 0, 10, 10})));
}
BENCHMARK(BM_IsPointInPolygon)->Arg(4)->Arg(8)->Arg(64);

// The form for outlines in any order scans every side.
void BM_IsPointInPolygon_Outline(benchmark::State& State) {
    Geometry_Core Geo;
    HitTests(State, RegularPts(Geo, static_cast<int>(State.range(0)), {0, 0, 10, 10}));
}
BENCHMARK(BM_IsPointInPolygon_Outline)->Arg(4)->Arg(8)->Arg(64);

void BM_MakePolygon(benchmark::State& State) {
    Geometry_Core Geo;
    PtList Pts = RegularPts(Geo, static_cast<int>(State.range(0)), {0, 0, 10, 6});
    std::rotate(Pts.begin(), Pts.begin() + Pts.size() / 2, Pts.end());  // not in sorted order
    for (auto _ : State) {
        benchmark::DoNotOptimize(Geo.MakePolygon(Pts));
    }
}
BENCHMARK(BM_MakePolygon)->Arg(4)->Arg(8)->Arg(64);

void BM_DoPolygonsOverlap(benchmark::State& State) {
    Geometry_Core Geo;
    const int N = static_cast<int>(State.range(0));
    const Polygon A = Geo.MakePolygon(RegularPts(Geo, N, {0, 0, 10, 10}));
    const Polygon B = Geo.MakePolygon(RegularPts(Geo, N, {6, 3, 10, 10}));
    for (auto _ : State) {
        benchmark::DoNotOptimize(Geo.DoPolygonsOverlap(A, B));
    }
}
BENCHMARK(BM_DoPolygonsOverlap)->Arg(4)->Arg(8)->Arg(64);

}  // namespace
}  // namespace _KORRIN_
