#include "model/QPieces_Core.h"

#include <gtest/gtest.h>

#include "model/PiecesByModulo_Core.h"
#include "tests/model/ModelTestEnv.h"

namespace _KORRIN_ {
namespace {

std::unique_ptr<QPieces> NewPieces() { return std::make_unique<QPieces_Core>(std::make_unique<PiecesByModulo_Core>()); }

TEST(QPieces_Core, EmptyCollection) {
    auto Q = NewPieces();
    EXPECT_TRUE(Q->IsEmpty());
    EXPECT_EQ(Q->GetMvRange(), Rect(0, 0, 0, 0));
    EXPECT_EQ(Q->AlignInMvQ_X(2.3), 2.3);
    const AlignResult R = Q->CalcNearestAlignedWithDistX(2.3);
    EXPECT_EQ(R.AlignedVal, 2.3);
    EXPECT_EQ(R.Offset, 0.0);
    EXPECT_EQ(R.Dist, 1000000.0);
}

TEST(QPieces_Core, SnappingValues) {
    ModelTestEnv T;
    auto Q = NewPieces();
    Q->AddPiece(T.Patch(RectPts(0, 0, 3, 1)), T.Llo);
    struct Case { double V; double Snapped; };
    // 0.15 away is not within reach; in double arithmetic 2.85 - 3 is just under 0.15.
    for (const Case& C : {Case{2.9, 3}, {0.15, 0.15}, {2.85, 3}, {-0.1, 0}, {1.5, 1.5}}) {
        EXPECT_EQ(Q->AlignInMvQ_X(C.V), C.Snapped) << C.V;
    }
    EXPECT_NEAR(Q->CalcNearestAlignedWithDistX(2.9).Offset, -0.1, 1e-12);
    EXPECT_TRUE(Q->Has_Y_AlignPt(1.0));
    EXPECT_FALSE(Q->Has_Y_AlignPt(0.5));
    EXPECT_EQ(Q->GetMvRange(), Rect(0, 0, 3, 1));

    // Buckets wrap: 31.95 finds 32.05 in the neighbouring bucket 0.
    Q->AddPiece(T.Patch(RectPts(32.05, 5, 1, 1)), T.Llo);
    EXPECT_EQ(Q->AlignInMvQ_X(31.95), 32.05);
    // Equidistant keys: the lower bucket is searched first.
    Q->AddPiece(T.Patch(RectPts(1.9, 10, 0.2, 1)), T.Llo);
    EXPECT_EQ(Q->AlignInMvQ_X(2.0), 1.9);
    EXPECT_EQ(Q->GetMvRange(), Rect(0, 0, 33.05, 11));
}

TEST(QPieces_Core, SharedValuesSurviveBinningOnePiece) {
    ModelTestEnv T;
    auto Q = NewPieces();
    auto A = T.Patch(RectPts(0, 0, 3, 1));
    auto B = T.Patch(RectPts(3, 2, 1, 1));
    Piece* Pa = A.get();
    Piece* Pb = B.get();
    Q->AddPiece(std::move(A), T.Llo);
    Q->AddPiece(std::move(B), T.Llo);
    Q->Bin(Pa, T.Llo);
    EXPECT_TRUE(Q->Has_X_AlignPt(3));
    EXPECT_FALSE(Q->Has_X_AlignPt(0));
    EXPECT_EQ(Q->GetMvRange(), Rect(3, 2, 1, 1));
    Q->Bin(Pb, T.Llo);
    EXPECT_FALSE(Q->Has_X_AlignPt(3));
    EXPECT_TRUE(Q->IsEmpty());
    Q->EmptyBin();
}

// A piece no longer in the collection has no values in the buckets: binning it again must not take
// out the equal values of a piece that stays.
TEST(QPieces_Core, BinningAPieceTwiceKeepsOthersValues) {
    ModelTestEnv T;
    auto Q = NewPieces();
    auto A = T.Patch(RectPts(0, 0, 3, 1));
    auto B = T.Patch(RectPts(3, 2, 1, 1));
    Piece* Pa = A.get();
    Q->AddPiece(std::move(A), T.Llo);
    Q->AddPiece(std::move(B), T.Llo);
    Q->Bin(Pa, T.Llo);
    Q->Bin(Pa, T.Llo);
    EXPECT_EQ(Q->GetNum(), 1u);
    EXPECT_TRUE(Q->Has_X_AlignPt(3));
    EXPECT_EQ(Q->AlignInMvQ_X(3.1), 3);
}

// A piece being sized has its values out of the buckets. Binning it must not take them out again:
// that would remove another piece's equal values.
TEST(QPieces_Core, BinningAPieceWhoseValuesAreOutKeepsOthersValues) {
    ModelTestEnv T;
    auto Q = NewPieces();
    auto A = T.Patch(RectPts(0, 0, 3, 1));
    auto B = T.Patch(RectPts(3, 2, 1, 1));
    Piece* Pa = A.get();
    Q->AddPiece(std::move(A), T.Llo);
    Q->AddPiece(std::move(B), T.Llo);
    Q->TemporarilyRemovePieceAlignPts(Pa);
    Q->TemporarilyRemovePieceAlignPts(Pa);  // a second call changes nothing
    EXPECT_TRUE(Q->Has_X_AlignPt(3));
    Q->Bin(Pa, T.Llo);
    EXPECT_TRUE(Q->Has_X_AlignPt(3));
    EXPECT_TRUE(Q->Has_Y_AlignPt(2));
    Q->EmptyBin();

    // Restoring a piece whose values were never taken out adds nothing.
    auto C = T.Patch(RectPts(7, 7, 1, 1));
    Piece* Pc = C.get();
    Q->AddPiece(std::move(C), T.Llo);
    Q->RestorePieceAlignPts(Pc);
    Q->Bin(Pc, T.Llo);
    EXPECT_FALSE(Q->Has_X_AlignPt(7));
}

TEST(QPieces_Core, ReplacePiecePolyMovesValuesCellsAndRange) {
    ModelTestEnv T;
    auto Q = NewPieces();
    auto A = T.Patch(RectPts(0, 0, 3, 1));
    Piece* Pa = A.get();
    Q->AddPiece(std::move(A), T.Llo);
    EXPECT_EQ(Q->GetMvRange(), Rect(0, 0, 3, 1));

    Q->ReplacePiecePoly(T.Llo, Pa, T.Geo.MakePolygon(RectPts(20, 20, 2, 2)));
    EXPECT_FALSE(Q->Has_X_AlignPt(3));
    EXPECT_TRUE(Q->Has_X_AlignPt(22));
    EXPECT_EQ(Q->AttemptGetPieceAtPt(T.Geo, {0.5, 0.5}), nullptr);
    EXPECT_EQ(Q->AttemptGetPieceAtPt(T.Geo, {21, 21}), Pa);
    EXPECT_EQ(Q->GetMvRange(), Rect(20, 20, 2, 2));
    EXPECT_NEAR(Pa->GetRestSize(T.Geo).W, 2, 1e-9);

    // While the values are out they stay out across a new outline, until restored.
    Q->TemporarilyRemovePieceAlignPts(Pa);
    Q->ReplacePiecePoly(T.Llo, Pa, T.Geo.MakePolygon(RectPts(20, 20, 4, 2)));
    EXPECT_FALSE(Q->Has_X_AlignPt(24));
    Q->RestorePieceAlignPts(Pa);
    EXPECT_TRUE(Q->Has_X_AlignPt(24));
    EXPECT_FALSE(Q->Has_X_AlignPt(22));
}

TEST(QPieces_Core, PiecesInRect) {
    ModelTestEnv T;
    auto Q = NewPieces();
    auto A = T.Patch(RectPts(0, 0, 1, 1));
    auto B = T.Patch(RectPts(1e6, 1e6, 1, 1));
    Piece* Pa = A.get();
    Piece* Pb = B.get();
    Q->AddPiece(std::move(A), T.Llo);
    Q->AddPiece(std::move(B), T.Llo);
    EXPECT_EQ(Q->GetPiecesInRect(Mvr_Unbounded(), T.Llo), (std::set<Piece*>{Pa, Pb}));
    EXPECT_EQ(Q->GetPiecesInRect({-1, -1, 3, 3}, T.Llo), std::set<Piece*>{Pa});
    Q->BinAll();
    EXPECT_TRUE(Q->GetPiecesInRect(Mvr_Unbounded(), T.Llo).empty());
    EXPECT_FALSE(Q->Has_X_AlignPt(0));
    EXPECT_EQ(Q->GetMvRange(), Rect(0, 0, 0, 0));
}

}  // namespace
}  // namespace _KORRIN_
