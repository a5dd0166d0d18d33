#include "shell/win/RenderingWindows.h"

#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "shell/Logger.h"
#include "shell/ThreadSafe_DC_Swapper.h"
#include "shell/UnitsConverter.h"
#include "shell/win/RenderContext.h"
#include "tests/support/TestWindow_Win.h"

namespace _KORRIN_ {

namespace {

constexpr double Dpi = 96;
constexpr double K = Dpi / 25.4;  // device units per millimetre
constexpr int ClientW = 640;
constexpr int ClientH = 480;

const Clr Bkgnd(240, 240, 240);
const Clr Red(220, 30, 30);
const Clr Blue(30, 60, 200);
const Clr Green(20, 160, 60);
const Clr Black(0, 0, 0);
const Clr Yellow(250, 210, 0);

COLORREF Ref(const Clr& C) { return RGB(C.R, C.G, C.B); }

// The colour of the device pixel under a point of a context's plane.
COLORREF PixelAt(RenderContext* Rc, double X, double Y) {
    Rc->Flush();
    return ::GetPixel(Rc->Dc(), int(Rc->Map.XToDU(X)), int(Rc->Map.YToDU(Y)));
}
COLORREF DevicePixel(RenderContext* Rc, int X, int Y) {
    Rc->Flush();
    return ::GetPixel(Rc->Dc(), X, Y);
}

PtList Square(double X, double Y, double S) { return {{X + S, Y + S}, {X, Y + S}, {X, Y}, {X + S, Y}}; }

// A window with its double buffer and the drawing back end made as the application makes it.
class RenderingWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestGdiplus_Ensure();
        Wnd = std::make_unique<TestWindow>(ClientW, ClientH, L"Varnlow drawing test");
        Swapper = std::make_unique<ThreadSafe_DC_Swapper>(FromHwnd(Wnd->Hwnd()), &Log);
        Wnd->Attach(Swapper.get());
        Rendering_CreateParams P;
        P.Wnd = FromHwnd(Wnd->Hwnd());
        P.DuPerInch = Dpi;
        P.Swapper = Swapper.get();
        P.DuPerMmX = K;
        P.DuPerMmY = K;
        P.Log = &Log;
        Rb = RenderingBehaviour_MakePlatform(P);
        Main = Rb->GetMainRCP();
        ASSERT_NE(Main, nullptr);
        Uc = UnitsConverter::Create(Dpi, Dpi);
        Uc->SetClientSizeDU(ClientW, ClientH);
        Rb->RenderToBuffer_ContextBkgndSh(Shading(Bkgnd), Main);
    }
    void TearDown() override {
        Rb.reset();
        Wnd->Attach(nullptr);
        Swapper.reset();
        Wnd.reset();
    }
    void Fill(RenderContext* Rc, const PtList& Pts, const Clr& C, bool Rounded = false) {
        RenderPrim_FilledPoly F;
        F.FillSh = Shading(C);
        F.Pts = Pts;
        F.Rc = Rc;
        F.Rounded = Rounded;
        Rb->RenderToBuffer_FilledPoly_PtsPath(F);
    }
    RenderPrim_PolyBorder Border(const PtList& Pts, const Clr& C, double PenMm, int32_t Style, int32_t Align) {
        RenderPrim_PolyBorder B;
        B.LineSh = Shading(C);
        B.BkgndSh = Shading(Yellow);
        B.LineStyle = Style;
        B.PenWidth = PenMm;
        B.Pts = Pts;
        B.BorderAlign = Align;
        B.Rc = Main;
        return B;
    }
    void Text(const std::wstring& Txt, const Wmmr& R, int32_t Horz, const std::wstring& Font = {}) {
        RenderPrim_Text T;
        T.Txt = Txt;
        T.R = R;
        T.TxtSh = Shading(Black);
        T.SizePt = 14;
        T.VertAlign = TxtAlign_Centre;
        T.HorzAlign = Horz;
        T.Rc = Main;
        T.FontName = Font;
        Rb->RenderToBuffer_Text(T);
    }
    int CountColour(int X0, int Y0, int W, int H, COLORREF C) {
        Main->Flush();
        int N = 0;
        for (int X = X0; X < X0 + W; ++X)
            for (int Y = Y0; Y < Y0 + H; ++Y) N += ::GetPixel(Main->Dc(), X, Y) == C;
        return N;
    }
    // Device columns of a row band that hold any dark pixel.
    std::pair<int, int> InkColumns(const Wmmr& R) {
        Main->Flush();
        const Gdiplus::Rect D = Main->Map_Rect(R);
        int First = -1, Last = -1;
        for (int X = D.X; X < D.X + D.Width; ++X) {
            for (int Y = D.Y; Y < D.Y + D.Height; ++Y) {
                const COLORREF C = ::GetPixel(Main->Dc(), X, Y);
                if (GetRValue(C) < 100 && GetGValue(C) < 100 && GetBValue(C) < 100) {
                    if (First < 0) First = X;
                    Last = X;
                    break;
                }
            }
        }
        return {First, Last};
    }

    Logger Log;
    std::unique_ptr<TestWindow> Wnd;
    std::unique_ptr<ThreadSafe_DC_Swapper> Swapper;
    std::unique_ptr<RenderingBehaviour> Rb;
    std::unique_ptr<UnitsConverter> Uc;
    RenderContext* Main = nullptr;
};

}  // namespace

// Every primitive into the main context and a context of its own, blitted into the double buffer,
// painted into a real window. KORRIN_RENDER_HOLD_MS keeps the window up for a screenshot.
TEST_F(RenderingWindowsTest, DrawsEveryPrimitiveAndPaintsTheWindow) {
    Fill(Main, Square(10, 80, 30), Red);
    Fill(Main, Square(50, 80, 30), Blue, true);
    Rb->RenderToBuffer_VecMvp_Border(Border(Square(90, 80, 30), Black, 0.5, BorderStyle_Solid, BorderAlign_Inset));
    Rb->RenderToBuffer_VecMvp_Border(Border(Square(130, 80, 30), Black, 1.0, BorderStyle_Dashed, BorderAlign_Centred));
    Rb->RenderToBuffer_VecMvp_Border(Border(Square(10, 40, 30), Green, 0.8, BorderStyle_Rounded, BorderAlign_Centred));

    RenderPrim_FilledEllipse E;
    E.R = {50, 40, 30, 20};
    E.FillSh = Shading(Green);
    E.Rc = Main;
    Rb->RenderToBuffer_FilledEllipse(E);
    E.R = {90, 40, 30, 15};
    E.AngleRad = Pi / 4;
    Rb->RenderToBuffer_FilledEllipse(E);

    RenderPrim_EllipseBorder EB;
    EB.R = {130, 40, 30, 30};
    EB.LineSh = Shading(Blue);
    EB.PenWidth = 1.5;
    EB.LineStyle = BorderStyle_Dashed;
    EB.BkgndSh = Shading(Yellow);
    EB.BorderAlign = BorderAlign_Inset;
    EB.Rc = Main;
    Rb->RenderToBuffer_EllipseBorder(EB);

    RenderPrim_Arc A;
    A.R = {10, 5, 30, 30};
    A.LineSh = Shading(Red);
    A.PenWidthMm = 1;
    A.StartRad = 0;
    A.SweepRad = Pi;  // the upper half
    A.Rc = Main;
    Rb->RenderToBuffer_Arc(A);

    RenderPrim_Line L;
    L.LineSh = Shading(Black);
    L.Width = 0.5;
    L.Rc = Main;
    const int32_t Styles[3] = {LineStyle_Solid, LineStyle_Dashed, LineStyle_LongDash};
    for (int I = 0; I < 3; ++I) {
        L.P1 = {50, 30.0 - I * 8};
        L.P2 = {160, 30.0 - I * 8};
        L.Style = Styles[I];
        Rb->RenderToBuffer_Line(L);
    }

    Text(L"Left", {10, 112, 50, 8}, TxtAlign_Near);
    Text(L"Centre", {62, 112, 50, 8}, TxtAlign_Centre);
    Text(L"Right", {114, 112, 50, 8}, TxtAlign_Far);

    // A viewer-like context in its own units: 2 device units per unit, blitted into the window.
    RenderContext* Own = Rb->Alloc_RenderContextPtr({0, 0, 20, 20}, 0, 2, 2);
    Rb->RenderToBuffer_ContextBkgndSh(Shading(TransparentKeyClr), Own);
    Fill(Own, Square(5, 5, 10), Blue);
    Rb->RenderToBuffer_Blit_RenderContext_ToMainWnd(Own, {0, 0, 20, 20}, {50, 2, 10, 10}, *Uc);
    Rb->RenderToBuffer_Blit_RenderContext_ToMainWnd_Transparent(Own, {0, 0, 20, 20}, {70, 2, 10, 10}, *Uc);
    Rb->Dealloc_RenderContextPtr(Own);

    Rb->CopyBufferedToRealOutputDevice();
    Wnd->Pump(200);
    EXPECT_GT(Wnd->Paints(), 0);

    // A fill's centre and the background away from every primitive, in the main context...
    EXPECT_EQ(PixelAt(Main, 25, 95), Ref(Red));
    EXPECT_EQ(PixelAt(Main, 65, 95), Ref(Blue));
    EXPECT_EQ(PixelAt(Main, 65, 50), Ref(Green));
    EXPECT_EQ(PixelAt(Main, 165, 60), Ref(Bkgnd));
    EXPECT_EQ(PixelAt(Main, 55, 7), Ref(Blue));  // the blitted context's square
    // ...in the double buffer...
    {
        std::lock_guard<std::mutex> Lock(Swapper->Mutex());
        const HDC Buf = ToHdc(Swapper->MemDC());
        EXPECT_EQ(::GetPixel(Buf, Uc->MmToDU_X(25), Uc->MmToDU_Y(95)), Ref(Red));
        EXPECT_EQ(::GetPixel(Buf, Uc->MmToDU_X(165), Uc->MmToDU_Y(60)), Ref(Bkgnd));
    }
    // ...and on the screen.
    const HDC Screen = ::GetDC(Wnd->Hwnd());
    EXPECT_EQ(::GetPixel(Screen, Uc->MmToDU_X(25), Uc->MmToDU_Y(95)), Ref(Red));
    EXPECT_EQ(::GetPixel(Screen, Uc->MmToDU_X(165), Uc->MmToDU_Y(60)), Ref(Bkgnd));
    ::ReleaseDC(Wnd->Hwnd(), Screen);

    if (const char* Hold = std::getenv("KORRIN_RENDER_HOLD_MS")) Wnd->Pump(std::atoi(Hold));
    EXPECT_TRUE(Log.Impl().GetLines().empty());
}

TEST_F(RenderingWindowsTest, ClipStackAndLimit) {
    const PtList Left = {{60, 100}, {0, 100}, {0, 0}, {60, 0}};
    const PtList Low = {{200, 40}, {0, 40}, {0, 0}, {200, 0}};
    const PtList Everything = Square(0, 0, 150);

    // Two pushes and one pop leave the first region in force.
    RenderPrim_ClipPolygon C;
    C.Pts = Left;
    C.Rc = Main;
    Rb->PushClipRgn_Polygon(C);
    RenderPrim_ClipEllipse Ce;
    Ce.R = {100, 100, 20, 20};
    Ce.Rc = Main;
    Rb->PushClipRgn_Ellipse(Ce);
    Rb->PopClipRgn(Main);
    Fill(Main, Everything, Red);
    EXPECT_EQ(PixelAt(Main, 30, 50), Ref(Red));
    EXPECT_EQ(PixelAt(Main, 100, 50), Ref(Bkgnd));
    EXPECT_EQ(PixelAt(Main, 110, 110), Ref(Bkgnd));  // the popped ellipse no longer clips anything in

    // With a limit, the top region and the limit intersect.
    RenderPrim_ClipPolygon Limit;
    Limit.Pts = Low;
    Limit.Rc = Main;
    Rb->SetClipLimit(Limit);
    Fill(Main, Everything, Blue);
    EXPECT_EQ(PixelAt(Main, 30, 20), Ref(Blue));
    EXPECT_EQ(PixelAt(Main, 30, 50), Ref(Red));   // in the top region, outside the limit
    EXPECT_EQ(PixelAt(Main, 100, 20), Ref(Bkgnd));  // in the limit, outside the top region

    // The limit alone once the stack is empty; nothing once it is removed.
    Rb->PopClipRgn(Main);
    Rb->PopClipRgn(Main);  // popping an empty stack is harmless
    Fill(Main, Everything, Green);
    EXPECT_EQ(PixelAt(Main, 100, 20), Ref(Green));
    EXPECT_EQ(PixelAt(Main, 100, 60), Ref(Bkgnd));
    Rb->RemoveClipLimit(Main);
    Fill(Main, Everything, Yellow);
    EXPECT_EQ(PixelAt(Main, 100, 60), Ref(Yellow));
}

// A clip the system cannot make as asked still takes its place on the stack, so that its pop takes
// it off rather than the region pushed before it: a shape of no points clips everything away, an
// ellipse too large for a region clips to its bounding box.
TEST_F(RenderingWindowsTest, ClipTheSystemRefusesStillPairsWithItsPop) {
    RenderContext* Own = Rb->Alloc_RenderContextPtr({0, 0, 100, 100}, 0, 1, 1);
    const PtList Left = {{60, 100}, {0, 100}, {0, 0}, {60, 0}};
    RenderPrim_ClipPolygon NoPoints;
    NoPoints.Rc = Own;
    RenderPrim_ClipEllipse Huge;
    Huge.R = {0, -1.9e9, 1.9e9, 1.9e9 + 100};  // about 1.9e9 device units each way
    Huge.Rc = Own;
    struct Case { const char* Name; bool Ellipse; COLORREF WhilePushed; };
    const Case Cases[] = {{"no points", false, Ref(Bkgnd)}, {"huge ellipse", true, Ref(Red)}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Rb->RenderToBuffer_ContextBkgndSh(Shading(Bkgnd), Own);
        Rb->PushClipRgn_Polygon({nullptr, Left, Own});
        if (C.Ellipse) Rb->PushClipRgn_Ellipse(Huge);
        else Rb->PushClipRgn_Polygon(NoPoints);
        Fill(Own, Square(0, 0, 100), Red);
        EXPECT_EQ(PixelAt(Own, 80, 50), C.WhilePushed);
        Rb->PopClipRgn(Own);
        Fill(Own, Square(0, 0, 100), Blue);
        EXPECT_EQ(PixelAt(Own, 30, 50), Ref(Blue));
        EXPECT_NE(PixelAt(Own, 80, 50), Ref(Blue));  // the first region is still in force
        Rb->PopClipRgn(Own);
    }

    // A limit of no points is a limit too: nothing is drawn until it is removed.
    Rb->SetClipLimit(NoPoints);
    Fill(Own, Square(0, 0, 100), Green);
    EXPECT_NE(PixelAt(Own, 50, 50), Ref(Green));
    Rb->RemoveClipLimit(Own);
    Fill(Own, Square(0, 0, 100), Green);
    EXPECT_EQ(PixelAt(Own, 50, 50), Ref(Green));
    Rb->Dealloc_RenderContextPtr(Own);
}

// An elliptic clip in a context of other units lands where polygon clips of the same context do.
TEST_F(RenderingWindowsTest, EllipticClipUsesTheContextsOwnMapping) {
    RenderContext* Own = Rb->Alloc_RenderContextPtr({-50, -50, 100, 100}, 0, 2, 2);
    Rb->RenderToBuffer_ContextBkgndSh(Shading(Bkgnd), Own);
    RenderPrim_ClipEllipse Ce;
    Ce.R = {-10, -10, 20, 20};
    Ce.Rc = Own;
    Rb->PushClipRgn_Ellipse(Ce);
    Fill(Own, Square(-50, -50, 100), Red);
    EXPECT_EQ(PixelAt(Own, 0, 0), Ref(Red));
    EXPECT_EQ(PixelAt(Own, 0, 9), Ref(Red));
    EXPECT_EQ(PixelAt(Own, 9, 9), Ref(Bkgnd));   // inside the box, outside the ellipse
    EXPECT_EQ(PixelAt(Own, 0, 12), Ref(Bkgnd));
    EXPECT_EQ(PixelAt(Own, -30, 30), Ref(Bkgnd));
    Rb->PopClipRgn(Own);
    Rb->Dealloc_RenderContextPtr(Own);
}

TEST_F(RenderingWindowsTest, BordersAndLines) {
    // A line thinner than a device unit is still one device unit wide.
    RenderPrim_Line L;
    L.P1 = {10, 20};
    L.P2 = {100, 20};
    L.LineSh = Shading(Black);
    L.Width = 0.01;
    L.Rc = Main;
    L.Antialiased = false;
    Rb->RenderToBuffer_Line(L);
    EXPECT_EQ(PixelAt(Main, 50, 20), Ref(Black));

    // A dashed border alternates line and background colour in runs of 1/24 inch (4 device units).
    Rb->RenderToBuffer_VecMvp_Border(Border(Square(10, 40, 40), Red, 0.3, BorderStyle_Dashed, BorderAlign_Centred));
    Main->Flush();
    const int Row = int(Main->Map.YToDU(40));
    int RedRun = 0, YellowRun = 0, Longest = 0, Run = 0;
    COLORREF Prev = CLR_INVALID;
    for (int X = int(Main->Map.XToDU(15)); X < int(Main->Map.XToDU(45)); ++X) {
        const COLORREF C = ::GetPixel(Main->Dc(), X, Row);
        RedRun += C == Ref(Red);
        YellowRun += C == Ref(Yellow);
        Run = C == Prev ? Run + 1 : 1;
        Longest = std::max(Longest, Run);
        Prev = C;
    }
    EXPECT_GT(RedRun, 20);
    EXPECT_GT(YellowRun, 20);
    EXPECT_LE(Longest, 6);

    // Rounded style with four points cuts the corners; with five it is a plain polygon.
    Rb->RenderToBuffer_VecMvp_Border(Border(Square(60, 40, 30), Blue, 0.5, BorderStyle_Rounded, BorderAlign_Centred));
    EXPECT_EQ(PixelAt(Main, 75, 70), Ref(Blue));  // the closed top edge, midway
    EXPECT_EQ(PixelAt(Main, 60, 55), Ref(Blue));
    PtList Five = Square(100, 40, 30);
    Five.push_back(Five.front());
    Rb->RenderToBuffer_VecMvp_Border(Border(Five, Blue, 0.5, BorderStyle_Rounded, BorderAlign_Centred));
    EXPECT_EQ(PixelAt(Main, 115, 70), Ref(Blue));
    const int RoundedCorner = CountColour(int(Main->Map.XToDU(60)) - 1, int(Main->Map.YToDU(70)) - 1, 4, 4, Ref(Blue));
    const int SquareCorner = CountColour(int(Main->Map.XToDU(100)) - 1, int(Main->Map.YToDU(70)) - 1, 4, 4, Ref(Blue));
    EXPECT_LT(RoundedCorner, SquareCorner);

    // An inset ellipse border lies inside the rectangle, a centred one straddles it.
    RenderPrim_EllipseBorder EB;
    EB.R = {10, 90, 40, 30};
    EB.LineSh = Shading(Green);
    EB.PenWidth = 2;
    EB.BorderAlign = BorderAlign_Inset;
    EB.Rc = Main;
    Rb->RenderToBuffer_EllipseBorder(EB);
    Main->Flush();
    const int LeftX = int(Main->Map.XToDU(10)), MidY = int(Main->Map.YToDU(105));
    EXPECT_EQ(DevicePixel(Main, LeftX - 1, MidY), Ref(Bkgnd));
    EXPECT_EQ(DevicePixel(Main, LeftX + 3, MidY), Ref(Green));
    EB.R = {60, 90, 40, 30};
    EB.BorderAlign = BorderAlign_Centred;
    Rb->RenderToBuffer_EllipseBorder(EB);
    EXPECT_EQ(DevicePixel(Main, int(Main->Map.XToDU(60)) - 2, MidY), Ref(Green));
}

TEST_F(RenderingWindowsTest, TextAlignmentAndFontFallback) {
    const Wmmr Row = {10, 100, 120, 10};
    Text(L"Wide", {Row.x, Row.y, Row.w, Row.h}, TxtAlign_Near);
    const auto Near = InkColumns(Row);
    Rb->RenderToBuffer_ContextBkgndSh(Shading(Bkgnd), Main);
    Text(L"Wide", Row, TxtAlign_Far);
    const auto Far = InkColumns(Row);
    Rb->RenderToBuffer_ContextBkgndSh(Shading(Bkgnd), Main);
    Text(L"Wide", Row, TxtAlign_Centre);
    const auto Centre = InkColumns(Row);
    const Gdiplus::Rect D = Main->Map_Rect(Row);
    ASSERT_GE(Near.first, 0);
    ASSERT_GE(Far.first, 0);
    ASSERT_GE(Centre.first, 0);
    EXPECT_LT(Near.first - D.X, 10);
    EXPECT_LT(D.X + D.Width - Far.second, 10);
    EXPECT_NEAR((Centre.first + Centre.second) / 2.0, D.X + D.Width / 2.0, 6);
    EXPECT_NEAR(Near.second - Near.first, Far.second - Far.first, 2);

    // An unknown family measures and draws as the generic sans-serif one; so does no family at all
    // when the default name is empty.
    RenderPrim_MeasureText M;
    M.Txt = L"Measure me";
    M.SizePt = 12;
    M.Rc = Main;
    M.FontName = L"No Such Family 4711";
    Rb->MeasureText(M);
    RenderPrim_MeasureText Generic = M;
    Generic.FontName.clear();
    Rb->MeasureText(Generic);
    EXPECT_GT(M.WidthDU, 20);
    EXPECT_GT(M.HeightDU, 5);
    EXPECT_EQ(M.WidthDU, Generic.WidthDU);
    EXPECT_EQ(M.HeightDU, Generic.HeightDU);
    EXPECT_DOUBLE_EQ(M.WidthMm, double(M.WidthDU) / K);
    Rb->RenderToBuffer_ContextBkgndSh(Shading(Bkgnd), Main);
    Text(L"Wide", Row, TxtAlign_Near, L"No Such Family 4711");
    EXPECT_EQ(InkColumns(Row), Near);
}

TEST_F(RenderingWindowsTest, TransparentBlitLeavesTheKeyColourOut) {
    RenderContext* Own = Rb->Alloc_RenderContextPtr({0, 0, 20, 20}, 0, 2, 2);
    Rb->RenderToBuffer_ContextBkgndSh(Shading(TransparentKeyClr), Own);
    Fill(Own, Square(5, 5, 10), Blue);
    Rb->RenderToBuffer_ContextBkgndSh(Shading(Green), Main);
    Rb->RenderToBuffer_Blit_RenderContext_ToMainWnd_Transparent(Own, {0, 0, 20, 20}, {10, 10, 10, 10}, *Uc);
    Rb->RenderToBuffer_Blit_RenderContext_ToMainWnd(Own, {0, 0, 20, 20}, {40, 10, 10, 10}, *Uc);
    // Source (0..20 units at 2 device units each) lands 40 device units wide at the destination's left-top.
    EXPECT_EQ(PixelAt(Main, 15, 15), Ref(Blue));
    EXPECT_EQ(PixelAt(Main, 11, 11), Ref(Green));
    EXPECT_EQ(PixelAt(Main, 45, 15), Ref(Blue));
    EXPECT_EQ(PixelAt(Main, 41, 11), Ref(TransparentKeyClr));
    // Part of a context: its left-bottom quarter, to the destination's left-top corner.
    Rb->RenderToBuffer_ContextBkgndSh(Shading(Green), Main);
    Rb->RenderToBuffer_Blit_RenderContext_ToMainWnd(Own, {0, 0, 10, 10}, {10, 10, 5, 5}, *Uc);
    const int X0 = Uc->MmToDU_X(10), Y0 = Uc->MmToDU_Y(15);
    EXPECT_EQ(DevicePixel(Main, X0 + 1, Y0 + 1), Ref(TransparentKeyClr));
    EXPECT_EQ(DevicePixel(Main, X0 + 15, Y0 + 5), Ref(Blue));  // the square's corner starts at 10, 10 device units
    EXPECT_EQ(DevicePixel(Main, X0 + 25, Y0 + 5), Ref(Green));
    Rb->Dealloc_RenderContextPtr(Own);
}

TEST_F(RenderingWindowsTest, GrownContextDrawsInTheNewArea) {
    RenderContext* Own = Rb->Alloc_RenderContextPtr({0, 0, 10, 10}, 1, 4, 4);
    bool Changed = false;
    Rb->Ensure_RenderContext_UpToDate(Own, {2, 2, 3, 3}, 1, 4, 4, Changed);
    EXPECT_FALSE(Changed);
    Rb->Ensure_RenderContext_UpToDate(Own, {-20, 0, 5, 5}, 1, 4, 4, Changed);
    EXPECT_TRUE(Changed);
    EXPECT_DOUBLE_EQ(Own->Map.Ox, -21);
    Rb->RenderToBuffer_ContextBkgndSh(Shading(Bkgnd), Own);
    Fill(Own, Square(-20, 1, 3), Red);
    EXPECT_EQ(PixelAt(Own, -18.5, 2.5), Ref(Red));
    EXPECT_EQ(PixelAt(Own, 5, 5), Ref(Bkgnd));
    const RenderContextConverter* Conv = Rb->GetRaw_RenderContextConverter(Own);
    ASSERT_NE(Conv, nullptr);
    EXPECT_EQ(Conv->LenToDU_X(2.5), 10);
    Rb->Dealloc_RenderContextPtr(Own);
    Rb->Dealloc_RenderContextPtr(nullptr);
}

TEST_F(RenderingWindowsTest, BackgroundCacheReturnsAnchoredToTheBottom) {
    Fill(Main, Square(0, 0, 10), Red);  // at the bottom-left corner
    Rb->CacheBufferAsBkgnd();
    Wnd->ResizeClient(ClientW, ClientH + 100);
    Rb->OnMainWindowChangeSize();
    Uc->SetClientSizeDU(ClientW, ClientH + 100);
    Rb->RenderToBuffer_ContextBkgndSh(Shading(Blue), Main);
    Rb->RenderToBuffer_BkgndCache();
    EXPECT_EQ(PixelAt(Main, 5, 5), Ref(Red));     // still at the bottom
    EXPECT_EQ(PixelAt(Main, 20, 5), Ref(Bkgnd));  // the cached background around it
    EXPECT_EQ(DevicePixel(Main, 5, 20), Ref(Blue));  // the new rows at the top are not cached
}

TEST_F(RenderingWindowsTest, CloneHasNoMainContextAndDoesNotTouchTheBuffer) {
    Rb->DefaultFontName = L"Liberation Sans";
    std::unique_ptr<RenderingBehaviour> C;
    Rb->Clone(C, 7);
    ASSERT_NE(C, nullptr);
    EXPECT_EQ(C->GetMainRCP(), nullptr);
    EXPECT_EQ(C->DefaultFontName, L"Liberation Sans");
    const int X = Uc->MmToDU_X(50), Y = Uc->MmToDU_Y(50);
    {
        std::lock_guard<std::mutex> Lock(Swapper->Mutex());
        ::SetPixel(ToHdc(Swapper->MemDC()), X, Y, RGB(1, 2, 3));
    }
    C->CopyBufferedToRealOutputDevice();
    C->OnMainWindowChangeSize();
    C->CacheBufferAsBkgnd();
    C->RenderToBuffer_BkgndCache();
    {
        std::lock_guard<std::mutex> Lock(Swapper->Mutex());
        EXPECT_EQ(::GetPixel(ToHdc(Swapper->MemDC()), X, Y), RGB(1, 2, 3));
    }
    // A clone still draws into contexts of its own.
    RenderContext* Own = C->Alloc_RenderContextPtr({0, 0, 10, 10}, 0, 3, 3);
    RenderPrim_FilledPoly F;
    F.FillSh = Shading(Red);
    F.Pts = Square(0, 0, 10);
    F.Rc = Own;
    C->RenderToBuffer_FilledPoly_PtsPath(F);
    EXPECT_EQ(PixelAt(Own, 5, 5), Ref(Red));
    C->Dealloc_RenderContextPtr(Own);
}

TEST_F(RenderingWindowsTest, FailuresAreLoggedWithOperationAndSite) {
    Rendering_CreateParams P;
    P.Wnd = FromHwnd(reinterpret_cast<HWND>(0x4711));  // no such window
    P.Log = &Log;
    RenderingWindows Broken(P);
    Broken.OnMainWindowChangeSize();
    const std::vector<std::wstring> Lines = Log.Impl().GetLines();
    ASSERT_EQ(Lines.size(), 1u);
    EXPECT_NE(Lines[0].find(L"_KORRIN_::RenderingWindows::OnMainWindowChangeSize 602"), std::wstring::npos) << Lines[0];
    EXPECT_GT(Lines[0].size(), Lines[0].find(L" 602") + 4);  // the system's message follows the site
}

}  // namespace _KORRIN_
