/*
 * Owns a collection's pieces in a list kept in the order added, and indexes them in 256 sets made
 * on first use, one per cell of the repeating 16 x 16 grid. Point and rectangle queries therefore
 * scan only the sets of the cells concerned. Adding indexes a piece before storing it; binning
 * unindexes it and splices it, still alive, into the bin until EmptyBin destroys it. The core's
 * own calls of its index slots and iterator hooks go through IterHookTarget, so a wrapping
 * decorator sees them too.
 */
#include "model/PiecesByModulo_Core.h"

#include "model/Geometry.h"
#include "model/Piece.h"
#include "shell/LLO.h"

namespace _KORRIN_ {

namespace {

// Each cell coordinate is 0..15, so cell (3, 5) is entry 53 of the 256; CellAt uses the same
// formula.
size_t CellIndex(const Mod16Cell& C) { return size_t(C.first) * 16 + size_t(C.second); }

// A corner strictly inside R, by more than Margin: the outline's inside meets R's near it.
bool HasCornerWellInside(const Polygon& Poly, const Rect& R, double Margin) {
    for (const Pt& V : Poly.Pts) {
        if (V.x > R.x + Margin && V.x < R.x + R.w - Margin && V.y > R.y + Margin && V.y < R.y + R.h - Margin) return true;
    }
    return false;
}

}  // namespace

// A moved-from iterator has no hook target, so only its last owner reports the end.
PiecesByModulo_Iter::~PiecesByModulo_Iter() {
    if (HookTarget) HookTarget->OnDestroyIter();
}

PiecesByModulo_Iter::PiecesByModulo_Iter(PiecesByModulo_Iter&& O) noexcept
    : Cur(O.Cur), End(O.End), Started(O.Started), HookTarget(O.HookTarget) {
    O.HookTarget = nullptr;  // one end per creation
}

// The first call stays on the first piece; later calls advance, but never past End. With two
// pieces, the calls return true, true, false, false.
bool PiecesByModulo_Iter::Next() {
    if (Started && Cur != End) ++Cur;
    Started = true;
    return Cur != End;
}

// Null before the first Next and once the walk has ended.
Piece* PiecesByModulo_Iter::Get() const { return Started && Cur != End ? Cur->get() : nullptr; }

// Cells first, so that no set ever holds the address of a destroyed piece.
PiecesByModulo_Core::~PiecesByModulo_Core() {
    for (auto& C : Cells) C.reset();
    Binned.clear();
    Pieces.clear();
}

// Indexing reads the piece's cells before the list takes ownership; the pointer is the same after
// the move.
void PiecesByModulo_Core::AddPiece(std::unique_ptr<Piece> P, Geometry& Geo) {
    IterHookTarget->Add_Mod16_Indexes(P.get(), Geo);
    Pieces.push_back(std::move(P));
}

void PiecesByModulo_Core::Bin(Piece* P, Geometry& Geo) {
    // A linear search; a piece not in the live list is left as it is. splice moves the list node
    // itself, so pointers to the piece stay valid.
    for (auto It = Pieces.begin(); It != Pieces.end(); ++It) {
        if (It->get() == P) {
            IterHookTarget->RemoveMod16_Indexes(P, Geo);
            Binned.splice(Binned.end(), Pieces, It);
            return;
        }
    }
}

// Every live piece leaves at once, so the cell sets are simply emptied, keeping their allocations,
// rather than unindexed piece by piece.
void PiecesByModulo_Core::BinAll() {
    Binned.splice(Binned.end(), Pieces);
    for (auto& C : Cells) {
        if (C) C->clear();
    }
}

// Destroys the binned pieces; any pointer to one dangles afterwards.
void PiecesByModulo_Core::EmptyBin() { Binned.clear(); }

Piece* PiecesByModulo_Core::FindPieceTheSameAs(const LLO& Llo, const Piece* Target) {
    // Only the set of the cell holding the target's centre is searched; colour is compared first,
    // as the cheapest test.
    const CellSet* Cell = CellAt(Target->Poly->Centre);
    if (!Cell) return nullptr;
    for (Piece* Q : *Cell) {
        if (Q->Shading.Colour == Target->Shading.Colour && Points_Equal(Q->Poly->Pts, Target->Poly->Pts) &&
            Q->Pattern->IsSameAs(*Target->Pattern, *Llo.Geo)) {
            return Q;
        }
    }
    return nullptr;
}

Piece* PiecesByModulo_Core::AttemptGetPieceAtPt(Geometry& Geo, const Pt& P) {
    const CellSet* Cell = CellAt(P);
    if (!Cell) return nullptr;
    // Sets are ordered by address, so among overlapping pieces the one returned is the lowest
    // address containing P, not the first added.
    for (Piece* Q : *Cell) {
        if (Geo.IsPointInPolygon(*Q->Poly, P)) return Q;
    }
    return nullptr;
}

std::vector<Piece*> PiecesByModulo_Core::AttemptGetPiecesAtPt_Multiple(Geometry& Geo, const Pt& P) {
    std::vector<Piece*> Out;
    const CellSet* Cell = CellAt(P);
    if (!Cell) return Out;
    for (Piece* Q : *Cell) {
        if (Geo.IsPointInPolygon(*Q->Poly, P)) Out.push_back(Q);
    }
    return Out;
}

// Bounding rectangles reject first; only candidates that pass take the exact polygon test. The
// pieces of a cell's repeats 16 units away are dropped by plain comparisons before the tolerant
// test, and a piece with a corner well inside the rectangle surely overlaps it: margins far wider
// than the tolerance keep the result the exact tests'.
std::set<Piece*> PiecesByModulo_Core::GetPiecesInRect(const Rect& R, const LLO& Llo) {
    constexpr double Margin = 1e-6;
    std::set<Piece*> Out;
    Geometry& Geo = *Llo.Geo;
    const Polygon Rp = Geo.MakePolygon(PtList{R.LeftBtm(), R.RightBtm(), R.RightTop(), R.LeftTop()});
    for (const Mod16Cell& C : Mod16_Cells_ByExtent(Rp)) {
        const CellSet* Cell = Cells[CellIndex(C)].get();
        if (!Cell) continue;
        for (Piece* Q : *Cell) {
            const Rect Qr = Q->SurroundingRect();
            if (Qr.x > R.x + R.w + Margin || Qr.x + Qr.w < R.x - Margin || Qr.y > R.y + R.h + Margin ||
                Qr.y + Qr.h < R.y - Margin || Out.count(Q)) {
                continue;
            }
            if (HasCornerWellInside(*Q->Poly, R, Margin) ||
                (Geo.DoRectsIntersect(R, Qr) && Geo.DoPolygonsOverlap(*Q->Poly, Rp))) {
                Out.insert(Q);
            }
        }
    }
    return Out;
}

void PiecesByModulo_Core::RemoveMod16_Indexes(Piece* P, Geometry& Geo) {
    for (const Mod16Cell& C : P->Get_Mod16_Cells(Geo)) {
        // Cells whose set was never made are skipped.
        if (CellSet* Cell = Cells[CellIndex(C)].get()) Cell->erase(P);
    }
}

void PiecesByModulo_Core::Add_Mod16_Indexes(Piece* P, Geometry& Geo) {
    for (const Mod16Cell& C : P->Get_Mod16_Cells(Geo)) {
        auto& Cell = Cells[CellIndex(C)];
        if (!Cell) Cell = std::make_unique<CellSet>();
        Cell->insert(P);
    }
}

bool PiecesByModulo_Core::IsEmpty() { return Pieces.empty(); }

size_t PiecesByModulo_Core::GetNum() { return Pieces.size(); }

// The hook hears of the creation here. Whether the local is moved out or elided, the move
// constructor nulls the source's hook, so one end is reported per creation.
PiecesByModulo_Iter PiecesByModulo_Core::GetIterator() {
    PiecesByModulo_Iter It(Pieces.cbegin(), Pieces.cend(), IterHookTarget);
    IterHookTarget->OnCreateIter();
    return It;
}

// The core itself keeps no count of iterators.
void PiecesByModulo_Core::OnCreateIter() {}

void PiecesByModulo_Core::OnDestroyIter() {}

PiecesByModulo_Core::CellSet* PiecesByModulo_Core::CellAt(const Pt& P) {
    return Cells[size_t(Mod16_Cell(P.x)) * 16 + size_t(Mod16_Cell(P.y))].get();
}

}  // namespace _KORRIN_
