#pragma once
#include <cstddef>
#include <memory>
#include <set>

#include "model/PiecesByModulo.h"
#include "shell/Forward.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {

class Piece;

// The nearest alignment value to a searched value: the value, the searched value minus it, and
// their distance. Dist is 1000000 when nothing is within reach.
struct AlignResult {
    double AlignedVal = 0;
    double Offset = 0;
    double Dist = 0;
};

// The pieces of one design (the workspace, a catalog item, a file read, a tool's preview), stored in
// a PiecesByModulo, with every piece's alignment values kept for snapping and the extent cached.
// Used by one thread at a time; takes no lock. Made by the Factory.
class QPieces {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~QPieces() = default;                                                    // 0
    virtual void AddPiece(std::unique_ptr<Piece> P, const LLO& Llo) = 0;             // 1
    virtual double AlignInMvQ_X(double V) = 0;                                       // 2
    virtual double AlignInMvQ_Y(double V) = 0;                                       // 3
    virtual AlignResult CalcNearestAlignedWithDistX(double V) = 0;                   // 4
    virtual AlignResult CalcNearestAlignedWithDistY(double V) = 0;                   // 5
    virtual void Bin(Piece* P, const LLO& Llo) = 0;                                  // 6
    virtual void BinAll() = 0;                                                       // 7
    virtual void EmptyBin() = 0;                                                     // 8
    virtual Piece* AttemptGetPieceAtPt(Geometry& Geo, const Pt& P) = 0;              // 9
    virtual void ReplacePiecePoly(const LLO& Llo, Piece* P, const Polygon& Poly) = 0;  // 10
    virtual Piece* FindPieceTheSameAs(const LLO& Llo, const Piece* Target) = 0;      // 11
    virtual bool IsEmpty() = 0;                                                      // 12
    virtual size_t GetNum() = 0;                                                     // 13
    virtual PiecesByModulo_Iter GetPieceIterator() = 0;                              // 14
    virtual bool Has_X_AlignPt(double V) = 0;                                        // 15
    virtual bool Has_Y_AlignPt(double V) = 0;                                        // 16
    virtual Rect GetMvRange() = 0;                                                   // 17
    virtual std::set<Piece*> GetPiecesInRect(const Rect& R, const LLO& Llo) = 0;     // 18
    virtual void TemporarilyRemovePieceAlignPts(Piece* P) = 0;                       // 19
    virtual void RestorePieceAlignPts(Piece* P) = 0;                                 // 20
    virtual void Set_EditScopeCheck(bool Check) = 0;                                 // 21
    virtual void OnEditScopeBegin() = 0;                                             // 22
    virtual void OnEditScopeEnd() = 0;                                               // 23
    QPieces(const QPieces&) = delete;
    QPieces& operator=(const QPieces&) = delete;
protected:
    QPieces() = default;
};

}  // namespace _KORRIN_
