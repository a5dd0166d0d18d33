#pragma once
#include "shell/ValueTypes.h"

namespace _KORRIN_ {
// A viewer's mapping between its model plane (Mvu) and the main window (Wmm): the per-axis
// scale, the model point shown at the viewer's left-bottom corner, and the viewer's rectangle.
// Eight doubles in this order; the scales stay within MmPerMvu's clamp, also through copies.
struct MvMapping {
    MmPerMvu MmPerMvu_X = 10.0;
    MmPerMvu MmPerMvu_Y = 10.0;
    Mvu MvuX_AtVisibleOrigin = 0.0;
    Mvu MvuY_AtVisibleOrigin = 0.0;
    Wmmr MvWmmr;

    // The default of every viewer-creation routine: 10 mm per unit on both axes.
    MvMapping() = default;
    MvMapping(MmPerMvu X, MmPerMvu Y) : MmPerMvu_X(X.V), MmPerMvu_Y(Y.V) {}
    static MvMapping Unit() { return MvMapping(1.0, 1.0); }
    MvMapping(const MvMapping& O);
    MvMapping& operator=(const MvMapping& O);

    Pt Wmm_To_Mvu(const Pt& P) const;
    double MvuX_To_Wmm(double X) const;
    double MvuY_To_Wmm(double Y) const;
    Pt Mvu_To_Wmm(const Pt& P) const;
    static Mvu Wmm_To_Mvu_Size(Wmm L, MmPerMvu S) { return Mvu(L.V / S.V); }
    Wmmr Mvr_To_Wmmr(const Mvr& R) const;
    Mvr Wmmr_To_Mvr(const Wmmr& R) const;
};
}  // namespace _KORRIN_
