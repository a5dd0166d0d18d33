#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace _KORRIN_ {

struct LLO;  // the service record; only its name is needed here

// The one equality test for coordinates, lengths and scales: equal at ten decimal places.
bool DblEq(double A, double B);
// Half away from zero to N decimals: the system's only rounding rule.
double RoundToDecimals(int N, double X);
// Half away from zero to a whole number of device units.
int64_t RoundToDU(double X);
// The integral part moved one step away from zero when there is a fraction: 2.1 -> 3, -2.1 -> -3.
double RoundAwayFromZero(double X);
// The largest finite double: no limit, or a value not yet set.
double DblMax();

// One double compared tolerantly. Wmm, Mvu and MmPerMvu share its operations but stay apart as
// types, so that a window length cannot be passed where a model length is meant.
template <class D>
struct TolValue {
    double V = 0;
    constexpr TolValue() = default;
    constexpr TolValue(double X) : V(X) {}  // implicit: values are written as plain literals
    static D From(double X) { return D(X); }
    D operator+(double X) const { return D(V + X); }
    D operator+(const D& X) const { return D(V + X.V); }
    D operator-(double X) const { return D(V - X); }
    D operator-(const D& X) const { return D(V - X.V); }
    D MultipliedBy(double X) const { return D(V * X); }
    D DividedBy(double X) const { return D(V / X); }
    D Doubled() const { return D(V * 2); }
    D Half() const { return D(V * 0.5); }
    bool operator==(const D& X) const { return DblEq(V, X.V); }
    bool operator==(double X) const { return DblEq(V, X); }
    bool operator!=(const D& X) const { return !DblEq(V, X.V); }
    bool operator!=(double X) const { return !DblEq(V, X); }
    bool IsGreaterThan(double X) const { return V > X && !DblEq(V, X); }
    bool IsLessThan(double X) const { return V < X && !DblEq(V, X); }
    bool IsLessOrEqual(double X) const { return V <= X || DblEq(V, X); }
    bool IsGreaterOrEqual(double X) const { return V >= X || DblEq(V, X); }
    bool IsGreaterThan(const D& X) const { return IsGreaterThan(X.V); }
    bool IsLessThan(const D& X) const { return IsLessThan(X.V); }
    bool IsLessOrEqual(const D& X) const { return IsLessOrEqual(X.V); }
    bool IsGreaterOrEqual(const D& X) const { return IsGreaterOrEqual(X.V); }
    static D Max(const D& A, const D& B) { return D(A.V > B.V ? A.V : B.V); }
    static D Min(const D& A, const D& B) { return D(A.V < B.V ? A.V : B.V); }
    void SetLowest() { V = -DblMax(); }
    // Ordering for ordered sets and maps: values equal under DblEq are one key.
    struct LessTol {
        bool operator()(const D& A, const D& B) const { return B.V > A.V && !DblEq(A.V, B.V); }
    };
};

struct TolDouble : TolValue<TolDouble> { using TolValue::TolValue; };
struct Wmm : TolValue<Wmm> { using TolValue::TolValue; };
struct Mvu : TolValue<Mvu> { using TolValue::TolValue; };

// Window millimetres per model-viewer unit on one axis. Kept within [0.0001, 10000] by
// assignment, +, -, Max and Min, so a viewer can never reach a zero or absurd scale.
struct MmPerMvu : TolValue<MmPerMvu> {
    static constexpr double Lowest = 0.0001;
    static constexpr double Highest = 10000;
    static double Clamp(double X) { return X > Highest ? Highest : (X < Lowest ? Lowest : X); }
    MmPerMvu() = default;
    MmPerMvu(double X) : TolValue(Clamp(X)) {}
    MmPerMvu& operator=(double X) { V = Clamp(X); return *this; }
    MmPerMvu operator+(double X) const { return MmPerMvu(V + X); }
    MmPerMvu operator+(const MmPerMvu& X) const { return MmPerMvu(V + X.V); }
    MmPerMvu operator-(double X) const { return MmPerMvu(V - X); }
    MmPerMvu operator-(const MmPerMvu& X) const { return MmPerMvu(V - X.V); }
    static MmPerMvu Max(const MmPerMvu& A, const MmPerMvu& B) { return MmPerMvu(A.V > B.V ? A.V : B.V); }
    static MmPerMvu Min(const MmPerMvu& A, const MmPerMvu& B) { return MmPerMvu(A.V < B.V ? A.V : B.V); }
};

// Unit conversions are explicit: Mvu = Wmm / MmPerMvu, Wmm = Mvu x MmPerMvu.
inline Mvu operator/(const Wmm& L, const MmPerMvu& S) { return Mvu(L.V / S.V); }
inline Wmm operator*(const Mvu& L, const MmPerMvu& S) { return Wmm(L.V * S.V); }

// A point; y grows upwards. Serves window millimetres, model-viewer units and model coordinates.
struct Pt {
    double x = 0;
    double y = 0;
    constexpr Pt() = default;
    constexpr Pt(double X, double Y) : x(X), y(Y) {}
    bool operator==(const Pt& O) const { return DblEq(x, O.x) && DblEq(y, O.y); }
    bool operator!=(const Pt& O) const { return !(*this == O); }
    struct LessTol {
        bool operator()(const Pt& P, const Pt& Q) const;
    };
};
using PtList = std::vector<Pt>;

// An axis-aligned rectangle; (x, y) is the left-bottom corner, so the top edge is y + h.
struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    constexpr Rect() = default;
    constexpr Rect(double X, double Y, double W, double H) : x(X), y(Y), w(W), h(H) {}
    Pt LeftBtm() const { return {x, y}; }
    Pt RightBtm() const { return {x + w, y}; }
    Pt RightTop() const { return {x + w, y + h}; }
    Pt LeftTop() const { return {x, y + h}; }
    Pt Centre() const { return {x + w * 0.5, y + h * 0.5}; }
    double Right() const { return x + w; }
    double Top() const { return y + h; }
    // Left-bottom, right-bottom, right-top, left-top: anticlockwise.
    PtList ToPts() const { return {LeftBtm(), RightBtm(), RightTop(), LeftTop()}; }
    PtList ToPolygon_LeftBtmFirst() const { return ToPts(); }
    // Right-top, left-top, left-bottom, right-bottom.
    PtList ToPolygon() const { return {RightTop(), LeftTop(), LeftBtm(), RightBtm()}; }
    // Edges count as inside, with tolerance.
    bool ContainsPoint(double X, double Y) const;
    // Grows by (Dx, Dy) keeping the centre.
    void Inflate(double Dx, double Dy) { w += Dx; h += Dy; x -= Dx * 0.5; y -= Dy * 0.5; }
    static Rect Zero();
    bool operator==(const Rect& O) const { return DblEq(x, O.x) && DblEq(y, O.y) && DblEq(w, O.w) && DblEq(h, O.h); }
    bool operator!=(const Rect& O) const { return !(*this == O); }
};
using Wmmr = Rect;  // in window millimetres
using Mvr = Rect;   // in model-viewer units
// The whole plane: no limit.
Rect Wmmr_Unbounded();
Rect Mvr_Unbounded();

// Radians anticlockwise, kept in [0, 2pi) and snapped to an exact multiple of 15 degrees when
// equal to one at 5 decimals, so that turned pieces land on exact angles.
class Angle {
public:
    double V = 0;
    Angle() = default;
    explicit Angle(double Radians);
    Angle Plus(double X) const { return Angle(V + X); }
    Angle Minus(double X) const { return Angle(V - X); }
    void Add(double X) { *this = Angle(V + X); }
    Angle Negated() const { return Angle(-V); }
    bool Equals(const Angle& O) const;
    // Whether O is greater than this angle (note the direction), unequal at 5 decimals.
    bool IsGreaterThan(const Angle& O) const;
    double Sin() const;
    double Cos() const;
};
constexpr double Pi = 3.141592653589793;
constexpr double TwoPi = 6.283185307179586;
// The 15-degree snap shared by Angle and the geometry's LineAngle.
double Angle_SnapTo15Deg(double V);

// Four bytes: alpha, red, green, blue. Made from red, green and blue it is opaque.
struct Clr {
    uint8_t A = 255;
    uint8_t R = 0;
    uint8_t G = 0;
    uint8_t B = 0;
    constexpr Clr() = default;
    constexpr Clr(uint8_t Red, uint8_t Green, uint8_t Blue) : R(Red), G(Green), B(Blue) {}
    constexpr Clr(uint8_t Alpha, uint8_t Red, uint8_t Green, uint8_t Blue) : A(Alpha), R(Red), G(Green), B(Blue) {}
    // Colour constants are written 0xRRGGBBAA.
    static constexpr Clr FromRgba(uint32_t Rgba) {
        return Clr(uint8_t(Rgba & 0xFF), uint8_t(Rgba >> 24), uint8_t(Rgba >> 16), uint8_t(Rgba >> 8));
    }
    // The GDI+ form: alpha x 2^24 + red x 2^16 + green x 2^8 + blue.
    constexpr uint32_t ToArgb() const { return uint32_t(A) << 24 | uint32_t(R) << 16 | uint32_t(G) << 8 | B; }
    constexpr bool operator==(const Clr& O) const { return A == O.A && R == O.R && G == O.G && B == O.B; }
    constexpr bool operator!=(const Clr& O) const { return !(*this == O); }
};

// A fill passed by value. The two integers are carried unchanged (255 and 0 wherever the program
// makes one); drawing uses the colour only.
struct Shading {
    Clr Colour;
    int32_t Int1 = 255;
    int32_t Int2 = 0;
    constexpr Shading() = default;
    constexpr Shading(const Clr& C) : Colour(C) {}
    constexpr Shading(const Clr& C, int32_t I1, int32_t I2) : Colour(C), Int1(I1), Int2(I2) {}
};

// Supplies a Shading on demand. Shared by components, buttons and message boxes. A getter is
// asked on behalf of a component (its services and drop tag), so that it may answer by the tag
// or by an enable test; fixed colours ignore the question.
class ShadingGetter {
public:
    virtual ~ShadingGetter() = default;                  // 0
    virtual Shading Get(LLO* Llo, int32_t Tag) = 0;      // 1
    // For callers with no component to ask for.
    Shading Get() { return Get(nullptr, -1); }
    ShadingGetter(const ShadingGetter&) = delete;
    ShadingGetter& operator=(const ShadingGetter&) = delete;
protected:
    ShadingGetter() = default;
};
class ShadingGetter_ByVal final : public ShadingGetter {
public:
    explicit ShadingGetter_ByVal(const Shading& S) : Sh(S) {}
    static std::unique_ptr<ShadingGetter> Make(const Shading& S) { return std::make_unique<ShadingGetter_ByVal>(S); }
    using ShadingGetter::Get;
    Shading Get(LLO*, int32_t) override { return Sh; }  // 1
private:
    Shading Sh;
};

// What a text element draws, supplied on demand (a length label computes its text from the settings).
class VisTxt_Getter {
public:
    virtual ~VisTxt_Getter() = default;                         // 0
    virtual std::unique_ptr<VisTxt_Getter> Clone() = 0;         // 1
    virtual std::wstring GetTxt(const LLO& Llo) = 0;            // 2
    virtual double GetTxtHeight() = 0;                          // 3 font size in points
    virtual int32_t GetHorzAlign() = 0;                         // 4 0 left, 1 centred, 2 right
    virtual int32_t GetVertAlign() = 0;                         // 5 0 top, 1 centred, 2 bottom
    virtual std::wstring GetFontName() { return {}; }           // 6 empty: the back end's font
    VisTxt_Getter(const VisTxt_Getter&) = delete;
    VisTxt_Getter& operator=(const VisTxt_Getter&) = delete;
protected:
    VisTxt_Getter() = default;
};
class VisTxt_Getter_ByVal final : public VisTxt_Getter {
public:
    VisTxt_Getter_ByVal(std::wstring Text, double Height, int32_t HorzAlign, int32_t VertAlign, std::wstring Font = {})
        : Txt(std::move(Text)), TxtHeight(Height), Horz(HorzAlign), Vert(VertAlign), FontName(std::move(Font)) {}
    // Shared, object and count in one allocation, with the back end's font.
    static std::shared_ptr<VisTxt_Getter> Make_Shared(std::wstring Text, double Height, int32_t HorzAlign,
                                                      int32_t VertAlign) {
        return std::make_shared<VisTxt_Getter_ByVal>(std::move(Text), Height, HorzAlign, VertAlign);
    }
    std::unique_ptr<VisTxt_Getter> Clone() override {          // 1 the font name is not copied
        return std::make_unique<VisTxt_Getter_ByVal>(Txt, TxtHeight, Horz, Vert);
    }
    std::wstring GetTxt(const LLO&) override { return Txt; }   // 2
    double GetTxtHeight() override { return TxtHeight; }       // 3
    int32_t GetHorzAlign() override { return Horz; }           // 4
    int32_t GetVertAlign() override { return Vert; }           // 5
    std::wstring GetFontName() override { return FontName; }   // 6
private:
    std::wstring Txt;
    double TxtHeight;
    int32_t Horz;
    int32_t Vert;
    std::wstring FontName;
};

}  // namespace _KORRIN_
