/*
 * Tests the shapes that components draw with: border shapes, which hit-test model points and draw
 * outlines and clip regions, and visual elements, which draw polygons, ellipses, text and glyphs.
 * Drawing gathers a recording renderer and a recording geometry service into an LLO, so each test
 * renders and then inspects the primitives recorded and the geometry calls counted. Polygon-based
 * shapes are expected to compute their points once per rectangle and to start without that cache
 * when cloned.
 */
#include "mv/VisEl.h"

#include <gtest/gtest.h>

#include "mv/MvCmpnt_Border_Ellipse.h"
#include "mv/MvCmpnt_Border_Rect.h"
#include "mv/MvCmpnt_Border_RegularPoly.h"
#include "mv/MvCmpnt_Border_UnitPoly.h"
#include "mv/MvRenderRecords.h"
#include "mv/VisEl_Ellipse.h"
#include "mv/VisEl_Glyph.h"
#include "mv/VisEl_Null.h"
#include "mv/VisEl_RegularPoly.h"
#include "mv/VisEl_Txt.h"
#include "mv/VisEl_UnitPoly.h"
#include "shell/LLO.h"
#include "tests/support/Geometry_Recording.h"
#include "tests/support/RenderingBehaviour_Recording.h"

namespace _KORRIN_ {
namespace {

// Only the renderer and geometry slots of the LLO are filled. At makes parameters whose first
// shading is (1, 2, 3) and whose second is (4, 5, 6), so the checks can tell which one an element
// used.
struct Drawing {
    RenderingBehaviour_Recording Rb;
    Geometry_Recording Geo;
    LLO Llo{&Rb, nullptr, nullptr, nullptr, nullptr, &Geo, nullptr};
    VisEl_RenderParams At(const Rect& R) {
        return {&Llo, R, Shading(Clr(1, 2, 3)), Shading(Clr(4, 5, 6)), Rb.GetMainRCP()};
    }
};

}  // namespace

// Every border kind rejects points outside R before asking the geometry service, and accepts an
// interior point. The rectangle also accepts its corner and a point 1e-12 past its edge.
TEST(MvCmpnt_Border, EveryKindStartsWithTheRectangleTest) {
    Geometry_Recording Geo;
    const Rect R(0, 0, 4, 2);
    MvCmpnt_Border_Rect Rectangle;
    MvCmpnt_Border_Ellipse Ellipse;
    MvCmpnt_Border_RegularPoly Diamond;
    MvCmpnt_Border_UnitPoly Triangle({{0, 0}, {1, 0}, {0, 1}});
    struct Case { const char* Name; MvCmpnt_Border& B; Pt Corner; Pt Edge; Pt Inside; };
    const Case Cases[] = {
        {"rectangle", Rectangle, {4, 2}, {4 + 1e-12, 1}, {2, 1}},
        {"ellipse", Ellipse, {4, 2}, {4 + 1e-12, 1}, {2, 1}},
        {"regular polygon", Diamond, {4, 2}, {4 + 1e-12, 1}, {2, 1}},
        {"unit polygon", Triangle, {4, 2}, {4 + 1e-12, 1}, {0.5, 0.5}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Geo.Ops.clear();
        EXPECT_FALSE(C.B.ContainsMvPt(Geo, R, {4.1, 1}));
        EXPECT_FALSE(C.B.ContainsMvPt(Geo, R, {2, -0.1}));
        EXPECT_TRUE(Geo.Ops.empty());  // a point outside never reaches the geometry
        EXPECT_TRUE(C.B.ContainsMvPt(Geo, R, C.Inside));
    }
    EXPECT_TRUE(Rectangle.ContainsMvPt(Geo, R, {4, 2}));
    EXPECT_TRUE(Rectangle.ContainsMvPt(Geo, R, {4 + 1e-12, 1}));
    EXPECT_FALSE(Ellipse.ContainsMvPt(Geo, R, {4, 2}));   // the corner is outside the ellipse
    // (3, 1.5) lies inside R, but scaled back to the unit triangle it is (0.75, 0.75), beyond the
    // hypotenuse x + y = 1.
    EXPECT_FALSE(Triangle.ContainsMvPt(Geo, R, {3, 1.5}));
    // The ellipse's points are the midpoints of R's sides: left (0, 1), bottom (2, 0), right (4,
    // 1) and top (2, 2).
    EXPECT_EQ(Ellipse.GetPts(Geo, R), (PtList{{0, 1}, {2, 0}, {4, 1}, {2, 2}}));
    EXPECT_EQ(Rectangle.GetCentre(Geo, R), Pt(2, 1));
    // Unit polygon points scale by R's size: (1, 0) becomes (4, 0) and (0, 1) becomes (0, 2).
    EXPECT_EQ(Triangle.GetPts(Geo, R), (PtList{{0, 0}, {4, 0}, {0, 2}}));
}

TEST(MvCmpnt_Border, OutlinesAndClipRegionsPerKind) {
    Drawing D;
    RenderContext* Rc = D.Rb.GetMainRCP();
    const Rect R(1, 1, 2, 2);
    // The two 1 values come back as LineStyle and BorderAlign, the 0.4 as the ellipse pen width,
    // and the second shading as the background.
    const MvCmpnt_BorderRenderParams P{&D.Llo, R, Shading(Clr(7, 7, 7)), Shading(Clr(8, 8, 8)), 1, 1, 0.4, Rc, 0};
    MvCmpnt_Border_Rect().RenderToBuffer(P);
    MvCmpnt_Border_Ellipse().RenderToBuffer(P);
    // The rectangle draws as a polygon border through R's corners and the ellipse as an ellipse
    // border, one record each.
    ASSERT_EQ(D.Rb.PolyBorders.size(), 1u);
    EXPECT_EQ(D.Rb.PolyBorders[0].Pts, R.ToPts());
    EXPECT_EQ(D.Rb.PolyBorders[0].LineStyle, 1);
    EXPECT_EQ(D.Rb.PolyBorders[0].BorderAlign, 1);
    EXPECT_EQ(D.Rb.PolyBorders[0].BkgndSh.Colour, Clr(8, 8, 8));
    ASSERT_EQ(D.Rb.EllipseBorders.size(), 1u);
    EXPECT_EQ(D.Rb.EllipseBorders[0].R, R);
    EXPECT_DOUBLE_EQ(D.Rb.EllipseBorders[0].PenWidth, 0.4);

    // Each PushClipRgn adds one clip level on the context: a polygon for the rectangle and an
    // ellipse for the ellipse.
    MvCmpnt_Border_Rect().PushClipRgn(&D.Llo, R, Rc);
    MvCmpnt_Border_Ellipse().PushClipRgn(&D.Llo, R, Rc);
    EXPECT_EQ(D.Rb.ClipDepth(Rc), 2);
    EXPECT_EQ(D.Rb.ClipPolygons.at(0).Pts, R.ToPts());
    EXPECT_EQ(D.Rb.ClipEllipses.at(0).R, R);
}

// GetPts, ContainsMvPt and GetCentre at the same rectangle share one computation, while a
// different rectangle or a clone computes afresh.
TEST(MvCmpnt_Border, PolygonPointsAreComputedOncePerRectangle) {
    Drawing D;
    MvCmpnt_Border_RegularPoly Poly;
    const Rect R(0, 0, 4, 4);
    Poly.GetPts(D.Geo, R);
    Poly.ContainsMvPt(D.Geo, R, {2, 2});
    Poly.GetCentre(D.Geo, R);
    EXPECT_EQ(D.Geo.Count("CalculatePolygonPoints"), 1u);
    Poly.GetPts(D.Geo, {1, 0, 4, 4});  // moved: computed again
    EXPECT_EQ(D.Geo.Count("CalculatePolygonPoints"), 2u);
    auto Copy = Poly.Clone();  // a clone starts without the cache
    Copy->GetPts(D.Geo, {1, 0, 4, 4});
    EXPECT_EQ(D.Geo.Count("CalculatePolygonPoints"), 3u);
}

TEST(VisEl, PolygonElementsFillWithTheFirstShadingAndCacheTheirPoints) {
    Drawing D;
    // Four renders produce four fills but only three point computations, because the second render
    // reuses the first one's rectangle. The fill is not antialiased and uses the first shading.
    VisEl_RegularPoly Reg(false);
    Reg.RenderToBuffer(D.At({0, 0, 2, 2}));
    Reg.RenderToBuffer(D.At({0, 0, 2, 2}));
    EXPECT_EQ(D.Geo.Count("CalculatePolygonPoints"), 1u);
    Reg.RenderToBuffer(D.At({0, 0, 3, 2}));
    EXPECT_EQ(D.Geo.Count("CalculatePolygonPoints"), 2u);
    Reg.Clone()->RenderToBuffer(D.At({0, 0, 3, 2}));
    EXPECT_EQ(D.Geo.Count("CalculatePolygonPoints"), 3u);
    ASSERT_EQ(D.Rb.FilledPolys.size(), 4u);
    EXPECT_FALSE(D.Rb.FilledPolys[0].Antialiased);
    EXPECT_EQ(D.Rb.FilledPolys[0].FillSh.Colour, Clr(1, 2, 3));

    VisEl_UnitPoly Unit({{0, 0}, {1, 0}, {0.5, 1}});
    // The unit point (0.5, 1) maps to (10 + 0.5 x 4, 20 + 1 x 2) = (12, 22).
    Unit.RenderToBuffer(D.At({10, 20, 4, 2}));
    EXPECT_EQ(D.Rb.FilledPolys.back().Pts, (PtList{{10, 20}, {14, 20}, {12, 22}}));

    VisEl_Ellipse().RenderToBuffer(D.At({1, 1, 3, 3}));
    ASSERT_EQ(D.Rb.FilledEllipses.size(), 1u);
    EXPECT_EQ(D.Rb.FilledEllipses[0].FillSh.Colour, Clr(1, 2, 3));
    VisEl_Null().RenderToBuffer(D.At({1, 1, 3, 3}));
}

TEST(VisEl, TextElementDrawsItsBoxAndTextOnlyWhenThereIsSome) {
    // Text is drawn only when it is non-empty, while the box is filled whenever Box is set, even
    // with no text. Each case renders through a clone, so Box and the text must survive cloning.
    struct Case { const char* Name; std::wstring Text; bool Box; size_t Fills; size_t Texts; };
    const Case Cases[] = {{"text", L"Hello", false, 0, 1},
                          {"text on its box", L"Hello", true, 1, 1},
                          {"empty text on its box", L"", true, 1, 0},
                          {"empty text", L"", false, 0, 0}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Drawing D;
        VisEl_Txt T(C.Text, 2, 0, 12.0);
        T.Box = C.Box;
        T.Clone()->RenderToBuffer(D.At({0, 0, 20, 5}));
        EXPECT_EQ(D.Rb.FilledPolys.size(), C.Fills);
        ASSERT_EQ(D.Rb.Texts.size(), C.Texts);
        if (C.Fills) {
            // The box fill has a fixed colour of its own, not either of the render shadings.
            EXPECT_EQ(D.Rb.FilledPolys[0].FillSh.Colour, Clr::FromRgba(0xFFFFFF64));
        }
        if (C.Texts) {
            const RenderPrim_Text& X = D.Rb.Texts[0];
            EXPECT_EQ(X.Txt, C.Text);
            EXPECT_EQ(X.HorzAlign, 2);
            EXPECT_EQ(X.VertAlign, 0);
            EXPECT_DOUBLE_EQ(X.SizePt, 12.0);
            EXPECT_EQ(X.TxtSh.Colour, Clr(1, 2, 3));
            EXPECT_EQ(X.R, Rect(0, 0, 20, 5));
        }
    }
    Drawing D;
    VisEl_Txt NoGetter(std::unique_ptr<VisTxt_Getter>{});
    NoGetter.RenderToBuffer(D.At({0, 0, 1, 1}));
    EXPECT_TRUE(D.Rb.Ops.size() <= 1u);  // at most the context lookup of the record
}

TEST(VisEl, GlyphDrawsItsItemsMappedIntoTheRectangle) {
    Drawing D;
    auto Tick = VisEl_Glyph::Make_Tick(0.1);
    // Glyph items are in unit coordinates scaled into the rectangle: the first line's (11.5, 14)
    // is unit (0.15, 0.4) in the 10 x 10 rectangle at (10, 10).
    Tick->RenderToBuffer(D.At({10, 10, 10, 10}));
    ASSERT_EQ(D.Rb.Lines.size(), 2u);
    EXPECT_EQ(D.Rb.Lines[0].P1, Pt(11.5, 14));
    EXPECT_EQ(D.Rb.Lines[0].P2, Pt(14, 11.5));
    EXPECT_EQ(D.Rb.Lines[1].P1, Pt(10 + (0.4 - 0.1 * 0.7071067811865476) * 10, 11.5));
    EXPECT_DOUBLE_EQ(D.Rb.Lines[1].Width, 0.1);

    D.Rb.ClearRecords();
    // Glyph rectangles are corner pairs, not origin and size. The filled rect (0.5, 0.5) .. (1, 1)
    // becomes (5, 5, 5, 5), and the ellipse given by corners (0.9, 0.9) and (0.1, 0.1) becomes (1,
    // 1, 8, 8).
    VisEl_Glyph All(0.2, {}, {{0.9, 0.9, 0.1, 0.1}});
    All.FilledEllipses.push_back({0, 0, 0.5, 0.5});
    All.FilledRects.push_back({0.5, 0.5, 1, 1});
    All.Clone()->RenderToBuffer(D.At({0, 0, 10, 10}));
    ASSERT_EQ(D.Rb.EllipseBorders.size(), 1u);
    EXPECT_EQ(D.Rb.EllipseBorders[0].R, Rect(1, 1, 8, 8));  // corners given either way round
    // Ellipse borders take the first shading for the line and the second for the background.
    EXPECT_EQ(D.Rb.EllipseBorders[0].LineSh.Colour, Clr(1, 2, 3));
    EXPECT_EQ(D.Rb.EllipseBorders[0].BkgndSh.Colour, Clr(4, 5, 6));
    ASSERT_EQ(D.Rb.FilledEllipses.size(), 1u);
    EXPECT_EQ(D.Rb.FilledEllipses[0].FillSh.Colour, Clr(4, 5, 6));  // filled ellipses take the second
    ASSERT_EQ(D.Rb.FilledPolys.size(), 1u);
    EXPECT_EQ(D.Rb.FilledPolys[0].Pts, Rect(5, 5, 5, 5).ToPts());

    D.Rb.ClearRecords();
    VisEl_Glyph Empty(0.2, {});
    // A glyph with no items records no lines, fills or ellipse borders.
    Empty.RenderToBuffer(D.At({0, 0, 1, 1}));
    EXPECT_TRUE(D.Rb.Lines.empty() && D.Rb.FilledPolys.empty() && D.Rb.EllipseBorders.empty());
}

}  // namespace _KORRIN_
