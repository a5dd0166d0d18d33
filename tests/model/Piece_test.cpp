/*
 * Tests the two kinds of Piece, patches and strips. It covers when an outline counts as
 * strip-shaped, which alignment points and values each kind offers, and when a strip becomes a
 * patch after a clone or a stretch. It also checks what clones keep, how a pattern's angle follows
 * a turn or mirror, the rest size of a turned strip, and which mod-16 grid cells a piece covers.
 * Every case builds its pieces through ModelTestEnv, so they share one geometry and LLO.
 */
#include "model/Piece.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/PatchPiece.h"
#include "model/StripPiece.h"
#include "tests/model/ModelTestEnv.h"

namespace _KORRIN_ {
namespace {

// Tolerance for values reached through rotation, stretching or square roots, where exact equality
// would fail on rounding.
constexpr double Tol = 1e-9;

// Copies an alignment value set into a vector in the set's own iteration order, so EXPECT_EQ can
// compare it with a listed sequence.
std::vector<double> Vals(const AlignValSet& S) { return {S.begin(), S.end()}; }

// Exact equality with no tolerance, so it is only used where the expected point needs no rounding
// to reach.
bool HasPt(const PtList& Pts, const Pt& P) {
    for (const Pt& Q : Pts) {
        if (Q == P) return true;
    }
    return false;
}

// One small triangle at angle zero; the caller picks the rotations flag, so a test can see whether
// the pattern angle follows the piece.
std::unique_ptr<VisPat> TurningPattern(bool RotationsApply) {
    auto Pat = VisPat::VisPat_FromValues(1.0, 1.0, Angle(0.0), RotationsApply, Shading());
    Pat->AddPart(PatternPart(PtList{{0.1, 0.1}, {0.3, 0.1}, {0.1, 0.2}}, Shading(Clr(5, 5, 5)), 0));
    return Pat;
}

TEST(PatchPiece, AlignmentValuesAndStripShape) {
    struct Case { const char* Name; PtList Pts; bool StripShaped; };
    // A 3 by 1 rectangle qualifies while 2 by 1 does not. A triangle and a long five-sided outline
    // do not qualify either. The turned rectangle shows that length and height are measured along
    // the outline, not along the axes.
    const Case Cases[] = {
        {"three times as long as high", RectPts(0, 0, 3, 1), true},
        {"exactly twice as long is not enough", RectPts(0, 0, 2, 1), false},
        {"a triangle", PtList{{0, 0}, {5, 0}, {0, 1}}, false},
        {"long but with a corner in the middle", PtList{{0, 0}, {4, 0}, {4, 1}, {2, 1.5}, {0, 1}}, false},
        {"long and turned by 45 degrees",
         PtList{{0, 0}, {3 * std::sqrt(0.5), 3 * std::sqrt(0.5)}, {2.5 * std::sqrt(0.5), 3.5 * std::sqrt(0.5)},
                {-0.5 * std::sqrt(0.5), 0.5 * std::sqrt(0.5)}},
         true},
    };
    ModelTestEnv T;
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        auto P = T.Patch(C.Pts);
        EXPECT_TRUE(P->IsPatch());
        EXPECT_EQ(P->IsStripShaped(T.Geo), C.StripShaped);
        EXPECT_EQ(P->IsStripShaped(T.Geo), C.StripShaped);  // the cached answer
        // A patch's alignment points are exactly its outline points.
        EXPECT_EQ(P->Get_AlignPts(), P->Poly->Pts);
    }
    auto P = T.Patch(RectPts(0, 0, 3, 1));
    // A patch's alignment values are the distinct outline coordinates in sorted order: the 3 by 1
    // rectangle gives x values 0 and 3.
    EXPECT_EQ(Vals(P->Get_X_AlignVals()), (std::vector<double>{0, 3}));
    EXPECT_EQ(Vals(P->Get_Y_AlignVals()), (std::vector<double>{0, 1}));
}

TEST(StripPiece, EndAlignmentPointsOfSquareAndMitredEnds) {
    ModelTestEnv T;
    auto S = T.Strip(RectPts(0, 0, 4, 0.5));
    EXPECT_FALSE(S->IsPatch());
    EXPECT_TRUE(S->IsStripShaped(T.Geo));
    const PtList& A = S->Get_AlignPts();
    // The 4 by 0.5 strip gives its four corners plus four end points one width (0.5) in from each
    // end on both long edges. That is 8 points, and it adds x values 0.5 and 3.5 to the corners' 0
    // and 4.
    ASSERT_EQ(A.size(), 8u);
    for (const Pt& E : {Pt(0.5, 0), Pt(3.5, 0.5), Pt(3.5, 0), Pt(0.5, 0.5)}) EXPECT_TRUE(HasPt(A, E)) << E.x << "," << E.y;
    EXPECT_EQ(Vals(S->Get_X_AlignVals()), (std::vector<double>{0, 0.5, 3.5, 4}));
    EXPECT_EQ(Vals(S->Get_Y_AlignVals()), (std::vector<double>{0, 0.5}));

    // A trapezoid with both ends mitred at 45 degrees: the square part ends one width in.
    auto M = T.Strip(PtList{{0, 0}, {4, 0}, {3.5, 0.5}, {0.5, 0.5}});
    EXPECT_TRUE(HasPt(M->Get_AlignPts(), {0.5, 0}));
    EXPECT_TRUE(HasPt(M->Get_AlignPts(), {3.5, 0}));

    // Ends cut at another angle give no end points.
    auto O = T.Strip(PtList{{0, 0}, {4, 0}, {3.8, 0.5}, {0.2, 0.5}});
    // Only the four corners remain.
    EXPECT_EQ(O->Get_AlignPts().size(), 4u);
}

TEST(StripPiece, MinimumLengthDecidesStripOrPatch) {
    EXPECT_EQ(Strip_MinLength(0.6), 2.0);
    EXPECT_EQ(Strip_MinLength(0.8), 3.0);
    EXPECT_NEAR(Strip_MinLength(1.0), 3.75, Tol);

    ModelTestEnv T;
    auto S = T.Strip(RectPts(0, 0, 4, 0.8));
    // For width 0.8 the minimum length is 3.0, so a clone 2.9 long becomes a patch while one
    // exactly 3.0 long stays a strip: the limit itself still counts as a strip.
    EXPECT_TRUE(S->Clone_WithPolygon(std::make_unique<Polygon>(T.Geo.MakePolygon(RectPts(0, 0, 2.9, 0.8))), T.Llo)->IsPatch());
    EXPECT_FALSE(S->Clone_WithPolygon(std::make_unique<Polygon>(T.Geo.MakePolygon(RectPts(0, 0, 3.0, 0.8))), T.Llo)->IsPatch());

    // Stretching about the left end: a factor of -0.5 halves the length to 2, below 3.
    EXPECT_TRUE(S->Clone_Stretched(*S->Poly, {0, 0}, -0.5, 0, T.Llo)->IsPatch());
    // The factor acts as length times (1 + factor): -0.5 turns 4 into 2, while 0.5 turns 4 into 6,
    // which keeps it a strip, as the width check below shows.
    EXPECT_FALSE(S->Clone_Stretched(*S->Poly, {0, 0}, 0.5, 0, T.Llo)->IsPatch());
    const Rect Stretched = S->Clone_Stretched(*S->Poly, {0, 0}, 0.5, 0, T.Llo)->SurroundingRect();
    EXPECT_NEAR(Stretched.w, 6, Tol);

    // A patch never becomes a strip.
    auto P = T.Patch(RectPts(0, 0, 2, 0.5));
    EXPECT_TRUE(P->Clone_Stretched(*P->Poly, {0, 0}, 3, 0, T.Llo)->IsPatch());
}

TEST(Piece, ClonesKeepKindColourAndPattern) {
    ModelTestEnv T;
    std::vector<std::unique_ptr<Piece>> Pieces;
    Pieces.push_back(T.Patch(PtList{{1, 1}, {3, 1}, {2, 2.5}}, Shading(Clr(1, 2, 3)), TurningPattern(true)));
    Pieces.push_back(T.Strip(RectPts(0, 5, 4, 0.5), Shading(Clr(4, 5, 6)), TurningPattern(false)));
    for (const auto& P : Pieces) {
        const auto C = P->Clone(T.Llo);
        EXPECT_EQ(C->IsPatch(), P->IsPatch());
        EXPECT_TRUE(Points_Equal(C->Poly->Pts, P->Poly->Pts));
        EXPECT_EQ(C->Shading.Colour, P->Shading.Colour);
        EXPECT_TRUE(C->Pattern->IsSameAs(*P->Pattern, T.Geo));
        // The clone's pattern equals the original's but is a separate object.
        EXPECT_NE(C->Pattern.get(), P->Pattern.get());

        // Only the target's corner counts: width and height zero still move the piece.
        const auto Moved = P->Clone_AtPos({10, 20, 0, 0}, T.Llo);
        const Rect R = P->SurroundingRect(), M = Moved->SurroundingRect();
        EXPECT_NEAR(M.x, 10, Tol);
        EXPECT_NEAR(M.y, 20, Tol);
        EXPECT_NEAR(M.w, R.w, Tol);
        EXPECT_NEAR(M.h, R.h, Tol);

        const auto Shrunk = P->Clone_Shrunk(T.Llo);
        EXPECT_EQ(Shrunk->IsPatch(), P->IsPatch());
        // The shrunk clone's pattern has a repeat width of 0.7, where both patterns started at
        // 1.0.
        EXPECT_NEAR(Shrunk->Pattern->RptW, 0.7, Tol);
    }
}

TEST(Piece, PatternTurnsAndMirrorsOnlyWhenRotationsApply) {
    ModelTestEnv T;
    for (bool Apply : {false, true}) {
        SCOPED_TRACE(Apply);
        auto P = T.Patch(RectPts(0, 0, 2, 1), Shading(), TurningPattern(Apply));
        const auto Turned = P->Clone_Rotated(Angle(Pi / 2), {0, 0}, T.Llo);
        // Turning the 2 by 1 rectangle anticlockwise by Pi/2 about the origin moves its box to x
        // from -1 to 0.
        EXPECT_NEAR(Turned->SurroundingRect().x, -1, Tol);
        EXPECT_NEAR(Turned->Pattern->Angle.V, Apply ? Pi / 2 : 0.0, Tol);  // anticlockwise with the piece
        const auto Mirrored = P->Clone_Reflected(Line(0, 0, 0.0), T.Llo);
        // Mirroring in the horizontal line through the origin moves the box to y from -1 to 0;
        // with rotations applied, the pattern's angle becomes Pi.
        EXPECT_NEAR(Mirrored->SurroundingRect().y, -1, Tol);
        EXPECT_NEAR(Mirrored->Pattern->Angle.V, Apply ? Pi : 0.0, Tol);
    }
}

TEST(Piece, RestSizeIsMeasuredAlongTheOwnAngle) {
    ModelTestEnv T;
    const double C = std::sqrt(0.5);
    // A 4 x 0.5 strip turned by 45 degrees.
    auto S = T.Strip(PtList{{0, 0}, {4 * C, 4 * C}, {4 * C - 0.5 * C, 4 * C + 0.5 * C}, {-0.5 * C, 0.5 * C}});
    // The turned strip's box is about 3.18 wide (from -0.35 to 2.83), yet the rest size gives the
    // strip's own 4 by 0.5.
    const RestSizeVal R = S->GetRestSize(T.Geo);
    EXPECT_NEAR(R.W, 4, 1e-9);
    EXPECT_NEAR(R.H, 0.5, 1e-9);
}

TEST(Piece, Mod16CellsRepeatEverySixteenUnits) {
    struct CellCase { double V; int32_t Cell; };
    // The expected cells fit truncation toward zero, wrapped into 0..15: -0.5 and 0.5 both give 0,
    // -1.5 gives 15, 31.9 gives 15. A value as huge as 1e300 gives 0.
    for (const CellCase& C : {CellCase{-0.5, 0}, {0.5, 0}, {16.2, 0}, {-1.5, 15}, {31.9, 15}, {15.99, 15}, {1e300, 0}}) {
        EXPECT_EQ(Mod16_Cell(C.V), C.Cell) << C.V;
    }

    struct Case { const char* Name; PtList Pts; Mod16CellSet Cells; };
    // An outline reaching exactly 1 takes the cells on both sides of that line, which is why the
    // unit square from 0 to 1 takes four cells.
    const Case Cases[] = {
        {"unit square about the origin", RectPts(-0.5, -0.5, 1, 1), {{0, 0}}},
        {"across the 16 boundary", RectPts(15.5, 0.2, 1, 0.6), {{15, 0}, {0, 0}}},
        {"one unit square", RectPts(0, 0, 1, 1), {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        // Turned shapes take only the unit squares they overlap: the corners of the box stay out.
        {"a diamond", PtList{{2, 1}, {3, 2}, {2, 3}, {1, 2}}, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}},
    };
    ModelTestEnv T;
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        auto P = T.Patch(C.Pts);
        EXPECT_EQ(P->Get_Mod16_Cells(T.Geo), C.Cells);
    }
    // Wider than the grid: every column, and no endless walk for spans the 0.9 step cannot cross.
    EXPECT_EQ(T.Patch(RectPts(0, 0, 40, 0.5))->Get_Mod16_Cells(T.Geo).size(), 16u);
    EXPECT_EQ(T.Patch(RectPts(-1e17, 0, 2e17, 0.5))->Get_Mod16_Cells(T.Geo).size(), 16u);
    // A diamond 8e4 across covers every one of the 16 by 16 cells.
    EXPECT_EQ(T.Patch(PtList{{0, -4e4}, {4e4, 0}, {0, 4e4}, {-4e4, 0}})->Get_Mod16_Cells(T.Geo).size(), 256u);
}

}  // namespace
}  // namespace _KORRIN_
