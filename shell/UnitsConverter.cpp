/*
 * Converts between device units and millimetres. The free helpers scale a value by one factor.
 * UnitsConverter_Core keeps a per-axis scale and the client size in millimetres, and flips y
 * between the two systems.
 */
#include "shell/UnitsConverter.h"

namespace _KORRIN_ {

double DuPerMm_DUToMm(double Value, DuPerMm Factor) { return Value / Factor.V; }
double DuPerMm_MmToDU(double Value, DuPerMm Factor) { return Value * Factor.V; }
// Half away from zero, through RoundToDU.
int64_t DuPerMm_MmToDU_Rounded(double Value, DuPerMm Factor) { return RoundToDU(Factor.V * Value); }
double DuPerMm_DU64ToMm(int64_t DeviceUnits, DuPerMm Factor) { return double(DeviceUnits) / Factor.V; }

// Dots per inch become device units per millimetre. For example, 96 / 25.4 gives about 3.7795,
// then the result is clamped.
std::unique_ptr<UnitsConverter> UnitsConverter::Create(double DuPerInchX, double DuPerInchY) {
    return std::make_unique<UnitsConverter_Core>(UnitsConverter_Core::ClampDuPerMm(DuPerInchX / 25.4),
                                                 UnitsConverter_Core::ClampDuPerMm(DuPerInchY / 25.4));
}

double UnitsConverter_Core::ClampDuPerMm(double K) {
    if (K > Highest) return Highest;
    if (K < Lowest) return Lowest;
    return K;
}

UnitsConverter_Core::UnitsConverter_Core(double DuPerMmX, double DuPerMmY) : Kx(DuPerMmX), Ky(DuPerMmY) {}

// Copies the scale and the client size, so the copy converts exactly as this one does.
std::unique_ptr<UnitsConverter> UnitsConverter_Core::Clone() {
    auto C = std::make_unique<UnitsConverter_Core>(Kx, Ky);
    C->ClientW = ClientW;
    C->ClientH = ClientH;
    return C;
}

int64_t UnitsConverter_Core::MmToDU_X(double X) { return RoundToDU(X * Kx); }
// The millimetre axis grows upwards from the client area's bottom edge; device rows grow downwards.
int64_t UnitsConverter_Core::MmToDU_Y(double Y) { return RoundToDU((ClientH - Y) * Ky); }
double UnitsConverter_Core::DUToMm_X(int64_t X) { return double(X) / Kx; }
// Example with ClientH 100 mm and Ky 4: a device row of 40 is 10 mm down from the top, which is 90
// mm up.
double UnitsConverter_Core::DUToMm_Y(int64_t Y) { return ClientH - double(Y) / Ky; }
int64_t UnitsConverter_Core::MmLenToDU_X(double Len) { return RoundToDU(Len * Kx); }
int64_t UnitsConverter_Core::MmLenToDU_Y(double Len) { return RoundToDU(Len * Ky); }
double UnitsConverter_Core::DULenToMm_X(int64_t Len) { return double(Len) / Kx; }
double UnitsConverter_Core::DULenToMm_Y(int64_t Len) { return double(Len) / Ky; }

// Until this is called, ClientH is 0 and MmToDU_Y returns -Y × Ky.
void UnitsConverter_Core::SetClientSizeDU(int64_t Width, int64_t Height) {
    ClientW = double(Width) / Kx;
    ClientH = double(Height) / Ky;
}

void UnitsConverter_Core::GetClientSizeMm(double& Width, double& Height) {
    Width = ClientW;
    Height = ClientH;
}

double UnitsConverter_Core::GetDuPerMm_X() { return Kx; }
double UnitsConverter_Core::GetDuPerMm_Y() { return Ky; }

}  // namespace _KORRIN_
