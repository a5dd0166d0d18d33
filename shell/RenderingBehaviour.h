#pragma once
#include <memory>
#include <string>

#include "shell/Forward.h"
#include "shell/RenderPrim.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {

// What the application holder gives Factory::Create_RenderingBehaviour.
struct Rendering_CreateParams {
    NativeWindow* Wnd = nullptr;                 // the main window
    double DuPerInch = 96;                       // the screen's x resolution
    ThreadSafe_DC_Swapper* Swapper = nullptr;    // not owned; null: no main render context
    double DuPerMmX = 96 / 25.4;
    double DuPerMmY = 96 / 25.4;
    Logger* Log = nullptr;                       // not owned
};

// Everything the program shows is drawn through this interface into off-screen render contexts
// (each covering a rectangle of its owner's plane, y up). The message thread owns the shell's
// object; the work thread and workers use clones, which have no main context and no double buffer.
class RenderingBehaviour {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~RenderingBehaviour() = default;                                                       // 0
    virtual RenderContext* Alloc_RenderContextPtr(const Rect& Req, double Margin, double Kx, double Ky) = 0;  // 1
    virtual void Dealloc_RenderContextPtr(RenderContext* Rc) = 0;                                  // 2 null is fine
    virtual RenderContext* GetMainRCP() = 0;                                                       // 3 null in clones
    virtual void SetClipLimit(const RenderPrim_ClipPolygon& Clip) = 0;                             // 4
    virtual void RemoveClipLimit(RenderContext* Rc) = 0;                                           // 5
    virtual void CopyBufferedToRealOutputDevice() = 0;                                             // 6
    virtual void OnMainWindowChangeSize() = 0;                                                     // 7
    virtual void CacheBufferAsBkgnd() = 0;                                                         // 8
    virtual void RenderToBuffer_BkgndCache() = 0;                                                  // 9
    virtual void Ensure_RenderContext_UpToDate(RenderContext* Rc, const Rect& Req, double Margin,
                                               double Kx, double Ky, bool& Changed) = 0;           // 10
    virtual void RenderToBuffer_Blit_RenderContext_ToMainWnd(RenderContext* Rc, const Rect& Src, const Wmmr& Dst,
                                                             UnitsConverter& Uc) = 0;              // 11
    virtual void RenderToBuffer_Blit_RenderContext_ToMainWnd_Transparent(RenderContext* Rc, const Rect& Src,
                                                                         const Wmmr& Dst, UnitsConverter& Uc) = 0;  // 12
    virtual void Clone(std::unique_ptr<RenderingBehaviour>& Out, int32_t Unused) = 0;            // 13
    virtual RenderContextConverter* GetRaw_RenderContextConverter(RenderContext* Rc) = 0;          // 14
    virtual void PushClipRgn_Polygon(const RenderPrim_ClipPolygon& Clip) = 0;                      // 15
    virtual void PushClipRgn_Ellipse(const RenderPrim_ClipEllipse& Clip) = 0;                      // 16
    virtual void PopClipRgn(RenderContext* Rc) = 0;                                                // 17
    virtual void RenderToBuffer_FilledPoly_PtsPath(const RenderPrim_FilledPoly& P) = 0;            // 18
    virtual void RenderToBuffer_VecMvp_Border(const RenderPrim_PolyBorder& P) = 0;                 // 19
    virtual void RenderToBuffer_FilledEllipse(const RenderPrim_FilledEllipse& P) = 0;              // 20
    virtual void RenderToBuffer_EllipseBorder(const RenderPrim_EllipseBorder& P) = 0;              // 21
    virtual void RenderToBuffer_Arc(const RenderPrim_Arc& P) = 0;                                  // 22
    virtual void RenderToBuffer_Text(const RenderPrim_Text& P) = 0;                                // 23
    virtual void MeasureText(RenderPrim_MeasureText& P) = 0;                                       // 24 fills the sizes in
    virtual void RenderToBuffer_Line(const RenderPrim_Line& P) = 0;                                // 25
    virtual void RenderToBuffer_ContextBkgndSh(const Shading& Sh, RenderContext* Rc) = 0;          // 26

    // The font family for text records that name none; the holder sets it to the persisted font.
    std::wstring DefaultFontName;

    RenderingBehaviour(const RenderingBehaviour&) = delete;  RenderingBehaviour& operator=(const RenderingBehaviour&) = delete;
protected:
    RenderingBehaviour() = default;
};

// The drawing back end of this platform, made by the factory: GDI and GDI+ in the Windows build,
// a recording double in native tests (defined in tests/support).
std::unique_ptr<RenderingBehaviour> RenderingBehaviour_MakePlatform(const Rendering_CreateParams& Params);

// The transparency key: pixels of this colour are left out by the transparent blit.
constexpr Clr TransparentKeyClr = Clr::FromRgba(0xC9CFD6FF);

}  // namespace _KORRIN_
