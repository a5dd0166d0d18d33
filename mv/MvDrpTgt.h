#pragma once
#include "mv/Forward.h"

namespace _KORRIN_ {
// A viewer's drop target: what a drop onto the viewer does, and how it highlights while a drag
// hovers over it. Owned by the viewer.
class MvDrpTgt {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~MvDrpTgt() = default;                                                    // 0
    virtual void SetMv(ModelViewer* Mv) = 0;                                          // 1
    virtual void OnDrop(DropParams& Drop, ModelViewer& Mv) = 0;                       // 2
    virtual void RenderToBuffer_DropHighlight_Clipped(const MvDrpTgt_RenderParams& P) = 0;    // 3
    virtual void RenderToBuffer_DropHighlight_Unclipped(const MvDrpTgt_RenderParams& P) = 0;  // 4
    MvDrpTgt(const MvDrpTgt&) = delete;
    MvDrpTgt& operator=(const MvDrpTgt&) = delete;
protected:
    MvDrpTgt() = default;
};
}  // namespace _KORRIN_
