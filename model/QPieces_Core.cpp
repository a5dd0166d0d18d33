#include "model/QPieces_Core.h"

#include <cmath>

#include "model/Geometry.h"
#include "model/Piece.h"
#include "shell/LLO.h"

namespace _KORRIN_ {

namespace {
// How close a dragged or sized edge must come to another piece's value to snap to it: 0.75 inch.
constexpr double SnapDistance = 0.15;
// The distance reported when nothing is within reach.
constexpr double NothingNear = 1000000.0;
}  // namespace

QPieces_Core::QPieces_Core(std::unique_ptr<PiecesByModulo> Index, QPieces* Outer)
    : ByModulo(std::move(Index)), Self(Outer ? Outer : this) {}

QPieces_Core::~QPieces_Core() = default;

int32_t QPieces_Core::AlignBucket(double V) {
    const double R = RoundToDecimals(10, V);
    if (!std::isfinite(R)) return 0;
    // fmod of the integral part: no conversion of a huge value to an integer.
    double B = std::fmod(std::trunc(R), 32.0);
    if (B < 0) B += 32;
    return int32_t(B);
}

void QPieces_Core::AddVals(Buckets& B, const AlignValSet& Vals) {
    for (double V : Vals) ++B[size_t(AlignBucket(V))][V];
}

void QPieces_Core::RemoveVals(Buckets& B, const AlignValSet& Vals) {
    for (double V : Vals) {
        Bucket& Bk = B[size_t(AlignBucket(V))];
        const auto It = Bk.find(V);
        if (It == Bk.end()) continue;
        if (--It->second <= 0) Bk.erase(It);
    }
}

// Only the value's own bucket and its two neighbours can hold a key within the snapping distance.
AlignResult QPieces_Core::Nearest(const Buckets& B, double V) {
    const int32_t D = AlignBucket(V);
    bool Found = false;
    AlignResult Best{V, 0.0, NothingNear};
    for (int32_t E = D - 1; E <= D + 1; ++E) {
        const Bucket& Bk = B[size_t((E + 32) % 32)];
        for (const auto& [H, Count] : Bk) {
            const double Off = V - H;
            const double Dist = std::fabs(Off);
            if (!(Dist < SnapDistance)) continue;
            // Of candidates at one distance the first met wins.
            if (!Found || (Dist < Best.Dist && !DblEq(Dist, Best.Dist))) {
                Best = {H, Off, Dist};
                Found = true;
            }
        }
    }
    return Best;
}

bool QPieces_Core::Has(const Buckets& B, double V) {
    const Bucket& Bk = B[size_t(AlignBucket(V))];
    return Bk.find(V) != Bk.end();
}

// The values are read from copies: a piece's sets may be rebuilt while the buckets change.
void QPieces_Core::AddPieceAlignVals(Piece* P) {
    const AlignValSet Xs = P->Get_X_AlignVals();
    const AlignValSet Ys = P->Get_Y_AlignVals();
    AddVals(X_Buckets, Xs);
    AddVals(Y_Buckets, Ys);
}

void QPieces_Core::RemovePieceAlignVals(Piece* P) {
    const AlignValSet Xs = P->Get_X_AlignVals();
    const AlignValSet Ys = P->Get_Y_AlignVals();
    RemoveVals(X_Buckets, Xs);
    RemoveVals(Y_Buckets, Ys);
}

void QPieces_Core::AddPiece(std::unique_ptr<Piece> P, const LLO& Llo) {
    AddPieceAlignVals(P.get());
    ByModulo->AddPiece(std::move(P), *Llo.Geo);
    MvRangeValid = false;
}

double QPieces_Core::AlignInMvQ_X(double V) { return Self->CalcNearestAlignedWithDistX(V).AlignedVal; }

double QPieces_Core::AlignInMvQ_Y(double V) { return Self->CalcNearestAlignedWithDistY(V).AlignedVal; }

AlignResult QPieces_Core::CalcNearestAlignedWithDistX(double V) { return Nearest(X_Buckets, V); }

AlignResult QPieces_Core::CalcNearestAlignedWithDistY(double V) { return Nearest(Y_Buckets, V); }

// A piece being sized has its values out of the buckets already, and a piece binned before (or
// never added) has none in them: taking them out again would take other pieces' equal values with
// them. The index says whether the piece was one of its own by what it did.
void QPieces_Core::Bin(Piece* P, const LLO& Llo) {
    const size_t Before = ByModulo->GetNum();
    ByModulo->Bin(P, *Llo.Geo);  // a binned piece stays alive: its sets can still be read
    if (ByModulo->GetNum() < Before && AlignPtsRemoved.erase(P) == 0) RemovePieceAlignVals(P);
    MvRangeValid = false;
}

void QPieces_Core::BinAll() {
    for (Bucket& B : X_Buckets) B.clear();
    for (Bucket& B : Y_Buckets) B.clear();
    AlignPtsRemoved.clear();  // the binned pieces' entries would outlive them
    ByModulo->BinAll();
    MvRangeValid = false;
}

void QPieces_Core::EmptyBin() { ByModulo->EmptyBin(); }

Piece* QPieces_Core::AttemptGetPieceAtPt(Geometry& Geo, const Pt& P) { return ByModulo->AttemptGetPieceAtPt(Geo, P); }

void QPieces_Core::ReplacePiecePoly(const LLO& Llo, Piece* P, const Polygon& Poly) {
    const bool Removed = AlignPtsRemoved.count(P) != 0;
    if (!Removed) RemovePieceAlignVals(P);
    ByModulo->RemoveMod16_Indexes(P, *Llo.Geo);
    P->ReplacePoly(Poly, *Llo.Geo);
    if (!Removed) AddPieceAlignVals(P);
    ByModulo->Add_Mod16_Indexes(P, *Llo.Geo);
    MvRangeValid = false;
}

Piece* QPieces_Core::FindPieceTheSameAs(const LLO& Llo, const Piece* Target) {
    return ByModulo->FindPieceTheSameAs(Llo, Target);
}

bool QPieces_Core::IsEmpty() { return ByModulo->IsEmpty(); }

size_t QPieces_Core::GetNum() { return ByModulo->GetNum(); }

PiecesByModulo_Iter QPieces_Core::GetPieceIterator() { return ByModulo->GetIterator(); }

bool QPieces_Core::Has_X_AlignPt(double V) { return Has(X_Buckets, V); }

bool QPieces_Core::Has_Y_AlignPt(double V) { return Has(Y_Buckets, V); }

Rect QPieces_Core::GetMvRange() {
    if (MvRangeValid) return MvRange;
    if (ByModulo->IsEmpty()) {
        MvRange = Rect();
    } else {
        double MinX = DblMax(), MinY = DblMax(), MaxX = -DblMax(), MaxY = -DblMax();
        auto It = ByModulo->GetIterator();
        while (It.Next()) {
            const Rect E = It.Get()->SurroundingRect();
            if (E.x < MinX && !DblEq(E.x, MinX)) MinX = E.x;
            if (E.x + E.w > MaxX && !DblEq(E.x + E.w, MaxX)) MaxX = E.x + E.w;
            if (E.y < MinY && !DblEq(E.y, MinY)) MinY = E.y;
            if (E.y + E.h > MaxY && !DblEq(E.y + E.h, MaxY)) MaxY = E.y + E.h;
        }
        MvRange = {MinX, MinY, MaxX - MinX, MaxY - MinY};
    }
    MvRangeValid = true;
    return MvRange;
}

std::set<Piece*> QPieces_Core::GetPiecesInRect(const Rect& R, const LLO& Llo) {
    const Rect Range = Self->GetMvRange();
    if (R == Mvr_Unbounded() || Llo.Geo->Does_Rect1_Encompass_Rect2(R, Range)) {
        std::set<Piece*> All;
        auto It = ByModulo->GetIterator();
        while (It.Next()) All.insert(It.Get());
        return All;
    }
    return ByModulo->GetPiecesInRect(R, Llo);
}

// Each piece's values are out at most once and back at most once, whatever the callers' pairing.
void QPieces_Core::TemporarilyRemovePieceAlignPts(Piece* P) {
    if (AlignPtsRemoved.insert(P).second) RemovePieceAlignVals(P);
}

void QPieces_Core::RestorePieceAlignPts(Piece* P) {
    if (AlignPtsRemoved.erase(P) != 0) AddPieceAlignVals(P);
}

void QPieces_Core::Set_EditScopeCheck(bool) {}

void QPieces_Core::OnEditScopeBegin() {}

void QPieces_Core::OnEditScopeEnd() {}

}  // namespace _KORRIN_
