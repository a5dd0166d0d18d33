// A large design through the pieces file and the cell index: writing and reading 10,000 pieces, and
// hit tests and rectangle queries through the index against the plain scan it replaces.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "model/PatchPiece.h"
#include "model/PiecesByModulo_Core.h"
#include "model/Pieces_FileIO_Core.h"
#include "model/StripPiece.h"
#include "tests/model/ModelTestEnv.h"
#include "tests/support/TempFolder.h"

namespace _KORRIN_ {
namespace {

constexpr int NumPieces = 10000;
// A quilt of 100 x 100 pieces, each a fifth of a unit (one inch) square, about 20 units across:
// the pieces of each cell come from its own square and the repeats of the grid.
constexpr int Side = 100;
constexpr double Step = 0.2;

struct Design {
    ModelTestEnv T;
    std::vector<std::unique_ptr<Piece>> Made;

    Design() {
        auto Pat = VisPat::VisPat_FromValues(1, 1, Angle(0.0), true, Shading(Clr(255, 255, 255)));
        Pat->AddPart(PatternPart(PtList{{0, 0}, {0.5, 0}, {0.2, 0.4}}, Shading(Clr(200, 0, 0)), 0));
        for (int I = 0; I < NumPieces; ++I) {
            const double X = (I % Side) * Step, Y = (I / Side) * Step;
            const Shading Sh(Clr(uint8_t(I % 7 * 30), uint8_t(I % 5 * 50), 90));
            if (I % 10 == 0) {
                // Every tenth piece a small turned triangle, so the index meets both kinds of cell walk.
                Made.push_back(T.Patch(PtList{{X + 0.02, Y + 0.02}, {X + 0.18, Y + 0.05}, {X + 0.1, Y + 0.17}}, Sh, Pat->Scaled(1.0)));
            } else {
                Made.push_back(T.Patch(RectPts(X, Y, Step, Step), Sh, I % 3 ? Pat->Scaled(1.0) : std::make_unique<VisPat>()));
            }
        }
    }
    std::unique_ptr<QPieces> Collection() {
        auto Q = std::make_unique<QPieces_Core>(std::make_unique<PiecesByModulo_Core>());
        for (const auto& P : Made) Q->AddPiece(P->Clone(T.Llo), T.Llo);
        return Q;
    }
};

void BM_WriteDesign(benchmark::State& State) {
    Design D;
    auto Q = D.Collection();
    TempFolder Folder;
    Pieces_FileIO_Core Core(Folder.Path().wstring(), *D.T.Env);
    const std::wstring Path = (Folder.Path() / L"design.txt").wstring();
    for (auto _ : State) {
        PiecesData Data;
        Core.ProcessPieces_Into_PiecesData(Q, Data, D.T.Geo);
        benchmark::DoNotOptimize(Core.Write_Core(Path, Data, *D.T.Env, D.T.Log));
    }
    State.SetItemsProcessed(State.iterations() * NumPieces);
}
BENCHMARK(BM_WriteDesign)->Unit(benchmark::kMillisecond);

void BM_ReadDesign(benchmark::State& State) {
    Design D;
    auto Q = D.Collection();
    TempFolder Folder;
    Pieces_FileIO_Core Core(Folder.Path().wstring(), *D.T.Env);
    const std::wstring Path = (Folder.Path() / L"design.txt").wstring();
    PiecesData Data;
    Core.ProcessPieces_Into_PiecesData(Q, Data, D.T.Geo);
    Core.Write_Core(Path, Data, *D.T.Env, D.T.Log);
    for (auto _ : State) {
        std::unique_ptr<QPieces> Back;
        Core.Read(Back, Path, D.T.Llo);
        if (Back->GetNum() != size_t(NumPieces)) State.SkipWithError("the design did not read back whole");
    }
    State.SetItemsProcessed(State.iterations() * NumPieces);
}
BENCHMARK(BM_ReadDesign)->Unit(benchmark::kMillisecond);

// Queries spread over the design, the same for the index and the scan. The rectangles are about
// the size of a piece, as the workspace asks them: the pieces a dropped piece lands on.
struct Queries {
    std::vector<Pt> Points;
    std::vector<Rect> Rects;
    Queries() {
        std::mt19937 Rng(11);
        std::uniform_real_distribution<double> Pos(-1, Side * Step + 1), Size(0.05, 0.4);
        for (int I = 0; I < 256; ++I) {
            Points.emplace_back(Pos(Rng), Pos(Rng));
            Rects.emplace_back(Pos(Rng), Pos(Rng), Size(Rng), Size(Rng));
        }
    }
};

size_t HitsByIndex(PiecesByModulo& Idx, Geometry& Geo, const Queries& Qs) {
    size_t N = 0;
    for (const Pt& P : Qs.Points) N += Idx.AttemptGetPiecesAtPt_Multiple(Geo, P).size();
    return N;
}

size_t HitsByScan(const std::vector<Piece*>& All, Geometry& Geo, const Queries& Qs) {
    size_t N = 0;
    for (const Pt& P : Qs.Points) {
        for (Piece* Q : All) N += Geo.IsPointInPolygon(*Q->Poly, P) ? 1 : 0;
    }
    return N;
}

size_t RectsByIndex(PiecesByModulo& Idx, const LLO& Llo, const Queries& Qs) {
    size_t N = 0;
    for (const Rect& R : Qs.Rects) N += Idx.GetPiecesInRect(R, Llo).size();
    return N;
}

size_t RectsByScan(const std::vector<Piece*>& All, Geometry& Geo, const Queries& Qs) {
    size_t N = 0;
    for (const Rect& R : Qs.Rects) {
        const Polygon Rp = Geo.MakePolygon(R.ToPts());
        std::set<Piece*> Found;
        for (Piece* Q : All) {
            if (Geo.DoRectsIntersect(R, Q->SurroundingRect()) && Geo.DoPolygonsOverlap(*Q->Poly, Rp)) Found.insert(Q);
        }
        N += Found.size();
    }
    return N;
}

struct Indexed {
    Design D;
    PiecesByModulo_Core Idx;
    std::vector<Piece*> All;
    Queries Qs;
    Indexed() {
        for (auto& P : D.Made) {
            All.push_back(P.get());
            Idx.AddPiece(P->Clone(D.T.Llo), D.T.Geo);
        }
    }
};

void BM_HitTest_Index(benchmark::State& State) {
    Indexed X;
    for (auto _ : State) benchmark::DoNotOptimize(HitsByIndex(X.Idx, X.D.T.Geo, X.Qs));
    State.SetItemsProcessed(State.iterations() * int64_t(X.Qs.Points.size()));
}
BENCHMARK(BM_HitTest_Index);

void BM_HitTest_LinearScan(benchmark::State& State) {
    Indexed X;
    for (auto _ : State) benchmark::DoNotOptimize(HitsByScan(X.All, X.D.T.Geo, X.Qs));
    State.SetItemsProcessed(State.iterations() * int64_t(X.Qs.Points.size()));
}
BENCHMARK(BM_HitTest_LinearScan)->Unit(benchmark::kMillisecond);

void BM_RectQuery_Index(benchmark::State& State) {
    Indexed X;
    for (auto _ : State) benchmark::DoNotOptimize(RectsByIndex(X.Idx, X.D.T.Llo, X.Qs));
    State.SetItemsProcessed(State.iterations() * int64_t(X.Qs.Rects.size()));
}
BENCHMARK(BM_RectQuery_Index);

void BM_RectQuery_LinearScan(benchmark::State& State) {
    Indexed X;
    for (auto _ : State) benchmark::DoNotOptimize(RectsByScan(X.All, X.D.T.Geo, X.Qs));
    State.SetItemsProcessed(State.iterations() * int64_t(X.Qs.Rects.size()));
}
BENCHMARK(BM_RectQuery_LinearScan)->Unit(benchmark::kMillisecond);

// The index must beat the scan by ten times or more at this size, with the same answers. Reports
// the two speed-ups and fails when either falls short.
void BM_IndexAgainstScan(benchmark::State& State) {
    Indexed X;
    using Clock = std::chrono::steady_clock;
    double HitIndex = 0, HitScan = 0, RectIndex = 0, RectScan = 0;
    const auto Time = [](double& Sum, auto&& Fn) {
        const auto T0 = Clock::now();
        const size_t N = Fn();
        Sum += std::chrono::duration<double>(Clock::now() - T0).count();
        return N;
    };
    for (auto _ : State) {
        const size_t Hi = Time(HitIndex, [&] { return HitsByIndex(X.Idx, X.D.T.Geo, X.Qs); });
        const size_t Hs = Time(HitScan, [&] { return HitsByScan(X.All, X.D.T.Geo, X.Qs); });
        const size_t Ri = Time(RectIndex, [&] { return RectsByIndex(X.Idx, X.D.T.Llo, X.Qs); });
        const size_t Rs = Time(RectScan, [&] { return RectsByScan(X.All, X.D.T.Geo, X.Qs); });
        if (Hi != Hs || Ri != Rs) State.SkipWithError("the index and the scan disagree");
    }
    State.counters["HitSpeedup"] = HitScan / HitIndex;
    State.counters["RectSpeedup"] = RectScan / RectIndex;
    if (HitScan < 10 * HitIndex || RectScan < 10 * RectIndex) State.SkipWithError("the index is less than ten times faster");
}
BENCHMARK(BM_IndexAgainstScan)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace _KORRIN_
