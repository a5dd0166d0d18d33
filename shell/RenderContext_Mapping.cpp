#include "shell/RenderContext_Mapping.h"

#include <algorithm>

namespace _KORRIN_ {

RenderContext_Mapping::CoverResult RenderContext_Mapping::Ensure_Covers(const Rect& Req, double Kx, double Ky) {
    CoverResult R;
    Conv.Kx = Kx;
    Conv.Ky = Ky;
    // The margin goes only on the side that grows, so that a viewer scrolling one way keeps
    // a little room ahead of it and does not grow on every step.
    if (Ox > Req.x && !DblEq(Ox, Req.x)) {
        const double NewOx = Req.x - Margin;
        W += Ox - NewOx;
        Ox = NewOx;
        R.Changed = true;
    }
    if (Req.x + Req.w > Ox + W && !DblEq(Req.x + Req.w, Ox + W)) {
        W = Req.x + Req.w + Margin - Ox;
        R.Changed = true;
    }
    if (Oy > Req.y && !DblEq(Oy, Req.y)) {
        const double NewOy = Req.y - Margin;
        H += Oy - NewOy;
        Oy = NewOy;
        R.Changed = true;
    }
    if (Req.y + Req.h > Oy + H && !DblEq(Req.y + Req.h, Oy + H)) {
        H = Req.y + Req.h + Margin - Oy;
        R.Changed = true;
    }
    if (NeededCx() > Cx || NeededCy() > Cy) {
        SetAllocatedForRealloc();
        R.Realloc = true;
        R.Changed = true;
    }
    return R;
}

bool RenderContext_Mapping::Resize_ToDevice(int64_t DeviceW, int64_t DeviceH) {
    W = DuPerMm_DU64ToMm(DeviceW, Conv.Kx);
    H = DuPerMm_DU64ToMm(DeviceH, Conv.Ky);
    // The bitmap never shrinks: a window made smaller and larger again reuses it.
    if (DeviceW > Cx || DeviceH > Cy) {
        SetAllocatedForRealloc();
        return true;
    }
    return false;
}

RenderContext_Mapping RenderContext_Mapping::Make(const Rect& Req, double Margin, double Kx, double Ky) {
    RenderContext_Mapping M;
    M.Margin = Margin;
    M.Ensure_Covers(Req, Kx, Ky);
    // A new context always gets its bitmap, even for an empty request.
    M.SetAllocatedForRealloc();
    return M;
}

ClipSelection Select_ClipRgn(bool StackEmpty, bool HasLimit) {
    if (StackEmpty) return HasLimit ? ClipSelection::Limit : ClipSelection::None;
    return HasLimit ? ClipSelection::Intersection : ClipSelection::Top;
}

BkgndCache_Blit Plan_BkgndCache_Blit(int64_t CacheW, int64_t CacheH, int64_t CurW, int64_t CurH) {
    BkgndCache_Blit B;
    B.W = std::min(CacheW, CurW);
    B.H = std::min(CacheH, CurH);
    B.SrcY = std::max<int64_t>(0, CacheH - CurH);
    B.DstY = std::max<int64_t>(0, CurH - CacheH);
    return B;
}

}  // namespace _KORRIN_
