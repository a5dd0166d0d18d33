#pragma once
#include <memory>

#include "shell/RenderingBehaviour.h"
#include "shell/win/Win32.h"

namespace _KORRIN_ {
// The drawing back end on GDI and GDI+. The shell's object (with the double buffer) belongs to the
// message thread; clones, for the work thread and workers, have no double buffer and no main context.
class RenderingWindows final : public RenderingBehaviour {
public:
    // Without a main context; the factory then makes one when the record has a double buffer.
    explicit RenderingWindows(const Rendering_CreateParams& Params);
    ~RenderingWindows() override;

    RenderContext* Alloc_RenderContextPtr(const Rect& Req, double Margin, double Kx, double Ky) override;  // 1
    void Dealloc_RenderContextPtr(RenderContext* Rc) override;                                    // 2
    RenderContext* GetMainRCP() override;                                                         // 3
    void SetClipLimit(const RenderPrim_ClipPolygon& Clip) override;                               // 4
    void RemoveClipLimit(RenderContext* Rc) override;                                             // 5
    void CopyBufferedToRealOutputDevice() override;                                               // 6
    void OnMainWindowChangeSize() override;                                                       // 7
    void CacheBufferAsBkgnd() override;                                                           // 8
    void RenderToBuffer_BkgndCache() override;                                                    // 9
    void Ensure_RenderContext_UpToDate(RenderContext* Rc, const Rect& Req, double Margin, double Kx, double Ky,
                                       bool& Changed) override;                                   // 10
    void RenderToBuffer_Blit_RenderContext_ToMainWnd(RenderContext* Rc, const Rect& Src, const Wmmr& Dst,
                                                     UnitsConverter& Uc) override;                // 11
    void RenderToBuffer_Blit_RenderContext_ToMainWnd_Transparent(RenderContext* Rc, const Rect& Src, const Wmmr& Dst,
                                                                 UnitsConverter& Uc) override;    // 12
    void Clone(std::unique_ptr<RenderingBehaviour>& Out, int32_t Unused) override;               // 13
    RenderContextConverter* GetRaw_RenderContextConverter(RenderContext* Rc) override;            // 14
    void PushClipRgn_Polygon(const RenderPrim_ClipPolygon& Clip) override;                        // 15
    void PushClipRgn_Ellipse(const RenderPrim_ClipEllipse& Clip) override;                        // 16
    void PopClipRgn(RenderContext* Rc) override;                                                  // 17
    void RenderToBuffer_FilledPoly_PtsPath(const RenderPrim_FilledPoly& P) override;              // 18
    void RenderToBuffer_VecMvp_Border(const RenderPrim_PolyBorder& P) override;                   // 19
    void RenderToBuffer_FilledEllipse(const RenderPrim_FilledEllipse& P) override;                // 20
    void RenderToBuffer_EllipseBorder(const RenderPrim_EllipseBorder& P) override;                // 21
    void RenderToBuffer_Arc(const RenderPrim_Arc& P) override;                                    // 22
    void RenderToBuffer_Text(const RenderPrim_Text& P) override;                                  // 23
    void MeasureText(RenderPrim_MeasureText& P) override;                                         // 24
    void RenderToBuffer_Line(const RenderPrim_Line& P) override;                                  // 25
    void RenderToBuffer_ContextBkgndSh(const Shading& Sh, RenderContext* Rc) override;            // 26

    // The main context over the whole client area, in window millimetres; replaces any earlier one.
    void Create_MainWnd_RenderContext_MvuAsMm(const Rendering_CreateParams& Params);
    void InvalidateEntireWindow();

private:
    void LogFailure(const wchar_t* Operation, int Site, DWORD Err);
    // The rounded outline through the first four mapped points (right-top, left-top, left-bottom,
    // right-bottom): a rectangle whose corners are quarter circles.
    void Add_RoundedOutline(Gdiplus::GraphicsPath& Path, const RenderContext& Rc, const PtList& Pts) const;
    // The font of a text record: the named family, else the default one, else sans-serif.
    std::unique_ptr<Gdiplus::Font> MakeFont(const std::wstring& FontName, double SizePt) const;
    void BlitToMain(RenderContext* Rc, const Rect& Src, const Wmmr& Dst, UnitsConverter& Uc, bool Transparent);

    ThreadSafe_DC_Swapper* Swapper = nullptr;  // not owned; null in clones
    double DuPerInch = 96;                     // the screen's x resolution
    std::unique_ptr<RenderContext> Main;       // owned; null until made, and in clones
    HWND Wnd = nullptr;
    Logger* Log = nullptr;                     // not owned
};
}  // namespace _KORRIN_
