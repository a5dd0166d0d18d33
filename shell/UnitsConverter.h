#pragma once
#include <cstdint>
#include <memory>

#include "shell/ValueTypes.h"

namespace _KORRIN_ {

// Device units per millimetre on one axis.
struct DuPerMm : TolValue<DuPerMm> { using TolValue::TolValue; };
// A whole number of device units.
struct DU64 {
    int64_t V = 0;
};

double DuPerMm_DUToMm(double Value, DuPerMm Factor);             // Value / Factor
double DuPerMm_MmToDU(double Value, DuPerMm Factor);             // Value x Factor
int64_t DuPerMm_MmToDU_Rounded(double Value, DuPerMm Factor);    // rounded half away from zero
double DuPerMm_DU64ToMm(int64_t DeviceUnits, DuPerMm Factor);
inline int64_t DU64_Get(DU64 D) { return D.V; }

// A point in device units of the client area, y growing downwards.
struct DuPt {
    int64_t x = 0;
    int64_t y = 0;
    bool operator==(const DuPt& O) const { return x == O.x && y == O.y; }
};

// Converts between the window's device units (y down from the client area's top) and window
// millimetres (y up from its bottom). One per thread: the holder's serves the window procedure,
// the shell's the message thread. No lock.
class UnitsConverter {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~UnitsConverter() = default;                            // 0
    virtual std::unique_ptr<UnitsConverter> Clone() = 0;            // 1
    virtual int64_t MmToDU_X(double X) = 0;                         // 2
    virtual int64_t MmToDU_Y(double Y) = 0;                         // 3
    virtual double DUToMm_X(int64_t X) = 0;                         // 4
    virtual double DUToMm_Y(int64_t Y) = 0;                         // 5
    virtual int64_t MmLenToDU_X(double Len) = 0;                    // 6
    virtual int64_t MmLenToDU_Y(double Len) = 0;                    // 7
    virtual double DULenToMm_X(int64_t Len) = 0;                    // 8
    virtual double DULenToMm_Y(int64_t Len) = 0;                    // 9
    virtual void SetClientSizeDU(int64_t Width, int64_t Height) = 0;  // 10
    virtual void GetClientSizeMm(double& Width, double& Height) = 0;  // 11
    virtual double GetDuPerMm_X() = 0;                              // 12
    virtual double GetDuPerMm_Y() = 0;                              // 13

    // k = device units per inch / 25.4, kept within [0.1, 1000]; the client size starts at 0 x 0.
    static std::unique_ptr<UnitsConverter> Create(double DuPerInchX, double DuPerInchY);
    DuPt MmPtToDevicePt(const Pt& P) { return {MmToDU_X(P.x), MmToDU_Y(P.y)}; }

    UnitsConverter(const UnitsConverter&) = delete;  UnitsConverter& operator=(const UnitsConverter&) = delete;
protected:
    UnitsConverter() = default;
};

class UnitsConverter_Core final : public UnitsConverter {
public:
    // Scale limits: below 0.1 a millimetre would be less than a tenth of a pixel, above 1000 a
    // screen could not show a millimetre; both mean a broken resolution report.
    static constexpr double Lowest = 0.1;
    static constexpr double Highest = 1000;
    static double ClampDuPerMm(double K);

    UnitsConverter_Core(double DuPerMmX, double DuPerMmY);
    std::unique_ptr<UnitsConverter> Clone() override;               // 1
    int64_t MmToDU_X(double X) override;                            // 2
    int64_t MmToDU_Y(double Y) override;                            // 3
    double DUToMm_X(int64_t X) override;                            // 4
    double DUToMm_Y(int64_t Y) override;                            // 5
    int64_t MmLenToDU_X(double Len) override;                       // 6
    int64_t MmLenToDU_Y(double Len) override;                       // 7
    double DULenToMm_X(int64_t Len) override;                       // 8
    double DULenToMm_Y(int64_t Len) override;                       // 9
    void SetClientSizeDU(int64_t Width, int64_t Height) override;   // 10
    void GetClientSizeMm(double& Width, double& Height) override;   // 11
    double GetDuPerMm_X() override;                                 // 12
    double GetDuPerMm_Y() override;                                 // 13
private:
    double ClientW = 0;  // millimetres
    double ClientH = 0;  // millimetres; the millimetre y axis starts at the client area's bottom edge
    double Kx;           // device units per millimetre
    double Ky;
};

}  // namespace _KORRIN_
