/*
 * Checks MvMapping's conversions between window millimetres and model-viewer units, and the clamp
 * that its copy operations apply to scales. It also checks two helpers: Range, which accumulates a
 * bounding box, and MvCmpntIter, which walks a component store. Each test builds its own mapping
 * or store by hand, with no viewer involved.
 */
#include "mv/MvMapping.h"

#include <gtest/gtest.h>

#include "mv/MV_Component.h"
#include "mv/MvCmpntIter.h"
#include "mv/Range.h"

namespace _KORRIN_ {

TEST(MvMapping, DefaultMappingConvertsBothWays) {
    const MvMapping M;  // 10 mm per unit, origin 0, viewer at (0, 0)
    // At the default 10 mm per unit, with origin and window at zero, (25, 5) mm divides straight
    // down to (2.5, 0.5) units.
    EXPECT_EQ(M.Wmm_To_Mvu({25, 5}), Pt(2.5, 0.5));
    EXPECT_EQ(M.Mvr_To_Wmmr({1, 1, 2, 3}), Rect(10, 10, 20, 30));
    EXPECT_EQ(M.Wmmr_To_Mvr({10, 10, 20, 30}), Rect(1, 1, 2, 3));
}

TEST(MvMapping, PlacedAndScrolledMappingUsesEachAxisOwnScale) {
    MvMapping M(2.0, 4.0);
    M.MvuX_AtVisibleOrigin = 5;
    M.MvuY_AtVisibleOrigin = -1;
    M.MvWmmr = {30, 40, 100, 80};
    const Pt W(50, 60);
    // For x, (50 - 30) / 2 + 5 = 15, and for y, (60 - 40) / 4 - 1 = 4; converting back must return
    // exactly W.
    const Pt P = M.Wmm_To_Mvu(W);
    EXPECT_EQ(P, Pt(15, 4));
    EXPECT_EQ(M.Mvu_To_Wmm(P), W);
    EXPECT_DOUBLE_EQ(M.MvuX_To_Wmm(5), 30);
    EXPECT_DOUBLE_EQ(M.MvuY_To_Wmm(-1), 40);
    // The origin lands on the window corner (30, 40), and sizes scale per axis: 10 x 2 = 20 mm
    // wide and 10 x 4 = 40 mm high.
    EXPECT_EQ(M.Mvr_To_Wmmr({5, -1, 10, 10}), Rect(30, 40, 20, 40));
    EXPECT_EQ(M.Wmmr_To_Mvr(M.Mvr_To_Wmmr({7, 3, 1.5, 2.5})), Rect(7, 3, 1.5, 2.5));
    // Size conversion ignores origin and placement: 10 mm at 4 mm per unit is 2.5 units.
    EXPECT_EQ(MvMapping::Wmm_To_Mvu_Size(10.0, 4.0), Mvu(2.5));
}

TEST(MvMapping, UnboundedRectanglesStayUnboundedWhateverTheMapping) {
    MvMapping M(0.5, 3.0);
    M.MvuX_AtVisibleOrigin = 100;
    M.MvWmmr = {7, 9, 11, 13};
    EXPECT_EQ(M.Mvr_To_Wmmr(Mvr_Unbounded()), Wmmr_Unbounded());
    EXPECT_EQ(M.Wmmr_To_Mvr(Wmmr_Unbounded()), Mvr_Unbounded());
}

TEST(MvMapping, CopyClampsScalesWrittenDirectly) {
    struct Case { const char* Name; double Written; double Copied; };
    // Zero and negative scales rise to 0.0001 and 20000 falls to 10000, in both copy construction
    // and assignment, while the window rectangle is copied as written.
    const Case Cases[] = {{"zero", 0, 0.0001}, {"negative", -3, 0.0001}, {"huge", 20000, 10000}, {"plain", 2.5, 2.5}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        MvMapping M;
        M.MmPerMvu_X.V = C.Written;  // bypasses the clamp, as a raw write would
        M.MmPerMvu_Y.V = C.Written;
        M.MvWmmr = {1, 2, 3, 4};
        const MvMapping Copy(M);
        EXPECT_DOUBLE_EQ(Copy.MmPerMvu_X.V, C.Copied);
        EXPECT_DOUBLE_EQ(Copy.MmPerMvu_Y.V, C.Copied);
        EXPECT_EQ(Copy.MvWmmr, M.MvWmmr);
        MvMapping Assigned;
        Assigned = M;
        EXPECT_DOUBLE_EQ(Assigned.MmPerMvu_X.V, C.Copied);
    }
    EXPECT_DOUBLE_EQ(MvMapping::Unit().MmPerMvu_X.V, 1.0);
    EXPECT_DOUBLE_EQ(MvMapping().MmPerMvu_Y.V, 10.0);
}

TEST(Range, EmptyGivesZeroAndExtendsOnlyBeyondTolerance) {
    Range R;
    EXPECT_EQ(R.ToRect(), Rect(0, 0, 0, 0));
    R.Extend_ByRect({1, 2, 3, 4});
    R.Extend_ByRect({0, 5, 1, 1});
    // {1, 2, 3, 4} spans x 1 .. 4 and y 2 .. 6. Adding {0, 5, 1, 1} lowers MinX to 0 and leaves
    // the other bounds, giving (0, 2, 4, 4).
    EXPECT_EQ(R.ToRect(), Rect(0, 2, 4, 4));
    R.Extend_ByRect({-1e-12, 2, 4 + 1e-12, 1});  // within DblEq of the bounds: no change
    EXPECT_EQ(R.MinX, 0);
    EXPECT_EQ(R.MaxX, 4);
}

TEST(MvCmpntIter, WalksStoreSkippingBinnedOnlyWhenAsked) {
    MvCmpntStore Empty;
    MvCmpntIter None(Empty.begin(), Empty.end(), nullptr);
    EXPECT_FALSE(None.Next());
    EXPECT_FALSE(None.Next());  // stays at the end

    MvCmpntStore Store;
    // With keys 1 to 3 and only key 2 binned, Next_SkipFlagged visits 2 entries and Next visits
    // all 3. Once Next has reached the end, Next_SkipFlagged also returns false.
    Store[1].Binned = false;
    Store[2].Binned = true;
    Store[3].Binned = false;
    MvCmpntIter A(Store.begin(), Store.end(), nullptr);
    int Live = 0;
    while (A.Next_SkipFlagged()) ++Live;
    EXPECT_EQ(Live, 2);
    MvCmpntIter B(Store.begin(), Store.end(), nullptr);
    int All = 0;
    while (B.Next()) ++All;
    EXPECT_EQ(All, 3);
    EXPECT_FALSE(B.Next_SkipFlagged());
}

}  // namespace _KORRIN_
