#pragma once
#include <array>
#include <memory>
#include <set>

#include "model/PiecesByModulo.h"

namespace _KORRIN_ {

class PiecesByModulo_Core final : public PiecesByModulo {
public:
    PiecesByModulo_Core() : IterHookTarget(this) {}
    explicit PiecesByModulo_Core(PiecesByModulo* Outer) : IterHookTarget(Outer) {}  // a decorator passes itself
    ~PiecesByModulo_Core() override;
    void AddPiece(std::unique_ptr<Piece> P, Geometry& Geo) override;                        // 1
    void Bin(Piece* P, Geometry& Geo) override;                                             // 2
    void BinAll() override;                                                                 // 3
    void EmptyBin() override;                                                               // 4
    Piece* FindPieceTheSameAs(const LLO& Llo, const Piece* Target) override;                // 5
    Piece* AttemptGetPieceAtPt(Geometry& Geo, const Pt& P) override;                        // 6
    std::vector<Piece*> AttemptGetPiecesAtPt_Multiple(Geometry& Geo, const Pt& P) override; // 7
    std::set<Piece*> GetPiecesInRect(const Rect& R, const LLO& Llo) override;               // 8
    void RemoveMod16_Indexes(Piece* P, Geometry& Geo) override;                             // 9
    void Add_Mod16_Indexes(Piece* P, Geometry& Geo) override;                               // 10
    bool IsEmpty() override;                                                                // 11
    size_t GetNum() override;                                                               // 12
    PiecesByModulo_Iter GetIterator() override;                                             // 13
    void OnCreateIter() override;                                                           // 14
    void OnDestroyIter() override;                                                          // 15

private:
    using CellSet = std::set<Piece*>;  // ordered by address
    CellSet* CellAt(const Pt& P);

    PieceList Pieces;                                  // owned, in the order added
    std::array<std::unique_ptr<CellSet>, 256> Cells;   // cell (cx, cy) is entry cx x 16 + cy; made on first use
    PiecesByModulo* IterHookTarget;                    // not owned: this core, or the decorator that wraps it;
                                                       // the core's calls of its own slots go through it too
    PieceList Binned;                                  // owned, in the order binned
};

}  // namespace _KORRIN_
