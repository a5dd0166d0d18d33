#include "tests/support/RenderingBehaviour_Recording.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace _KORRIN_ {

// The recording double is what other tests assert drawing with; it must itself catch the faults
// that would crash or corrupt the real back end.
TEST(RenderingBehaviour_Recording, FlagsUseOfFreedContextsAndUnbalancedPops) {
    RenderingBehaviour_Recording Rb;
    RenderContext* Rc = Rb.Alloc_RenderContextPtr({10, 10, 5, 5}, 2, 1, 1);
    EXPECT_EQ(Rb.LiveContexts(), 1u);
    EXPECT_DOUBLE_EQ(Rb.Mapping(Rc).W, 17);  // the product's covering arithmetic

    RenderPrim_ClipPolygon Clip;
    Clip.Pts = {{0, 0}, {1, 0}, {1, 1}};
    Clip.Rc = Rc;
    Rb.PushClipRgn_Polygon(Clip);
    EXPECT_EQ(Rb.ClipDepth(Rc), 1);
    Rb.PopClipRgn(Rc);
    EXPECT_NONFATAL_FAILURE(Rb.PopClipRgn(Rc), "empty clip stack");

    Rb.Dealloc_RenderContextPtr(Rc);
    EXPECT_EQ(Rb.LiveContexts(), 0u);
    RenderPrim_FilledPoly F;
    F.Rc = Rc;
    EXPECT_NONFATAL_FAILURE(Rb.RenderToBuffer_FilledPoly_PtsPath(F), "not a live context");
    EXPECT_NONFATAL_FAILURE(Rb.Dealloc_RenderContextPtr(Rc), "not allocated here");
    EXPECT_EQ(Rb.Count("PopClipRgn"), 2u);
}

TEST(RenderingBehaviour_Recording, MeasuresFixedAndClonesWithoutMainContext) {
    RenderingBehaviour_Recording Rb(true, {0, 0, 100, 100}, 2, 4);
    RenderPrim_MeasureText M;
    M.Txt = L"abcd";
    M.SizePt = 72;  // one inch: each character half an inch wide, a line 1.2 inches high
    M.Rc = Rb.GetMainRCP();
    Rb.MeasureText(M);
    EXPECT_EQ(M.WidthDU, 102);            // 50.8 mm x 2, rounded up
    EXPECT_EQ(M.HeightDU, 122);           // 30.48 mm x 4, rounded up
    EXPECT_DOUBLE_EQ(M.WidthMm, 51);
    EXPECT_DOUBLE_EQ(M.HeightMm, 122 / 4.0);

    Rb.DefaultFontName = L"Serif";
    std::unique_ptr<RenderingBehaviour> C;
    Rb.Clone(C, 0);
    ASSERT_NE(C, nullptr);
    EXPECT_EQ(C->GetMainRCP(), nullptr);
    EXPECT_EQ(C->DefaultFontName, L"Serif");
    EXPECT_EQ(Rb.LastClone, C.get());
}

}  // namespace _KORRIN_
