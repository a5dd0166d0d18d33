/*
 * Tests the unit converter. Its device units per millimetre are the resolution divided by 25.4,
 * clamped to the range 0.1 to 1000 on each axis. Y positions count millimetres up from the client
 * area's bottom edge, while lengths carry no origin. Rounding goes half away from zero, and a
 * clone keeps its own client size.
 */
#include "shell/UnitsConverter.h"

#include <gtest/gtest.h>

namespace _KORRIN_ {

TEST(UnitsConverter_Core, ScaleFromResolutionIsClamped) {
    struct Case { const char* Name; double Dpi; double K; };
    // 96 / 25.4 = 3.7795…; 30000 / 25.4 ≈ 1181 is above 1000 and clamps to it; zero and negative
    // resolutions clamp to 0.1.
    const Case Cases[] = {{"96 dpi", 96, 3.7795275590551185},
                          {"zero", 0, 0.1},
                          {"negative", -50, 0.1},
                          {"10000 dpi", 10000, 393.7007874015748},
                          {"above the limit", 30000, 1000}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        auto Uc = UnitsConverter::Create(C.Dpi, C.Dpi);
        EXPECT_DOUBLE_EQ(Uc->GetDuPerMm_X(), C.K);
        EXPECT_DOUBLE_EQ(Uc->GetDuPerMm_Y(), C.K);
    }
    // The axes scale apart: 25.4 gives 1 and 254 gives 10.
    auto Mixed = UnitsConverter::Create(25.4, 254);
    EXPECT_DOUBLE_EQ(Mixed->GetDuPerMm_X(), 1);
    EXPECT_DOUBLE_EQ(Mixed->GetDuPerMm_Y(), 10);
}

TEST(UnitsConverter_Core, MillimetresUpFromTheBottomEdge) {
    auto Uc = UnitsConverter::Create(96, 96);
    const double K = 96 / 25.4;
    // 200 × 3.7795 = 755.9 rounds to 756, and 100 × 3.7795 = 377.95 rounds to 378.
    Uc->SetClientSizeDU(RoundToDU(200 * K), RoundToDU(100 * K));  // 756 x 378 device units
    double W = 0, H = 0;
    Uc->GetClientSizeMm(W, H);
    EXPECT_DOUBLE_EQ(W, 756 / K);
    EXPECT_DOUBLE_EQ(H, 378 / K);

    EXPECT_EQ(Uc->MmToDU_X(10), 38);   // 37.795 rounded
    // A Y position maps to height minus y × K: H maps to 378 − 378 = 0 and 0 maps to 378.
    EXPECT_EQ(Uc->MmToDU_Y(H), 0);     // the top edge is device row 0
    EXPECT_EQ(Uc->MmToDU_Y(0), 378);   // the bottom edge is the last row
    EXPECT_DOUBLE_EQ(Uc->DUToMm_Y(0), H);
    EXPECT_DOUBLE_EQ(Uc->DUToMm_Y(378), 0);
    EXPECT_DOUBLE_EQ(Uc->DUToMm_X(38), 38 / K);
    // Lengths carry no origin: the same on both axes at the same scale.
    EXPECT_EQ(Uc->MmLenToDU_Y(10), 38);
    EXPECT_DOUBLE_EQ(Uc->DULenToMm_Y(378), H);
    // x = 10 × K → 38; y = 378 − (H − 10) × K = 10 × K → 38.
    EXPECT_EQ(Uc->MmPtToDevicePt({10, H - 10}), (DuPt{38, 38}));
}

TEST(UnitsConverter_Core, RoundsHalfAwayFromZero) {
    auto Uc = UnitsConverter::Create(25.4, 25.4);  // one device unit per millimetre
    Uc->SetClientSizeDU(10, 10);
    struct Case { double Mm; int64_t X; int64_t Y; };
    // Y is 10 − mm rounded half away: −0.5 → 10.5 → 11, 2.5 → 7.5 → 8, 2.4999 → 7.5001 → 8, −2.5 →
    // 12.5 → 13.
    const Case Cases[] = {{-0.5, -1, 11}, {2.5, 3, 8}, {2.4999, 2, 8}, {-2.5, -3, 13}, {0, 0, 10}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Mm);
        EXPECT_EQ(Uc->MmToDU_X(C.Mm), C.X);
        EXPECT_EQ(Uc->MmLenToDU_X(C.Mm), C.X);
        EXPECT_EQ(Uc->MmToDU_Y(C.Mm), C.Y);  // (10 - y) rounded
    }
    EXPECT_EQ(DuPerMm_MmToDU_Rounded(2.5, DuPerMm(1)), 3);
    EXPECT_EQ(DuPerMm_MmToDU_Rounded(-2.5, DuPerMm(1)), -3);
    EXPECT_DOUBLE_EQ(DuPerMm_DUToMm(7, DuPerMm(2)), 3.5);
    EXPECT_DOUBLE_EQ(DuPerMm_MmToDU(3.5, DuPerMm(2)), 7);
    EXPECT_DOUBLE_EQ(DuPerMm_DU64ToMm(7, DuPerMm(2)), 3.5);
    EXPECT_EQ(DU64_Get(DU64{-42}), -42);
}

TEST(UnitsConverter_Core, CloneCopiesScaleAndClientSizeAndIsIndependent) {
    // The two resolutions give different scales on X and Y, so the clone check covers each axis on
    // its own.
    auto Uc = UnitsConverter::Create(120, 72);
    Uc->SetClientSizeDU(640, 480);
    auto C = Uc->Clone();
    double W1 = 0, H1 = 0, W2 = 0, H2 = 0;
    Uc->GetClientSizeMm(W1, H1);
    C->GetClientSizeMm(W2, H2);
    EXPECT_DOUBLE_EQ(W1, W2);
    EXPECT_DOUBLE_EQ(H1, H2);
    EXPECT_DOUBLE_EQ(C->GetDuPerMm_X(), Uc->GetDuPerMm_X());
    EXPECT_DOUBLE_EQ(C->GetDuPerMm_Y(), Uc->GetDuPerMm_Y());
    C->SetClientSizeDU(100, 100);
    Uc->GetClientSizeMm(W2, H2);
    EXPECT_DOUBLE_EQ(H1, H2);  // the clone's resize does not reach the original
}

}  // namespace _KORRIN_
