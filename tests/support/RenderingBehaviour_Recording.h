#pragma once
#include <memory>
#include <string>
#include <vector>

#include "shell/RenderContext_Mapping.h"
#include "shell/RenderingBehaviour.h"
#include "tests/support/TextMeasurer_Fixed.h"

namespace _KORRIN_ {
// Draws nothing and remembers every call in order: Ops holds one operation name per call, the
// typed lists the records for closer checks. Its contexts are real about coverage (the product's
// covering arithmetic) and clip depth, so tests can check growth and that pushes and pops pair up.
class RenderingBehaviour_Recording final : public RenderingBehaviour {
public:
    struct Blit {
        RenderContext* Rc = nullptr;
        Rect Src;
        Wmmr Dst;
        bool Transparent = false;
    };
    struct Bkgnd {
        Shading Sh;
        RenderContext* Rc = nullptr;
    };
    struct Ensure {
        RenderContext* Rc = nullptr;
        Rect Req;
        bool Changed = false;
    };

    // With a main context covering MainCovered at Kx, Ky device units per unit (the window's
    // millimetres at 96 device units per inch by default); without one, like a clone.
    explicit RenderingBehaviour_Recording(bool WithMainContext = true, const Rect& MainCovered = {0, 0, 300, 200},
                                          double Kx = 96 / 25.4, double Ky = 96 / 25.4);
    ~RenderingBehaviour_Recording() override;

    std::vector<std::string> Ops;
    std::vector<RenderPrim_FilledPoly> FilledPolys;
    std::vector<RenderPrim_PolyBorder> PolyBorders;
    std::vector<RenderPrim_FilledEllipse> FilledEllipses;
    std::vector<RenderPrim_EllipseBorder> EllipseBorders;
    std::vector<RenderPrim_Arc> Arcs;
    std::vector<RenderPrim_Text> Texts;
    std::vector<RenderPrim_MeasureText> Measures;  // as filled in
    std::vector<RenderPrim_Line> Lines;
    std::vector<RenderPrim_ClipPolygon> ClipPolygons;  // pushed
    std::vector<RenderPrim_ClipEllipse> ClipEllipses;  // pushed
    std::vector<RenderPrim_ClipPolygon> ClipLimits;
    std::vector<Bkgnd> Bkgnds;
    std::vector<Blit> Blits;
    std::vector<Ensure> Ensures;
    TextMeasurer_Fixed Measurer;
    RenderingBehaviour_Recording* LastClone = nullptr;  // not owned: the caller of Clone owns it

    // Forgets what was recorded; contexts stay.
    void ClearRecords();
    // How many contexts are allocated and not yet freed (the main context not counted).
    size_t LiveContexts() const { return Contexts.size() - (Main ? 1 : 0); }
    // Pushed and not yet popped clip regions of a context, and whether it has a clip limit.
    int ClipDepth(RenderContext* Rc) const;
    bool HasClipLimit(RenderContext* Rc) const;
    // The covering state of a context, for growth checks.
    const RenderContext_Mapping& Mapping(RenderContext* Rc) const;
    size_t Count(const std::string& Op) const;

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

private:
    struct Ctx {
        RenderContext_Mapping Map;
        int ClipDepth = 0;
        bool ClipLimit = false;
    };
    Ctx* Find(RenderContext* Rc) const;

    std::vector<std::unique_ptr<Ctx>> Contexts;  // owned, the main context among them
    Ctx* Main = nullptr;                         // not owned: one of Contexts
};
}  // namespace _KORRIN_
