#include "model/Pieces_FileIO_Core.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "model/VisPat.h"
#include "tests/model/PiecesFileFixture.h"

namespace _KORRIN_ {
namespace {

// Numbers that have broken readers: huge, non-finite, zero and out-of-range ones.
const char* const BadNumbers[] = {"1e999", "-1e999", "1e308", "-1e308", "1e-320", "nan", "-nan", "inf", "-inf",
                                  "0", "-0", "0.0", "99999999999999999999999", "-2147483649", "4294967296",
                                  "1e5", "100000.5", "(", ")", ",", "\r\n", "BEGIN_PATTERN", "END_PATTERN"};

// One damaged copy of Good: a cut, a removed or duplicated run, flipped bytes or a bad number in
// place of a run, a few of them at once.
std::string Mutate(const std::string& Good, std::mt19937& Rng) {
    std::string S = Good;
    std::uniform_int_distribution<int> Kind(0, 5), Count(1, 3), Byte(0, 255);
    const int N = Count(Rng);
    for (int I = 0; I < N && !S.empty(); ++I) {
        std::uniform_int_distribution<size_t> At(0, S.size() - 1), Len(1, 24);
        const size_t A = At(Rng);
        const size_t L = std::min(Len(Rng), S.size() - A);
        switch (Kind(Rng)) {
        case 0: S.resize(A); break;
        case 1: S.erase(A, L); break;
        case 2: S.insert(A, S.substr(A, L)); break;
        case 3: S[A] = char(Byte(Rng)); break;
        case 4: S[A] = char(S[A] ^ (1 << (Byte(Rng) % 8))); break;
        default: {
            std::uniform_int_distribution<size_t> Pick(0, std::size(BadNumbers) - 1);
            S.replace(A, L % 6, BadNumbers[Pick(Rng)]);
        }
        }
    }
    return S;
}

// A design with every kind of line: patches and strips, turned and plain patterns with both kinds
// of part.
std::string GoodFile(PiecesFileFixture& T) {
    auto Q = T.NewPieces();
    auto Pat = VisPat::VisPat_FromValues(0.5, 0.75, Angle(0.3), true, Shading(Clr(250, 250, 250)));
    Pat->AddPart(PatternPart(PtList{{0, 0}, {0.25, 0}, {0.1, 0.3}}, Shading(Clr(200, 0, 0)), PatternPart::Kind_Poly));
    Pat->AddPart(PatternPart(PtList{{0.2, 0.4}, {0.4, 0.4}, {0.4, 0.6}, {0.2, 0.6}}, Shading(Clr(0, 90, 0)),
                             PatternPart::Kind_Ellipse));
    Q->AddPiece(T.Patch(RectPts(0, 0, 1, 1), Shading(Clr(10, 20, 30)), Pat->Scaled(1.0)), T.Llo);
    Q->AddPiece(T.Strip(RectPts(-3, 2, 4, 0.5), Shading(Clr(40, 50, 60)), std::move(Pat)), T.Llo);
    Q->AddPiece(T.Patch(PtList{{2, 2}, {3.5, 2.2}, {2.7, 3.1}}), T.Llo);
    Q->AddPiece(T.Patch(T.Geo.RotatePoints_AntiClockwise(RectPts(15.5, 15.5, 1.2, 0.8), 0.7)), T.Llo);
    const std::wstring P = T.PathOf(L"good.txt");
    EXPECT_TRUE(T.WriteDesign(Q, P));
    return T.Bytes(P);
}

// Thousands of damaged files read without a crash, a hang or a leak (the sanitizers watch), and
// whatever is read is a sound design: outlines of finite points, patterns that draw in finite time.
TEST(Pieces_FileIO_Core, DamagedFilesReadSafely) {
    PiecesFileFixture T;
    RenderingBehaviour_Recording Rb;
    T.Llo.Rb = &Rb;
    RenderContext* Rc = Rb.Alloc_RenderContextPtr({0, 0, 100, 100}, 0, 1, 1);
    const std::string Good = GoodFile(T);
    ASSERT_EQ(T.ReadText(Good)->GetNum(), 4u);

    std::mt19937 Rng(20240611);
    int Read = 0;
    for (int I = 0; I < 3000; ++I) {
        const std::string Bad = Mutate(Good, Rng);
        auto Q = T.ReadText(Bad);
        ASSERT_NE(Q, nullptr);
        if (!Q->IsEmpty()) ++Read;
        auto It = Q->GetPieceIterator();
        while (It.Next()) {
            Piece* P = It.Get();
            ASSERT_GE(P->Poly->Pts.size(), 3u);
            for (const Pt& Corner : P->Poly->Pts) ASSERT_TRUE(std::isfinite(Corner.x) && std::isfinite(Corner.y));
            const VisPat& Pat = *P->Pattern;
            ASSERT_TRUE(Pat.RptW > 0 && Pat.RptH > 0);
            Pat.RenderToBuffer({&T.Llo, {}, P->SurroundingRect(), Rc}, [](const Pt& X) { return X; }, {Pat.RptW, Pat.RptH});
            Rb.ClearRecords();
            (void)Q->AttemptGetPieceAtPt(T.Geo, P->Poly->Centre);
        }
        (void)Q->GetMvRange();
    }
    // The damage lands in ignored places often enough that some files still read.
    EXPECT_GT(Read, 0);
    Rb.Dealloc_RenderContextPtr(Rc);
}

}  // namespace
}  // namespace _KORRIN_
