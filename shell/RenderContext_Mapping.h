#pragma once
#include <cstdint>

#include "shell/UnitsConverter.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {

// Device units per unit of a render context's plane, on each axis. Handed out by
// RenderingBehaviour::GetRaw_RenderContextConverter so that callers convert lengths as the context does.
struct RenderContextConverter {
    DuPerMm Kx;
    DuPerMm Ky;
    int64_t LenToDU_X(double Len) const { return DuPerMm_MmToDU_Rounded(Len, Kx); }
    int64_t LenToDU_Y(double Len) const { return DuPerMm_MmToDU_Rounded(Len, Ky); }
    double DULenTo_X(int64_t Du) const { return DuPerMm_DU64ToMm(Du, Kx); }
    double DULenTo_Y(int64_t Du) const { return DuPerMm_DU64ToMm(Du, Ky); }
};

// The platform-free half of a render context: the rectangle of its plane that it covers (y up),
// the scale, the growth margin and the size of its bitmap, with the mapping to device units
// (y down, the covered rectangle's top edge at row 0). All conversions round half away from zero.
struct RenderContext_Mapping {
    RenderContextConverter Conv;
    double Ox = 0;  // covered rectangle
    double Oy = 0;
    double W = 0;
    double H = 0;
    double Margin = 0;  // added around a request when the covered rectangle must grow
    int64_t Cx = 0;     // allocated bitmap size, device units
    int64_t Cy = 0;

    int64_t XToDU(double X) const { return RoundToDU((X - Ox) * Conv.Kx.V); }
    int64_t YToDU(double Y) const { return RoundToDU(H * Conv.Ky.V) - RoundToDU((Y - Oy) * Conv.Ky.V); }
    int64_t LenToDU_X(double Len) const { return Conv.LenToDU_X(Len); }
    int64_t LenToDU_Y(double Len) const { return Conv.LenToDU_Y(Len); }
    // The device size the covered rectangle needs now.
    int64_t NeededCx() const { return RoundToDU(W * Conv.Kx.V); }
    int64_t NeededCy() const { return RoundToDU(H * Conv.Ky.V); }

    struct CoverResult {
        bool Changed = false;   // the covered rectangle grew or the bitmap must be remade: redraw
        bool Realloc = false;   // the bitmap is too small for the covered rectangle
    };
    // Grows the covered rectangle to take in Req (with the margin on the side that grows) under
    // the given scale, and tells whether the bitmap must be reallocated. Never shrinks.
    CoverResult Ensure_Covers(const Rect& Req, double Kx, double Ky);
    // The bitmap size of a reallocation: one device unit more than needed on each axis, so that a
    // rounding change of the next request does not reallocate again. Stores it.
    void SetAllocatedForRealloc() { Cx = 1 + NeededCx(); Cy = 1 + NeededCy(); }
    // The main context follows the client area: the covered size becomes the device size (origin
    // kept); true when the bitmap must be reallocated, which only happens when it grows.
    bool Resize_ToDevice(int64_t DeviceW, int64_t DeviceH);

    // A new context: covers the origin, then Req, and always needs its first bitmap.
    static RenderContext_Mapping Make(const Rect& Req, double Margin, double Kx, double Ky);
};

// Which region a context selects, from the top of its clip stack and its clip limit.
enum class ClipSelection {
    None,          // clipping off
    Top,           // a copy of the stack's top
    Limit,         // a copy of the limit
    Intersection,  // the limit intersected with the stack's top
};
ClipSelection Select_ClipRgn(bool StackEmpty, bool HasLimit);

// Where the background cache goes back into the main context, which may have changed size since
// it was cached. The picture stays anchored to the bottom edge, as the plane's y axis grows upwards.
struct BkgndCache_Blit {
    int64_t W = 0;
    int64_t H = 0;
    int64_t SrcY = 0;
    int64_t DstY = 0;
};
BkgndCache_Blit Plan_BkgndCache_Blit(int64_t CacheW, int64_t CacheH, int64_t CurW, int64_t CurH);

}  // namespace _KORRIN_
