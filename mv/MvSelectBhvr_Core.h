#pragma once
#include "mv/MvSelectBhvr.h"

namespace _KORRIN_ {
// The default, made by the viewer when its creation record gives none.
class MvSelectBhvr_Core final : public MvSelectBhvr {
public:
    MvSelectBhvr_Core() = default;
    void OnMouseBtnUp_Select(const MvCmpntSet& Cmpnts, ModelViewerEvent& Ev) override;       // 1 highest id first
    void SelectCmpnts(const MvCmpntSet& Cmpnts, ModelViewer& Mv, LLO* Llo) override;         // 2 lowest id first
    void DeselectCmpnts(const MvCmpntSet& Cmpnts, ModelViewer& Mv, LLO* Llo) override;       // 3 lowest id first
};
}  // namespace _KORRIN_
