#pragma once
#include <cstdint>

#include "mv/Forward.h"
#include "mv/MvCmpntSet.h"
#include "shell/Forward.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {
// The plain records a viewer, its components and their parts draw from. Built on the stack for
// one call; no pointer in them is owned.

// A viewer's drawing request (built by the user-interface states, or by Mv_RenderToBuffer).
struct Mv_RenderParams {
    LLO* Llo = nullptr;
    MvCmpntIdSet DragIds;              // the components being dragged
    Pt CursorPt;                       // window millimetres
    bool ScrollClickBorder = false;    // out: a scroll button will draw its click border
    bool RefreshContexts = false;      // bring both render contexts up to date first
    bool ClickBorders = false;
    bool SizersSelectors = false;
    bool ExtraBtns = false;
    bool ExtraBtnClickBorder = false;  // out: an extra button will draw its click border
    bool MainWnd = false;              // copy into the main window and draw the window-only parts
};

// One component render pass.
struct MvCmpnt_RenderParams {
    LLO* Llo = nullptr;
    ModelViewer* Mv = nullptr;
    Shading Bkgnd;                          // the viewer's background
    uint8_t Flag = 0;                       // false in every pass the viewer runs
    const MvCmpntIdSet* DragIds = nullptr;  // may be null: nothing is dragged
    RenderContext* Rc = nullptr;            // the viewer's own context
};

// What a visual element draws from: its rectangle in the units of the render context.
struct VisEl_RenderParams {
    LLO* Llo = nullptr;
    Rect R;
    Shading Sh1;
    Shading Sh2;
    RenderContext* Rc = nullptr;
    // The same for the main window's render context.
    static VisEl_RenderParams Make_MainWnd(LLO* Llo, const Wmmr& R, const Shading& Sh1, const Shading& Sh2);
};

// What a border shape draws its outline line from.
struct MvCmpnt_BorderRenderParams {
    LLO* Llo = nullptr;
    Rect R;
    Shading LineSh;
    Shading Sh2;               // the gaps of a dashed line
    int32_t LineKind = 0;      // 0 plain, 1 dashed, 2 rounded corners on four points
    int32_t PenAlign = 0;      // 0 inset, other centred
    double Width = 0;          // in the units of the render context
    RenderContext* Rc = nullptr;
    int32_t Last = 0;
    static MvCmpnt_BorderRenderParams Make_MainWnd(LLO* Llo, const Wmmr& R, const Shading& LineSh, const Shading& Sh2,
                                                   int32_t LineKind, int32_t PenAlign, double Width, int32_t Last = 0);
};

// What a click behaviour draws its click border from.
struct ClickBorder_RenderParams {
    LLO* Llo = nullptr;
    MvCmpnt_Border* Border = nullptr;
    Wmmr R;
    Shading Bkgnd;
    bool Rendered = false;  // set by the click behaviour when it drew
};

// What a viewer hands its drop target when the cursor lies inside it during a drag.
struct MvDrpTgt_RenderParams {
    LLO* Llo = nullptr;
    ModelViewer* Mv = nullptr;
    Shading Bkgnd;
    const MvMapping* Mapping = nullptr;
    const MvCmpntIdSet* DragIds = nullptr;
    Pt CursorPt;
    uint8_t V = 0;
    void* P = nullptr;
};

// The extent of a measured text in the viewer's units, with the device units it came from.
struct Text_Measure_Result {
    int64_t WidthDU = 0;
    int64_t HeightDU = 0;
    double Height = 0;
    double Width = 0;
    static Text_Measure_Result Make(double Width, int64_t WidthDU, int64_t HeightDU, double Height) {
        Text_Measure_Result R;
        R.WidthDU = WidthDU;
        R.HeightDU = HeightDU;
        R.Height = Height;
        R.Width = Width;
        return R;
    }
};
}  // namespace _KORRIN_
