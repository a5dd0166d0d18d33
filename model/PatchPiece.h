/*
 * Declares the patch kind of Piece. A patch can be built by copying an outline, by adopting one,
 * or through the static Make. Its Piece overrides are numbered in slot order. Its private state
 * holds the vertex alignment data and a cached strip-shape answer, which Calc_AlignPts rebuilds or
 * resets whenever it runs.
 */
#pragma once
#include <memory>

#include "model/Piece.h"

namespace _KORRIN_ {

// A patch: any outline. Its alignment points are its vertices.
class PatchPiece final : public Piece {
public:
    // Copies Outline into a new Polygon the piece owns.
    PatchPiece(const Polygon& Outline, const _KORRIN_::Shading& Sh, std::unique_ptr<VisPat> Pat, const LLO& Llo);
    // Takes the outline over instead of copying it.
    PatchPiece(std::unique_ptr<Polygon> Outline, const _KORRIN_::Shading& Sh, std::unique_ptr<VisPat> Pat, const LLO& Llo);
    // Builds through the adopting constructor and returns the concrete type; callers expecting a
    // Piece convert the pointer.
    static std::unique_ptr<PatchPiece> Make(std::unique_ptr<Polygon> Outline, const _KORRIN_::Shading& Sh,
                                            std::unique_ptr<VisPat> Pat, const LLO& Llo);

    std::unique_ptr<Piece> Clone_AtPos(const Rect& Target, const LLO& Llo) override;                  // 1
    std::unique_ptr<Piece> Clone_Reflected(const Line& Mirror, const LLO& Llo) override;               // 2
    std::unique_ptr<Piece> Clone_Rotated(const Angle& A, const Pt& Centre, const LLO& Llo) override;   // 3
    std::unique_ptr<Piece> Clone_Stretched(const Polygon& Source, const Pt& Origin, double Fx, double Fy,
                                           const LLO& Llo) override;                                   // 4
    std::unique_ptr<Piece> Clone_WithPolygon(std::unique_ptr<Polygon> NewPoly, const LLO& Llo) override;  // 5
    const AlignValSet& Get_X_AlignVals() override;                                                     // 6
    const AlignValSet& Get_Y_AlignVals() override;                                                     // 7
    const PtList& Get_AlignPts() override;                                                             // 8
    // Computed once and cached until Calc_AlignPts runs again.
    bool IsStripShaped(Geometry& Geo) override;                                                        // 9
    bool IsPatch() override;                                                                           // 10
    std::unique_ptr<Piece> Clone_Shrunk(const LLO& Llo) override;                                      // 11
    // Both constructors call this, so alignment data always exists once a patch is built.
    void Calc_AlignPts(Geometry& Geo) override;                                                        // 12

private:
    // A copy of the outline's vertices in order.
    PtList AlignPts;
    AlignValSet X_AlignVals;
    AlignValSet Y_AlignVals;
    // When false, StripShape is stale and IsStripShaped recomputes it.
    bool StripShapeKnown = false;
    bool StripShape = false;
};

}  // namespace _KORRIN_
