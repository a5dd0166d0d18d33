#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "model/GeometryValues.h"
#include "shell/Forward.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {

// One coloured shape of a fabric pattern, in the coordinates of the repeat tile.
class PatternPart {
public:
    static constexpr int32_t Kind_Poly = 0;     // a polygon through the points
    static constexpr int32_t Kind_Ellipse = 1;  // an ellipse given by the 4 corners of its box

    PatternPart(const PtList& Points, const _KORRIN_::Shading& Sh, int32_t PartKind)
        : Pts(Points), Shading(Sh), Kind(PartKind) {}
    PatternPart(PtList&& Points, const _KORRIN_::Shading& Sh, int32_t PartKind)
        : Pts(std::move(Points)), Shading(Sh), Kind(PartKind) {}

    PtList Pts;
    _KORRIN_::Shading Shading;
    int32_t Kind = Kind_Poly;
};

// Orders Shadings by their four colour bytes as (alpha, red, green, blue); the integer fields are
// not looked at, so two Shadings of one colour are one key.
struct ShadingLessByClr {
    bool operator()(const Shading& P, const Shading& Q) const;
};

// Pushes the clip region of the area a pattern fills: the shape of the component being filled.
using VisPat_ClipProvider = std::function<void(const LLO& Llo, const Rect& Area, RenderContext* Rc)>;

// What the caller of VisPat::RenderToBuffer supplies.
struct VisPat_RenderParams {
    const LLO* Llo = nullptr;       // its RenderingBehaviour draws, its Geometry computes
    VisPat_ClipProvider ClipProvider;
    Rect Area;                      // in the render context's units
    RenderContext* Rc = nullptr;
};

// Maps a pattern point to the render context's units.
using VisPat_Transform = std::function<Pt(const Pt&)>;

// A fabric's printed design: a repeat tile of coloured parts, repeated over the plane and turned by
// Angle, over a background colour. A value: the operations below return new patterns and leave
// this one unchanged. Used by one thread at a time with the piece or register that owns it.
class VisPat {
public:
    VisPat();
    static std::unique_ptr<VisPat> VisPat_FromValues(double RptW, double RptH, const _KORRIN_::Angle& A,
                                                     bool RotationsApply, const _KORRIN_::Shading& ViewBkgndSh);
    void AddPart(const PatternPart& Part);

    std::unique_ptr<VisPat> Scaled(double F) const;
    // Turned clockwise by Phi.
    std::unique_ptr<VisPat> Rotated(const LLO& Llo, const _KORRIN_::Angle& Phi) const;
    // Mirrored in the line of direction Dir through the tile centre.
    std::unique_ptr<VisPat> Reflected(const LLO& Llo, const LineAngle& Dir) const;
    std::unique_ptr<VisPat> MonoShaded(const _KORRIN_::Shading& Sh) const;
    std::set<_KORRIN_::Shading, ShadingLessByClr> GetDistinctShadings() const;
    // The same design, allowing for a shift of the whole design by any amount.
    bool IsSameAs(const VisPat& Other, Geometry& Geo) const;
    void RenderToBuffer(const VisPat_RenderParams& Params, const VisPat_Transform& Transform, const Pt& TileSize) const;

    double RptW = 1.0;
    double RptH = 1.0;
    std::vector<PatternPart> Parts;
    _KORRIN_::Angle Angle;
    bool RotationsApply = false;
    _KORRIN_::Shading ViewBkgndSh;
};

}  // namespace _KORRIN_
