#pragma once
#include <memory>
#include <vector>

#include "shell/RenderContext_Mapping.h"
#include "shell/win/Win32.h"

namespace _KORRIN_ {

// Deletes a GDI object (region, bitmap, brush) that nothing has selected.
struct GdiObject_Deleter {
    void operator()(HGDIOBJ H) const { ::DeleteObject(H); }
};
using Gdi_Rgn = std::unique_ptr<std::remove_pointer_t<HRGN>, GdiObject_Deleter>;

// A memory device context with its own bitmap selected. The bitmap the context was made with is
// selected back before ours is deleted: a bitmap still selected into a context cannot be deleted
// and would leak on every reallocation.
class Gdi_MemSurface {
public:
    Gdi_MemSurface() = default;
    ~Gdi_MemSurface() { Release(); }
    // A surface compatible with Ref, of Cx x Cy device units. False when a step failed; what was
    // made is kept so that Release frees it.
    bool Make(HDC Ref, int Cx, int Cy);
    void Release();
    HDC Dc() const { return MemDC; }
    HBITMAP Bitmap() const { return Bmp; }
    Gdi_MemSurface(const Gdi_MemSurface&) = delete;  Gdi_MemSurface& operator=(const Gdi_MemSurface&) = delete;
private:
    HDC MemDC = nullptr;         // owned
    HBITMAP Bmp = nullptr;       // owned; selected into MemDC
    HGDIOBJ InitialBmp = nullptr;  // MemDC's own bitmap, selected back before Bmp is deleted
};

// An off-screen drawing surface of RenderingWindows, covering a rectangle of its owner's plane.
struct RenderContext {
    HWND Wnd = nullptr;                       // for surfaces compatible with the screen
    Gdi_MemSurface Surface;                   // the picture
    Gdi_MemSurface Cache;                     // the background cache (main context only)
    int64_t CacheW = 0;
    int64_t CacheH = 0;
    std::unique_ptr<Gdiplus::Graphics> Gfx;   // on Surface's device context
    Gdiplus::Status LastStatus = Gdiplus::Ok; // of the last failing GDI+ call
    std::vector<Gdi_Rgn> ClipStack;           // last pushed on top
    Gdi_Rgn ClipLimit;
    Gdi_Rgn Combined;                         // the selected copy, kept for reuse
    RenderContext_Mapping Map;

    ~RenderContext();
    // Remakes surface and graphics at the mapping's allocated size; the clip stack, the limit and
    // the combined region go.
    void Reallocate();
    // Selects the region that the stack's top and the limit make, or none.
    void SelectClip();
    // GDI+ may hold drawing back; GDI must see all of it before it reads or writes the surface.
    void Flush() { if (Gfx) Gfx->Flush(Gdiplus::FlushIntentionSync); }
    void Note(Gdiplus::Status S) { if (S != Gdiplus::Ok) LastStatus = S; }
    HDC Dc() const { return Surface.Dc(); }
    // A device point of a point of the plane.
    Gdiplus::Point Map_Pt(const Pt& P) const { return {int(Map.XToDU(P.x)), int(Map.YToDU(P.y))}; }
    // The device rectangle of a rectangle of the plane: left-top corner, width, height.
    Gdiplus::Rect Map_Rect(const Rect& R) const {
        return {int(Map.XToDU(R.x)), int(Map.YToDU(R.y + R.h)), int(Map.LenToDU_X(R.w)), int(Map.LenToDU_Y(R.h))};
    }
};

}  // namespace _KORRIN_
