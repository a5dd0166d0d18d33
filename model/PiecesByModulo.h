#pragma once
#include <cstddef>
#include <list>
#include <memory>
#include <set>
#include <vector>

#include "model/GeometryValues.h"
#include "shell/Forward.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {

class Piece;
class PiecesByModulo;

using PieceList = std::list<std::unique_ptr<Piece>>;

// Walks the pieces of a collection in the order they were added. Next() yields the first piece on
// its first call and advances on every later one; it says whether a piece is current. The hook
// target hears of the iterator's creation and end (the diagnostic layer counts open iterators).
class PiecesByModulo_Iter {
public:
    PiecesByModulo_Iter(PieceList::const_iterator Begin, PieceList::const_iterator End, PiecesByModulo* Hook)
        : Cur(Begin), End(End), HookTarget(Hook) {}
    ~PiecesByModulo_Iter();
    PiecesByModulo_Iter(PiecesByModulo_Iter&& O) noexcept;
    PiecesByModulo_Iter& operator=(PiecesByModulo_Iter&&) = delete;
    PiecesByModulo_Iter(const PiecesByModulo_Iter&) = delete;
    PiecesByModulo_Iter& operator=(const PiecesByModulo_Iter&) = delete;

    bool Next();
    Piece* Get() const;

private:
    PieceList::const_iterator Cur;
    PieceList::const_iterator End;
    bool Started = false;
    PiecesByModulo* HookTarget;  // not owned; null once moved from
};

// Owns the pieces of one collection and indexes them by the cells of their outlines in a 16 x 16
// grid of one-unit cells that repeats every 16 units, so that hits and rectangle queries look only
// at the pieces of the cells concerned. Removed pieces wait in a bin, alive, until it is emptied.
// Used by one thread at a time, like its owning QPieces. Made by the Factory.
class PiecesByModulo {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~PiecesByModulo() = default;                                                       // 0
    virtual void AddPiece(std::unique_ptr<Piece> P, Geometry& Geo) = 0;                        // 1
    virtual void Bin(Piece* P, Geometry& Geo) = 0;                                             // 2
    virtual void BinAll() = 0;                                                                 // 3
    virtual void EmptyBin() = 0;                                                               // 4
    virtual Piece* FindPieceTheSameAs(const LLO& Llo, const Piece* Target) = 0;                // 5
    virtual Piece* AttemptGetPieceAtPt(Geometry& Geo, const Pt& P) = 0;                        // 6
    virtual std::vector<Piece*> AttemptGetPiecesAtPt_Multiple(Geometry& Geo, const Pt& P) = 0; // 7
    virtual std::set<Piece*> GetPiecesInRect(const Rect& R, const LLO& Llo) = 0;               // 8
    virtual void RemoveMod16_Indexes(Piece* P, Geometry& Geo) = 0;                             // 9
    virtual void Add_Mod16_Indexes(Piece* P, Geometry& Geo) = 0;                               // 10
    virtual bool IsEmpty() = 0;                                                                // 11
    virtual size_t GetNum() = 0;                                                               // 12
    virtual PiecesByModulo_Iter GetIterator() = 0;                                             // 13
    virtual void OnCreateIter() = 0;                                                           // 14
    virtual void OnDestroyIter() = 0;                                                          // 15
    PiecesByModulo(const PiecesByModulo&) = delete;
    PiecesByModulo& operator=(const PiecesByModulo&) = delete;
protected:
    PiecesByModulo() = default;
};

}  // namespace _KORRIN_
