#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <utility>

#include "model/GeometryValues.h"
#include "model/VisPat.h"
#include "shell/Forward.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {

// The x (or y) values of a piece's alignment points; values equal at ten decimals are one.
using AlignValSet = std::set<double, TolDouble::LessTol>;
// Cells (column, row) of the 16 x 16 grid of one-unit cells that repeats every 16 units.
using Mod16Cell = std::pair<int32_t, int32_t>;
using Mod16CellSet = std::set<Mod16Cell>;

// Width and height of a piece turned back to its own angle. For a strip H is its width.
struct RestSizeVal {
    double W = 0;
    double H = 0;
};

// The rest size, computed on first read and kept until marked dirty.
struct Piece_RestSizeHolder {
    std::function<RestSizeVal(const Polygon&, Geometry&)> Compute;
    bool Dirty = true;
    RestSizeVal Value;
};

// One patch or strip of a design: outline, colour and fabric pattern, with the derived data the
// collections use. Geometric changes make new pieces; only the owning collection changes the outline
// in place (ReplacePoly). Not locked, and its caches fill on first read: one thread at a time.
class Piece {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~Piece();                                                                                    // 0
    virtual std::unique_ptr<Piece> Clone_AtPos(const Rect& Target, const LLO& Llo) = 0;                // 1
    virtual std::unique_ptr<Piece> Clone_Reflected(const Line& Mirror, const LLO& Llo) = 0;             // 2
    virtual std::unique_ptr<Piece> Clone_Rotated(const Angle& A, const Pt& Centre, const LLO& Llo) = 0; // 3
    virtual std::unique_ptr<Piece> Clone_Stretched(const Polygon& Source, const Pt& Origin, double Fx, double Fy,
                                                   const LLO& Llo) = 0;                                  // 4
    virtual std::unique_ptr<Piece> Clone_WithPolygon(std::unique_ptr<Polygon> NewPoly, const LLO& Llo) = 0;  // 5
    virtual const AlignValSet& Get_X_AlignVals() = 0;                                                    // 6
    virtual const AlignValSet& Get_Y_AlignVals() = 0;                                                    // 7
    virtual const PtList& Get_AlignPts() = 0;                                                            // 8
    virtual bool IsStripShaped(Geometry& Geo) = 0;                                                       // 9
    virtual bool IsPatch() = 0;                                                                          // 10
    virtual std::unique_ptr<Piece> Clone_Shrunk(const LLO& Llo) = 0;                                     // 11
    virtual void Calc_AlignPts(Geometry& Geo) = 0;                                                       // 12

    // An exact copy: the piece moved to where it already is.
    std::unique_ptr<Piece> Clone(const LLO& Llo);
    Rect SurroundingRect() const;
    LineAngle GetAngle() const;
    const Mod16CellSet& Get_Mod16_Cells(Geometry& Geo);
    RestSizeVal GetRestSize(Geometry& Geo);
    // The one change made in place: a new outline, with the rest size, cells and alignment points
    // brought up to date. Only the owning collection calls it, while the piece is out of its indexes.
    void ReplacePoly(const Polygon& NewPoly, Geometry& Geo);

    Piece(const Piece&) = delete;
    Piece& operator=(const Piece&) = delete;

    _KORRIN_::Shading Shading;                       // copied in, never changed
    std::unique_ptr<VisPat> Pattern;                 // owned; never null
    std::unique_ptr<Polygon> Poly;                   // owned; never null once built
    std::unique_ptr<Piece_RestSizeHolder> RestSize;  // owned
    Mod16CellSet Mod16Cells;                         // empty until first asked for

protected:
    Piece(const _KORRIN_::Shading& Sh, std::unique_ptr<VisPat> Pat);
    // The shared bodies of the clone slots; the kind of the result follows this piece's kind.
    std::unique_ptr<Piece> MakeSameKind(std::unique_ptr<Polygon> NewPoly, std::unique_ptr<VisPat> Pat, const LLO& Llo);
    std::unique_ptr<Piece> Clone_AtPos_Impl(const Rect& Target, const LLO& Llo);
    std::unique_ptr<Piece> Clone_Reflected_Impl(const Line& Mirror, const LLO& Llo);
    std::unique_ptr<Piece> Clone_Rotated_Impl(const Angle& A, const Pt& Centre, const LLO& Llo);
    std::unique_ptr<Piece> Clone_Shrunk_Impl(const LLO& Llo);
};

// The cell of one coordinate: its integral part towards zero, modulo 16 into 0..15.
int32_t Mod16_Cell(double V);
// The cells of an outline: by its extent when it is square to the axes, else by unit-square overlap.
Mod16CellSet Piece_Calc_Mod16_Cells(const Polygon& Poly, Geometry& Geo);
Mod16CellSet Mod16_Cells_ByExtent(const Polygon& Poly);
Mod16CellSet Mod16_Cells_ByOverlap(const Polygon& Poly, Geometry& Geo);
RestSizeVal Piece_RestSize(const Polygon& Poly, Geometry& Geo);
// The shortest length a strip of width W may have.
double Strip_MinLength(double W);
// Each point moved away from Origin by Fx (Fy) times its distance along the axis.
Polygon Piece_Create_StretchedPolygon(const Polygon& Source, const Pt& Origin, double Fx, double Fy, const LLO& Llo);
// A strip when the candidate, turned back by the previous outline's angle, is long enough; else a patch.
std::unique_ptr<Piece> StripOrPatch_FromPolygon(const Polygon& Previous, std::unique_ptr<Polygon> Candidate,
                                                const Shading& Sh, std::unique_ptr<VisPat> Pat, const LLO& Llo);
// Same count and each pair equal at ten decimals, in order.
bool Points_Equal(const PtList& P, const PtList& Q);

}  // namespace _KORRIN_
