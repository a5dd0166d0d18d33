#include "shell/win/RenderingWindows.h"

#include <algorithm>
#include <cmath>

#include "shell/Logger.h"
#include "shell/win/RenderContext.h"

namespace _KORRIN_ {

namespace {

constexpr double DegPerRad = 57.29577951308232;

Gdiplus::Color ToGdip(const Shading& Sh) { return Gdiplus::Color(Gdiplus::ARGB(Sh.Colour.ToArgb())); }

// A pen width of the context's plane in device units; never thinner than one device unit, so a
// hairline stays visible at any zoom.
Gdiplus::REAL PenWidthDU(const RenderContext& Rc, double Width) {
    return Gdiplus::REAL(std::max<int64_t>(1, Rc.Map.LenToDU_X(Width)));
}

std::vector<Gdiplus::Point> MapPts(const RenderContext& Rc, const PtList& Pts) {
    std::vector<Gdiplus::Point> Dev;
    Dev.reserve(Pts.size());
    for (const Pt& P : Pts) Dev.push_back(Rc.Map_Pt(P));
    return Dev;
}

Gdiplus::StringAlignment ToAlignment(int32_t A) {
    if (A == TxtAlign_Near) return Gdiplus::StringAlignmentNear;
    if (A == TxtAlign_Far) return Gdiplus::StringAlignmentFar;
    return Gdiplus::StringAlignmentCenter;
}

// The direction of a line, in [0, pi), snapped as every angle of the program: an ellipse turned by
// a or by a + pi looks the same.
double LineAngleOf(double Radians) {
    double L = std::fmod(Radians, Pi);
    if (L < 0) L += Pi;
    L = Angle_SnapTo15Deg(L);
    return L >= Pi ? 0 : L;
}

// Sets a dash pattern of equal dashes and gaps of Length device units; GDI+ counts dash lengths
// in pen widths.
void SetEqualDashes(Gdiplus::Pen& P, double Length, Gdiplus::REAL PenW) {
    const Gdiplus::REAL D = Gdiplus::REAL(Length / PenW);
    const Gdiplus::REAL Pattern[2] = {D, D};
    P.SetDashPattern(Pattern, 2);
}

}  // namespace

void RenderingWindows::Add_RoundedOutline(Gdiplus::GraphicsPath& Path, const RenderContext& Rc,
                                          const PtList& Pts) const {
    const int R = int(DuPerInch * 0.1);
    const Gdiplus::Point P0 = Rc.Map_Pt(Pts[0]), P1 = Rc.Map_Pt(Pts[1]), P2 = Rc.Map_Pt(Pts[2]), P3 = Rc.Map_Pt(Pts[3]);
    Path.AddArc(P0.X - R, P0.Y, R, R, 270, 90);
    Path.AddArc(P3.X - R, P3.Y - R, R, R, 0, 90);
    Path.AddArc(P2.X, P2.Y - R, R, R, 90, 90);
    Path.AddArc(P1.X, P1.Y, R, R, 180, 90);
}

std::unique_ptr<Gdiplus::Font> RenderingWindows::MakeFont(const std::wstring& FontName, double SizePt) const {
    const std::wstring& Name = FontName.empty() ? DefaultFontName : FontName;
    // Looked up once and kept for the life of the program. The header's own cache is a plain
    // check-then-set of a global, a race when the message thread and a worker's clone draw their
    // first text together; a function-local static makes the one lookup thread-safe.
    static const Gdiplus::FontFamily* const Fallback = Gdiplus::FontFamily::GenericSansSerif();
    Gdiplus::FontFamily Named(Name.c_str());
    const Gdiplus::FontFamily* Family = Named.GetLastStatus() == Gdiplus::Ok ? &Named : Fallback;
    auto F = std::make_unique<Gdiplus::Font>(Family, Gdiplus::REAL(SizePt), Gdiplus::FontStyleRegular, Gdiplus::UnitPoint);
    if (F->GetLastStatus() != Gdiplus::Ok)
        F = std::make_unique<Gdiplus::Font>(Fallback, Gdiplus::REAL(SizePt), Gdiplus::FontStyleRegular, Gdiplus::UnitPoint);
    return F;
}

void RenderingWindows::RenderToBuffer_FilledPoly_PtsPath(const RenderPrim_FilledPoly& P) {
    RenderContext* Rc = P.Rc;
    if (!Rc || !Rc->Gfx) return;
    Gdiplus::Graphics& G = *Rc->Gfx;
    Rc->Note(G.SetSmoothingMode(P.Antialiased ? Gdiplus::SmoothingModeAntiAlias : Gdiplus::SmoothingModeNone));
    Gdiplus::SolidBrush Brush(ToGdip(P.FillSh));
    if (P.Rounded && P.Pts.size() >= 4) {
        Gdiplus::GraphicsPath Path;
        Add_RoundedOutline(Path, *Rc, P.Pts);
        Rc->Note(G.FillPath(&Brush, &Path));
        return;
    }
    if (P.Pts.size() < 3) return;
    const std::vector<Gdiplus::Point> Dev = MapPts(*Rc, P.Pts);
    Rc->Note(G.FillPolygon(&Brush, Dev.data(), int(Dev.size()), Gdiplus::FillModeAlternate));
}

void RenderingWindows::RenderToBuffer_VecMvp_Border(const RenderPrim_PolyBorder& P) {
    RenderContext* Rc = P.Rc;
    if (!Rc || !Rc->Gfx || P.Pts.size() < 2) return;
    Gdiplus::Graphics& G = *Rc->Gfx;
    Rc->Note(G.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias));
    const Gdiplus::REAL PenW = PenWidthDU(*Rc, P.PenWidth);
    Gdiplus::Pen Pen(ToGdip(P.LineSh), PenW);
    Pen.SetAlignment(P.BorderAlign == BorderAlign_Inset ? Gdiplus::PenAlignmentInset : Gdiplus::PenAlignmentCenter);
    if (P.LineStyle == BorderStyle_Rounded && P.Pts.size() == 4) {
        // The outline is closed from the top-left arc's end to the top-right arc's start; a line
        // from further right would leave a gap of half a corner in the top edge.
        Gdiplus::GraphicsPath Path;
        Add_RoundedOutline(Path, *Rc, P.Pts);
        Path.CloseFigure();
        Rc->Note(G.DrawPath(&Pen, &Path));
        return;
    }
    const std::vector<Gdiplus::Point> Dev = MapPts(*Rc, P.Pts);
    Rc->Note(G.DrawPolygon(&Pen, Dev.data(), int(Dev.size())));
    if (P.LineStyle == BorderStyle_Dashed) {
        // Background-coloured dashes over the line: the border alternates both colours, every dash
        // and gap 1/24 inch long.
        Pen.SetColor(ToGdip(P.BkgndSh));
        SetEqualDashes(Pen, DuPerInch / 24, PenW);
        Rc->Note(G.DrawPolygon(&Pen, Dev.data(), int(Dev.size())));
    }
}

void RenderingWindows::RenderToBuffer_FilledEllipse(const RenderPrim_FilledEllipse& P) {
    RenderContext* Rc = P.Rc;
    if (!Rc || !Rc->Gfx) return;
    Gdiplus::Graphics& G = *Rc->Gfx;
    Rc->Note(G.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias));
    Gdiplus::SolidBrush Brush(ToGdip(P.FillSh));
    const Gdiplus::Rect D = Rc->Map_Rect(P.R);
    const bool Turned = !Angle(P.AngleRad).Equals(Angle(0));
    if (Turned) {
        const Gdiplus::REAL Cx = Gdiplus::REAL(D.X + D.Width / 2), Cy = Gdiplus::REAL(D.Y + D.Height / 2);
        Gdiplus::Matrix M;
        M.Translate(Cx, Cy);
        M.Rotate(Gdiplus::REAL(LineAngleOf(-P.AngleRad) * DegPerRad));
        M.Translate(-Cx, -Cy);
        Rc->Note(G.SetTransform(&M));
    }
    Rc->Note(G.FillEllipse(&Brush, D));
    if (Turned) Rc->Note(G.ResetTransform());
}

void RenderingWindows::RenderToBuffer_EllipseBorder(const RenderPrim_EllipseBorder& P) {
    RenderContext* Rc = P.Rc;
    if (!Rc || !Rc->Gfx) return;
    Gdiplus::Graphics& G = *Rc->Gfx;
    Rc->Note(G.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias));
    const Gdiplus::REAL PenW = PenWidthDU(*Rc, P.PenWidth);
    Gdiplus::Pen Pen(ToGdip(P.LineSh), PenW);
    Gdiplus::Rect D = Rc->Map_Rect(P.R);
    if (P.BorderAlign == BorderAlign_Inset) {
        // A centred pen on a rectangle shrunk by half its width lies inside the ellipse.
        const int Pw = int(PenW);
        D.X += Pw / 2;
        D.Y += Pw / 2;
        D.Width -= Pw;
        D.Height -= Pw;
    }
    Rc->Note(G.DrawEllipse(&Pen, D));
    if (P.LineStyle == BorderStyle_Dashed) {
        Pen.SetColor(ToGdip(P.BkgndSh));
        SetEqualDashes(Pen, DuPerInch / 24, PenW);
        Rc->Note(G.DrawEllipse(&Pen, D));
    }
}

void RenderingWindows::RenderToBuffer_Arc(const RenderPrim_Arc& P) {
    RenderContext* Rc = P.Rc;
    if (!Rc || !Rc->Gfx) return;
    Gdiplus::Graphics& G = *Rc->Gfx;
    Rc->Note(G.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias));
    // The arc's pen is always in millimetres, whatever the context's units.
    Gdiplus::Pen Pen(ToGdip(P.LineSh), Gdiplus::REAL(P.PenWidthMm / 25.4 * DuPerInch));
    const Gdiplus::Rect D = Rc->Map_Rect(P.R);
    const Angle End(P.StartRad + P.SweepRad);
    // GDI+ sweeps clockwise on the downward device axis: starting at the mirrored end and sweeping
    // the same amount draws the anticlockwise arc from start to start + sweep.
    Rc->Note(G.DrawArc(&Pen, D, Gdiplus::REAL(360 - End.V * DegPerRad), Gdiplus::REAL(P.SweepRad * DegPerRad)));
}

void RenderingWindows::RenderToBuffer_Text(const RenderPrim_Text& P) {
    RenderContext* Rc = P.Rc;
    if (!Rc || !Rc->Gfx) return;
    Gdiplus::Graphics& G = *Rc->Gfx;
    const std::unique_ptr<Gdiplus::Font> Font = MakeFont(P.FontName, P.SizePt);
    const Gdiplus::Rect D = Rc->Map_Rect(P.R);
    const Gdiplus::RectF Layout(Gdiplus::REAL(D.X), Gdiplus::REAL(D.Y), Gdiplus::REAL(D.Width), Gdiplus::REAL(D.Height));
    Gdiplus::StringFormat Format(0, LANG_NEUTRAL);
    Format.SetAlignment(ToAlignment(P.HorzAlign));
    Format.SetLineAlignment(ToAlignment(P.VertAlign));
    Gdiplus::SolidBrush Brush(ToGdip(P.TxtSh));
    Rc->Note(G.DrawString(P.Txt.c_str(), INT(P.Txt.size()), Font.get(), Layout, &Format, &Brush));
}

void RenderingWindows::MeasureText(RenderPrim_MeasureText& P) {
    RenderContext* Rc = P.Rc;
    if (!Rc || !Rc->Gfx) return;
    const std::unique_ptr<Gdiplus::Font> Font = MakeFont(P.FontName, P.SizePt);
    const Gdiplus::RectF Empty(0, 0, 0, 0);
    Gdiplus::RectF Box;
    Rc->Note(Rc->Gfx->MeasureString(P.Txt.c_str(), INT(P.Txt.size()), Font.get(), Empty, &Box));
    P.WidthDU = int64_t(std::ceil(Box.Width));
    P.HeightDU = int64_t(std::ceil(Box.Height));
    P.WidthMm = DuPerMm_DU64ToMm(P.WidthDU, Rc->Map.Conv.Kx);
    P.HeightMm = DuPerMm_DU64ToMm(P.HeightDU, Rc->Map.Conv.Ky);
}

void RenderingWindows::RenderToBuffer_Line(const RenderPrim_Line& P) {
    RenderContext* Rc = P.Rc;
    if (!Rc || !Rc->Gfx) return;
    Gdiplus::Graphics& G = *Rc->Gfx;
    Rc->Note(G.SetSmoothingMode(P.Antialiased ? Gdiplus::SmoothingModeAntiAlias : Gdiplus::SmoothingModeNone));
    const Gdiplus::REAL PenW = PenWidthDU(*Rc, P.Width);
    Gdiplus::Pen Pen(ToGdip(P.LineSh), PenW);
    if (P.Style == LineStyle_Dashed) {
        SetEqualDashes(Pen, DuPerInch / 16, PenW);  // dashes and gaps of 1/16 inch
    } else if (P.Style == LineStyle_LongDash) {
        const Gdiplus::REAL Pattern[2] = {Gdiplus::REAL(DuPerInch), Gdiplus::REAL(DuPerInch / 16 / PenW)};
        Pen.SetDashPattern(Pattern, 2);
    }
    Rc->Note(G.DrawLine(&Pen, Rc->Map_Pt(P.P1), Rc->Map_Pt(P.P2)));
}

void RenderingWindows::RenderToBuffer_ContextBkgndSh(const Shading& Sh, RenderContext* Rc) {
    if (!Rc || !Rc->Dc()) return;
    Rc->Flush();
    const HDC Dc = Rc->Dc();
    const HBRUSH Brush = ::CreateSolidBrush(RGB(Sh.Colour.R, Sh.Colour.G, Sh.Colour.B));
    if (!Brush) LogFailure(L"RenderToBuffer_ContextBkgndSh", 225, ::GetLastError());
    const HGDIOBJ Old = Brush ? ::SelectObject(Dc, Brush) : nullptr;
    // One unit beyond the bitmap on every side: the whole bitmap is filled and the default pen's
    // outline falls outside it.
    if (!::Rectangle(Dc, -1, -1, int(Rc->Map.Cx) + 1, int(Rc->Map.Cy) + 1))
        LogFailure(L"RenderToBuffer_ContextBkgndSh", 238, ::GetLastError());
    if (Old && Old != HGDI_ERROR) ::SelectObject(Dc, Old);
    if (Brush) ::DeleteObject(Brush);
}

}  // namespace _KORRIN_
