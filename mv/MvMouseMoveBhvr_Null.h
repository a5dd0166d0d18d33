/*
 * Supplies a mouse-move part whose four handlers are all empty. SetMyMv stores nothing, so the
 * part holds no state and needs no viewer.
 */
#pragma once
#include "mv/MvMouseMoveBhvr.h"

namespace _KORRIN_ {
// A viewer's mouse-move behaviour that does nothing.
class MvMouseMoveBhvr_Null final : public MvMouseMoveBhvr {
public:
    MvMouseMoveBhvr_Null() = default;
    void OnMouseMove(ModelViewerEvent&) override {}               // 1
    void OnMouseHover(ModelViewerEvent&) override {}              // 2
    void OnExternalEvent(ExToMV_Event&) override {}               // 3
    void SetMyMv(ModelViewer*) override {}                        // 4
};
}  // namespace _KORRIN_
