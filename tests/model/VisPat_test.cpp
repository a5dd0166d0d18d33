/*
 * Exercises the repeating pattern tile: default and scaled copies, turning and mirroring about the
 * tile centre, recolouring and collecting distinct shadings, a shape comparison that tolerates
 * shifts, and tiled rendering. Patterns come from VisPat_FromValues or the default constructor and
 * are filled with AddPart; the transforming calls return new patterns, and the tests check that
 * the source stays as it was. The rendering tests hang a RenderingBehaviour_Recording on the
 * environment's Llo and count the primitives and clip operations it records.
 */
#include "model/VisPat.h"

#include <gtest/gtest.h>

#include <cmath>

#include "shell/RenderPrim.h"
#include "tests/model/ModelTestEnv.h"

namespace _KORRIN_ {
namespace {

// Absolute tolerance for coordinates, since turning by multiples of Pi / 2 leaves rounding error.
constexpr double Tol = 1e-9;

void ExpectPt(const Pt& Got, const Pt& Want) {
    EXPECT_NEAR(Got.x, Want.x, Tol);
    EXPECT_NEAR(Got.y, Want.y, Tol);
}

// A 1 x 1 tile holding one red triangle and one blue ellipse, on a white background.
std::unique_ptr<VisPat> TwoPartPattern() {
    // A 1 x 1 tile at angle 0; scaled copies report the fourth argument as RotationsApply and the
    // white shading as ViewBkgndSh.
    auto Pat = VisPat::VisPat_FromValues(1.0, 1.0, Angle(0.0), true, Shading(Clr(255, 255, 255)));
    Pat->AddPart(PatternPart(PtList{{0.1, 0.1}, {0.4, 0.1}, {0.1, 0.4}}, Shading(Clr(255, 0, 0)), PatternPart::Kind_Poly));
    // The ellipse is given by the four corners of its box, 0.5 .. 0.9 by 0.5 .. 0.7.
    Pat->AddPart(PatternPart(PtList{{0.5, 0.5}, {0.9, 0.5}, {0.9, 0.7}, {0.5, 0.7}}, Shading(Clr(0, 0, 255)),
                             PatternPart::Kind_Ellipse));
    return Pat;
}

TEST(VisPat, DefaultAndScaledCopies) {
    const VisPat Default;
    EXPECT_EQ(Default.RptW, 1.0);
    EXPECT_EQ(Default.Angle.V, 0.0);
    EXPECT_FALSE(Default.RotationsApply);
    EXPECT_EQ(Default.ViewBkgndSh.Colour, Clr(0, 0, 0));

    // Scaling multiplies the repeat size on both axes, so 1 x 1 becomes 2 x 2, and an empty part
    // list stays empty.
    const auto Doubled = Default.Scaled(2.0);
    EXPECT_EQ(Doubled->RptW, 2.0);
    EXPECT_EQ(Doubled->RptH, 2.0);
    EXPECT_TRUE(Doubled->Parts.empty());

    const auto Pat = TwoPartPattern();
    const auto Half = Pat->Scaled(0.5);
    ASSERT_EQ(Half->Parts.size(), 2u);
    // Parts scale about the origin, not the tile centre: (0.4, 0.1) times 0.5 is (0.2, 0.05).
    ExpectPt(Half->Parts[0].Pts[1], {0.2, 0.05});
    EXPECT_EQ(Half->Parts[1].Kind, PatternPart::Kind_Ellipse);
    EXPECT_TRUE(Half->RotationsApply);
    EXPECT_EQ(Half->ViewBkgndSh.Colour, Clr(255, 255, 255));
    ExpectPt(Pat->Parts[0].Pts[1], {0.4, 0.1});  // the source is untouched
}

TEST(VisPat, RotatedAndReflectedMoveThePartsAboutTheTileCentre) {
    ModelTestEnv T;
    VisPat Pat;
    Pat.AddPart(PatternPart(PtList{{0.25, 0.5}, {0.3, 0.5}, {0.3, 0.6}}, Shading(), PatternPart::Kind_Poly));

    // The point sits (-0.25, 0) from the centre (0.5, 0.5) and ends (0, 0.25) from it, at (0.5,
    // 0.75); the stored angle comes out as 3Pi/2.
    const auto Turned = Pat.Rotated(T.Llo, Angle(Pi / 2));  // clockwise by a quarter
    EXPECT_NEAR(Turned->Angle.V, 3 * Pi / 2, Tol);
    ExpectPt(Turned->Parts[0].Pts[0], {0.5, 0.75});

    VisPat Low;
    Low.AddPart(PatternPart(PtList{{0.2, 0.2}, {0.3, 0.2}, {0.3, 0.3}}, Shading(), PatternPart::Kind_Poly));
    // Mirroring in the horizontal line through the centre sends y to 1 - y, so (0.2, 0.2) becomes
    // (0.2, 0.8).
    const auto Mirrored = Low.Reflected(T.Llo, LineAngle(0.0));
    EXPECT_NEAR(Mirrored->Angle.V, Pi, Tol);
    ExpectPt(Mirrored->Parts[0].Pts[0], {0.2, 0.8});
}

TEST(VisPat, MonoShadedAndDistinctShadings) {
    const auto Pat = TwoPartPattern();
    const auto Mono = Pat->MonoShaded(Shading(Clr(1, 2, 3)));
    for (const PatternPart& Part : Mono->Parts) EXPECT_EQ(Part.Shading.Colour, Clr(1, 2, 3));
    EXPECT_EQ(Mono->GetDistinctShadings().size(), 1u);

    // Equal colour bytes with other integer fields are one entry, the first met; the set is ordered
    // by alpha, red, green, blue.
    VisPat P;
    // The first two parts share colour bytes but differ in both integer fields; the set keeps the
    // first one met, with Int1 255.
    P.AddPart(PatternPart(PtList{{0, 0}, {1, 0}, {0, 1}}, Shading(Clr(9, 9, 9), 255, 0), 0));
    P.AddPart(PatternPart(PtList{{0, 0}, {1, 0}, {0, 1}}, Shading(Clr(9, 9, 9), 7, 7), 0));
    P.AddPart(PatternPart(PtList{{0, 0}, {1, 0}, {0, 1}}, Shading(Clr(200, 1, 1, 1)), 0));
    const auto Distinct = P.GetDistinctShadings();
    ASSERT_EQ(Distinct.size(), 2u);
    EXPECT_EQ(Distinct.begin()->Colour, Clr(200, 1, 1, 1));
    EXPECT_EQ(std::next(Distinct.begin())->Int1, 255);
}

TEST(VisPat, IsSameAsAllowsShiftsButNotOtherChanges) {
    ModelTestEnv T;
    const auto Pat = TwoPartPattern();
    EXPECT_TRUE(Pat->IsSameAs(*Pat->Scaled(1.0), T.Geo));

    // The whole design moved by a quarter tile, the ellipse wrapping into the next tile.
    auto Shifted = VisPat::VisPat_FromValues(1.0, 1.0, Angle(0.0), false, Shading(Clr(0, 0, 0)));
    // The same design moved 0.25 to the right, with other RotationsApply and background values
    // that the comparison does not reject; the raw kind 0 matches the triangle and 1 the ellipse.
    Shifted->AddPart(PatternPart(PtList{{0.35, 0.1}, {0.65, 0.1}, {0.35, 0.4}}, Shading(Clr(255, 0, 0)), 0));
    Shifted->AddPart(PatternPart(PtList{{-0.25, 0.5}, {0.15, 0.5}, {0.15, 0.7}, {-0.25, 0.7}}, Shading(Clr(0, 0, 255)), 1));
    EXPECT_TRUE(Pat->IsSameAs(*Shifted, T.Geo));

    auto Recoloured = Pat->Scaled(1.0);
    Recoloured->Parts[1].Shading = Shading(Clr(0, 255, 0));
    EXPECT_FALSE(Pat->IsSameAs(*Recoloured, T.Geo));

    auto OtherKind = Pat->Scaled(1.0);
    OtherKind->Parts[1].Kind = PatternPart::Kind_Poly;
    EXPECT_FALSE(Pat->IsSameAs(*OtherKind, T.Geo));

    auto Moved = Pat->Scaled(1.0);
    // Only one vertex moves, from x 0.1 to 0.15, so no single shift maps one triangle onto the
    // other.
    Moved->Parts[0].Pts[0] = Pt(0.15, 0.1);  // one point off: the shape differs
    EXPECT_FALSE(Pat->IsSameAs(*Moved, T.Geo));

    auto Fewer = Pat->Scaled(1.0);
    Fewer->Parts.pop_back();
    EXPECT_FALSE(Pat->IsSameAs(*Fewer, T.Geo));
    EXPECT_TRUE(VisPat().IsSameAs(VisPat(), T.Geo));
}

TEST(VisPat, RenderToBufferTilesTheAreaInsideOneClip) {
    ModelTestEnv T;
    RenderingBehaviour_Recording Rb;
    T.Llo.Rb = &Rb;
    RenderContext* Rc = Rb.Alloc_RenderContextPtr({0, 0, 10, 10}, 0, 1, 1);
    // Allocating the context may record operations too, so the records are cleared before the
    // counts that matter.
    Rb.ClearRecords();
    const auto Pat = TwoPartPattern();
    VisPat_RenderParams Params;
    Params.Llo = &T.Llo;
    Params.Area = {0, 0, 2, 2};
    Params.Rc = Rc;
    // The provider is called once for the whole area: one push and one pop are expected, not one
    // per tile.
    Params.ClipProvider = [](const LLO& Llo, const Rect& Area, RenderContext* C) {
        Llo.Rb->PushClipRgn_Polygon({&Llo, Area.ToPts(), C});
    };
    const auto Identity = [](const Pt& P) { return P; };

    Pat->RenderToBuffer(Params, Identity, {1, 1});
    // Geometry gives 9 tile corners, 3 x 3, to cover the 2 x 2 area with 1 x 1 tiles, and each
    // part is drawn once per corner.
    const size_t Tiles = T.Geo.Calc_LeftBtmsOfRepeatSizes_To_CoverRect({1, 1, Params.Area, 0}).size();
    EXPECT_EQ(Tiles, 9u);
    EXPECT_EQ(Rb.Count("PushClipRgn_Polygon"), 1u);
    EXPECT_EQ(Rb.Count("PopClipRgn"), 1u);
    EXPECT_EQ(Rb.ClipDepth(Rc), 0);
    EXPECT_EQ(Rb.FilledPolys.size(), Tiles);
    EXPECT_EQ(Rb.FilledEllipses.size(), Tiles);
    EXPECT_EQ(Rb.Ops.front(), "PushClipRgn_Polygon");
    EXPECT_EQ(Rb.Ops.back(), "PopClipRgn");
    EXPECT_EQ(Rb.FilledPolys[0].FillSh.Colour, Clr(255, 0, 0));

    // Nothing to draw: not even the clip is pushed. A tile of no size draws nothing rather than
    // tiling for ever.
    Rb.ClearRecords();
    // An empty pattern, a zero width, a vanishingly small tile and a NaN width each return before
    // the clip is pushed.
    VisPat().RenderToBuffer(Params, Identity, {1, 1});
    Pat->RenderToBuffer(Params, Identity, {0, 1});
    Pat->RenderToBuffer(Params, Identity, {1e-300, 1e-300});
    Pat->RenderToBuffer(Params, Identity, {std::nan(""), 1});
    EXPECT_TRUE(Rb.Ops.empty());
    Rb.Dealloc_RenderContextPtr(Rc);
}

TEST(VisPat, RenderToBufferTurnsEllipsesWithThePattern) {
    ModelTestEnv T;
    RenderingBehaviour_Recording Rb;
    T.Llo.Rb = &Rb;
    RenderContext* Rc = Rb.Alloc_RenderContextPtr({0, 0, 10, 10}, 0, 1, 1);
    auto Pat = VisPat::VisPat_FromValues(1.0, 1.0, Angle(Pi / 2), false, Shading());
    Pat->AddPart(PatternPart(PtList{{0, 0}, {0.4, 0}, {0.4, 0.2}, {0, 0.2}}, Shading(Clr(1, 2, 3)), 1));
    // No clip provider is given here, yet the ellipse is still expected to be drawn.
    VisPat_RenderParams Params{&T.Llo, {}, {0, 0, 0.5, 0.5}, Rc};
    // A transform that doubles, as a viewer's scale would.
    Pat->RenderToBuffer(Params, [](const Pt& P) { return Pt(P.x * 2, P.y * 2); }, {2, 2});
    ASSERT_FALSE(Rb.FilledEllipses.empty());
    const RenderPrim_FilledEllipse& E = Rb.FilledEllipses[0];
    EXPECT_NEAR(E.AngleRad, Pi / 2, Tol);
    // The box is measured with the points turned back by the pattern's angle, then drawn turned.
    EXPECT_NEAR(E.R.w, 0.4, Tol);
    EXPECT_NEAR(E.R.h, 0.8, Tol);
    Rb.Dealloc_RenderContextPtr(Rc);
}

}  // namespace
}  // namespace _KORRIN_
