#include "shell/win/RenderContext.h"

#include <climits>

namespace _KORRIN_ {

namespace {
// GDI sizes are ints; a context larger than that cannot be made anyway, and the bitmap call then
// fails cleanly instead of receiving a truncated size.
int ClampToInt(int64_t V) { return V > INT_MAX ? INT_MAX : (V < 0 ? 0 : int(V)); }
}  // namespace

bool Gdi_MemSurface::Make(HDC Ref, int Cx, int Cy) {
    Release();
    MemDC = ::CreateCompatibleDC(Ref);
    if (!MemDC) return false;
    Bmp = ::CreateCompatibleBitmap(Ref, Cx, Cy);
    if (!Bmp) return false;
    InitialBmp = ::SelectObject(MemDC, Bmp);
    return InitialBmp && InitialBmp != HGDI_ERROR;
}

void Gdi_MemSurface::Release() {
    if (MemDC && InitialBmp && InitialBmp != HGDI_ERROR) ::SelectObject(MemDC, InitialBmp);
    if (Bmp) ::DeleteObject(Bmp);
    if (MemDC) ::DeleteDC(MemDC);
    MemDC = nullptr;
    Bmp = nullptr;
    InitialBmp = nullptr;
}

RenderContext::~RenderContext() {
    // The graphics draws on the surface: it goes first.
    Gfx.reset();
    if (Surface.Dc()) ::SelectClipRgn(Surface.Dc(), nullptr);
}

void RenderContext::Reallocate() {
    Gfx.reset();
    ClipStack.clear();
    ClipLimit.reset();
    Combined.reset();
    const HDC WndDC = ::GetDC(Wnd);
    Surface.Make(WndDC, ClampToInt(Map.Cx), ClampToInt(Map.Cy));
    if (Surface.Dc()) {
        Gfx = std::make_unique<Gdiplus::Graphics>(Surface.Dc());
        Note(Gfx->GetLastStatus());
        Note(Gfx->SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias));
        Note(Gfx->SetPageUnit(Gdiplus::UnitPixel));
        Note(Gfx->SetPageScale(1.0f));
    }
    if (WndDC) ::ReleaseDC(Wnd, WndDC);
}

void RenderContext::SelectClip() {
    if (!Surface.Dc()) return;
    Flush();  // what was drawn under the old clip is finished under it
    const ClipSelection S = Select_ClipRgn(ClipStack.empty(), ClipLimit != nullptr);
    if (S == ClipSelection::None) {
        ::SelectClipRgn(Surface.Dc(), nullptr);
        if (Gfx) Note(Gfx->ResetClip());
        Combined.reset();
        return;
    }
    if (!Combined) Combined.reset(::CreateRectRgn(0, 0, 10, 10));
    if (!Combined) return;
    switch (S) {
    case ClipSelection::Top: ::CombineRgn(Combined.get(), ClipStack.back().get(), nullptr, RGN_COPY); break;
    case ClipSelection::Limit: ::CombineRgn(Combined.get(), ClipLimit.get(), nullptr, RGN_COPY); break;
    default: ::CombineRgn(Combined.get(), ClipLimit.get(), ClipStack.back().get(), RGN_AND); break;
    }
    ::SelectClipRgn(Surface.Dc(), Combined.get());
    // A graphics object made on a device context need not follow later changes of the context's
    // clip, so GDI+ is given the same region (device units: its transform is the identity here).
    if (Gfx) Note(Gfx->SetClip(Combined.get(), Gdiplus::CombineModeReplace));
}

}  // namespace _KORRIN_
