#include "model/SizingGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/PiecesByModulo_Core.h"
#include "model/QPieces_Core.h"
#include "tests/model/ModelTestEnv.h"

namespace _KORRIN_ {
namespace {

constexpr double Tol = 1e-9;

struct Sizing : ModelTestEnv {
    QPieces_Core Others{std::make_unique<PiecesByModulo_Core>()};

    // Drags the given edges of P to the pointer, in a visible range from (-50, -50) of Vw x 100.
    PointsExtent Drag(Piece& P, SizingEdges E, const Pt& Pointer, double Vw = 100) {
        SizingGeometry_Params Params;
        Params.Angle = P.GetAngle();
        Params.EdgeSource = [E](const LLO&) { return E; };
        Params.Pointer = Pointer;
        Params.Pieces = &Others;
        Params.VisOrigin = {-50, -50};
        Params.VisSize = {Vw, 100};
        Params.Llo = &Llo;
        Result = SizingGeometry_Run(Params, P);
        return PointsExtent(Result.Pts);
    }
    Polygon Result;
};

const SizingEdges RightEdge{false, true, false, false};

TEST(SizingGeometry, RightHandleOfAHorizontalStrip) {
    Sizing T;
    auto S = T.Strip(RectPts(0, 0, 4, 0.5));
    // 1.3 right of the end: the strip grows by 1.3 and its left end stays.
    PointsExtent E = T.Drag(*S, RightEdge, {5.3, 0.3});
    EXPECT_NEAR(E.MinX, 0, Tol);
    EXPECT_NEAR(E.MaxX, 5.3, Tol);
    EXPECT_NEAR(E.MaxY - E.MinY, 0.5, Tol);
    // Past the visible right edge (at 10): the end stops there.
    E = T.Drag(*S, RightEdge, {25, 0.3}, 60);
    EXPECT_NEAR(E.MaxX, 10, Tol);
    // The piece itself is not changed.
    EXPECT_NEAR(S->SurroundingRect().w, 4, Tol);
}

TEST(SizingGeometry, NeverShorterThanTheMinimumLength) {
    struct Case { double Height; double MinLength; };
    for (const Case& C : {Case{0.5, 2.0}, {1.0, 3.75}}) {
        SCOPED_TRACE(C.Height);
        Sizing T;
        auto S = T.Strip(RectPts(0, 0, 6, C.Height));
        PointsExtent E = T.Drag(*S, RightEdge, {-10, 0.2});
        EXPECT_NEAR(E.MaxX - E.MinX, C.MinLength, Tol);
        EXPECT_NEAR(E.MinX, 0, Tol);
        E = T.Drag(*S, SizingEdges{true, false, false, false}, {30, 0.2});
        EXPECT_NEAR(E.MaxX - E.MinX, C.MinLength, Tol);
        EXPECT_NEAR(E.MaxX, 6, Tol);
    }
}

TEST(SizingGeometry, SnapsToAnotherPiecesAlignmentValue) {
    Sizing T;
    T.Others.AddPiece(T.Patch(RectPts(6, 10, 1, 1)), T.Llo);
    auto S = T.Strip(RectPts(0, 0, 4, 0.5));
    const PointsExtent E = T.Drag(*S, RightEdge, {5.93, 0.3});
    EXPECT_EQ(E.MaxX, 6.0);
}

TEST(SizingGeometry, PointsOnTheSplitLineMoveWithTheDraggedHalf) {
    Sizing T;
    auto P = T.Patch(PtList{{0, 0}, {2, 0}, {4, 0}, {4, 1}, {2, 1}, {0, 1}});
    T.Drag(*P, RightEdge, {5, 0.5});
    AlignValSet Xs;
    for (const Pt& Q : T.Result.Pts) Xs.insert(Q.x);
    EXPECT_EQ(std::vector<double>(Xs.begin(), Xs.end()), (std::vector<double>{0, 3, 5}));
}

// A corner handle of a turned strip, with an x and a y alignment value at the same distance from
// the dragged corner: the y value wins.
TEST(SizingGeometry, YAlignmentWinsATie) {
    Sizing T;
    const double A = Pi / 6;
    auto S = T.Strip(T.Geo.RotatePoints_AntiClockwise(RectPts(0, 0, 4, 0.5), A));
    const SizingEdges Corner{false, true, true, false};
    const Pt Pointer(6 * std::cos(A), 6 * std::sin(A));
    T.Drag(*S, Corner, Pointer);
    Pt Top = T.Result.Pts[0];
    for (const Pt& Q : T.Result.Pts) {
        if (Q.y > Top.y) Top = Q;
    }
    const double Xval = Top.x + 0.05, Yval = Top.y - 0.05;
    T.Others.AddPiece(T.Patch(PtList{{Xval, 100}, {Xval + 50, 100}, {Xval + 25, Yval}}), T.Llo);
    T.Drag(*S, Corner, Pointer);
    bool OnY = false, OnX = false;
    for (const Pt& Q : T.Result.Pts) {
        OnY = OnY || DblEq(Q.y, Yval);
        OnX = OnX || DblEq(Q.x, Xval);
    }
    EXPECT_TRUE(OnY);
    EXPECT_FALSE(OnX);
}

}  // namespace
}  // namespace _KORRIN_
