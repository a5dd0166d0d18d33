/*
 * Answers the viewer's component queries by walking its component store with an iterator that
 * skips binned entries. Each query makes its own iterator from the viewer. The point query leaves
 * the hit test to each component's border, and the range query folds every rectangle into a Range.
 * The area query filters by size, then by rectangle overlap, then by outline overlap.
 */
#include "mv/MvCmpntGeometry_Core.h"

#include <cmath>

#include "model/Geometry.h"
#include "mv/MV_Component.h"
#include "mv/ModelViewer.h"
#include "mv/MvCmpnt_Border.h"
#include "mv/Range.h"
#include "shell/LLO.h"

namespace _KORRIN_ {

MvCmpntSet MvCmpntGeometry_Core::GetCmpntsAtPt(const Pt& P, ModelViewer& Mv, LLO* Llo) {
    MvCmpntSet Hits;
    MvCmpntIter It = Mv.GetMvCmpntIter();
    while (It.Next_SkipFlagged())
        if (It.Get()->DoesBorderContainMvPt(Llo, P)) Hits.insert(It.Get());
    return Hits;
}

Mvr MvCmpntGeometry_Core::GetWdgtMvRange(ModelViewer& Mv, LLO* Llo) {
    Range R;
    MvCmpntIter It = Mv.GetMvCmpntIter();
    while (It.Next_SkipFlagged()) R.Extend_ByRect(It.Get()->GetMvr(Llo));
    return R.ToRect();
}

MvCmpntSet MvCmpntGeometry_Core::GetCmpntsInMvr(const Mvr& R, ModelViewer& Mv, LLO* Llo) {
    Geometry& Geo = *Llo->Geo;
    MvCmpntSet Found;
    // R's polygon is built once, outside the loop, and reused for every component.
    const Polygon Area = Geo.MakePolygon(R.ToPts());
    MvCmpntIter It = Mv.GetMvCmpntIter();
    while (It.Next_SkipFlagged()) {
        MV_Component* C = It.Get();
        const Mvr M = C->GetMvr(Llo);
        // A component without area touches nothing.
        if (RoundToDecimals(10, M.w) <= 0 || RoundToDecimals(10, M.h) <= 0) continue;
        // The cheap rectangle test runs first, so an outline polygon is only built for components
        // whose rectangle meets R.
        if (!Geo.DoRectsIntersect(M, R)) continue;
        if (Geo.DoPolygonsOverlap(Geo.MakePolygon(C->GetBorder()->GetPts(Geo, M)), Area)) Found.insert(C);
    }
    return Found;
}

}  // namespace _KORRIN_
