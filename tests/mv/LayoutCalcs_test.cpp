/*
 * Checks the viewer's layout calculators, each evaluated by Calc against a viewer from MvTestEnv
 * and the environment's LLO. They cover fixed model-plane values, anchors measured in window
 * millimetres, centring, positions placed on the span of components found by tag or id, text
 * measures, and positions built on a base calculator. A calculator that reads another size caches
 * its result per viewer until that viewer's dependency record is cleared, which moving the visible
 * origin or resizing also does. ShadingGetter_Switched is tested last.
 */
#include "mv/LayoutCalcs.h"

#include <functional>

#include <gtest/gtest.h>

#include "mv/DependCalcs.h"
#include "mv/MvRenderRecords.h"
#include "mv/ShadingGetter_Switched.h"
#include "tests/mv/MvTestEnv.h"

namespace _KORRIN_ {
namespace {

// A size that counts how often it is computed.
class CountingSize final : public MV::SizeCalc {
public:
    // Returns a fixed value and counts each Calc, so a test can tell a cached answer from a fresh
    // one.
    explicit CountingSize(double V) : V(V) {}
    double Calc(ModelViewer&, LLO*) override {
        ++Calls;
        return V;
    }
    void Set(double X) override { V = X; }
    int Calls = 0;
    double V;
};

// A fixed model-plane size, used wherever a calculator needs its own width or height.
std::shared_ptr<MV::SizeCalc> Size(double V) { return std::make_shared<MV::X_Size_ModelPlane>(V); }

}  // namespace

TEST(LayoutCalcs, SimpleCalculatorsFollowMappingAndVisibleRange) {
    MvTestEnv Env;
    auto Mv = Env.MakeViewer({0, 0, 100, 50});  // visible {0, 0, 10, 5} at 10 mm per unit
    LLO* L = &Env.Llo;
    struct Case { const char* Name; std::shared_ptr<MV::PosCalc> Calc; double Want; bool Follows; };
    // Against visible {0, 0, 10, 5}: 10 mm from the left is 1.0; 10 mm in from the right, less a
    // width of 2, is 10 - 1 - 2 = 7; 5 mm below the top, less a height of 1, is 5 - 0.5 - 1 = 3.5.
    // Only the anchors follow the visible origin.
    const Case Cases[] = {
        {"model plane x", std::make_shared<MV::X_Pos_ModelPlane>(3.5), 3.5, false},
        {"anchor left 10 mm", std::make_shared<MV::AnchorLeftWmm>(10.0), 1.0, true},
        {"anchor bottom 5 mm", std::make_shared<MV::AnchorBtmWmm>(5.0), 0.5, true},
        {"anchor right 10 mm, width 2", std::make_shared<MV::AnchorRightWmm>(10.0, Size(2)), 7.0, true},
        {"anchor top 5 mm, height 1", std::make_shared<MV::AnchorTopWmm>(5.0, Size(1)), 3.5, true},
        {"x centre, offset 10 mm", std::make_shared<MV::X_Centre>(Size(2), 0.5, 10.0), 5.0, false},
        {"y centre, offset 0.25", std::make_shared<MV::Y_Centre>(Size(1), 0.25), 2.25, false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_DOUBLE_EQ(C.Calc->Calc(*Mv, L), C.Want);
        EXPECT_EQ(C.Calc->FollowsVisibleOrigin(), C.Follows);
    }
    // 25 mm at 10 mm per unit is 2.5; once the y scale is 4 mm per unit, 10 mm is 2.5 units on y.
    EXPECT_DOUBLE_EQ(MV::X_Size_Wmm(25.0).Calc(*Mv, L), 2.5);
    Mv->Set_Y_WindowMm_Per_ModelViewerUnit(4.0, L);
    EXPECT_DOUBLE_EQ(MV::Y_Size_Wmm(10.0).Calc(*Mv, L), 2.5);
    // Model-plane values take what a component attempts to set; anchors ignore it.
    MV::Y_Pos_ModelPlane Y(1.0);
    Y.Set(6.0);
    EXPECT_DOUBLE_EQ(Y.Calc(*Mv, L), 6.0);
    MV::AnchorLeftWmm A(0.0);
    A.Set(99.0);
    EXPECT_DOUBLE_EQ(A.Calc(*Mv, L), 0.0);
}

TEST(LayoutCalcs, CachedCalculatorComputesOncePerViewerUntilCleared) {
    MvTestEnv Env;
    auto Mv = Env.MakeViewer({0, 0, 100, 50});
    auto Other = Env.MakeViewer({0, 0, 200, 50});
    auto Width = std::make_shared<CountingSize>(2.0);
    MV::X_Centre Centre(Width);
    LLO* L = &Env.Llo;
    // Centring a width of 2 in a visible width of 10 gives (10 - 2) / 2 = 4, and the width is
    // computed once for both calls.
    EXPECT_DOUBLE_EQ(Centre.Calc(*Mv, L), 4.0);
    EXPECT_DOUBLE_EQ(Centre.Calc(*Mv, L), 4.0);
    EXPECT_EQ(Width->Calls, 1);
    // 200 mm is 20 units, so (20 - 2) / 2 = 9.
    EXPECT_DOUBLE_EQ(Centre.Calc(*Other, L), 9.0);  // each viewer keeps its own result
    EXPECT_EQ(Width->Calls, 2);
    Width->V = 4.0;
    EXPECT_DOUBLE_EQ(Centre.Calc(*Mv, L), 4.0);  // still the cached value
    Mv->GetWdgtDpnds().Clear();
    // Once cleared, the new width of 4 gives (10 - 4) / 2 = 3.
    EXPECT_DOUBLE_EQ(Centre.Calc(*Mv, L), 3.0);
    EXPECT_EQ(Width->Calls, 3);
    // Moving the visible origin or resizing clears the cache too.
    Mv->SetMvuX_AtVisibleOrigin(1.0, L);
    // With the origin at 1 the result is 1 + (10 - 4) / 2 = 4; at 120 mm wide, or 12 units, it is
    // 1 + (12 - 4) / 2 = 5. That makes five computations in all.
    EXPECT_DOUBLE_EQ(Centre.Calc(*Mv, L), 4.0);
    Mv->SetWidth_Wmm(120.0, L);
    EXPECT_DOUBLE_EQ(Centre.Calc(*Mv, L), 5.0);
    EXPECT_EQ(Width->Calls, 5);
}

TEST(LayoutCalcs, DependPlacesOnTheSpanOfTaggedComponents) {
    MvTestEnv Env;
    auto Mv = Env.MakeViewer();
    LLO* L = &Env.Llo;
    Env.AddRect(*Mv, {10, 10, 5, 5}, 1, 7);
    Env.AddRect(*Mv, {20, 12, 10, 18}, 2, 8);
    MvCmpnt_SubRecord R(7);
    R.Tags.insert(8);
    R.PosFactor = 0.5;
    R.OwnSizeFactor = 0.5;
    R.OwnSize = Size(4);
    // Tags 7 and 8 pick both rectangles, so x spans 10 .. 30 with length 20, giving 10 + 0.5 × 20
    // - 0.5 × 4 = 18.
    EXPECT_DOUBLE_EQ(MV::Make_Shared_X_Depend(R)->Calc(*Mv, L), 18.0);  // 10 .. 30: centred
    EXPECT_DOUBLE_EQ(MV::Make_Shared_Y_Depend(R)->Calc(*Mv, L), 18.0);  // 10 .. 30 on y as well
    R.PosFactor = 1.0;
    R.OwnSizeFactor = 0.0;
    R.Offset = 5.0;
    // With factor 1 and no own size the result is 10 + 20 + 5.
    EXPECT_DOUBLE_EQ(MV::Make_Shared_X_Depend(R)->Calc(*Mv, L), 35.0);  // starts 5 past the group's end

    // By id on y: the same span, whatever the tags.
    MvCmpnt_SubRecord ById;
    for (MV_Component* C : Mv->GetAllCmpnts_IncludeBinned()) ById.Ids.insert(C->GetId());
    ById.PosFactor = 0.5;
    ById.OwnSizeFactor = 0.5;
    ById.OwnSize = Size(4);
    EXPECT_DOUBLE_EQ(MV::Y_Depend(ById).Calc(*Mv, L), 18.0);
}

TEST(LayoutCalcs, DependFallsBackWhenSpanCannotBeFormed) {
    MvTestEnv Env;
    auto Mv = Env.MakeViewer();
    LLO* L = &Env.Llo;
    MV_Component* C = Env.AddRect(*Mv, {10, 10, 5, 5}, 1, 7);
    MvCmpnt_SubRecord R(7);
    R.Fallback = -3.0;
    R.Offset = 1.0;
    // The one component tagged 7 starts at 10; with no factors set, only the offset of 1 is added.
    EXPECT_DOUBLE_EQ(MV::X_Depend(R).Calc(*Mv, L), 11.0);
    Mv->Bin_Wdgt(C->GetId(), false, L);  // binned components are not found by tag
    // No component is found, so the fallback of -3 is taken and the offset still added, giving -2.
    EXPECT_DOUBLE_EQ(MV::X_Depend(R).Calc(*Mv, L), -2.0);
    R.Tags.clear();
    EXPECT_DOUBLE_EQ(MV::X_Depend(R).Calc(*Mv, L), -2.0);
    EXPECT_DOUBLE_EQ(MV::Y_Depend(R).Calc(*Mv, L), -2.0);  // neither tags nor ids
    MvCmpnt_SubRecord Missing;
    // The only listed id is the binned component's, so the fallback of 4 comes back unchanged.
    Missing.Ids.insert(C->GetId());
    Missing.Fallback = 4.0;
    EXPECT_DOUBLE_EQ(MV::Y_Depend(Missing).Calc(*Mv, L), 4.0);
}

TEST(LayoutCalcs, OffsetInWindowMillimetresFollowsTheZoom) {
    MvTestEnv Env;
    auto Mv = Env.MakeViewer();
    LLO* L = &Env.Llo;
    Env.AddRect(*Mv, {10, 0, 5, 5}, 1, 7);
    MvCmpnt_SubRecord R(7);
    R.OffsetInMvu = 0;
    R.Offset = 20.0;  // mm: 2 units at 10 mm per unit
    auto X = MV::Make_Shared_X_Depend(R);
    EXPECT_DOUBLE_EQ(X->Calc(*Mv, L), 12.0);
    Mv->Set_X_WindowMm_Per_ModelViewerUnit(20.0, L);
    // At 20 mm per unit the same 20 mm is only 1 unit, giving 10 + 1.
    EXPECT_DOUBLE_EQ(X->Calc(*Mv, L), 11.0);
}

TEST(LayoutCalcs, TextMeasureTakesTheWiderTextPlusExtra) {
    MvTestEnv Env;
    auto Mv = Env.MakeViewer();
    LLO* L = &Env.Llo;
    auto Short = VisTxt_Getter_ByVal::Make_Shared(L"ab", 10, 0, 1);
    auto Long = VisTxt_Getter_ByVal::Make_Shared(L"abcdef", 10, 0, 1);
    const double WShort = Mv->MeasureText(*Short, L).Width;
    const double WLong = Mv->MeasureText(*Long, L).Width;
    ASSERT_GT(WLong, WShort);
    EXPECT_DOUBLE_EQ(MV::Make_Shared_X_TxtMeasure(Short)->Calc(*Mv, L), WShort);
    EXPECT_DOUBLE_EQ(MV::Make_Shared_X_TxtMeasure_Extra(Short, 1.5)->Calc(*Mv, L), WShort + 1.5);
    // With two texts the wider one wins, in either order.
    EXPECT_DOUBLE_EQ(MV::X_TxtMeasure(Short, Long, 0.5).Calc(*Mv, L), WLong + 0.5);
    EXPECT_DOUBLE_EQ(MV::X_TxtMeasure(Long, Short, 0.5).Calc(*Mv, L), WLong + 0.5);
}

TEST(LayoutCalcs, OffsetAndScaledPositionsFollowTheirBase) {
    MvTestEnv Env;
    auto Mv = Env.MakeViewer();
    LLO* L = &Env.Llo;
    auto Base = std::make_shared<MV::X_Pos_ModelPlane>(10.0);
    EXPECT_DOUBLE_EQ(MV::Pos_Offset(2.5, Base).Calc(*Mv, L), 12.5);
    MV::Pos_BasePlusScaled Thumb(Base, 0.5, 40, 1);
    // Raising A by 0.25 moves the result by 10, a quarter of 40, from 29 to 19.
    EXPECT_DOUBLE_EQ(Thumb.Calc(*Mv, L), 29.0);
    Thumb.A = 0.25;  // as the slider's move part writes it
    EXPECT_DOUBLE_EQ(Thumb.Calc(*Mv, L), 19.0);
    Thumb.Set(0.9);  // no setter of its own
    EXPECT_DOUBLE_EQ(Thumb.Calc(*Mv, L), 19.0);
    EXPECT_FALSE(Thumb.FollowsVisibleOrigin());
}

TEST(ShadingGetter_Switched, AnswersByPredicateAskedEachTime) {
    bool Enabled = true;
    DropTag Seen = 0;
    ShadingGetter_Switched G(
        [&](LLO*, DropTag T) {
            Seen = T;
            return Enabled;
        },
        Shading(Clr(1, 2, 3)), Shading(Clr(4, 5, 6)));
    // The predicate runs on every Get with the tag passed in; true picks the first shading and
    // false the second.
    EXPECT_EQ(G.Get(nullptr, 42).Colour, Clr(1, 2, 3));
    EXPECT_EQ(Seen, 42);
    Enabled = false;
    EXPECT_EQ(G.Get(nullptr, 42).Colour, Clr(4, 5, 6));
    // An empty predicate makes Get throw std::bad_function_call, as calling an empty std::function
    // does.
    ShadingGetter_Switched Empty({}, Shading(), Shading());
    EXPECT_THROW(Empty.Get(nullptr, 1), std::bad_function_call);
}

}  // namespace _KORRIN_
