#include "mv/MvMapping.h"

namespace _KORRIN_ {

// Scales are assigned through MmPerMvu's clamp: a scale written directly into the value of a
// mapping must not survive a copy as zero or as something absurd.
MvMapping::MvMapping(const MvMapping& O)
    : MmPerMvu_X(O.MmPerMvu_X.V), MmPerMvu_Y(O.MmPerMvu_Y.V), MvuX_AtVisibleOrigin(O.MvuX_AtVisibleOrigin),
      MvuY_AtVisibleOrigin(O.MvuY_AtVisibleOrigin), MvWmmr(O.MvWmmr) {}

MvMapping& MvMapping::operator=(const MvMapping& O) {
    MmPerMvu_X = O.MmPerMvu_X.V;
    MmPerMvu_Y = O.MmPerMvu_Y.V;
    MvuX_AtVisibleOrigin = O.MvuX_AtVisibleOrigin;
    MvuY_AtVisibleOrigin = O.MvuY_AtVisibleOrigin;
    MvWmmr = O.MvWmmr;
    return *this;
}

Pt MvMapping::Wmm_To_Mvu(const Pt& P) const {
    return {(P.x - MvWmmr.x) / MmPerMvu_X.V + MvuX_AtVisibleOrigin.V,
            (P.y - MvWmmr.y) / MmPerMvu_Y.V + MvuY_AtVisibleOrigin.V};
}

double MvMapping::MvuX_To_Wmm(double X) const { return (X - MvuX_AtVisibleOrigin.V) * MmPerMvu_X.V + MvWmmr.x; }

double MvMapping::MvuY_To_Wmm(double Y) const { return (Y - MvuY_AtVisibleOrigin.V) * MmPerMvu_Y.V + MvWmmr.y; }

Pt MvMapping::Mvu_To_Wmm(const Pt& P) const { return {MvuX_To_Wmm(P.x), MvuY_To_Wmm(P.y)}; }

Wmmr MvMapping::Mvr_To_Wmmr(const Mvr& R) const {
    if (R == Mvr_Unbounded()) return Wmmr_Unbounded();
    return {MvuX_To_Wmm(R.x), MvuY_To_Wmm(R.y), R.w * MmPerMvu_X.V, R.h * MmPerMvu_Y.V};
}

Mvr MvMapping::Wmmr_To_Mvr(const Wmmr& R) const {
    if (R == Wmmr_Unbounded()) return Mvr_Unbounded();
    const Pt P = Wmm_To_Mvu(R.LeftBtm());
    return {P.x, P.y, R.w / MmPerMvu_X.V, R.h / MmPerMvu_Y.V};
}

}  // namespace _KORRIN_
