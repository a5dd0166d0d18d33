/*
 * Computes each layout calculator's result in Mvu from the viewer's mapping and visible range;
 * inputs given in window millimetres are divided by MmPerMvu on their own axis.
 */
#include "mv/LayoutCalcs.h"

#include "mv/ModelViewer.h"
#include "mv/MvMapping.h"

namespace _KORRIN_::MV {

// Example: L = 10 mm at MmPerMvu_X = 2 gives 5 Mvu.
double X_Size_Wmm::Calc(ModelViewer& Mv, LLO*) { return L / Mv.GetMvMapping().MmPerMvu_X.V; }

double Y_Size_Wmm::Calc(ModelViewer& Mv, LLO*) { return L / Mv.GetMvMapping().MmPerMvu_Y.V; }

double AnchorLeftWmm::Calc(ModelViewer& Mv, LLO*) {
    const MvMapping& M = Mv.GetMvMapping();
    return M.MvuX_AtVisibleOrigin.V + Margin / M.MmPerMvu_X.V;
}

double AnchorBtmWmm::Calc(ModelViewer& Mv, LLO*) {
    const MvMapping& M = Mv.GetMvMapping();
    return M.MvuY_AtVisibleOrigin.V + Margin / M.MmPerMvu_Y.V;
}

double AnchorRightWmm::Calc(ModelViewer& Mv, LLO* Llo) {
    return Mv.GetWdgtDpnds().Calc_Cached(Key, [&] {
        const Mvr Vis = Mv.GetMv_VisRange();
        // Example: visible x 0, w 100, Width 20 Mvu, Margin 4 mm at 2 mm per Mvu gives 100 - 20 -
        // 2 = 78. On a cache hit Width is not evaluated.
        return Vis.x + Vis.w - Width->Calc(Mv, Llo) - Margin / Mv.GetMvMapping().MmPerMvu_X.V;
    });
}

double AnchorTopWmm::Calc(ModelViewer& Mv, LLO* Llo) {
    return Mv.GetWdgtDpnds().Calc_Cached(Key, [&] {
        const Mvr Vis = Mv.GetMv_VisRange();
        return Vis.y + Vis.h - Margin / Mv.GetMvMapping().MmPerMvu_Y.V - Height->Calc(Mv, Llo);
    });
}

double X_Centre::Calc(ModelViewer& Mv, LLO* Llo) {
    return Mv.GetWdgtDpnds().Calc_Cached(Key, [&] {
        const Mvr Vis = Mv.GetMv_VisRange();
        return Vis.x + Vis.w * 0.5 - Factor * Width->Calc(Mv, Llo) + Offset / Mv.GetMvMapping().MmPerMvu_X.V;
    });
}

double Y_Centre::Calc(ModelViewer& Mv, LLO* Llo) {
    const Mvr Vis = Mv.GetMv_VisRange();
    // Not cached, and Offset is added as Mvu. Example: y 0, h 50, Height 10, Factor 0.5 gives 25 -
    // 5 = 20.
    return Vis.y + Vis.h * 0.5 - Factor * Height->Calc(Mv, Llo) + Offset;
}

}  // namespace _KORRIN_::MV
