/*
 * Tests PiecesByModulo_Core, which files each piece under the mod-16 cells it covers. A point
 * lookup looks only at that point's cell and then tests outlines exactly, and overlapping pieces
 * are all returned. Binned pieces leave the index but stay alive until the bin is emptied. Equal
 * pieces are matched by outline, colour bytes and pattern, and rectangle queries ignore mere edge
 * contact. A randomised run checks agreement with a plain scan, and a counting wrapper shows which
 * calls the core routes through its outer object.
 */
#include "model/PiecesByModulo_Core.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "model/Piece.h"
#include "tests/model/ModelTestEnv.h"

namespace _KORRIN_ {
namespace {

// Forwards every slot to a core made with this object as its outer one, counting what the core
// asks of it: the diagnostic layer relies on seeing those inner calls.
class PiecesByModulo_Counting final : public PiecesByModulo {
public:
    // Built with this as its outer object, so the core's own index updates and iterator hooks come
    // back through the overrides below and get counted.
    PiecesByModulo_Core Core{this};
    // Adds and Removes count mod-16 index updates; Opened and Closed count iterator start and end
    // hooks.
    int Adds = 0, Removes = 0, Opened = 0, Closed = 0;
    void AddPiece(std::unique_ptr<Piece> P, Geometry& G) override { Core.AddPiece(std::move(P), G); }
    void Bin(Piece* P, Geometry& G) override { Core.Bin(P, G); }
    void BinAll() override { Core.BinAll(); }
    void EmptyBin() override { Core.EmptyBin(); }
    Piece* FindPieceTheSameAs(const LLO& L, const Piece* T) override { return Core.FindPieceTheSameAs(L, T); }
    Piece* AttemptGetPieceAtPt(Geometry& G, const Pt& P) override { return Core.AttemptGetPieceAtPt(G, P); }
    std::vector<Piece*> AttemptGetPiecesAtPt_Multiple(Geometry& G, const Pt& P) override {
        return Core.AttemptGetPiecesAtPt_Multiple(G, P);
    }
    std::set<Piece*> GetPiecesInRect(const Rect& R, const LLO& L) override { return Core.GetPiecesInRect(R, L); }
    void RemoveMod16_Indexes(Piece* P, Geometry& G) override { ++Removes; Core.RemoveMod16_Indexes(P, G); }
    void Add_Mod16_Indexes(Piece* P, Geometry& G) override { ++Adds; Core.Add_Mod16_Indexes(P, G); }
    bool IsEmpty() override { return Core.IsEmpty(); }
    size_t GetNum() override { return Core.GetNum(); }
    PiecesByModulo_Iter GetIterator() override { return Core.GetIterator(); }
    void OnCreateIter() override { ++Opened; }
    void OnDestroyIter() override { ++Closed; }
};

// Collects the pieces in the order the index's iterator yields them.
std::vector<Piece*> Walk(PiecesByModulo& Idx) {
    std::vector<Piece*> Out;
    auto It = Idx.GetIterator();
    while (It.Next()) Out.push_back(It.Get());
    return Out;
}

TEST(PiecesByModulo_Core, HitsLookOnlyAtTheCellAndTestExactly) {
    ModelTestEnv T;
    PiecesByModulo_Core Idx;
    auto Near = T.Patch(RectPts(-0.5, 0, 1, 1));
    auto Far = T.Patch(RectPts(16, 0, 1, 1));  // shares cell (0, 0) with Near, 16 units away
    Piece* N = Near.get();
    Piece* F = Far.get();
    Idx.AddPiece(std::move(Near), T.Geo);
    Idx.AddPiece(std::move(Far), T.Geo);

    EXPECT_EQ(Idx.AttemptGetPieceAtPt(T.Geo, {-0.4, 0.5}), N);
    EXPECT_EQ(Idx.AttemptGetPieceAtPt(T.Geo, {0.4, 0.5}), N);
    EXPECT_EQ(Idx.AttemptGetPieceAtPt(T.Geo, {16.2, 0.5}), F);
    EXPECT_EQ(Idx.AttemptGetPieceAtPt(T.Geo, {0.5, 0.5}), nullptr);  // on the outline is not inside
    EXPECT_EQ(Idx.AttemptGetPieceAtPt(T.Geo, {5.5, 5.5}), nullptr);  // a cell never used
    // Here iteration gives the pieces in insertion order.
    EXPECT_EQ(Walk(Idx), (std::vector<Piece*>{N, F}));
    EXPECT_EQ(Idx.GetNum(), 2u);
}

TEST(PiecesByModulo_Core, OverlappingPiecesAndTheBin) {
    ModelTestEnv T;
    PiecesByModulo_Counting Idx;
    auto A = T.Patch(RectPts(0, 0, 2, 2));
    auto B = T.Patch(RectPts(1, 1, 2, 2));
    Piece* Pa = A.get();
    Piece* Pb = B.get();
    Idx.AddPiece(std::move(A), T.Geo);
    Idx.AddPiece(std::move(B), T.Geo);
    // Each AddPiece went through the outer Add_Mod16_Indexes exactly once.
    EXPECT_EQ(Idx.Adds, 2);

    auto Both = Idx.AttemptGetPiecesAtPt_Multiple(T.Geo, {1.5, 1.5});
    std::sort(Both.begin(), Both.end());
    std::vector<Piece*> Want{Pa, Pb};
    std::sort(Want.begin(), Want.end());
    EXPECT_EQ(Both, Want);
    Piece* One = Idx.AttemptGetPieceAtPt(T.Geo, {1.5, 1.5});
    // With two hits, the single lookup may return either piece.
    EXPECT_TRUE(One == Pa || One == Pb);

    Idx.Bin(Pa, T.Geo);
    Idx.Bin(Pa, T.Geo);  // a second time finds nothing and changes nothing
    // Only the first Bin updated the indexes, so the repeated Bin leaves Removes at 1.
    EXPECT_EQ(Idx.Removes, 1);
    EXPECT_EQ(Idx.GetNum(), 1u);
    EXPECT_EQ(Idx.AttemptGetPieceAtPt(T.Geo, {0.5, 0.5}), nullptr);
    EXPECT_EQ(Pa->SurroundingRect().w, 2);  // binned, still alive

    Idx.BinAll();
    EXPECT_TRUE(Idx.IsEmpty());
    EXPECT_EQ(Idx.AttemptGetPieceAtPt(T.Geo, {1.5, 1.5}), nullptr);
    EXPECT_TRUE(Idx.GetPiecesInRect({0, 0, 5, 5}, T.Llo).empty());
    EXPECT_EQ(Pb->SurroundingRect().w, 2);  // alive until the bin is emptied
    Idx.EmptyBin();

    { auto It = Idx.GetIterator(); auto Moved = std::move(It); }
    EXPECT_EQ(Idx.Opened, 1);
    EXPECT_EQ(Idx.Closed, 1);  // a moved iterator ends once
}

TEST(PiecesByModulo_Core, FindPieceTheSameAs) {
    ModelTestEnv T;
    PiecesByModulo_Core Idx;
    auto A = T.Patch(PtList{{3, 3}, {4, 3}, {3.5, 4}}, Shading(Clr(1, 2, 3)));
    Piece* Pa = A.get();
    // The copy is made before A moves into the index and is never added itself, so a match comes
    // from comparison, not identity.
    const auto Copy = A->Clone(T.Llo);
    Idx.AddPiece(std::move(A), T.Geo);

    EXPECT_EQ(Idx.FindPieceTheSameAs(T.Llo, Copy.get()), Pa);
    // Only the colour bytes count, not the Shading's other fields.
    const auto OtherFields = T.Patch(Copy->Poly->Pts, Shading(Clr(1, 2, 3), 7, 7));
    EXPECT_EQ(Idx.FindPieceTheSameAs(T.Llo, OtherFields.get()), Pa);
    // A different colour byte, a non-empty pattern, or a shift of 0.1 in position each makes the
    // lookup find nothing.
    EXPECT_EQ(Idx.FindPieceTheSameAs(T.Llo, T.Patch(Copy->Poly->Pts, Shading(Clr(1, 2, 4))).get()), nullptr);
    auto Patterned = std::make_unique<VisPat>();
    Patterned->AddPart(PatternPart(PtList{{0, 0}, {0.5, 0}, {0, 0.5}}, Shading(), 0));
    EXPECT_EQ(Idx.FindPieceTheSameAs(T.Llo, T.Patch(Copy->Poly->Pts, Shading(Clr(1, 2, 3)), std::move(Patterned)).get()), nullptr);
    EXPECT_EQ(Idx.FindPieceTheSameAs(T.Llo, Copy->Clone_AtPos({3.1, 3, 0, 0}, T.Llo).get()), nullptr);
}

TEST(PiecesByModulo_Core, RectangleQueriesAreStrictAtEdges) {
    ModelTestEnv T;
    PiecesByModulo_Core Idx;
    auto A = T.Patch(RectPts(0, 0, 1, 1));
    Piece* Pa = A.get();
    Idx.AddPiece(std::move(A), T.Geo);
    EXPECT_TRUE(Idx.GetPiecesInRect({1, 0, 1, 1}, T.Llo).empty());  // touches along an edge
    // A corner overlap of 0.1 by 0.1 is enough.
    EXPECT_EQ(Idx.GetPiecesInRect({0.9, 0.9, 1, 1}, T.Llo), std::set<Piece*>{Pa});
    EXPECT_EQ(Idx.GetPiecesInRect({-30, -30, 60, 60}, T.Llo), std::set<Piece*>{Pa});  // wider than the grid
}

// The index against the plain scan it replaces, on pieces scattered over several repeats of the
// grid, some turned, many overlapping.
TEST(PiecesByModulo_Core, AgreesWithALinearScan) {
    ModelTestEnv T;
    PiecesByModulo_Core Idx;
    std::vector<Piece*> All;
    // A fixed seed makes any failure repeat on the next run.
    std::mt19937 Rng(7);
    std::uniform_real_distribution<double> Pos(-40, 40), Size(0.2, 3), Turn(0, Pi);
    for (int I = 0; I < 300; ++I) {
        const double X = Pos(Rng), Y = Pos(Rng), W = Size(Rng), H = Size(Rng);
        auto P = T.Patch(T.Geo.RotatePoints_AntiClockwise_AroundPoint(RectPts(X, Y, W, H), {X, Y}, I % 3 ? 0 : Turn(Rng)));
        All.push_back(P.get());
        Idx.AddPiece(std::move(P), T.Geo);
    }
    for (int I = 0; I < 200; ++I) {
        const Pt P(Pos(Rng), Pos(Rng));
        std::vector<Piece*> Want;
        for (Piece* Q : All) {
            if (T.Geo.IsPointInPolygon(*Q->Poly, P)) Want.push_back(Q);
        }
        auto Got = Idx.AttemptGetPiecesAtPt_Multiple(T.Geo, P);
        std::sort(Want.begin(), Want.end());
        std::sort(Got.begin(), Got.end());
        EXPECT_EQ(Got, Want);

        // Query rectangles start at the probe point and are 0.6 to 9 units on a side.
        const Rect R(P.x, P.y, Size(Rng) * 3, Size(Rng) * 3);
        const Polygon Rp = T.Geo.MakePolygon(R.ToPts());
        std::set<Piece*> WantR;
        for (Piece* Q : All) {
            // The reference first compares boxes, then requires a true overlap with the query
            // rectangle's polygon.
            if (T.Geo.DoRectsIntersect(R, Q->SurroundingRect()) && T.Geo.DoPolygonsOverlap(*Q->Poly, Rp)) WantR.insert(Q);
        }
        EXPECT_EQ(Idx.GetPiecesInRect(R, T.Llo), WantR);
    }
}

}  // namespace
}  // namespace _KORRIN_
