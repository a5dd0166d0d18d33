#pragma once
#include <memory>
#include <set>

#include "mv/CalcCache.h"
#include "mv/MvCmpnt_SubRecord.h"
#include "mv/PosCalc.h"
#include "mv/SizeCalc.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_::MV {
// The layout calculators that depend on other components or on text. Shared and immutable (but
// for the slider's ratio in Pos_BasePlusScaled); none follows the visible origin.

// Places a component along the x span of the components found by its drop tags:
// lo + (hi - lo) x PosFactor - OwnSizeFactor x own width + offset. The fallback stands in for the
// span part when there are no tags or a tag finds nothing. Cached.
class X_Depend final : public PosCalc {
public:
    explicit X_Depend(const MvCmpnt_SubRecord& R);
    double Calc(ModelViewer& Mv, LLO* Llo) override;         // 1
    void Set(double) override {}                             // 2
    bool FollowsVisibleOrigin() override { return false; }   // 3
private:
    std::set<DropTag> Tags;
    double PosFactor;
    double OwnSizeFactor;
    bool OffsetInMvu;
    double Offset;
    std::shared_ptr<SizeCalc> OwnWidth;
    double Fallback;
    const CalcCache::Key Key = CalcCache::NewKey();
};

// The same on y, over the components found by tag and by id. With neither, the fallback. Cached.
class Y_Depend final : public PosCalc {
public:
    explicit Y_Depend(const MvCmpnt_SubRecord& R);
    double Calc(ModelViewer& Mv, LLO* Llo) override;         // 1
    void Set(double) override {}                             // 2
    bool FollowsVisibleOrigin() override { return false; }   // 3
private:
    std::set<DropTag> Tags;
    std::set<MvCmpntId> Ids;
    double PosFactor;
    double OwnSizeFactor;
    bool OffsetInMvu;
    double Offset;
    std::shared_ptr<SizeCalc> OwnHeight;
    double Fallback;
    const CalcCache::Key Key = CalcCache::NewKey();
};

// The measured width of a text (the wider of two), plus an extra width in Mvu. Cached.
class X_TxtMeasure final : public SizeCalc {
public:
    X_TxtMeasure(std::shared_ptr<VisTxt_Getter> First, std::shared_ptr<VisTxt_Getter> Second, double ExtraWidth)
        : First(std::move(First)), Second(std::move(Second)), ExtraWidth(ExtraWidth) {}
    double Calc(ModelViewer& Mv, LLO* Llo) override;         // 1
    void Set(double) override {}                             // 2
private:
    std::shared_ptr<VisTxt_Getter> First;
    std::shared_ptr<VisTxt_Getter> Second;  // may be empty
    double ExtraWidth;
    const CalcCache::Key Key = CalcCache::NewKey();
};

// Another position plus an offset in Mvu.
class Pos_Offset final : public PosCalc {
public:
    Pos_Offset(double Offset, std::shared_ptr<PosCalc> Base) : Offset(Offset), Base(std::move(Base)) {}
    double Calc(ModelViewer& Mv, LLO* Llo) override;         // 1
    void Set(double) override {}                             // 2
    bool FollowsVisibleOrigin() override { return false; }   // 3
private:
    double Offset;
    std::shared_ptr<PosCalc> Base;
};

// A slider thumb's position: base + B x A - C, with A the slider's ratio at the time of the call.
// The slider's move part is the one writer of A; the calculator has no setter of its own.
class Pos_BasePlusScaled final : public PosCalc {
public:
    Pos_BasePlusScaled(std::shared_ptr<PosCalc> Base, double A, double B, double C)
        : A(A), Base(std::move(Base)), B(B), C(C) {}
    double Calc(ModelViewer& Mv, LLO* Llo) override;         // 1
    void Set(double) override {}                             // 2
    bool FollowsVisibleOrigin() override { return false; }   // 3
    double A;  // the ratio, 0 to 1
private:
    std::shared_ptr<PosCalc> Base;
    double B;  // the track length
    double C;  // half the thumb length
};

std::shared_ptr<SizeCalc> Make_Shared_X_TxtMeasure(std::shared_ptr<VisTxt_Getter> Txt);
std::shared_ptr<SizeCalc> Make_Shared_X_TxtMeasure_Extra(std::shared_ptr<VisTxt_Getter> Txt, double ExtraWidth);
std::shared_ptr<PosCalc> Make_Shared_X_Depend(const MvCmpnt_SubRecord& R);
std::shared_ptr<PosCalc> Make_Shared_Y_Depend(const MvCmpnt_SubRecord& R);
}  // namespace _KORRIN_::MV
