/*
 * Implements the dependent layout calculators. X_Depend, Y_Depend and X_TxtMeasure run their
 * formula through the viewer's CalcCache under their own key, so a value is reused until it is
 * stored again or cleared. Pos_Offset and Pos_BasePlusScaled recompute from their base on every
 * call. The depend calculators widen a Span over the components that their tags, or ids on y,
 * find.
 */
#include "mv/DependCalcs.h"

#include <algorithm>

#include "mv/MV_Component.h"
#include "mv/ModelViewer.h"
#include "mv/MvMapping.h"
#include "mv/MvRenderRecords.h"

namespace _KORRIN_::MV {
namespace {

// The span of the components found so far, widened by each found one.
struct Span {
    // Inverted limits make the first Add set both ends.
    double Lo = DblMax();
    double Hi = -DblMax();
    void Add(const MvAxisSpan& S) {
        Lo = std::min(Lo, S.Start);
        Hi = std::max(Hi, S.Start + S.Length);
    }
};

// A missing size calculator counts as zero width or height.
double OwnSize(const std::shared_ptr<SizeCalc>& S, ModelViewer& Mv, LLO* Llo) { return S ? S->Calc(Mv, Llo) : 0.0; }

}  // namespace

X_Depend::X_Depend(const MvCmpnt_SubRecord& R)
    : Tags(R.Tags), PosFactor(R.PosFactor), OwnSizeFactor(R.OwnSizeFactor), OffsetInMvu(R.OffsetInMvu != 0),
      Offset(R.Offset), OwnWidth(R.OwnSize), Fallback(R.Fallback) {}

double X_Depend::Calc(ModelViewer& Mv, LLO* Llo) {
    return Mv.GetWdgtDpnds().Calc_Cached(Key, [&] {
        // An offset not already in Mvu is converted by dividing by MmPerMvu_X; 5 at 2.5 per Mvu
        // gives 2.
        const double Off = OffsetInMvu ? Offset : Offset / Mv.GetMvMapping().MmPerMvu_X.V;
        if (Tags.empty()) return Off + Fallback;
        Span S;
        for (const DropTag T : Tags) {
            MV_Component* C = Mv.GetWdgt_By_Tag(T);
            // One missing component discards the whole span and gives the fallback.
            if (!C) return Off + Fallback;
            S.Add(C->GetMv_X_AxisSpan(Llo));
        }
        // For a span of 10 to 30, PosFactor 0.5, OwnSizeFactor 0.5, own width 8 and no offset, the
        // result is 20·0.5 + 10 - 4 = 16, which centres the component.
        return Off + (S.Hi - S.Lo) * PosFactor + S.Lo - OwnSizeFactor * OwnSize(OwnWidth, Mv, Llo);
    });
}

Y_Depend::Y_Depend(const MvCmpnt_SubRecord& R)
    : Tags(R.Tags), Ids(R.Ids), PosFactor(R.PosFactor), OwnSizeFactor(R.OwnSizeFactor),
      OffsetInMvu(R.OffsetInMvu != 0), Offset(R.Offset), OwnHeight(R.OwnSize), Fallback(R.Fallback) {}

double Y_Depend::Calc(ModelViewer& Mv, LLO* Llo) {
    return Mv.GetWdgtDpnds().Calc_Cached(Key, [&] {
        const double Off = OffsetInMvu ? Offset : Offset / Mv.GetMvMapping().MmPerMvu_Y.V;
        // Nothing to follow: no span to place on, so the fallback, as when a reference is missing.
        if (Tags.empty() && Ids.empty()) return Off + Fallback;
        Span S;
        for (const DropTag T : Tags) {
            MV_Component* C = Mv.GetWdgt_By_Tag(T);
            if (!C) return Off + Fallback;
            S.Add(C->GetMv_Y_AxisSpan(Llo));
        }
        for (const MvCmpntId Id : Ids) {
            MV_Component* C = Mv.GetCmpntForID(Id);
            if (!C) return Off + Fallback;
            S.Add(C->GetMv_Y_AxisSpan(Llo));
        }
        return Off + (S.Hi - S.Lo) * PosFactor + S.Lo - OwnSizeFactor * OwnSize(OwnHeight, Mv, Llo);
    });
}

double X_TxtMeasure::Calc(ModelViewer& Mv, LLO* Llo) {
    return Mv.GetWdgtDpnds().Calc_Cached(Key, [&] {
        double W = Mv.MeasureText(*First, Llo).Width;
        if (Second) W = std::max(W, Mv.MeasureText(*Second, Llo).Width);
        return W + ExtraWidth;
    });
}

double Pos_Offset::Calc(ModelViewer& Mv, LLO* Llo) { return Offset + Base->Calc(Mv, Llo); }

// Reads A at each call, so a new ratio shows at once: base 10, B 100, A 0.25 and C 5 give 30.
double Pos_BasePlusScaled::Calc(ModelViewer& Mv, LLO* Llo) { return Base->Calc(Mv, Llo) + B * A - C; }

std::shared_ptr<SizeCalc> Make_Shared_X_TxtMeasure(std::shared_ptr<VisTxt_Getter> Txt) {
    return std::make_shared<X_TxtMeasure>(std::move(Txt), nullptr, 0.0);
}

std::shared_ptr<SizeCalc> Make_Shared_X_TxtMeasure_Extra(std::shared_ptr<VisTxt_Getter> Txt, double ExtraWidth) {
    return std::make_shared<X_TxtMeasure>(std::move(Txt), nullptr, ExtraWidth);
}

std::shared_ptr<PosCalc> Make_Shared_X_Depend(const MvCmpnt_SubRecord& R) { return std::make_shared<X_Depend>(R); }

std::shared_ptr<PosCalc> Make_Shared_Y_Depend(const MvCmpnt_SubRecord& R) { return std::make_shared<Y_Depend>(R); }

}  // namespace _KORRIN_::MV
