#include "shell/win/RenderingWindows.h"

#include "shell/Logger.h"
#include "shell/ThreadSafe_DC_Swapper.h"
#include "shell/UnitsConverter.h"
#include "shell/win/RenderContext.h"

namespace _KORRIN_ {

namespace {

// A region of a polygon of the context's plane, in its device units, winding fill.
Gdi_Rgn MakePolygonRgn(const RenderContext& Rc, const PtList& Pts) {
    std::vector<POINT> Dev;
    Dev.reserve(Pts.size());
    for (const Pt& P : Pts) Dev.push_back({LONG(Rc.Map.XToDU(P.x)), LONG(Rc.Map.YToDU(P.y))});
    return Gdi_Rgn(::CreatePolygonRgn(Dev.data(), int(Dev.size()), WINDING));
}

// A region the system would not make (too few points, or a shape it refuses) clips everything
// away, as the degenerate shape covers nothing. Pushed all the same, so that the caller's pop
// takes off this entry and not the region pushed before it.
Gdi_Rgn OrEmptyRgn(Gdi_Rgn R) {
    if (!R) R.reset(::CreateRectRgn(0, 0, 0, 0));
    return R;
}

}  // namespace

std::unique_ptr<RenderingBehaviour> RenderingBehaviour_MakePlatform(const Rendering_CreateParams& Params) {
    auto R = std::make_unique<RenderingWindows>(Params);
    if (Params.Swapper) R->Create_MainWnd_RenderContext_MvuAsMm(Params);
    return R;
}

RenderingWindows::RenderingWindows(const Rendering_CreateParams& Params)
    : Swapper(Params.Swapper), DuPerInch(Params.DuPerInch), Wnd(ToHwnd(Params.Wnd)), Log(Params.Log) {}

RenderingWindows::~RenderingWindows() = default;

void RenderingWindows::LogFailure(const wchar_t* Operation, int Site, DWORD Err) {
    if (!Log) return;
    Log->Log(Win32_FailureText((std::wstring(L"_KORRIN_::RenderingWindows::") + Operation).c_str(), Site, Err));
}

void RenderingWindows::Create_MainWnd_RenderContext_MvuAsMm(const Rendering_CreateParams& Params) {
    RECT Client{};
    if (!::GetClientRect(Wnd, &Client)) LogFailure(L"Create_MainWnd_RenderContext_MvuAsMm", 75, ::GetLastError());
    const double W = double(Client.right - Client.left) / Params.DuPerMmX;
    const double H = double(Client.bottom - Client.top) / Params.DuPerMmY;
    auto Rc = std::make_unique<RenderContext>();
    Rc->Wnd = Wnd;
    Rc->Map = RenderContext_Mapping::Make({0, 0, W, H}, 0, Params.DuPerMmX, Params.DuPerMmY);
    Rc->Reallocate();
    Main = std::move(Rc);
}

void RenderingWindows::InvalidateEntireWindow() {
    RECT Client{};
    if (!::GetClientRect(Wnd, &Client)) LogFailure(L"InvalidateEntireWindow", 579, ::GetLastError());
    // No erase: the paint copies the whole buffer, and erasing first would flicker.
    if (!::InvalidateRect(Wnd, &Client, FALSE)) LogFailure(L"InvalidateEntireWindow", 588, ::GetLastError());
}

RenderContext* RenderingWindows::Alloc_RenderContextPtr(const Rect& Req, double Margin, double Kx, double Ky) {
    auto Rc = std::make_unique<RenderContext>();
    Rc->Wnd = Wnd;
    Rc->Map = RenderContext_Mapping::Make(Req, Margin, Kx, Ky);
    Rc->Reallocate();
    return Rc.release();  // the caller frees it with Dealloc_RenderContextPtr
}

void RenderingWindows::Dealloc_RenderContextPtr(RenderContext* Rc) {
    std::unique_ptr<RenderContext> Owned(Rc);
}

RenderContext* RenderingWindows::GetMainRCP() { return Main.get(); }

void RenderingWindows::SetClipLimit(const RenderPrim_ClipPolygon& Clip) {
    if (!Clip.Rc) return;
    Clip.Rc->ClipLimit = OrEmptyRgn(MakePolygonRgn(*Clip.Rc, Clip.Pts));
    Clip.Rc->SelectClip();
}

void RenderingWindows::RemoveClipLimit(RenderContext* Rc) {
    if (!Rc) return;
    Rc->ClipLimit.reset();
    Rc->SelectClip();
}

void RenderingWindows::CopyBufferedToRealOutputDevice() {
    if (!Swapper || !Main) return;  // a clone has no double buffer
    Main->Flush();
    {
        std::lock_guard<std::mutex> Lock(Swapper->Mutex());
        Swapper->Internal_BlitCore(FromHdc(Main->Dc()), Swapper->MemDC());
    }
    InvalidateEntireWindow();
}

void RenderingWindows::OnMainWindowChangeSize() {
    RECT Client{};
    if (!::GetClientRect(Wnd, &Client)) LogFailure(L"OnMainWindowChangeSize", 602, ::GetLastError());
    if (!Main) return;
    if (Main->Map.Resize_ToDevice(Client.right - Client.left, Client.bottom - Client.top)) Main->Reallocate();
}

void RenderingWindows::CacheBufferAsBkgnd() {
    if (!Main) return;
    Main->Flush();
    Main->Cache.Release();
    Main->CacheW = Main->Map.NeededCx();
    Main->CacheH = Main->Map.NeededCy();
    const HDC WndDC = ::GetDC(Wnd);
    if (Main->Cache.Make(WndDC, int(Main->CacheW), int(Main->CacheH))) {
        ::BitBlt(Main->Cache.Dc(), 0, 0, int(Main->CacheW), int(Main->CacheH), Main->Dc(), 0, 0, SRCCOPY);
    }
    if (WndDC) ::ReleaseDC(Wnd, WndDC);
}

void RenderingWindows::RenderToBuffer_BkgndCache() {
    if (!Main || !Main->Cache.Dc()) return;
    Main->Flush();
    const BkgndCache_Blit B = Plan_BkgndCache_Blit(Main->CacheW, Main->CacheH, Main->Map.NeededCx(), Main->Map.NeededCy());
    ::BitBlt(Main->Dc(), 0, int(B.DstY), int(B.W), int(B.H), Main->Cache.Dc(), 0, int(B.SrcY), SRCCOPY);
}

void RenderingWindows::Ensure_RenderContext_UpToDate(RenderContext* Rc, const Rect& Req, double, double Kx, double Ky,
                                                     bool& Changed) {
    Changed = false;
    if (!Rc) return;
    // The margin argument is not used: a context grows by the margin it was allocated with.
    const RenderContext_Mapping::CoverResult R = Rc->Map.Ensure_Covers(Req, Kx, Ky);
    if (R.Realloc) Rc->Reallocate();
    Changed = R.Changed;
}

void RenderingWindows::BlitToMain(RenderContext* Rc, const Rect& Src, const Wmmr& Dst, UnitsConverter& Uc,
                                  bool Transparent) {
    if (!Rc || !Main) return;
    Rc->Flush();
    Main->Flush();
    const int Sx = int(Rc->Map.XToDU(Src.x));
    const int Sy = int(Rc->Map.YToDU(Src.y + Src.h));
    const int W = int(Rc->Map.LenToDU_X(Src.w));
    const int H = int(Rc->Map.LenToDU_Y(Src.h));
    const DuPt D = Uc.MmPtToDevicePt(Dst.LeftTop());
    if (!Transparent) {
        if (!::BitBlt(Main->Dc(), int(D.x), int(D.y), W, H, Rc->Dc(), Sx, Sy, SRCCOPY))
            LogFailure(L"RenderToBuffer_Blit_RenderContext_ToMainWnd", 701, ::GetLastError());
        return;
    }
    const UINT Key = RGB(TransparentKeyClr.R, TransparentKeyClr.G, TransparentKeyClr.B);
    if (!::TransparentBlt(Main->Dc(), int(D.x), int(D.y), W, H, Rc->Dc(), Sx, Sy, W, H, Key))
        LogFailure(L"RenderToBuffer_Blit_RenderContext_ToMainWnd_Transparent", 750, ::GetLastError());
}

void RenderingWindows::RenderToBuffer_Blit_RenderContext_ToMainWnd(RenderContext* Rc, const Rect& Src,
                                                                   const Wmmr& Dst, UnitsConverter& Uc) {
    BlitToMain(Rc, Src, Dst, Uc, false);
}

void RenderingWindows::RenderToBuffer_Blit_RenderContext_ToMainWnd_Transparent(RenderContext* Rc, const Rect& Src,
                                                                               const Wmmr& Dst, UnitsConverter& Uc) {
    BlitToMain(Rc, Src, Dst, Uc, true);
}

void RenderingWindows::Clone(std::unique_ptr<RenderingBehaviour>& Out, int32_t) {
    Rendering_CreateParams P;
    P.Wnd = FromHwnd(Wnd);
    P.DuPerInch = DuPerInch;
    P.Log = Log;
    auto C = std::make_unique<RenderingWindows>(P);
    C->DefaultFontName = DefaultFontName;
    Out = std::move(C);
}

RenderContextConverter* RenderingWindows::GetRaw_RenderContextConverter(RenderContext* Rc) {
    return Rc ? &Rc->Map.Conv : nullptr;
}

void RenderingWindows::PushClipRgn_Polygon(const RenderPrim_ClipPolygon& Clip) {
    if (!Clip.Rc) return;
    Clip.Rc->ClipStack.push_back(OrEmptyRgn(MakePolygonRgn(*Clip.Rc, Clip.Pts)));
    Clip.Rc->SelectClip();
}

void RenderingWindows::PushClipRgn_Ellipse(const RenderPrim_ClipEllipse& Clip) {
    if (!Clip.Rc) return;
    // Mapped with the context's own mapping, as polygon clips are: the window's converter would
    // put the ellipse in the wrong place in any context but the main one.
    const RenderContext& Rc = *Clip.Rc;
    const int L = int(Rc.Map.XToDU(Clip.R.x)), T = int(Rc.Map.YToDU(Clip.R.Top()));
    const int R = int(Rc.Map.XToDU(Clip.R.Right())), B = int(Rc.Map.YToDU(Clip.R.y));
    Gdi_Rgn Rgn(::CreateEllipticRgn(L, T, R, B));
    // The system refuses an ellipse too tall for its table of scan lines (a deep zoom); the
    // bounding box then stands in, which is what such an ellipse covers of any window.
    if (!Rgn) Rgn.reset(::CreateRectRgn(L, T, R, B));
    Clip.Rc->ClipStack.push_back(OrEmptyRgn(std::move(Rgn)));
    Clip.Rc->SelectClip();
}

void RenderingWindows::PopClipRgn(RenderContext* Rc) {
    if (!Rc) return;
    if (!Rc->ClipStack.empty()) Rc->ClipStack.pop_back();
    Rc->SelectClip();
}

}  // namespace _KORRIN_
