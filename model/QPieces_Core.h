/*
 * Declares the usual QPieces: the pieces live in a PiecesByModulo index, and the X and Y alignment
 * values of all pieces sit in two arrays of 32 buckets each. Each bucket counts how many values
 * equal each key, so removing one piece's value leaves equal values of other pieces in place.
 * AddPiece, Bin and ReplacePiecePoly keep the buckets in step with the index. AlignPtsRemoved
 * records pieces whose values are temporarily out, so they are never taken out twice. The extent
 * is cached and marked stale on every change.
 */
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_set>

#include "model/Piece.h"
#include "model/QPieces.h"

namespace _KORRIN_ {

class QPieces_Core final : public QPieces {
public:
    // Takes over the index the factory made for it.
    explicit QPieces_Core(std::unique_ptr<PiecesByModulo> Index) : QPieces_Core(std::move(Index), nullptr) {}
    // When Outer is null, Self is this core, so calls routed through Self reach either the core or
    // the wrapping decorator.
    QPieces_Core(std::unique_ptr<PiecesByModulo> Index, QPieces* Outer);  // a decorator passes itself
    ~QPieces_Core() override;
    void AddPiece(std::unique_ptr<Piece> P, const LLO& Llo) override;             // 1
    double AlignInMvQ_X(double V) override;                                       // 2
    double AlignInMvQ_Y(double V) override;                                       // 3
    AlignResult CalcNearestAlignedWithDistX(double V) override;                   // 4
    AlignResult CalcNearestAlignedWithDistY(double V) override;                   // 5
    void Bin(Piece* P, const LLO& Llo) override;                                  // 6
    void BinAll() override;                                                       // 7
    void EmptyBin() override;                                                     // 8
    Piece* AttemptGetPieceAtPt(Geometry& Geo, const Pt& P) override;              // 9
    void ReplacePiecePoly(const LLO& Llo, Piece* P, const Polygon& Poly) override;  // 10
    Piece* FindPieceTheSameAs(const LLO& Llo, const Piece* Target) override;      // 11
    bool IsEmpty() override;                                                      // 12
    size_t GetNum() override;                                                     // 13
    PiecesByModulo_Iter GetPieceIterator() override;                              // 14
    bool Has_X_AlignPt(double V) override;                                        // 15
    bool Has_Y_AlignPt(double V) override;                                        // 16
    Rect GetMvRange() override;                                                   // 17
    std::set<Piece*> GetPiecesInRect(const Rect& R, const LLO& Llo) override;     // 18
    void TemporarilyRemovePieceAlignPts(Piece* P) override;                       // 19
    void RestorePieceAlignPts(Piece* P) override;                                 // 20
    void Set_EditScopeCheck(bool Check) override;                                 // 21
    void OnEditScopeBegin() override;                                             // 22
    void OnEditScopeEnd() override;                                               // 23

    // The bucket of an alignment value: rounded to ten decimals, integral part, modulo 32.
    static int32_t AlignBucket(double V);

private:
    using Bucket = std::map<double, int32_t, TolDouble::LessTol>;  // value -> alignment points carrying it
    using Buckets = std::array<Bucket, 32>;
    // AddVals raises the count of each value's key, and RemoveVals lowers it, erasing the key at
    // zero. A value not found is skipped.
    static void AddVals(Buckets& B, const AlignValSet& Vals);
    static void RemoveVals(Buckets& B, const AlignValSet& Vals);
    // Looks only in the value's bucket and its two neighbours, wrapping from 0 to 31. Values
    // farther than SnapDistance are never returned.
    static AlignResult Nearest(const Buckets& B, double V);
    static bool Has(const Buckets& B, double V);
    void AddPieceAlignVals(Piece* P);
    void RemovePieceAlignVals(Piece* P);

    // AlignBucket picks a value's bucket: 37.2 truncates to 37, and 37 mod 32 is 5. For -3.5,
    // truncation gives -3 and fmod gives -3; adding 32 gives bucket 29.
    Buckets X_Buckets;
    Buckets Y_Buckets;
    std::unique_ptr<PiecesByModulo> ByModulo;      // owns the pieces, binned or not
    // MvRange is valid only while MvRangeValid is true.
    Rect MvRange;
    // Set false by every add, bin, BinAll and polygon replacement. GetMvRange then rebuilds the
    // extent from each piece's surrounding rectangle, or an empty Rect for no pieces.
    bool MvRangeValid = false;
    // Bin and ReplacePiecePoly consult this set so they do not remove a piece's values a second
    // time. BinAll clears it along with the buckets.
    std::unordered_set<const Piece*> AlignPtsRemoved;
    QPieces* Self;                                 // not owned: this core, or the decorator that wraps it
};

}  // namespace _KORRIN_
