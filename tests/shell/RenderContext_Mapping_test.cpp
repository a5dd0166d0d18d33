#include "shell/RenderContext_Mapping.h"

#include <gtest/gtest.h>

namespace _KORRIN_ {

namespace {
void ExpectCovers(const RenderContext_Mapping& M, const Rect& R) {
    EXPECT_DOUBLE_EQ(M.Ox, R.x);
    EXPECT_DOUBLE_EQ(M.Oy, R.y);
    EXPECT_DOUBLE_EQ(M.W, R.w);
    EXPECT_DOUBLE_EQ(M.H, R.h);
}
}  // namespace

TEST(RenderContext_Mapping, NewContextCoversOriginAndRequestWithMargin) {
    const RenderContext_Mapping M = RenderContext_Mapping::Make({10, 10, 5, 5}, 2, 1, 1);
    ExpectCovers(M, {0, 0, 17, 17});
    EXPECT_EQ(M.Cx, 18);  // one device unit more than needed
    EXPECT_EQ(M.Cy, 18);

    // A request left of and below the origin moves the origin by the margin beyond it.
    const RenderContext_Mapping N = RenderContext_Mapping::Make({-10, -4, 5, 2}, 1, 2, 3);
    ExpectCovers(N, {-11, -5, 11, 5});
    EXPECT_EQ(N.Cx, 23);
    EXPECT_EQ(N.Cy, 16);

    // Even an empty request gets a bitmap.
    const RenderContext_Mapping E = RenderContext_Mapping::Make({0, 0, 0, 0}, 0, 4, 4);
    EXPECT_EQ(E.Cx, 1);
    EXPECT_EQ(E.Cy, 1);
}

TEST(RenderContext_Mapping, GrowthAndReallocation) {
    RenderContext_Mapping M = RenderContext_Mapping::Make({0, 0, 10, 10}, 2, 1, 1);  // covers 0,0,12,12; bitmap 13
    ASSERT_EQ(M.Cx, 13);

    // Inside: nothing changes.
    auto R = M.Ensure_Covers({1, 1, 5, 5}, 1, 1);
    EXPECT_FALSE(R.Changed);
    EXPECT_FALSE(R.Realloc);
    ExpectCovers(M, {0, 0, 12, 12});

    // Left of the origin: the origin moves to the request minus the margin, the width grows by as much.
    R = M.Ensure_Covers({-3, 0, 2, 2}, 1, 1);
    EXPECT_TRUE(R.Changed);
    ExpectCovers(M, {-5, 0, 17, 12});
    EXPECT_TRUE(R.Realloc);  // 17 > 13
    EXPECT_EQ(M.Cx, 18);
    EXPECT_EQ(M.Cy, 13);

    // Grown by less than the spare unit: changed, but the bitmap stays.
    RenderContext_Mapping S = RenderContext_Mapping::Make({0, 0, 10, 10}, 0, 1, 1);  // bitmap 11 x 11
    R = S.Ensure_Covers({0, 0, 10.4, 10}, 1, 1);
    EXPECT_TRUE(R.Changed);
    EXPECT_FALSE(R.Realloc);
    EXPECT_EQ(S.Cx, 11);

    // Right edge equal within tolerance: unchanged.
    R = S.Ensure_Covers({0, 0, 10.4 + 1e-12, 10}, 1, 1);
    EXPECT_FALSE(R.Changed);
}

TEST(RenderContext_Mapping, NewScaleCanForceReallocation) {
    RenderContext_Mapping M = RenderContext_Mapping::Make({0, 0, 10, 10}, 0, 1, 1);
    const auto R = M.Ensure_Covers({0, 0, 10, 10}, 3, 1);  // a viewer zoomed in
    EXPECT_TRUE(R.Changed);
    EXPECT_TRUE(R.Realloc);
    EXPECT_EQ(M.Cx, 31);
    EXPECT_EQ(M.Cy, 11);
    EXPECT_DOUBLE_EQ(M.Conv.Kx.V, 3);
}

TEST(RenderContext_Mapping, MapsYUpToDeviceRowsDown) {
    RenderContext_Mapping M = RenderContext_Mapping::Make({-10, -10, 30, 20}, 0, 2, 4);  // covers -10,-10,30,20
    ExpectCovers(M, {-10, -10, 30, 20});
    EXPECT_EQ(M.XToDU(-10), 0);
    EXPECT_EQ(M.XToDU(0), 20);
    EXPECT_EQ(M.YToDU(10), 0);    // the top edge is row 0
    EXPECT_EQ(M.YToDU(-10), 80);  // the bottom edge is the last row
    EXPECT_EQ(M.YToDU(0), 40);
    EXPECT_EQ(M.XToDU(-9.75), 1);  // 0.5 device units round away from zero
    EXPECT_EQ(M.LenToDU_X(2.25), 5);
    EXPECT_EQ(M.LenToDU_Y(2.25), 9);
    EXPECT_DOUBLE_EQ(M.Conv.DULenTo_Y(9), 2.25);
}

TEST(RenderContext_Mapping, MainContextFollowsClientAreaButNeverShrinks) {
    RenderContext_Mapping M = RenderContext_Mapping::Make({0, 0, 100, 50}, 0, 2, 2);  // bitmap 201 x 101
    EXPECT_FALSE(M.Resize_ToDevice(150, 100));  // smaller: same bitmap, smaller covered rectangle
    ExpectCovers(M, {0, 0, 75, 50});
    EXPECT_EQ(M.Cx, 201);
    EXPECT_FALSE(M.Resize_ToDevice(201, 101));
    EXPECT_TRUE(M.Resize_ToDevice(202, 80));    // wider than the bitmap
    EXPECT_EQ(M.Cx, 203);
    EXPECT_EQ(M.Cy, 81);
    ExpectCovers(M, {0, 0, 101, 40});
}

TEST(RenderContext_Mapping, ClipSelectionUsesOnlyTheTopAndTheLimit) {
    EXPECT_EQ(Select_ClipRgn(true, false), ClipSelection::None);
    EXPECT_EQ(Select_ClipRgn(false, false), ClipSelection::Top);
    EXPECT_EQ(Select_ClipRgn(true, true), ClipSelection::Limit);
    EXPECT_EQ(Select_ClipRgn(false, true), ClipSelection::Intersection);
}

TEST(RenderContext_Mapping, BackgroundCacheStaysAnchoredToTheBottom) {
    struct Case { const char* Name; int64_t CW, CH, W, H; BkgndCache_Blit B; };
    const Case Cases[] = {{"same size", 100, 80, 100, 80, {100, 80, 0, 0}},
                          {"taller window", 100, 80, 100, 120, {100, 80, 0, 40}},
                          {"shorter window", 100, 80, 100, 50, {100, 50, 30, 0}},
                          {"narrower window", 100, 80, 60, 80, {60, 80, 0, 0}}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        const BkgndCache_Blit B = Plan_BkgndCache_Blit(C.CW, C.CH, C.W, C.H);
        EXPECT_EQ(B.W, C.B.W);
        EXPECT_EQ(B.H, C.B.H);
        EXPECT_EQ(B.SrcY, C.B.SrcY);
        EXPECT_EQ(B.DstY, C.B.DstY);
    }
}

}  // namespace _KORRIN_
