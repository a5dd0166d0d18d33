#pragma once
#include <memory>

#include "mv/CalcCache.h"
#include "mv/PosCalc.h"
#include "mv/SizeCalc.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_::MV {
// The simple layout calculators: fixed model-plane values, lengths in window millimetres, anchors
// to the visible edges and centres. Results are in Mvu. Made in shared ownership (make_shared);
// immutable apart from the model-plane values, which their Set replaces. "Cached" ones keep their
// result in the viewer's CalcCache until the viewer clears it.

class X_Pos_ModelPlane final : public PosCalc {
public:
    explicit X_Pos_ModelPlane(Mvu V) : V(V.V) {}
    double Calc(ModelViewer&, LLO*) override { return V; }   // 1
    void Set(double X) override { V = X; }                   // 2
    bool FollowsVisibleOrigin() override { return false; }   // 3
private:
    double V;
};

class Y_Pos_ModelPlane final : public PosCalc {
public:
    explicit Y_Pos_ModelPlane(Mvu V) : V(V.V) {}
    double Calc(ModelViewer&, LLO*) override { return V; }   // 1
    void Set(double Y) override { V = Y; }                   // 2
    bool FollowsVisibleOrigin() override { return false; }   // 3
private:
    double V;
};

class X_Size_ModelPlane final : public SizeCalc {
public:
    explicit X_Size_ModelPlane(Mvu V) : V(V.V) {}
    double Calc(ModelViewer&, LLO*) override { return V; }   // 1
    void Set(double W) override { V = W; }                   // 2
private:
    double V;
};

class Y_Size_ModelPlane final : public SizeCalc {
public:
    explicit Y_Size_ModelPlane(Mvu V) : V(V.V) {}
    double Calc(ModelViewer&, LLO*) override { return V; }   // 1
    void Set(double H) override { V = H; }                   // 2
private:
    double V;
};

// Length / MmPerMvu x.
class X_Size_Wmm final : public SizeCalc {
public:
    explicit X_Size_Wmm(Wmm L) : L(L.V) {}
    double Calc(ModelViewer& Mv, LLO* Llo) override;         // 1
    void Set(double) override {}                             // 2
private:
    double L;
};

// Length / MmPerMvu y.
class Y_Size_Wmm final : public SizeCalc {
public:
    explicit Y_Size_Wmm(Wmm L) : L(L.V) {}
    double Calc(ModelViewer& Mv, LLO* Llo) override;         // 1
    void Set(double) override {}                             // 2
private:
    double L;
};

// Margin millimetres right of the visible left edge.
class AnchorLeftWmm final : public PosCalc {
public:
    explicit AnchorLeftWmm(Wmm Margin) : Margin(Margin.V) {}
    double Calc(ModelViewer& Mv, LLO* Llo) override;         // 1
    void Set(double) override {}                             // 2
    bool FollowsVisibleOrigin() override { return true; }    // 3
private:
    double Margin;
};

// Margin millimetres above the visible bottom edge.
class AnchorBtmWmm final : public PosCalc {
public:
    explicit AnchorBtmWmm(Wmm Margin) : Margin(Margin.V) {}
    double Calc(ModelViewer& Mv, LLO* Llo) override;         // 1
    void Set(double) override {}                             // 2
    bool FollowsVisibleOrigin() override { return true; }    // 3
private:
    double Margin;
};

// The component's right edge Margin millimetres inside the visible right edge. Cached.
class AnchorRightWmm final : public PosCalc {
public:
    AnchorRightWmm(Wmm Margin, std::shared_ptr<SizeCalc> Width) : Margin(Margin.V), Width(std::move(Width)) {}
    double Calc(ModelViewer& Mv, LLO* Llo) override;         // 1
    void Set(double) override {}                             // 2
    bool FollowsVisibleOrigin() override { return true; }    // 3
private:
    double Margin;
    std::shared_ptr<SizeCalc> Width;
    const CalcCache::Key Key = CalcCache::NewKey();
};

// The component's top edge Margin millimetres below the visible top edge. Cached.
class AnchorTopWmm final : public PosCalc {
public:
    AnchorTopWmm(Wmm Margin, std::shared_ptr<SizeCalc> Height) : Margin(Margin.V), Height(std::move(Height)) {}
    double Calc(ModelViewer& Mv, LLO* Llo) override;         // 1
    void Set(double) override {}                             // 2
    bool FollowsVisibleOrigin() override { return true; }    // 3
private:
    double Margin;
    std::shared_ptr<SizeCalc> Height;
    const CalcCache::Key Key = CalcCache::NewKey();
};

// The middle of the visible width, less Factor of the component's width, plus Offset millimetres.
// Cached.
class X_Centre final : public PosCalc {
public:
    explicit X_Centre(std::shared_ptr<SizeCalc> Width, double Factor = 0.5, Wmm Offset = 0.0)
        : Width(std::move(Width)), Factor(Factor), Offset(Offset.V) {}
    double Calc(ModelViewer& Mv, LLO* Llo) override;         // 1
    void Set(double) override {}                             // 2
    bool FollowsVisibleOrigin() override { return false; }   // 3
private:
    std::shared_ptr<SizeCalc> Width;
    double Factor;
    double Offset;
    const CalcCache::Key Key = CalcCache::NewKey();
};

// The middle of the visible height, less Factor of the component's height, plus Offset (Mvu).
class Y_Centre final : public PosCalc {
public:
    explicit Y_Centre(std::shared_ptr<SizeCalc> Height, Mvu Offset = 0.0, double Factor = 0.5)
        : Height(std::move(Height)), Offset(Offset.V), Factor(Factor) {}
    double Calc(ModelViewer& Mv, LLO* Llo) override;         // 1
    void Set(double) override {}                             // 2
    bool FollowsVisibleOrigin() override { return false; }   // 3
private:
    std::shared_ptr<SizeCalc> Height;
    double Offset;
    double Factor;
};
}  // namespace _KORRIN_::MV
