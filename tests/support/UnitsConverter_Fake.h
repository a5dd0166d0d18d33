#pragma once
#include <memory>

#include "shell/UnitsConverter.h"

namespace _KORRIN_ {
// A units converter with its scale and client size set directly (no resolution, no clamping), so a
// test can state device sizes in round numbers. The arithmetic is the product's.
class UnitsConverter_Fake final : public UnitsConverter {
public:
    double Kx = 1;        // device units per millimetre
    double Ky = 1;
    double ClientW = 0;   // millimetres
    double ClientH = 0;

    UnitsConverter_Fake() = default;
    UnitsConverter_Fake(double DuPerMmX, double DuPerMmY, double ClientWmm, double ClientHmm)
        : Kx(DuPerMmX), Ky(DuPerMmY), ClientW(ClientWmm), ClientH(ClientHmm) {}
    std::unique_ptr<UnitsConverter> Clone() override {                       // 1
        return std::make_unique<UnitsConverter_Fake>(Kx, Ky, ClientW, ClientH);
    }
    int64_t MmToDU_X(double X) override { return RoundToDU(X * Kx); }         // 2
    int64_t MmToDU_Y(double Y) override { return RoundToDU((ClientH - Y) * Ky); }  // 3
    double DUToMm_X(int64_t X) override { return double(X) / Kx; }            // 4
    double DUToMm_Y(int64_t Y) override { return ClientH - double(Y) / Ky; }  // 5
    int64_t MmLenToDU_X(double Len) override { return RoundToDU(Len * Kx); }  // 6
    int64_t MmLenToDU_Y(double Len) override { return RoundToDU(Len * Ky); }  // 7
    double DULenToMm_X(int64_t Len) override { return double(Len) / Kx; }     // 8
    double DULenToMm_Y(int64_t Len) override { return double(Len) / Ky; }     // 9
    void SetClientSizeDU(int64_t W, int64_t H) override {                     // 10
        ClientW = double(W) / Kx;
        ClientH = double(H) / Ky;
    }
    void GetClientSizeMm(double& W, double& H) override { W = ClientW; H = ClientH; }  // 11
    double GetDuPerMm_X() override { return Kx; }                             // 12
    double GetDuPerMm_Y() override { return Ky; }                             // 13
};
}  // namespace _KORRIN_
