/*
 * Tests of how the viewer draws: which components are painted, into which render context (the main
 * or select context of the viewer, or the window itself), in what order, and how invalidation
 * decides what a render redraws. The recording backend in MvTestEnv logs each drawing call; Drawn
 * turns that log into a list of short strings naming each component's mark and each context. Most
 * tests render once to fill the contexts, reset the invalid state, clear the records and render
 * again, so only the second pass is checked. ThreeCmpnts provides overlapping and separate
 * components whose window rectangle is 10 units per model unit.
 */
#include "mv/ModelViewer_Core.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mv/Mv_RenderToBuffer.h"
#include "mv/MvDrpTgt.h"
#include "mv/MvRenderRecords.h"
#include "mv/Sizer.h"
#include "tests/mv/MvTestEnv.h"

namespace _KORRIN_ {
namespace {

// The drawing calls of the record, in order, each fill tagged with its component's mark and each
// context named, so that one list shows what was drawn where and in which order.
std::vector<std::string> Drawn(MvTestEnv& Env, ModelViewer& Mv) {
    // The viewer's own main and select contexts, told apart from the window's context so each call
    // can be labelled.
    const auto [Main, Select] = Mv.Get_RenderContextPtrsX();
    RenderContext* Window = Env.Rb.GetMainRCP();
    const auto Where = [&](RenderContext* Rc) -> std::string {
        return Rc == Main ? "main" : Rc == Select ? "select" : Rc == Window ? "window" : "?";
    };
    std::vector<std::string> Out;
    // Each kind of call keeps its details in its own record list, so a separate cursor per list
    // advances in step with the shared op log.
    size_t Fill = 0, Border = 0, Bkgnd = 0, Blit = 0;
    for (const std::string& Op : Env.Rb.Ops) {
        if (Op == "RenderToBuffer_FilledPoly_PtsPath") {
            const RenderPrim_FilledPoly& F = Env.Rb.FilledPolys[Fill++];
            const Clr C = F.FillSh.Colour;
            // A fill whose green and blue are zero is read as a component's fill with its mark in
            // red; any other fill counts as background.
            const std::string What = C.G == 0 && C.B == 0 ? "fill " + std::to_string(C.R) : "fill bkgnd";
            Out.push_back(What + " " + Where(F.Rc));
        } else if (Op == "RenderToBuffer_VecMvp_Border") {
            const RenderPrim_PolyBorder& B = Env.Rb.PolyBorders[Border++];
            Out.push_back("border " + std::to_string(B.LineSh.Colour.R) + " " + Where(B.Rc));
        } else if (Op == "RenderToBuffer_ContextBkgndSh") {
            Out.push_back("whole " + Where(Env.Rb.Bkgnds[Bkgnd++].Rc));
        } else if (Op == "RenderToBuffer_Blit_RenderContext_ToMainWnd") {
            Out.push_back("blit " + Where(Env.Rb.Blits[Blit++].Rc));
        } else if (Op == "RenderToBuffer_Blit_RenderContext_ToMainWnd_Transparent") {
            Out.push_back("blit key " + Where(Env.Rb.Blits[Blit++].Rc));
        } else if (Op == "SetClipLimit" || Op == "RemoveClipLimit") {
            Out.push_back(Op);
        }
    }
    return Out;
}

// Asks for a refresh of the contexts and a copy into the window, with click borders, sizers,
// selectors and extra buttons all included.
Mv_RenderParams WindowParams(LLO* Llo) {
    Mv_RenderParams Rp;
    Rp.Llo = Llo;
    Rp.RefreshContexts = true;
    Rp.MainWnd = true;
    Rp.ClickBorders = Rp.SizersSelectors = Rp.ExtraBtns = true;
    return Rp;
}

// A sizer that reports it is always sizing, which makes the viewer draw its component straight
// into the window.
class Sizer_Sizing final : public Sizer {
public:
    explicit Sizer_Sizing(MV_Component* C) : C(C) {}
    void RenderToBuffer_MainWnd(LLO*) override {}
    bool OnMouseDown(ModelViewerEvent&) override { return false; }
    void OnMouseMove_SizeComponent_Pass(ModelViewerEvent&) override {}
    void OnMouseMove_SetCursor_Pass(ModelViewerEvent&) override {}
    void OnMouseUp(ModelViewerEvent&) override {}
    MV_Component* GetWdgt() override { return C; }
    bool IsSizing() override { return true; }
    void Reset(LLO*) override {}
    Wmmr GetWmmr(LLO*) override { return {}; }
private:
    MV_Component* C;
};

// Three components: 1 (bordered) under 2, which overlaps it; 3 apart.
struct ThreeCmpnts {
    MvTestEnv Env;
    // A window rectangle of 100 by 100 shows model units 0 to 10, so one model unit is 10 window
    // units.
    std::unique_ptr<ModelViewer> Mv = Env.MakeViewer({0, 0, 100, 100});
    MV_Component* A = Env.AddRect(*Mv, {1, 1, 4, 4}, 1, -1, true);
    MV_Component* B = Env.AddRect(*Mv, {3, 3, 4, 4}, 2);
    MV_Component* C = Env.AddRect(*Mv, {8, 8, 1, 1}, 3);
};

}  // namespace

TEST(ModelViewer_Core, FirstRenderPaintsEverythingBottomToTop) {
    ThreeCmpnts T;
    Mv_RenderToBuffer(*T.Mv, &T.Env.Llo);
    // Both contexts are first cleared whole, then the components are painted in creation order, so
    // later ones lie on top.
    EXPECT_EQ(Drawn(T.Env, *T.Mv), (std::vector<std::string>{"whole main", "whole select", "fill 1 main",
                                                             "border 1 main", "fill 2 main", "fill 3 main"}));
    // The main context grew to the widgets' range, the select context to the visible range as well.
    const auto [Main, Select] = T.Mv->Get_RenderContextPtrsX();
    EXPECT_EQ(T.Env.Rb.Ensures.at(0).Rc, Main);
    // The union of the three rectangles: x from 1 to 9 and y from 1 to 9, that is 1, 1, 8, 8.
    EXPECT_EQ(T.Env.Rb.Ensures.at(0).Req, Rect(1, 1, 8, 8));
    EXPECT_EQ(T.Env.Rb.Ensures.at(1).Rc, Select);
    // The select context also covers the visible range 0 to 10, not only the components.
    EXPECT_EQ(T.Env.Rb.Ensures.at(1).Req, Rect(0, 0, 10, 10));
}

TEST(ModelViewer_Core, OnlyWhatBecameInvalidIsDrawnAgain) {
    ThreeCmpnts T;
    LLO* L = &T.Env.Llo;
    Mv_RenderToBuffer(*T.Mv, L);
    T.Mv->ResetInvalid();

    // Nothing invalid: nothing drawn, not even into the window.
    T.Env.Rb.ClearRecords();
    Mv_RenderParams Rp = WindowParams(L);
    T.Mv->RenderToBuffer(Rp);
    EXPECT_TRUE(Drawn(T.Env, *T.Mv).empty());

    // One component: only it, then the copies into the window.
    T.Mv->AddInvalidCmpnt(*T.B, L);
    T.Env.Rb.ClearRecords();
    T.Mv->RenderToBuffer(Rp);
    // The window background is filled before the copies, and the select context is copied with a
    // key colour so the main context shows through it.
    EXPECT_EQ(Drawn(T.Env, *T.Mv), (std::vector<std::string>{"SetClipLimit", "fill 2 main", "fill bkgnd window",
                                                             "blit main", "blit key select", "RemoveClipLimit"}));
    T.Mv->ResetInvalid();

    // An area: its background, then every component touching it, the lower first; 3 is not touched.
    T.Mv->Invalidate(1, T.B->GetMvr(L), L);
    T.Env.Rb.ClearRecords();
    T.Mv->RenderToBuffer(Rp);
    EXPECT_EQ(Drawn(T.Env, *T.Mv),
              (std::vector<std::string>{"SetClipLimit", "fill bkgnd main", "fill bkgnd select", "fill 1 main",
                                        "border 1 main", "fill 2 main", "fill bkgnd window", "blit main",
                                        "blit key select", "RemoveClipLimit"}));
    // The background fill is B's area {3, 3, 4, 4} grown by 0.035 on each side: 2.965 and 4.07.
    EXPECT_EQ(T.Env.Rb.FilledPolys.at(0).Pts, Rect(2.965, 2.965, 4.07, 4.07).ToPts());
    // Blits copy the visible part of each context to the viewer's place in the window.
    EXPECT_EQ(T.Env.Rb.Blits.at(0).Src, Rect(0, 0, 10, 10));
    EXPECT_EQ(T.Env.Rb.Blits.at(0).Dst, Rect(0, 0, 100, 100));
}

TEST(ModelViewer_Core, ForcedCopyRedrawsNoComponent) {
    ThreeCmpnts T;
    LLO* L = &T.Env.Llo;
    Mv_RenderToBuffer(*T.Mv, L);
    T.Mv->ResetInvalid();
    // Asks only for a new copy into the window, so no component is drawn into a context.
    T.Mv->ForceInvalid_NotWidgets();
    T.Env.Rb.ClearRecords();
    Mv_RenderParams Rp = WindowParams(L);
    T.Mv->RenderToBuffer(Rp);
    EXPECT_EQ(Drawn(T.Env, *T.Mv), (std::vector<std::string>{"SetClipLimit", "fill bkgnd window", "blit main",
                                                             "blit key select", "RemoveClipLimit"}));
    EXPECT_FALSE(T.Mv->IsInvalid());  // the flag is spent by the render
}

TEST(ModelViewer_Core, KeyColouredViewerShowsTheWindowThrough) {
    MvTestEnv Env;
    auto Mv = Env.MakeViewer({0, 0, 100, 100});
    Mv->SetBackgroundShading(Shading(Clr::FromRgba(0xC9CFD6FF)));
    Env.AddRect(*Mv, {1, 1, 2, 2}, 1);
    Env.Rb.ClearRecords();
    Mv_RenderParams Rp = WindowParams(&Env.Llo);
    Mv->RenderToBuffer(Rp);
    const auto D = Drawn(Env, *Mv);
    // With this background shading the window is not filled; instead the main context is copied
    // with a key colour.
    EXPECT_EQ(std::count(D.begin(), D.end(), "fill bkgnd window"), 0);
    EXPECT_EQ(std::count(D.begin(), D.end(), "blit key main"), 1);
    // The main context then covers the visible range rather than just the components' range.
    EXPECT_EQ(Env.Rb.Ensures.at(0).Req, Rect(0, 0, 10, 10));  // the main context covers the visible range
}

TEST(ModelViewer_Core, ComponentBeingSizedIsDrawnInTheWindowEveryFrame) {
    ThreeCmpnts T;
    LLO* L = &T.Env.Llo;
    T.Mv->AddSizer(std::make_unique<Sizer_Sizing>(T.A));
    T.Env.Rb.ClearRecords();
    Mv_RenderParams Rp = WindowParams(L);
    T.Mv->RenderToBuffer(Rp);
    const auto D = Drawn(T.Env, *T.Mv);
    // A component being sized is kept out of the main context and drawn into the window.
    EXPECT_EQ(std::count(D.begin(), D.end(), "fill 1 main"), 0);
    EXPECT_EQ(std::count(D.begin(), D.end(), "fill 1 window"), 1);
    T.Mv->ResetInvalid();
    T.Mv->ForceInvalid_NotWidgets();
    T.Env.Rb.ClearRecords();
    T.Mv->RenderToBuffer(Rp);
    const auto Again = Drawn(T.Env, *T.Mv);
    // It is drawn in the window again on a copy-only render, since the window is refreshed from
    // the contexts on each frame.
    EXPECT_EQ(std::count(Again.begin(), Again.end(), "fill 1 window"), 1);
}

TEST(ModelViewer_Core, WidgetsPassDrawsEveryComponentInTheWindowAndResets) {
    ThreeCmpnts T;
    LLO* L = &T.Env.Llo;
    // Binning without an area leaves C still drawn by this pass.
    T.Mv->Bin_Wdgt(T.C->GetId(), false, L);  // binned ones are still drawn here until the bin is emptied
    T.Env.Rb.ClearRecords();
    Mv_RenderParams Rp = WindowParams(L);
    T.Mv->RenderToBuffer_WidgetsSizers_MainWnd(Rp);
    EXPECT_EQ(Drawn(T.Env, *T.Mv),
              (std::vector<std::string>{"fill 1 window", "border 1 window", "fill 2 window", "fill 3 window"}));
    // The pass clears the invalid state, so a second pass with nothing new draws nothing.
    EXPECT_FALSE(T.Mv->IsInvalid());
    T.Env.Rb.ClearRecords();
    T.Mv->RenderToBuffer_WidgetsSizers_MainWnd(Rp);
    EXPECT_TRUE(Drawn(T.Env, *T.Mv).empty());
}

TEST(ModelViewer_Core, TopBorderLiesInsideTheViewer) {
    MvTestEnv Env;
    auto Mv = Env.MakeViewer({10, 20, 30, 40});
    Mv->RenderToBuffer_TopMvBorder_MainWnd(&Env.Llo);
    ASSERT_EQ(Env.Rb.PolyBorders.size(), 1u);
    const RenderPrim_PolyBorder& B = Env.Rb.PolyBorders[0];
    // The border is inset by half the 0.3 pen: 10 + 0.15 and 20 + 0.15, with width 30 − 0.3 = 29.7
    // and height 40 − 0.3 = 39.7.
    EXPECT_EQ(B.Pts, Rect(10.15, 20.15, 29.7, 39.7).ToPts());
    EXPECT_EQ(B.LineSh.Colour, Clr::FromRgba(0x323232FF));
    EXPECT_DOUBLE_EQ(B.PenWidth, 0.3);
    EXPECT_EQ(B.Rc, Env.Rb.GetMainRCP());
}

TEST(ModelViewer_Core, InvalidationBookkeeping) {
    ThreeCmpnts T;
    LLO* L = &T.Env.Llo;
    T.Mv->ResetInvalid();
    EXPECT_FALSE(T.Mv->IsInvalid());

    // Kind 0 only asks for a copy, and only when the area concerns the viewer.
    T.Mv->Invalidate(0, {50, 50, 1, 1}, L);
    EXPECT_FALSE(T.Mv->IsInvalid());
    T.Mv->Invalidate(0, {5, 5, 1, 1}, L);
    EXPECT_TRUE(T.Mv->IsInvalid());
    EXPECT_TRUE(T.Mv->Test_GetInvalidMvrs().empty());
    T.Mv->ResetInvalid();
    T.Mv->Invalidate_Wmmr(1, {30, 30, 10, 10}, L);  // the window rectangle of {3, 3, 1, 1}
    EXPECT_EQ(T.Mv->Test_GetInvalidCmpnts(), (MvCmpntList{T.A, T.B}));

    // The whole plane: one entry, however many areas were there.
    T.Mv->Invalidate(1, {0, 0, 1, 1}, L);
    T.Mv->InvalidateEntireBkgnd(L);
    EXPECT_EQ(T.Mv->Test_GetInvalidMvrs(), std::vector<Mvr>{Mvr_Unbounded()});
    EXPECT_EQ(T.Mv->Test_GetInvalidCmpnts(), (MvCmpntList{T.A, T.B, T.C}));

    // Dependants come along; a binned member leaves its group, and a group of one dissolves.
    T.Mv->ResetInvalid();
    // A's group gains B and C, so invalidating A also invalidates both of them.
    T.Mv->AddWdgt_InvalidDependency(T.A->GetId(), T.B->GetId());
    T.Mv->AddWdgt_InvalidDependency(T.A->GetId(), T.C->GetId());
    T.Mv->AddInvalidCmpnt(*T.A, L);
    EXPECT_EQ(T.Mv->Test_GetInvalidCmpnts().size(), 3u);
    T.Mv->ResetInvalid();
    // Invalidating C's select border pulls in its whole group of three.
    T.Mv->Add_InvalidSelectBorder(*T.C, L);
    EXPECT_EQ(T.Mv->Test_Get_InvalidSelectBdrs_Wdgts().size(), 3u);
    T.Mv->ResetInvalid();
    T.Mv->Bin_Wdgt(T.B->GetId(), false, L);
    T.Mv->AddInvalidCmpnt(*T.C, L);
    // B was binned and has left the group, so only A and C remain.
    EXPECT_EQ(T.Mv->Test_GetInvalidCmpnts(), (MvCmpntList{T.A, T.C}));
    T.Mv->Bin_Wdgt(T.C->GetId(), false, L);
    T.Mv->ResetInvalid();
    T.Mv->AddInvalidCmpnt(*T.A, L);
    // Binning C leaves A alone in its group, so the group dissolves and A comes alone.
    EXPECT_EQ(T.Mv->Test_GetInvalidCmpnts(), MvCmpntList{T.A});

    // The select context alone.
    T.Mv->ResetInvalid();
    T.Mv->RegisterSelectedWdgt(T.A);
    // Only the select context is invalidated: its background becomes one unbounded entry and the
    // selected component's border is redrawn, while the main background stays valid.
    T.Mv->InvalidateEntireBkgnd_SelectContext();
    EXPECT_EQ(T.Mv->Test_Get_InvalidSelectBkgndMvrs(), std::vector<Mvr>{Mvr_Unbounded()});
    EXPECT_EQ(T.Mv->Test_Get_InvalidSelectBdrs_Wdgts(), MvCmpntList{T.A});
    EXPECT_FALSE(T.Mv->IsEntireBkgndInvalid());
}

// A failure inside a part propagates to the caller, but the window's clip must not stay limited
// to this one viewer: every later drawing in the window would be cut to it.
TEST(ModelViewer_Core, FailingPartLeavesTheWindowUnclipped) {
    // A visual element that throws whenever it is drawn, used as the component's background.
    struct VisEl_Failing final : VisEl {
        void RenderToBuffer(const VisEl_RenderParams&) override { throw std::runtime_error("part failed"); }
        std::unique_ptr<VisEl> Clone() override { return std::make_unique<VisEl_Failing>(); }
    };
    struct DrpTgt_Failing final : MvDrpTgt {
        void SetMv(ModelViewer*) override {}
        void OnDrop(DropParams&, ModelViewer&) override {}
        void RenderToBuffer_DropHighlight_Clipped(const MvDrpTgt_RenderParams&) override {
            throw std::runtime_error("highlight failed");
        }
        void RenderToBuffer_DropHighlight_Unclipped(const MvDrpTgt_RenderParams&) override {}
    };
    MvTestEnv Env;
    MvMapping M;
    M.MvWmmr = {0, 0, 100, 100};
    Mv_CreateParams Cp(M, &Env.Llo);
    Cp.DrpTgt = std::make_unique<DrpTgt_Failing>();
    auto Mv = Env.MakeViewer(Cp);
    MvCmpnt_CreateParams P(&Env.Llo);
    P.W = std::make_shared<MV::X_Size_ModelPlane>(1.0);
    P.H = std::make_shared<MV::Y_Size_ModelPlane>(1.0);
    P.BkgndVisEl = std::make_unique<VisEl_Failing>();
    Mv->CreateComponent(P);
    RenderContext* Window = Env.Rb.GetMainRCP();

    Mv_RenderParams Rp = WindowParams(&Env.Llo);
    EXPECT_THROW(Mv->RenderToBuffer(Rp), std::runtime_error);
    // Even though the render threw, the viewer removed its clip on the window.
    EXPECT_FALSE(Env.Rb.HasClipLimit(Window));

    // A cursor inside the viewer's rectangle makes the drop target's clipped highlight run, and
    // that highlight throws.
    Rp.CursorPt = {50, 50};
    EXPECT_THROW(Mv->RenderToBuffer_MatchedDropTargets(Rp, 0, nullptr), std::runtime_error);
    EXPECT_FALSE(Env.Rb.HasClipLimit(Window));
}

}  // namespace _KORRIN_
