#pragma once
#include "mv/MvDrpTgt.h"

namespace _KORRIN_ {
// The drop target of a viewer that takes no drops.
class MvDrpTgt_Null final : public MvDrpTgt {
public:
    MvDrpTgt_Null() = default;
    void SetMv(ModelViewer*) override {}                                              // 1
    void OnDrop(DropParams&, ModelViewer&) override {}                                // 2
    void RenderToBuffer_DropHighlight_Clipped(const MvDrpTgt_RenderParams&) override {}    // 3
    void RenderToBuffer_DropHighlight_Unclipped(const MvDrpTgt_RenderParams&) override {}  // 4
};
}  // namespace _KORRIN_
