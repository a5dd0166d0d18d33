/*
 * Drives MV_Component_Core through a viewer from MvTestEnv. The tests cover geometry from the
 * position and size calculators, hit testing, each rendering pass, drag-position records, identity
 * and clones, and the forwarding of capture, external, deactivate and select calls to the select,
 * move and click behaviours. CmpntFixture fills the create parameters with model-plane
 * calculators, an ellipse background, a border element and three logging stubs. It keeps plain
 * pointers to the stubs so tests can set their flags after the parameters take ownership. The
 * environment's recording rendering behaviour captures each primitive drawn, and the shared
 * CallLog captures the order of behaviour calls.
 */
#include "mv/MV_Component_Core.h"

#include <limits>

#include <gtest/gtest.h>

#include "mv/DependCalcs.h"
#include "mv/MvCmpnt_Border_Ellipse.h"
#include "mv/MvCmpnt_Border_Rect.h"
#include "mv/MvCmpnt_Pattern.h"
#include "mv/MvCmpnt_Pattern_Core.h"
#include "mv/MvEventRecords.h"
#include "mv/MvRenderRecords.h"
#include "mv/ShadingGetter_Switched.h"
#include "mv/VisEl_Ellipse.h"
#include "shell/ExToMV_Event.h"
#include "tests/mv/MvCmpntParts_Stub.h"
#include "tests/mv/MvTestEnv.h"

namespace _KORRIN_ {
namespace {

// A component at {1, 2, 4, 3} Mvu in a viewer at (10, 20) mm with the default 10 mm per unit.
struct CmpntFixture {
    MvTestEnv Env;
    std::unique_ptr<ModelViewer> Mv = Env.MakeViewer({10, 20, 100, 100});
    LLO* L = &Env.Llo;
    CallLog Log;
    // Set by Fill, these point at the stubs owned by the most recently filled parameters.
    SelectBhvr_Stub* Select = nullptr;
    MoveBhvr_Stub* Move = nullptr;
    ClickBhvr_Stub* Click = nullptr;

    // Model-plane calculators take whatever Attempt_SetPos and Attempt_SetSize give them, which
    // the geometry test relies on.
    void Fill(MvCmpnt_CreateParams& P, const Mvr& R = {1, 2, 4, 3}) {
        P.X = std::make_shared<MV::X_Pos_ModelPlane>(R.x);
        P.Y = std::make_shared<MV::Y_Pos_ModelPlane>(R.y);
        P.W = std::make_shared<MV::X_Size_ModelPlane>(R.w);
        P.H = std::make_shared<MV::Y_Size_ModelPlane>(R.h);
        auto S = std::make_unique<SelectBhvr_Stub>(&Log);
        auto M = std::make_unique<MoveBhvr_Stub>(&Log);
        auto C = std::make_unique<ClickBhvr_Stub>(&Log);
        // The raw pointers are taken before the unique pointers are moved into the parameters.
        Select = S.get();
        Move = M.get();
        Click = C.get();
        P.SelectBhvr = std::move(S);
        P.MoveBhvr = std::move(M);
        P.ClickBhvr = std::move(C);
        // An ellipse background, so background fills show up among FilledEllipses.
        P.BkgndVisEl = std::make_unique<VisEl_Ellipse>();
        // A border of 0.5 mm, colour 9, 9, 9 and line style 2, as the drawing tests expect.
        P.BorderVisEl = MvCmpnt_BorderVisEl::Make(0.5, Shading(Clr(9, 9, 9)), 2);
    }
    MV_Component* Make(MvCmpnt_CreateParams& P) {
        Mv->CreateComponent(P);
        // CreateComponent reports the component it made through P.Created.
        return P.Created;
    }
    MvCmpnt_RenderParams Pass(RenderContext* Rc, const MvCmpntIdSet* Drags = nullptr) {
        // The viewer's own background shading goes with every pass; Drags, when given, lists the
        // components being dragged.
        return {L, Mv.get(), Mv->GetBkgndShading(), 0, Drags, Rc};
    }
    RenderContext* MainRc() { return Mv->Get_RenderContextPtrsX().first; }
};

}  // namespace

TEST(MV_Component_Core, GeometryComesFromTheCalculators) {
    CmpntFixture F;
    MvCmpnt_CreateParams P(F.L);
    F.Fill(P);
    MV_Component* C = F.Make(P);
    EXPECT_EQ(C->GetMvr(F.L), Rect(1, 2, 4, 3));
    // In window millimetres, x is 10 + 1 × 10 = 20, y is 20 + 2 × 10 = 40, and each size is
    // multiplied by 10.
    EXPECT_EQ(C->GetWmmr(F.L), Rect(20, 40, 40, 30));
    EXPECT_DOUBLE_EQ(C->GetMv_X_AxisSpan(F.L).Start, 1);
    EXPECT_DOUBLE_EQ(C->GetMv_Y_AxisSpan(F.L).Length, 3);
    C->Attempt_SetPos(5, 6);
    C->Attempt_SetSize(1, 1);
    EXPECT_EQ(C->GetMvr(F.L), Rect(5, 6, 1, 1));
    EXPECT_DOUBLE_EQ(C->GetBorderWidth(), 0.05);  // 0.5 mm at 10 mm per unit
    EXPECT_EQ(C->GetBorderClr(F.L), Clr(9, 9, 9));

    // An anchored component does not take the position it is given.
    MvCmpnt_CreateParams Q(F.L);
    F.Fill(Q);
    Q.X = std::make_shared<MV::AnchorLeftWmm>(10.0);
    MV_Component* Anchored = F.Make(Q);
    Anchored->Attempt_SetPos(7, 7);
    // x is anchored 10 mm from the left, which is 10 / 10 = 1 unit whatever is asked, while y, a
    // model-plane value, takes the 7.
    EXPECT_EQ(Anchored->GetMvr(F.L), Rect(1, 7, 4, 3));
}

TEST(MV_Component_Core, RectangleBorderHitTestCountsEdgesWithTolerance) {
    CmpntFixture F;
    MvCmpnt_CreateParams P(F.L);
    F.Fill(P);
    MV_Component* C = F.Make(P);
    struct Case { Pt P; bool In; };
    // The rectangle spans 1 .. 5 by 2 .. 5: corners, edges and points 1e-12 outside count as
    // inside, but points 0.01 outside do not.
    const Case Cases[] = {{{1, 2}, true}, {{5, 5}, true}, {{3, 3.5}, true}, {{1 - 1e-12, 3}, true},
                          {{5 + 1e-12, 5 + 1e-12}, true}, {{0.99, 3}, false}, {{3, 5.01}, false}};
    for (const Case& K : Cases) {
        SCOPED_TRACE(::testing::Message() << K.P.x << ", " << K.P.y);
        EXPECT_EQ(C->DoesBorderContainMvPt(F.L, K.P), K.In);
    }
}

TEST(MV_Component_Core, NormalDrawingIsBackgroundThenBorder) {
    CmpntFixture F;
    MvCmpnt_CreateParams P(F.L);
    F.Fill(P);
    // The getter is asked with the component's tag, so it answers with the first shading.
    P.Sh1 = std::make_unique<ShadingGetter_Switched>([](LLO*, DropTag T) { return T == 77; }, Shading(Clr(1, 0, 0)),
                                                     Shading(Clr(2, 0, 0)));
    P.Tag = 77;
    MV_Component* C = F.Make(P);
    F.Env.Rb.ClearRecords();
    C->RenderToBuffer_BkgndPatternBorder(F.Pass(F.MainRc()));
    ASSERT_EQ(F.Env.Rb.FilledEllipses.size(), 1u);
    // The background comes first, filling the component's own box in Mvu.
    EXPECT_EQ(F.Env.Rb.FilledEllipses[0].R, Rect(1, 2, 4, 3));
    EXPECT_EQ(F.Env.Rb.FilledEllipses[0].FillSh.Colour, Clr(1, 0, 0));  // the getter answered by the tag
    ASSERT_EQ(F.Env.Rb.PolyBorders.size(), 1u);
    const RenderPrim_PolyBorder& B = F.Env.Rb.PolyBorders[0];
    EXPECT_EQ(B.Pts, Rect(1, 2, 4, 3).ToPts());
    // A 0.5 mm border at 10 mm per unit; the style comes from the fixture and the background
    // shading from the pass.
    EXPECT_DOUBLE_EQ(B.PenWidth, 0.05);
    EXPECT_EQ(B.LineStyle, 2);
    EXPECT_EQ(B.BorderAlign, 0);
    EXPECT_EQ(B.BkgndSh.Colour, F.Mv->GetBkgndShading().Colour);
    EXPECT_EQ(B.Rc, F.MainRc());
}

TEST(MV_Component_Core, RenderHookFalseDrawsNothingButStillHits) {
    CmpntFixture F;
    MvCmpnt_CreateParams P(F.L);
    F.Fill(P);
    // A hook that answers false makes every drawing pass draw nothing, even with all the flags set
    // below; hit testing ignores it.
    P.RenderHook = [](LLO*) { return false; };
    MV_Component* C = F.Make(P);
    F.Select->Selected = F.Select->Dashed = true;
    F.Click->Highlighted = F.Click->WillRender = true;
    F.Env.Rb.ClearRecords();
    C->RenderToBuffer_BkgndPatternBorder(F.Pass(F.MainRc()));
    C->RenderToBuffer_BkgndPatternBorder_MainWnd(F.Pass(F.MainRc()));
    C->RenderToBuffer_DashedBorder(F.Pass(F.MainRc()));
    C->RenderToBuffer_DashedBorder_MainWnd(F.Pass(F.MainRc()));
    bool Rendered = true;
    C->RenderToBuffer_ClickBorder_MainWnd(F.L, *F.Mv, &Rendered, {});
    EXPECT_TRUE(Rendered);  // left as it was
    EXPECT_TRUE(F.Env.Rb.FilledEllipses.empty());
    EXPECT_TRUE(F.Env.Rb.PolyBorders.empty());
    EXPECT_TRUE(C->DoesBorderContainMvPt(F.L, {2, 3}));
}

TEST(MV_Component_Core, HandledComponentsGetABlueDashedOutline) {
    struct Case {
        const char* Name;
        bool Selected, WantsDashed, Moving, DraggedAndWants;
        size_t Pts;     // 0: no outline
        double Width;   // Mvu
    };
    const Case Cases[] = {
        {"idle", false, false, false, false, 0, 0},
        {"selected, wanting the dashed rectangle", true, true, false, false, 4, 0.05},
        {"selected, not wanting it: the own shape", true, false, false, false, 4, 0.03},
        {"moving", false, false, true, false, 4, 0.03},
        {"dragged", false, false, false, true, 4, 0.03},
    };
    for (const Case& K : Cases) {
        SCOPED_TRACE(K.Name);
        CmpntFixture F;
        MvCmpnt_CreateParams P(F.L);
        F.Fill(P);
        // An ellipse border, so an outline in the component's own shape is recorded as an ellipse
        // border and can be told apart from the selection rectangle.
        P.Border = std::make_unique<MvCmpnt_Border_Ellipse>();
        MV_Component* C = F.Make(P);
        F.Select->Selected = K.Selected;
        F.Select->Dashed = K.WantsDashed;
        F.Move->Moving = K.Moving;
        F.Move->DashedWhileDragged = K.DraggedAndWants;
        // The component is in the dragged set, which the dragged case needs.
        const MvCmpntIdSet Drags{C->GetId()};
        F.Env.Rb.ClearRecords();
        C->RenderToBuffer_DashedBorder(F.Pass(F.MainRc(), &Drags));
        // The selection outline is always the rectangle, whatever the shape; else the own shape.
        const bool Rectangle = K.Selected && K.WantsDashed;
        EXPECT_EQ(F.Env.Rb.PolyBorders.size(), K.Pts && Rectangle ? 1u : 0u);
        EXPECT_EQ(F.Env.Rb.EllipseBorders.size(), K.Pts && !Rectangle ? 1u : 0u);
        if (!F.Env.Rb.PolyBorders.empty()) {
            // The outline is blue and dashed (style 1), with pens of 0.05 or 0.03 units, which at
            // 10 mm per unit are 0.5 and 0.3 mm.
            EXPECT_EQ(F.Env.Rb.PolyBorders[0].LineSh.Colour, Clr::FromRgba(0x0000FFFF));
            EXPECT_EQ(F.Env.Rb.PolyBorders[0].LineStyle, 1);
            EXPECT_DOUBLE_EQ(F.Env.Rb.PolyBorders[0].PenWidth, K.Width);
        }
        if (!F.Env.Rb.EllipseBorders.empty()) {
            EXPECT_EQ(F.Env.Rb.EllipseBorders[0].LineStyle, 1);
            EXPECT_DOUBLE_EQ(F.Env.Rb.EllipseBorders[0].PenWidth, K.Width);
        }
    }
}

TEST(MV_Component_Core, WindowPassShowsNoSolidBorderWhileHandled) {
    CmpntFixture F;
    MvCmpnt_CreateParams P(F.L);
    F.Fill(P);
    MV_Component* C = F.Make(P);
    // The window passes draw on the behaviour's main context, not on the viewer context passed in.
    RenderContext* Window = F.Env.Rb.GetMainRCP();
    F.Env.Rb.ClearRecords();
    C->RenderToBuffer_BkgndPatternBorder_MainWnd(F.Pass(F.MainRc()));
    // Coordinates and pen width stay in window millimetres, so the pen is 0.5, not 0.05.
    ASSERT_EQ(F.Env.Rb.PolyBorders.size(), 1u);  // idle: its border, in window millimetres
    EXPECT_EQ(F.Env.Rb.PolyBorders[0].Pts, Rect(20, 40, 40, 30).ToPts());
    EXPECT_DOUBLE_EQ(F.Env.Rb.PolyBorders[0].PenWidth, 0.5);
    EXPECT_EQ(F.Env.Rb.PolyBorders[0].Rc, Window);
    EXPECT_EQ(F.Env.Rb.FilledEllipses.at(0).Rc, Window);
    // While the component moves, its solid border is left out but its background is still filled.
    F.Move->Moving = true;
    F.Env.Rb.ClearRecords();
    C->RenderToBuffer_BkgndPatternBorder_MainWnd(F.Pass(F.MainRc()));
    EXPECT_TRUE(F.Env.Rb.PolyBorders.empty());
    EXPECT_EQ(F.Env.Rb.FilledEllipses.size(), 1u);
    F.Env.Rb.ClearRecords();
    // The dashed pass outlines the moving component at 0.3 mm.
    C->RenderToBuffer_DashedBorder_MainWnd(F.Pass(F.MainRc()));
    ASSERT_EQ(F.Env.Rb.PolyBorders.size(), 1u);
    EXPECT_DOUBLE_EQ(F.Env.Rb.PolyBorders[0].PenWidth, 0.3);
    EXPECT_EQ(F.Env.Rb.PolyBorders[0].Rc, Window);
}

TEST(MV_Component_Core, ClickBorderFramesTheComponentsThatGoWithIt) {
    CmpntFixture F;
    MvCmpnt_CreateParams Pa(F.L);
    F.Fill(Pa, {0, 0, 1, 1});
    MV_Component* Other = F.Make(Pa);
    MvCmpnt_CreateParams Pb(F.L);
    F.Fill(Pb, {2, 0, 1, 1});
    MV_Component* Extra = F.Make(Pb);
    MvCmpnt_CreateParams P(F.L);
    F.Fill(P, {4, 0, 1, 1});
    MV_Component* C = F.Make(P);
    C->AddAdditionalDragCmpntId(Extra->GetId());
    // Adding the same id twice keeps one entry.
    C->AddAdditionalDragCmpntId(Extra->GetId());
    EXPECT_EQ(C->GetAdditionalDragCmpntIds(), MvCmpntIdSet{Extra->GetId()});
    const MvCmpntSet Selected{Other, C};

    bool Rendered = true;
    // Not highlighted: Rendered is set to false and no frame reaches the click stub.
    C->RenderToBuffer_ClickBorder_MainWnd(F.L, *F.Mv, &Rendered, Selected);
    EXPECT_FALSE(Rendered);  // not highlighted: nothing drawn, and it says so
    EXPECT_TRUE(F.Click->Frames.empty());

    F.Click->Highlighted = F.Click->WillRender = F.Click->PressedOver = true;
    F.Select->Selected = true;
    C->RenderToBuffer_ClickBorder_MainWnd(F.L, *F.Mv, &Rendered, Selected);
    EXPECT_TRUE(Rendered);
    // Ascending ids: the other selected one, then the one dragged with it; never itself.
    ASSERT_EQ(F.Click->Frames.size(), 2u);
    // Other at {0, 0, 1, 1} and Extra at {2, 0, 1, 1}, mapped into window millimetres from (10,
    // 20) at 10 mm per unit.
    EXPECT_EQ(F.Click->Frames[0], Rect(10, 20, 10, 10));
    EXPECT_EQ(F.Click->Frames[1], Rect(30, 20, 10, 10));
    EXPECT_TRUE(F.Click->FrameInsets[0]);
}

TEST(MV_Component_Core, FrozenDragPositionsIgnoreLayoutButTakeTheOffset) {
    CmpntFixture F;
    MvCmpnt_CreateParams P(F.L);
    F.Fill(P);
    MV_Component* C = F.Make(P);
    C->SetDragPos_MvrUnderCursor({9, 9, 1, 1});
    // Without a frozen record the positions come from layout, and the mapping is the viewer's 10
    // mm per unit.
    DragPosMvrs Live = C->GetDragPosMvrs(F.L);
    EXPECT_EQ(Live.OwnMvr, Rect(1, 2, 4, 3));
    EXPECT_EQ(Live.MvrUnderCursor, Rect(9, 9, 1, 1));
    EXPECT_NE(Live.BorderCopy.get(), nullptr);
    EXPECT_DOUBLE_EQ(Live.SrcMapping.MmPerMvu_X.V, 10);

    DragPosMvrs Frozen;
    Frozen.OwnMvr = {50, 50, 2, 2};
    Frozen.BorderCopy = std::make_unique<MvCmpnt_Border_Rect>();
    // Once the record is frozen, the own rectangle no longer follows layout and a later cursor
    // rectangle is not kept, while the offset is.
    C->SetFrozenDragPosMvrs(Frozen);
    C->Attempt_SetPos(0, 0);
    C->SetDragPos_MvrUnderCursor({1, 1, 1, 1});
    C->SetDragPos_OffsetWithinDragged({3, 4});
    EXPECT_EQ(C->GetDragPos_MyMvr(F.L), Rect(50, 50, 2, 2));
    const DragPosMvrs After = C->GetDragPosMvrs(F.L);
    EXPECT_EQ(After.OwnMvr, Rect(50, 50, 2, 2));
    EXPECT_EQ(After.MvrUnderCursor, Rect(0, 0, 0, 0));
    EXPECT_EQ(After.OffsetWithinDragged, Pt(3, 4));
    EXPECT_NE(After.BorderCopy.get(), Frozen.BorderCopy.get());  // a copy owns its own border
}

TEST(MV_Component_Core, DragPositionsCarryAClampedMapping) {
    for (double Raw : {0.00001, 20000.0}) {
        SCOPED_TRACE(Raw);
        CmpntFixture F;
        MvCmpnt_CreateParams P(F.L);
        F.Fill(P);
        MV_Component* C = F.Make(P);
        // The mapping is written directly, bypassing any setter, so both raw values lie outside
        // the range Clamp enforces; the drag record carries the clamped value.
        F.Mv->GetMvMapping().MmPerMvu_X.V = Raw;  // as a raw write would leave it
        F.Mv->GetMvMapping().MmPerMvu_Y.V = Raw;
        const DragPosMvrs D = C->GetDragPosMvrs(F.L);
        EXPECT_DOUBLE_EQ(D.SrcMapping.MmPerMvu_X.V, MmPerMvu::Clamp(Raw));
        EXPECT_DOUBLE_EQ(D.SrcMapping.MmPerMvu_Y.V, MmPerMvu::Clamp(Raw));
    }
}

TEST(MV_Component_Core, IdentityTagAndClones) {
    CmpntFixture F;
    struct Case { MvCmpntId Id; const wchar_t* Text; };
    // The id text is the id in decimal, for zero, the largest int64 and a negative id alike.
    const Case Cases[] = {{0, L"0"}, {std::numeric_limits<int64_t>::max(), L"9223372036854775807"}, {-5, L"-5"}};
    for (const Case& K : Cases) {
        MvCmpnt_CreateParams P(F.L);
        F.Fill(P);
        P.Id = K.Id;
        P.Tag = 42;
        // The component is built directly rather than through the viewer, so MvBuild_FillDefaults
        // supplies the unset parts and every clone exists.
        MvBuild_FillDefaults(P);
        MV_Component_Core C(P, nullptr);
        EXPECT_EQ(C.GetIdText(), K.Text);
        EXPECT_EQ(C.GetId(), K.Id);
        EXPECT_EQ(C.Get_DropTag(), 42);
        EXPECT_NE(C.CloneBorder().get(), nullptr);
        EXPECT_NE(C.CloneBkgndVisualElement().get(), nullptr);
        EXPECT_NE(C.ClonePattern().get(), nullptr);
        EXPECT_TRUE(C.GetPatternShadings().empty());  // the default pattern has no parts
    }
}

TEST(MV_Component_Core, CaptureExternalEventsAndDeactivationReachEveryPart) {
    CmpntFixture F;
    MvCmpnt_CreateParams P(F.L);
    F.Fill(P);
    MV_Component* C = F.Make(P);
    // No part wants capture by default, and any one of the three is enough.
    EXPECT_FALSE(C->WantCapture(F.L));
    for (bool* Capture : {&F.Select->Capture, &F.Move->Capture, &F.Click->Capture}) {
        *Capture = true;
        EXPECT_TRUE(C->WantCapture(F.L));
        *Capture = false;
    }
    ExToMV_Event Ex;
    Ex.Llo = F.L;
    C->OnEventExternalToMV({&Ex, F.Mv.get()});
    C->OnDeactivate(*F.Mv, F.L);
    // External events and deactivation reach select, move and click, in that order.
    EXPECT_EQ(F.Log, (CallLog{"select external", "move external", "click external 20.000000,40.000000",
                              "select deactivate", "move deactivate", "click deactivate"}));

    ModelViewerEvent Ev;
    Ev.Hits.insert(C);
    F.Log.clear();
    // With the component among the hits, the select stub logs the "over" form; without it, the
    // plain one.
    C->Select_AttemptSelect(Ev);
    C->Select_Deselect(Ev);
    Ev.Hits.clear();
    C->Select_AttemptSelect(Ev);
    EXPECT_EQ(F.Log, (CallLog{"attempt over", "deselect over", "attempt"}));
}

TEST(MV_Component_Core, PatternIsTiledInsideTheBorderInBothUnits) {
    CmpntFixture F;  // viewer at (10, 20) mm, 10 mm per unit
    VisPat Pat;      // one 0.5 x 0.5 square in each 1 x 1 tile
    Pat.AddPart(PatternPart(PtList{{0, 0}, {0.5, 0}, {0.5, 0.5}, {0, 0.5}}, Shading(Clr(0, 0, 200)), PatternPart::Kind_Poly));
    MvCmpnt_CreateParams P(F.L);
    F.Fill(P, {0, 0, 2, 1});
    // With no background, only pattern fills are drawn.
    P.BkgndVisEl.reset();
    P.Pattern = std::make_unique<MvCmpnt_Pattern_Core>(Pat);
    MV_Component* C = F.Make(P);
    // Collects the lower-left corner of each blue square drawn.
    const auto Corners = [&F]() {
        PtSet Got;
        for (const RenderPrim_FilledPoly& Fp : F.Env.Rb.FilledPolys)
            if (Fp.FillSh.Colour == Clr(0, 0, 200)) Got.insert({PointsExtent(Fp.Pts).MinX, PointsExtent(Fp.Pts).MinY});
        return Got;
    };

    F.Env.Rb.ClearRecords();
    C->RenderToBuffer_Pattern(F.Pass(F.MainRc()));
    ASSERT_EQ(F.Env.Rb.ClipPolygons.size(), 1u);  // clipped to the component's own shape
    EXPECT_EQ(F.Env.Rb.ClipPolygons[0].Pts, Rect(0, 0, 2, 1).ToPts());
    EXPECT_EQ(F.Env.Rb.ClipDepth(F.MainRc()), 0);  // and the clip popped again
    // Each square sits at one of the corners that Geo gives for 1 x 1 tiles over {0, 0, 2, 1}.
    EXPECT_EQ(Corners(), F.Env.Geo.Calc_LeftBtmsOfRepeatSizes_To_CoverRect({1, 1, {0, 0, 2, 1}, 0}));

    // In the window the tiles are 10 mm and each square sits at its tile's corner: scaled, not shifted.
    F.Env.Rb.ClearRecords();
    C->RenderToBuffer_BkgndPatternBorder_MainWnd(F.Pass(F.MainRc()));
    EXPECT_EQ(F.Env.Rb.ClipPolygons.at(0).Rc, F.Env.Rb.GetMainRCP());
    // The window rectangle is {10, 20, 20, 10}; the tiles become 10 mm, and the 0.5-unit squares
    // become 5 mm wide.
    EXPECT_EQ(Corners(), F.Env.Geo.Calc_LeftBtmsOfRepeatSizes_To_CoverRect({10, 10, {10, 20, 20, 10}, 0}));
    for (const RenderPrim_FilledPoly& Fp : F.Env.Rb.FilledPolys) {
        if (Fp.FillSh.Colour == Clr(0, 0, 200)) {
            EXPECT_DOUBLE_EQ(PointsExtent(Fp.Pts).ToRect().w, 5.0);
        }
    }
    // One part, so one distinct shading.
    EXPECT_EQ(C->GetPatternShadings().size(), 1u);
}

TEST(MV_Component_Core, RecolouringThePatternRedrawsTheComponent) {
    CmpntFixture F;
    MvCmpnt_CreateParams P(F.L);
    F.Fill(P);
    MV_Component* C = F.Make(P);
    // Clearing the invalid list first leaves only what the recolouring invalidates.
    F.Mv->ResetInvalid();
    C->Attempt_SetPatternMonoSh(Shading(Clr(1, 2, 3)), F.L);
    EXPECT_EQ(F.Mv->Test_GetInvalidCmpnts(), MvCmpntList{C});
}

}  // namespace _KORRIN_
