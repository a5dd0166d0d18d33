#pragma once
#include "mv/Forward.h"
#include "mv/MvCmpntSet.h"
#include "shell/Forward.h"

namespace _KORRIN_ {
// A viewer's selection passes over sets of components. Owned by the viewer.
class MvSelectBhvr {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~MvSelectBhvr() = default;                                                        // 0
    virtual void OnMouseBtnUp_Select(const MvCmpntSet& Cmpnts, ModelViewerEvent& Ev) = 0;     // 1
    virtual void SelectCmpnts(const MvCmpntSet& Cmpnts, ModelViewer& Mv, LLO* Llo) = 0;       // 2
    virtual void DeselectCmpnts(const MvCmpntSet& Cmpnts, ModelViewer& Mv, LLO* Llo) = 0;     // 3
    MvSelectBhvr(const MvSelectBhvr&) = delete;
    MvSelectBhvr& operator=(const MvSelectBhvr&) = delete;
protected:
    MvSelectBhvr() = default;
};

}  // namespace _KORRIN_
