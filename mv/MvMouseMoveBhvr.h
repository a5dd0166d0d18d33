#pragma once
#include "mv/Forward.h"

namespace _KORRIN_ {
// What a viewer does, beyond its components' passes, when the mouse moves or hovers over it.
// Owned by the viewer.
class MvMouseMoveBhvr {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~MvMouseMoveBhvr() = default;                         // 0
    virtual void OnMouseMove(ModelViewerEvent& Ev) = 0;           // 1
    virtual void OnMouseHover(ModelViewerEvent& Ev) = 0;          // 2
    virtual void OnExternalEvent(ExToMV_Event& Ev) = 0;           // 3
    virtual void SetMyMv(ModelViewer* Mv) = 0;                    // 4
    MvMouseMoveBhvr(const MvMouseMoveBhvr&) = delete;
    MvMouseMoveBhvr& operator=(const MvMouseMoveBhvr&) = delete;
protected:
    MvMouseMoveBhvr() = default;
};
}  // namespace _KORRIN_
