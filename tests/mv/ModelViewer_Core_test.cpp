/*
 * Exercises a model viewer built by MvTestEnv's factory against a recording renderer, checking how
 * its mapping (millimetres per unit on each axis, visible origin and window rectangle) responds to
 * setters and what each change invalidates. Each test makes its own environment and viewer, drives
 * a setter through the shared LLO, then reads the result back through the viewer's mapping, the
 * rectangles it marks invalid or the recorded render-context calls. Several tests clear the
 * invalid state just before a change, so that only that change's effect is checked. Table-driven
 * tests name each row with SCOPED_TRACE so that a failure reports which row broke.
 */
#include "mv/ModelViewer_Core.h"

#include <gtest/gtest.h>

#include "mv/MvDrpTgt.h"
#include "mv/MvRenderRecords.h"
#include "mv/Mv_RenderToBuffer.h"
#include "tests/mv/MvTestEnv.h"

namespace _KORRIN_ {

// Creation allocates exactly two render contexts, returned as the main and selection pair, and
// deallocating must bring the recorder's live count back to zero.
TEST(ModelViewer_Core, InitAllocatesContextsAndInvalidatesEverything) {
    MvTestEnv Env;
    MvMapping M(2.0, 5.0);
    M.MvWmmr = {0, 0, 100, 100};
    Mv_CreateParams P(M, &Env.Llo);
    P.RenderMargin = 10.0;
    auto Mv = Env.MakeViewer(P);
    ASSERT_EQ(Env.Rb.LiveContexts(), 2u);
    const auto [Main, Select] = Mv->Get_RenderContextPtrsX();
    ASSERT_NE(Main, nullptr);
    ASSERT_NE(Select, nullptr);
    // Device units per Mvu: 1 per mm times the scale; the margin is in Mvu (10 mm / 5).
    EXPECT_DOUBLE_EQ(Env.Rb.Mapping(Main).Conv.Kx.V, 2.0);
    EXPECT_DOUBLE_EQ(Env.Rb.Mapping(Main).Conv.Ky.V, 5.0);
    EXPECT_DOUBLE_EQ(Env.Rb.Mapping(Select).Margin, 2.0);
    // A new viewer has never painted, so its whole background starts invalid.
    EXPECT_TRUE(Mv->IsEntireBkgndInvalid());
    Mv->Dealloc_RenderContextPtrs(Env.Rb);
    EXPECT_EQ(Env.Rb.LiveContexts(), 0u);
    Mv->Dealloc_RenderContextPtrs(Env.Rb);  // nothing freed twice
}

// Each row sets both axes to the same value: 0 is raised to the 0.0001 floor, 20000 is cut to the
// 10000 ceiling, and 4 is kept. The stored value also reaches both render contexts, because the
// environment's converter has one device unit per mm.
TEST(ModelViewer_Core, ScaleIsClampedAndAnUnchangedScaleTouchesNothing) {
    MvTestEnv Env;
    auto Mv = Env.MakeViewer();
    LLO* L = &Env.Llo;
    const auto [Main, Select] = Mv->Get_RenderContextPtrsX();
    struct Case { const char* Name; double Set; double Stored; };
    const Case Cases[] = {{"zero", 0, 0.0001}, {"too large", 20000, 10000}, {"plain", 4, 4}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Mv->Set_X_WindowMm_Per_ModelViewerUnit(C.Set, L);
        Mv->Set_Y_WindowMm_Per_ModelViewerUnit(C.Set, L);
        EXPECT_DOUBLE_EQ(Mv->GetMvMapping().MmPerMvu_X.V, C.Stored);
        EXPECT_DOUBLE_EQ(Mv->GetMvMapping().MmPerMvu_Y.V, C.Stored);
        EXPECT_DOUBLE_EQ(Env.Rb.Mapping(Main).Conv.Kx.V, C.Stored);  // 1 device unit per mm
        EXPECT_DOUBLE_EQ(Env.Rb.Mapping(Select).Conv.Ky.V, C.Stored);
    }
    // Invalidation and the record are cleared first. Setting the scale it already has (4) must
    // then neither invalidate the viewer nor fetch a render-context converter, while a real change
    // to 5 invalidates the whole background.
    Mv->ResetInvalid();
    Env.Rb.ClearRecords();
    Mv->Set_X_WindowMm_Per_ModelViewerUnit(4, L);
    Mv->Set_Y_WindowMm_Per_ModelViewerUnit(4, L);
    EXPECT_FALSE(Mv->IsInvalid());
    EXPECT_EQ(Env.Rb.Count("GetRaw_RenderContextConverter"), 0u);
    Mv->Set_X_WindowMm_Per_ModelViewerUnit(5, L);
    EXPECT_TRUE(Mv->IsEntireBkgndInvalid());
}

// At 10 mm per unit the 100 x 50 mm viewer shows 10 x 5 units, so origin (-2, 7) gives a right
// edge of -2 + 10 = 8 and a top of 7 + 5 = 12. The window's own position (20, 30) does not enter
// the model range.
TEST(ModelViewer_Core, VisibleRangeFollowsPlacementScaleAndOrigin) {
    MvTestEnv Env;
    auto Mv = Env.MakeViewer({20, 30, 100, 50});
    LLO* L = &Env.Llo;
    Mv->SetMvuX_AtVisibleOrigin(-2, L);
    Mv->SetMvuY_AtVisibleOrigin(7, L);
    EXPECT_EQ(Mv->GetMv_VisRange(), Rect(-2, 7, 10, 5));
    EXPECT_DOUBLE_EQ(Mv->GetMvuX_VisibleRight().V, 8);
    EXPECT_DOUBLE_EQ(Mv->GetMvuY_VisibleTop().V, 12);
    // Centring on (0, 0) moves the origin back by half the range: (-10 / 2, -5 / 2) = (-5, -2.5).
    Mv->SetMvVisOrigin_SoPtCentred(0, 0, L);
    EXPECT_EQ(Mv->GetMv_VisRange(), Rect(-5, -2.5, 10, 5));
    Mv->SetWmmr({1, 2, 40, 60}, L);
    EXPECT_EQ(Mv->GetWmmr(), Rect(1, 2, 40, 60));
    EXPECT_DOUBLE_EQ(Mv->Get_WmmWidth().V, 40);
    // GetModelViewerY_In_WindowMm reports the y of the new window rectangle, which is 2 here.
    EXPECT_DOUBLE_EQ(Mv->GetModelViewerY_In_WindowMm().V, 2);
}

// Setting the width to what it already is, or to within 1e-11 of it, leaves the stored width at
// 100. It marks the viewer invalid without any model rectangle or full-background invalidation, so
// only a copy of the existing buffer is asked for. A real height change to 80 does need a full
// repaint.
TEST(ModelViewer_Core, ResizeThatVanishesOnlyAsksForACopy) {
    MvTestEnv Env;
    auto Mv = Env.MakeViewer({0, 0, 100, 100});
    LLO* L = &Env.Llo;
    for (double W : {100.0, 100.0 + 1e-11}) {
        SCOPED_TRACE(W);
        Mv->ResetInvalid();
        Mv->SetWidth_Wmm(W, L);
        EXPECT_TRUE(Mv->IsInvalid());
        EXPECT_FALSE(Mv->IsEntireBkgndInvalid());
        EXPECT_TRUE(Mv->Test_GetInvalidMvrs().empty());
        EXPECT_DOUBLE_EQ(Mv->GetWmmr().w, 100);
    }
    Mv->SetHeight_Wmm(80, L);
    EXPECT_TRUE(Mv->IsEntireBkgndInvalid());
}

// Widgets span 0 .. 10 units; the viewer (100 mm = 10 units) is scrolled 4 units right.
TEST(ModelViewer_Core, GrowingBringsBackHiddenContentWithinTheMargin) {
    // Each row starts a fresh viewer with the origin at x = 4, so units 4 .. 14 show and units 0
    // .. 4 of the widgets are hidden. Widening to 120 mm shows 12 units, which lets the origin
    // move back 2 to x = 2. At 200 mm (20 units) it would reach -6, but it stops at the widgets'
    // left edge 0, or at -1 when a 10 mm (1 unit) left margin is given.
    struct Case { const char* Name; bool Hrz; bool Short; double MarginLeftMm; double NewWidth; double Origin; };
    const Case Cases[] = {
        {"grows by 2 units", true, false, 0, 120, 2},
        {"short scroll alone allows it", false, true, 0, 120, 2},
        {"never past the widgets' left edge", true, false, 0, 200, 0},
        {"nor past the margin", true, false, 10, 200, -1},
        {"no scroll buttons: no re-scroll", false, false, 0, 120, 4},
        {"shrinking never moves", true, true, 0, 80, 4},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        MvTestEnv Env;
        MvMapping M;
        M.MvWmmr = {0, 0, 100, 100};
        Mv_CreateParams P(M, &Env.Llo);
        // Re-scrolling happens when either PageScrollHrz or ShortScroll is set. With both false
        // the origin stays at 4, and narrowing to 80 mm leaves it at 4 as well.
        P.PageScrollHrz = C.Hrz;
        P.ShortScroll = C.Short;
        P.MarginLeft = C.MarginLeftMm;
        auto Mv = Env.MakeViewer(P);
        // AddRect gives the component a fixed model-plane position and size, so the widgets'
        // extent is exactly 0 .. 10 by 0 .. 5.
        Env.AddRect(*Mv, {0, 0, 10, 5}, 1);
        Mv->SetMvuX_AtVisibleOrigin(4, &Env.Llo);
        Mv->SetWidth_Wmm(C.NewWidth, &Env.Llo);
        EXPECT_DOUBLE_EQ(Mv->GetMvuX_AtVisibleOrigin().V, C.Origin);
    }
}

// Changing both scales at once must keep the window position of the components' middle unchanged.
// That middle is the model point (0, 0) while the viewer is empty, and the centre (5, 5) of the
// single rectangle once one exists.
TEST(ModelViewer_Core, ZoomKeepsTheWidgetsMiddleInPlace) {
    MvTestEnv Env;
    auto Mv = Env.MakeViewer({10, 20, 100, 100});
    LLO* L = &Env.Llo;
    // Without components the middle is the model point (0, 0).
    const Pt Before0 = Mv->GetMvMapping().Mvu_To_Wmm({0, 0});
    Mv->Set_XY_MmPerMvu_MaintainVisualMidPt(20, 5, L);
    EXPECT_EQ(Mv->GetMvMapping().Mvu_To_Wmm({0, 0}), Before0);

    Env.AddRect(*Mv, {2, 4, 6, 2}, 1);  // middle (5, 5)
    const Pt Before = Mv->GetMvMapping().Mvu_To_Wmm({5, 5});
    Mv->Set_XY_MmPerMvu_MaintainVisualMidPt(3, 7, L);
    EXPECT_DOUBLE_EQ(Mv->GetMvMapping().MmPerMvu_X.V, 3);
    EXPECT_DOUBLE_EQ(Mv->GetMvMapping().MmPerMvu_Y.V, 7);
    EXPECT_EQ(Mv->GetMvMapping().Mvu_To_Wmm({5, 5}), Before);
}

TEST(ModelViewer_Core, FillForModelFitsBetweenMinimumAndMaximum) {
    // The viewer is 100 x 60 mm and the margin argument is 10 mm on each side, so 80 x 40 mm are
    // filled. The smaller per-axis scale wins and is then limited to the maximum. The minimum wins
    // over a lower maximum, an axis with no extent is ignored, and with no extent at all the
    // maximum is used.
    struct Case { const char* Name; double Min; double Max; Mvr R; double Want; };
    const Case Cases[] = {
        {"width decides", 1, 100, {0, 0, 8, 2}, 10},    // (100 - 2 x 10) / 8 = 10, (60 - 20) / 2 = 20
        {"height decides", 1, 100, {0, 0, 2, 8}, 5},    // 80 / 2 = 40, 40 / 8 = 5
        {"capped by maximum", 1, 4, {0, 0, 8, 2}, 4},
        {"maximum below minimum: minimum", 6, 4, {0, 0, 8, 2}, 6},
        {"no extent on one axis", 1, 100, {0, 0, 8, 0}, 10},
        {"no extent at all: maximum", 1, 30, {0, 0, 0, 0}, 30},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        MvTestEnv Env;
        auto Mv = Env.MakeViewer({0, 0, 100, 60});
        // The origin is moved to x = 3 first, so the last check shows that fitting changes only
        // the scales.
        Mv->SetMvuX_AtVisibleOrigin(3, &Env.Llo);
        Mv->Set_MmPerMvu_ToFillForModel(C.Min, C.Max, C.R, 10.0, &Env.Llo);
        EXPECT_DOUBLE_EQ(Mv->GetMvMapping().MmPerMvu_X.V, C.Want);
        EXPECT_DOUBLE_EQ(Mv->GetMvMapping().MmPerMvu_Y.V, C.Want);
        EXPECT_DOUBLE_EQ(Mv->GetMvuX_AtVisibleOrigin().V, 3);  // the origin stays
    }
}

// The viewer covers x 10 .. 40 and y 20 .. 60. Points on any edge count as inside, and so does a
// point 1e-12 beyond the left edge, while 0.1 mm beyond an edge is rejected.
TEST(ModelViewer_Core, CanHandlePointOnEveryEdgeWithTolerance) {
    MvTestEnv Env;
    auto Mv = Env.MakeViewer({10, 20, 30, 40});
    struct Case { Pt P; bool In; };
    const Case Cases[] = {{{10, 30}, true},        {{40, 30}, true},  {{20, 20}, true},  {{20, 60}, true},
                          {{10 - 1e-12, 20}, true}, {{9.9, 30}, false}, {{20, 60.1}, false}, {{25, 40}, true}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(::testing::Message() << C.P.x << ", " << C.P.y);
        EXPECT_EQ(Mv->CanHandlePoint(C.P), C.In);
    }
}

// The default background is white. SetBackgroundShading returns true for the opaque key colour,
// and false both for the same colour with a lower alpha byte and for another colour, which is
// still stored as the background.
TEST(ModelViewer_Core, BackgroundIsTransparentOnlyWithTheKeyColour) {
    MvTestEnv Env;
    auto Mv = Env.MakeViewer();
    EXPECT_EQ(Mv->GetBkgndShading().Colour, Clr(255, 255, 255));
    EXPECT_TRUE(Mv->SetBackgroundShading(Shading(Clr::FromRgba(0xC9CFD6FF))));
    EXPECT_FALSE(Mv->SetBackgroundShading(Shading(Clr::FromRgba(0xC9CFD680))));  // translucent key is no key
    EXPECT_FALSE(Mv->SetBackgroundShading(Shading(Clr(201, 207, 215))));
    EXPECT_EQ(Mv->GetBkgndShading().Colour, Clr(201, 207, 215));
}

// The stub target writes the viewer it is given into the caller's pointer. This shows that SetMv
// is called with this viewer both when the target arrives through the creation params and when it
// later replaces the old one.
TEST(ModelViewer_Core, DropTargetIsToldItsViewer) {
    struct Tgt final : MvDrpTgt {
        ModelViewer** Seen;
        explicit Tgt(ModelViewer** S) : Seen(S) {}
        void SetMv(ModelViewer* Mv) override { *Seen = Mv; }
        void OnDrop(DropParams&, ModelViewer&) override {}
        void RenderToBuffer_DropHighlight_Clipped(const MvDrpTgt_RenderParams&) override {}
        void RenderToBuffer_DropHighlight_Unclipped(const MvDrpTgt_RenderParams&) override {}
    };
    MvTestEnv Env;
    ModelViewer* FromInit = nullptr;
    MvMapping M;
    Mv_CreateParams P(M, &Env.Llo);
    P.DrpTgt = std::make_unique<Tgt>(&FromInit);
    auto Mv = Env.MakeViewer(P);
    EXPECT_EQ(FromInit, Mv.get());
    ModelViewer* FromSet = nullptr;
    Mv->Set_MvDrpTgt(std::make_unique<Tgt>(&FromSet));
    EXPECT_EQ(FromSet, Mv.get());
}

// Components that follow the visible origin move on the model plane when it moves: their old
// place must be repainted as well as their new one, whether their position is cached or not.
TEST(ModelViewer_Core, OriginMoveRepaintsOldAndNewPlaceOfFollowers) {
    MvTestEnv Env;
    auto Mv = Env.MakeViewer({0, 0, 100, 100});  // 10 mm per unit: 10 x 10 units visible
    LLO* L = &Env.Llo;
    // Add builds a 1 x 1 unit component whose x and y come from the given position calculators, so
    // each test component follows the origin on one axis while staying fixed on the other.
    const auto Add = [&](std::shared_ptr<MV::PosCalc> X, std::shared_ptr<MV::PosCalc> Y) {
        MvCmpnt_CreateParams P(&Env.Llo);
        P.W = std::make_shared<MV::X_Size_ModelPlane>(1.0);
        P.H = std::make_shared<MV::Y_Size_ModelPlane>(1.0);
        P.X = std::move(X);
        P.Y = std::move(Y);
        Mv->CreateComponent(P);
    };
    const auto Unit = std::make_shared<MV::X_Size_ModelPlane>(1.0);
    const auto UnitH = std::make_shared<MV::Y_Size_ModelPlane>(1.0);
    // 5 mm from the left edge (computed afresh), and 5 mm from the right edge (cached).
    Add(std::make_shared<MV::AnchorLeftWmm>(5.0), std::make_shared<MV::Y_Pos_ModelPlane>(0.0));
    Add(std::make_shared<MV::AnchorRightWmm>(5.0, Unit), std::make_shared<MV::Y_Pos_ModelPlane>(2.0));
    // The same on y, from the bottom and from the top.
    Add(std::make_shared<MV::X_Pos_ModelPlane>(20.0), std::make_shared<MV::AnchorBtmWmm>(5.0));
    Add(std::make_shared<MV::X_Pos_ModelPlane>(22.0), std::make_shared<MV::AnchorTopWmm>(5.0, UnitH));
    Mv_RenderToBuffer(*Mv, L);  // lays everything out, filling the cache

    // Each area grows by 0.07 units (0.7 mm) around the component's 1 x 1 rectangle.
    const auto Grown = [](double X, double Y) { return Mvr(X - 0.035, Y - 0.035, 1.07, 1.07); };
    Mv->ResetInvalid();
    // Moving the origin to x = 3 shifts the x followers to 3.5 and 11.5, and both their old and
    // new places must be invalid. The components fixed at model x 20 and 22 are not in the list.
    Mv->SetMvuX_AtVisibleOrigin(3, L);
    EXPECT_EQ(Mv->Test_GetInvalidMvrs(),
              (std::vector<Mvr>{Grown(0.5, 0), Grown(3.5, 0), Grown(8.5, 2), Grown(11.5, 2)}));
    Mv->ResetInvalid();
    // Moving the y origin to -4 takes the bottom follower from 0.5 to -3.5 and the top follower
    // from 8.5 to 4.5. The x followers, which are fixed on y, add nothing.
    Mv->SetMvuY_AtVisibleOrigin(-4, L);
    EXPECT_EQ(Mv->Test_GetInvalidMvrs(),
              (std::vector<Mvr>{Grown(20, -3.5), Grown(20, 0.5), Grown(22, 4.5), Grown(22, 8.5)}));
}

}  // namespace _KORRIN_
