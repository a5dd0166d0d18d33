/*
 * Tests of the viewer's component store: creating components from a record, looking them up by id
 * and by tag, binning them, and selecting them along with their sizers. A binned component
 * disappears from lookups and interest sets at once, but the viewer keeps owning it, and its
 * sizers, selectors and extra buttons, until EmptyBin destroys them. The sizer and button stubs
 * raise a caller-owned counter when built and lower it when destroyed, so a test can see exactly
 * when the viewer frees them. Each test builds its own MvTestEnv and viewer, so no state carries
 * over between tests.
 */
#include "mv/ModelViewer_Core.h"

#include <gtest/gtest.h>

#include "mv/ExtraMvBtn.h"
#include "mv/MvCmpnt_SelectBhvr_Null.h"
#include "mv/NonSizeSelector.h"
#include "mv/Sizer.h"
#include "tests/mv/MvTestEnv.h"

namespace _KORRIN_ {
namespace {

// A sizer of one component that can be told to be sizing; counts its own destruction.
class Sizer_Stub final : public Sizer {
public:
    // The counter belongs to the caller and must outlive the stub, because the destructor writes
    // to it after the viewer has taken ownership.
    Sizer_Stub(MV_Component* C, int* Alive) : C(C), Alive(Alive) { ++*Alive; }
    ~Sizer_Stub() override { --*Alive; }
    void RenderToBuffer_MainWnd(LLO*) override {}
    bool OnMouseDown(ModelViewerEvent&) override { return false; }
    void OnMouseMove_SizeComponent_Pass(ModelViewerEvent&) override {}
    void OnMouseMove_SetCursor_Pass(ModelViewerEvent&) override {}
    void OnMouseUp(ModelViewerEvent&) override {}
    MV_Component* GetWdgt() override { return C; }
    // Sizing is public so that a test can switch it on through a raw pointer kept before the stub
    // was moved into the viewer.
    bool IsSizing() override { return Sizing; }
    void Reset(LLO*) override {}
    Wmmr GetWmmr(LLO*) override { return {}; }
    bool Sizing = false;
private:
    MV_Component* C;
    int* Alive;
};

// A selector that only answers whether it refers to one component id; it has no lifetime counter,
// so tests check it through the viewer's queries.
class Selector_Stub final : public NonSizeSelector {
public:
    explicit Selector_Stub(MvCmpntId Id) : Id(Id) {}
    void RenderToBuffer_MainWnd(LLO*) override {}
    bool DoesReferToThisComponent(MvCmpntId Other) override { return Other == Id; }
    Wmmr GetWmmr(LLO*) override { return {}; }
private:
    MvCmpntId Id;
};

// An extra button of one component at a fixed window rectangle; counts its own destruction.
class ExtraBtn_Stub final : public ExtraMvBtn {
public:
    // R is the fixed window rectangle returned by GetWmmr, which the viewer's range query combines
    // across all buttons; T is the tag used by Bin_ExtraBtns_ForTag.
    ExtraBtn_Stub(MvCmpntId Id, int32_t T, const Wmmr& R, int* Alive) : Id(Id), T(T), R(R), Alive(Alive) { ++*Alive; }
    ~ExtraBtn_Stub() override { --*Alive; }
    void OnMouseBtnDown(ModelViewerEvent&) override {}
    void OnMouseMove(ModelViewerEvent&) override {}
    void OnMouseBtnUp(ModelViewerEvent&) override {}
    void RenderToBuffer_VisEl_MainWnd(LLO*, ModelViewer&) override { ++Drawn; }
    bool RenderToBuffer_WillRenderClk(LLO*) override { return false; }
    void RenderToBuffer_Clk_MainWnd(LLO*, ModelViewer&) override {}
    bool DoesReferToThisComponent(MvCmpntId Other) override { return Other == Id; }
    bool WantCapture() override { return false; }
    void Cache_PreclickWmmr(ModelViewer&, LLO*) override {}
    void Stamp_PreclickWmmr(ModelViewer&) override {}
    // Counting calls lets a test prove that a binned button is still reached by the viewer's walks
    // over all buttons.
    void UnstampWmmr() override { ++Unstamped; }
    bool ContainsPoint(double, double, ModelViewer&, LLO*) override { return false; }
    Wmmr GetWmmr(ModelViewer&, LLO*) override { return R; }
    int32_t Tag() override { return T; }
    MvCmpntId Get_MvCmpntId() override { return Id; }
    int Drawn = 0;
    int Unstamped = 0;
private:
    MvCmpntId Id;
    int32_t T;
    Wmmr R;
    int* Alive;
};

// A selection part that registers its component as selected, as the real ones do.
class SelectBhvr_Registering final : public MvCmpnt_SelectBhvr {
public:
    explicit SelectBhvr_Registering(int* Selects) : Selects(Selects) {}
    // The clone shares the same Selects counter, so selections made through any copy add to one
    // tally.
    std::unique_ptr<MvCmpnt_SelectBhvr> Clone() override { return std::make_unique<SelectBhvr_Registering>(Selects); }
    bool IsSelected() override { return On; }
    void OnMouseBtnDown_Select_SetMouseBtnDownFlag_Pass(MvCmpntEvent&) override {}
    void OnMouseMove_Select_ResetSelected_If_NotDragee_Pass(MvCmpntEvent&) override {}
    void OnMouseMove_Select_ResetSelected_If_NotMovingButOtherCmpntIs_Pass(MvCmpntEvent&) override {}
    void OnMouseBtnUp_SelectBehaviour_SetSelectedFlag_Pass(MvCmpntEvent&) override {}
    void OnMouseBtnUp_Select_ResetMouseBtnDownFlag_Pass(MV_Component&, LLO*) override {}
    void Select_Deselect(MvCmpntEvent&) override {}
    // Deselect and Select update both the local flag and the viewer's selected set, so
    // GetSelectedWdgts and GetNumSelectedWdgts reflect this part's state.
    void Deselect(MV_Component& C, ModelViewer& Mv, LLO*) override {
        On = false;
        Mv.DeregisterSelectedWdgt(&C);
    }
    void Select_AttemptSelect(MvCmpntEvent&) override {}
    void Select(MV_Component& C, ModelViewer& Mv, LLO*) override {
        On = true;
        // Every call counts, including a repeat on an already selected component, which is how the
        // multi-select test detects a reselection.
        ++*Selects;
        Mv.RegisterSelectedWdgt(&C);
    }
    void OnEventExternalToMV(const ExternalEventParams&, MV_Component&) override {}
    bool WantCapture() override { return false; }
    void OnDeactivate(MV_Component&, LLO*) override {}
    bool WantsDashedBorder() override { return false; }
    bool On = false;
private:
    int* Selects;
};

// Builds a component at model-plane rectangle R with the registering selection part;
// CreateComponent stores the new component's pointer into the record, and that pointer is
// returned.
MV_Component* AddSelectable(MvTestEnv& Env, ModelViewer& Mv, const Mvr& R, int* Selects) {
    MvCmpnt_CreateParams P(&Env.Llo);
    P.X = std::make_shared<MV::X_Pos_ModelPlane>(R.x);
    P.Y = std::make_shared<MV::Y_Pos_ModelPlane>(R.y);
    P.W = std::make_shared<MV::X_Size_ModelPlane>(R.w);
    P.H = std::make_shared<MV::Y_Size_ModelPlane>(R.h);
    P.SelectBhvr = std::make_unique<SelectBhvr_Registering>(Selects);
    Mv.CreateComponent(P);
    return P.Created;
}

}  // namespace

// An empty record still yields a complete component: the viewer fills in Created and Mv, and
// stores components in the order they were created.
TEST(ModelViewer_Core, CreateComponentCompletesTheRecordAndStoresInIdOrder) {
    MvTestEnv Env;
    auto Mv = Env.MakeViewer();
    MvCmpnt_CreateParams Empty(&Env.Llo);
    const MvCmpntId Id = Mv->CreateComponent(Empty);
    ASSERT_NE(Empty.Created, nullptr);
    EXPECT_EQ(Empty.Created->GetId(), Id);
    EXPECT_EQ(Empty.Mv, Mv.get());
    EXPECT_EQ(Empty.Created->GetMvr(&Env.Llo), Rect(0, 0, 0, 0));  // defaults: at 0, 0, size 0
    EXPECT_FALSE(Empty.Created->GetBorderVisible());
    EXPECT_FALSE(Empty.Created->IsSelected());
    MV_Component* B = Env.AddRect(*Mv, {0, 0, 1, 1}, 2);
    MV_Component* C = Env.AddRect(*Mv, {0, 0, 1, 1}, 3);
    EXPECT_EQ(Mv->GetAllCmpnts_IncludeBinned(), (MvCmpntList{Empty.Created, B, C}));
    EXPECT_EQ(Mv->GetCmpntForID(B->GetId()), B);
    // An id that was never issued gives null, not an error.
    EXPECT_EQ(Mv->GetCmpntForID(12345), nullptr);
    // A new component is drawn at the next render.
    Mv->ResetInvalid();
    MV_Component* D = Env.AddRect(*Mv, {0, 0, 1, 1}, 4);
    EXPECT_EQ(Mv->Test_GetInvalidCmpnts(), MvCmpntList{D});
}

// A record carries one id; made into a component twice, the second would share the first's id.
// The viewer must not keep pointers to a component it cannot own.
TEST(ModelViewer_Core, RecordUsedTwiceMakesNoSecondComponent) {
    MvTestEnv Env;
    auto Mv = Env.MakeViewer();
    MvCmpnt_CreateParams P(&Env.Llo);
    P.Tag = 4;
    // The tag is set so that the tag lookup below can also be checked for a single entry.
    P.X = std::make_shared<MV::AnchorLeftWmm>(1.0);  // follows the origin: listed by the viewer
    const MvCmpntId Id = Mv->CreateComponent(P);
    MV_Component* First = P.Created;
    // The second call fails with -1 and clears Created, so the store, tag lookup and id lookup
    // still list only the first component.
    EXPECT_EQ(Mv->CreateComponent(P), -1);
    EXPECT_EQ(P.Created, nullptr);
    EXPECT_EQ(Mv->GetAllCmpnts_IncludeBinned(), MvCmpntList{First});
    EXPECT_EQ(Mv->Get_AllWdgts_By_Tag(4), MvCmpntList{First});
    EXPECT_EQ(Mv->GetCmpntForID(Id), First);
    Mv->SetMvuX_AtVisibleOrigin(2, &Env.Llo);  // walks the origin list
    // At 10 mm per unit, the 1 mm anchor adds 0.1 to the new origin 2, giving x 2.1, which shows
    // the first component is still on the origin list and was moved exactly once.
    EXPECT_DOUBLE_EQ(First->GetMvr(&Env.Llo).x, 2.1);
}

TEST(ModelViewer_Core, TagLookupsFindTheOldestLiveComponentWithOrWithoutIndex) {
    // Each case runs with the tag index on and off, so the indexed path and the path that walks
    // the store must give the same answers.
    for (bool Indexed : {true, false}) {
        SCOPED_TRACE(Indexed ? "indexed" : "walking the store");
        MvTestEnv Env;
        MvMapping M;
        Mv_CreateParams P(M, &Env.Llo);
        P.IndexByDropTag = Indexed;
        auto Mv = Env.MakeViewer(P);
        MV_Component* A = Env.AddRect(*Mv, {0, 0, 1, 1}, 1, 5);
        Env.AddRect(*Mv, {0, 0, 1, 1}, 2, 6);
        MV_Component* C = Env.AddRect(*Mv, {0, 0, 1, 1}, 3, 5);
        // Both A and C carry tag 5; the single lookup returns A, the one created first.
        EXPECT_EQ(Mv->GetWdgt_By_Tag(5), A);
        EXPECT_EQ(Mv->Get_AllWdgts_By_Tag(5), (MvCmpntList{A, C}));
        EXPECT_EQ(Mv->GetWdgt_By_Tag(9), nullptr);
        // After A is binned, ordinary lookups skip it and return C, but the lookup that includes
        // binned components still finds A.
        Mv->Bin_Wdgt(A->GetId(), false, &Env.Llo);
        EXPECT_EQ(Mv->GetWdgt_By_Tag(5), C);
        EXPECT_EQ(Mv->Get_AllWdgts_By_Tag(5), MvCmpntList{C});
        EXPECT_EQ(Mv->Test_GetWdgt_By_Tag_IncludeBinned(5), A);
    }
}

TEST(ModelViewer_Core, BinnedComponentIsInvisibleButOwnedUntilEmptyBin) {
    MvTestEnv Env;
    auto Mv = Env.MakeViewer();
    LLO* L = &Env.Llo;
    MV_Component* A = Env.AddRect(*Mv, {0, 0, 1, 1}, 1);
    MV_Component* B = Env.AddRect(*Mv, {2, 0, 1, 1}, 2);
    int Sizers = 0, Btns = 0;
    Mv->AddSizer(std::make_unique<Sizer_Stub>(A, &Sizers));
    Mv->AddNonSizeSelector(std::make_unique<Selector_Stub>(A->GetId()));
    Mv->AddExtraBtn(std::make_unique<ExtraBtn_Stub>(A->GetId(), 0, Wmmr(1, 1, 2, 2), &Btns));
    // Registers A in every interest set through member-function pointers, so that one bin call can
    // be shown to clear all of them.
    for (auto Register : {&ModelViewer::RegisterSelectedWdgt, &ModelViewer::RegisterInterestIn_Select_MouseBtnDown,
                          &ModelViewer::RegisterInterestIn_Moves, &ModelViewer::RegisterInterestIn_ClickEvents,
                          &ModelViewer::RegisterWdgt_AsDragSource})
        ((*Mv).*Register)(A);
    EXPECT_EQ(Mv->GetNumSelectedWdgts(), 1u);
    EXPECT_EQ(Mv->GetNumInterestedIn_Moves(), 1u);

    const MvCmpntId IdA = A->GetId();
    // Passing false skips invalidating the area A covered; the next test shows the true case.
    Mv->Bin_Wdgt(IdA, false, L);
    EXPECT_EQ(Mv->GetCmpntForID(IdA), nullptr);
    EXPECT_EQ(Mv->GetAllCmpnts_IncludeBinned(), (MvCmpntList{A, B}));
    EXPECT_EQ(Mv->GetNumSelectedWdgts(), 0u);  // out of every interest set at once
    EXPECT_EQ(Mv->GetNumInterestedIn_Moves(), 0u);
    EXPECT_TRUE(Mv->HasSelectorsForComponent(*A));  // its sizers and selectors wait for EmptyBin
    EXPECT_EQ(Mv->GetNumSizers(), 1u);
    EXPECT_TRUE(Mv->Has_ExtraBtns_ForWdgt(*A));
    int Walked = 0;
    // Next_SkipFlagged passes over binned components, so only B is counted.
    for (MvCmpntIter It = Mv->GetMvCmpntIter(); It.Next_SkipFlagged();) ++Walked;
    EXPECT_EQ(Walked, 1);

    // EmptyBin destroys A together with its sizer, selector and button, which brings both lifetime
    // counters back to zero.
    Mv->EmptyBin(L);
    EXPECT_EQ(Mv->GetAllCmpnts_IncludeBinned(), MvCmpntList{B});
    EXPECT_EQ(Sizers, 0);
    EXPECT_EQ(Btns, 0);
    EXPECT_FALSE(Mv->HasSelectors());
    Mv->Bin_Wdgt(IdA, true, L);  // unknown by now: nothing happens
}

TEST(ModelViewer_Core, BinningWithAreaRedrawsWhatItCovered) {
    MvTestEnv Env;
    auto Mv = Env.MakeViewer();
    LLO* L = &Env.Llo;
    MV_Component* Under = Env.AddRect(*Mv, {0, 0, 4, 4}, 1);
    MV_Component* Over = Env.AddRect(*Mv, {1, 1, 1, 1}, 2);
    MV_Component* Away = Env.AddRect(*Mv, {8, 8, 1, 1}, 3);
    Mv->ResetInvalid();
    Mv->Bin_Wdgt(Over->GetId(), true, L);
    // Only Under overlaps the area Over covered, so only it is redrawn; Away lies outside it.
    EXPECT_EQ(Mv->Test_GetInvalidCmpnts(), MvCmpntList{Under});
    // The area grows by 0.7 mm: 0.07 units at 10 mm per unit.
    EXPECT_EQ(Mv->Test_GetInvalidMvrs(), (std::vector<Mvr>{{0.965, 0.965, 1.07, 1.07}}));
    (void)Away;

    Mv->ResetInvalid();
    Mv->BinAndInvalidate_WdgtsByTag(-1, L);  // every remaining component carries no tag
    // The count stays 3 because binned components remain stored until EmptyBin.
    EXPECT_TRUE(Mv->GetAllCmpnts_IncludeBinned().size() == 3 && !Mv->GetCmpntForID(Under->GetId()));
    // One area each for Under and Away, the two components binned by this call.
    EXPECT_EQ(Mv->Test_GetInvalidMvrs().size(), 2u);
}

TEST(ModelViewer_Core, BinAllExceptKeepsOnlyTheNamedAndRedrawsEverything) {
    MvTestEnv Env;
    auto Mv = Env.MakeViewer();
    LLO* L = &Env.Llo;
    MV_Component* A = Env.AddRect(*Mv, {0, 0, 1, 1}, 1, 10);
    MV_Component* B = Env.AddRect(*Mv, {0, 0, 1, 1}, 2, 11);
    Mv->ResetInvalid();
    // Keeps the component whose drop tag is 11 and bins A, then marks the whole background for
    // redraw rather than separate areas.
    Mv->BinAllCmpntsExcept_And_Invalidate(std::set<DropTag>{11}, L);
    EXPECT_EQ(Mv->GetCmpntForID(A->GetId()), nullptr);
    EXPECT_EQ(Mv->GetCmpntForID(B->GetId()), B);
    EXPECT_TRUE(Mv->IsEntireBkgndInvalid());
    Mv->ResetInvalid();
    // An empty id set keeps nothing, so B is binned too.
    Mv->BinAllCmpntsExcept_And_Invalidate(std::set<MvCmpntId>{}, L);
    EXPECT_EQ(Mv->GetCmpntForID(B->GetId()), nullptr);
    EXPECT_TRUE(Mv->IsEntireBkgndInvalid());
    Mv->EmptyBin(L);
    EXPECT_TRUE(Mv->GetAllCmpnts_IncludeBinned().empty());
}

TEST(ModelViewer_Core, BinnedExtraButtonsWorkUntilEmptyBin) {
    MvTestEnv Env;
    auto Mv = Env.MakeViewer();
    LLO* L = &Env.Llo;
    int Alive = 0;
    auto First = std::make_unique<ExtraBtn_Stub>(7, 1, Wmmr(10, 10, 5, 5), &Alive);
    ExtraBtn_Stub* F = First.get();
    Mv->AddExtraBtn(std::move(First));
    Mv->AddExtraBtn(std::make_unique<ExtraBtn_Stub>(8, 2, Wmmr(20, 5, 5, 5), &Alive));
    // The range is the union of both buttons: x from 10 to 25 and y from 5 to 15, that is x 10, y
    // 5, width 15, height 10.
    EXPECT_EQ(Mv->Get_WmmRange_ExtraBtns(L), Rect(10, 5, 15, 10));
    EXPECT_EQ(Mv->Get_Ids_WithExtraBtns(), (MvCmpntIdSet{7, 8}));
    // Bins only the buttons with tag 1, the first one; it stays queryable until EmptyBin.
    Mv->Bin_ExtraBtns_ForTag(1);
    EXPECT_TRUE(Mv->DoExtraBtns_Exist_For_Id(7));
    Mv->UnstampWmmr_All_ExtraMvBtns();
    EXPECT_EQ(F->Unstamped, 1);  // binned, yet still told
    Mv->EmptyBin(L);
    // Only the binned button was destroyed; the second one is still alive.
    EXPECT_EQ(Alive, 1);
    EXPECT_FALSE(Mv->DoExtraBtns_Exist_For_Id(7));
    Mv->Bin_All_ExtraBtns();
    Mv->EmptyBin(L);
    EXPECT_EQ(Alive, 0);
    // With no buttons left, the range falls back to an all-zero rectangle.
    EXPECT_EQ(Mv->Get_WmmRange_ExtraBtns(L), Rect(0, 0, 0, 0));
}

TEST(ModelViewer_Core, SizersOfASingleSelectionOnlyWhenNotKeptOnMultiSelect) {
    MvTestEnv Env;
    MvMapping M;
    M.MvWmmr = {0, 0, 100, 100};
    Mv_CreateParams P(M, &Env.Llo);
    // With KeepSizers off, the sizers are dropped when more than one component is selected.
    P.KeepSizers = false;
    auto Mv = Env.MakeViewer(P);
    LLO* L = &Env.Llo;
    int Selects = 0, Sizers = 0;
    MV_Component* A = AddSelectable(Env, *Mv, {1, 1, 2, 2}, &Selects);
    MV_Component* B = AddSelectable(Env, *Mv, {5, 5, 2, 2}, &Selects);
    Mv->AddSizer(std::make_unique<Sizer_Stub>(A, &Sizers));
    Mv->AddSizer(std::make_unique<Sizer_Stub>(B, &Sizers));

    Mv->SelectCmpntsOnlyInRect({0, 0, 100, 100}, L);  // both: the sizers go
    EXPECT_EQ(Mv->GetNumSelectedWdgts(), 2u);
    EXPECT_EQ(Sizers, 0);
    Mv->SelectCmpntsOnlyInRect({0, 0, 40, 40}, L);  // back to one: it is selected again, rebuilding its own
    EXPECT_EQ(Mv->GetSelectedWdgts(), MvCmpntSet{A});
    EXPECT_EQ(Selects, 4);  // A, B, A, then A again by the rule
    Mv->SelectCmpntsOnlyInRect({200, 200, 5, 5}, L);  // outside the viewer: nothing changes
    EXPECT_EQ(Mv->GetSelectedWdgts(), MvCmpntSet{A});
    Mv->DeselectAllCmpnts(L);
    EXPECT_EQ(Mv->GetNumSelectedWdgts(), 0u);
}

// With nothing selected, left and bottom start at +DblMax and right and top at −DblMax, so any
// real edge replaces them in the min and max.
TEST(ModelViewer_Core, SelectionEdgesAndSizingQueries) {
    MvTestEnv Env;
    auto Mv = Env.MakeViewer();
    LLO* L = &Env.Llo;
    EXPECT_DOUBLE_EQ(Mv->GetLogicalLeftMostEdgeOfAllSelectedComponents(L).V, DblMax());
    EXPECT_DOUBLE_EQ(Mv->GetLogicalBottomMostEdgeOfAllSelectedComponents(L).V, DblMax());
    EXPECT_DOUBLE_EQ(Mv->GetLogicalRightMostEdgeOfAllSelectedComponents(L).V, -DblMax());
    EXPECT_DOUBLE_EQ(Mv->GetLogicalTopMostEdgeOfAllSelectedComponents(L).V, -DblMax());
    MV_Component* A = Env.AddRect(*Mv, {1, 2, 3, 4}, 1);
    MV_Component* B = Env.AddRect(*Mv, {-1, 5, 1, 1}, 2);
    Mv->RegisterSelectedWdgt(A);
    Mv->RegisterSelectedWdgt(B);
    Mv->RegisterSelectedWdgt(B);  // silent when already there
    EXPECT_EQ(Mv->GetNumSelectedWdgts(), 2u);
    // A spans x 1 to 4 and y 2 to 6; B spans x −1 to 0 and y 5 to 6; hence left −1, right 4,
    // bottom 2 and top 6.
    EXPECT_DOUBLE_EQ(Mv->GetLogicalLeftMostEdgeOfAllSelectedComponents(L).V, -1);
    EXPECT_DOUBLE_EQ(Mv->GetLogicalRightMostEdgeOfAllSelectedComponents(L).V, 4);
    EXPECT_DOUBLE_EQ(Mv->GetLogicalBottomMostEdgeOfAllSelectedComponents(L).V, 2);
    EXPECT_DOUBLE_EQ(Mv->GetLogicalTopMostEdgeOfAllSelectedComponents(L).V, 6);

    int Alive = 0;
    auto S = std::make_unique<Sizer_Stub>(A, &Alive);
    Sizer_Stub* Sa = S.get();
    Mv->AddSizer(std::move(S));
    EXPECT_FALSE(Mv->AnySizersSizing());
    Sa->Sizing = true;
    // Sizing is asked per component: only A owns the sizing stub.
    EXPECT_TRUE(Mv->AnyComponentSizers_Sizing(*A));
    EXPECT_FALSE(Mv->AnyComponentSizers_Sizing(*B));
    EXPECT_TRUE(Mv->AnySizersSizing());
    // Erasing A's sizers destroys the stub, so the counter drops back to zero.
    Mv->EraseSizersForComponent(*A);
    EXPECT_EQ(Alive, 0);
}

}  // namespace _KORRIN_
