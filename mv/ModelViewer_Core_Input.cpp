// A viewer's mouse input: each event becomes a ModelViewerEvent and a fixed order of passes over
// the scroll buttons, extra buttons, sizers and components. The passes come with the viewer's
// mouse input, which is not built yet: until then a viewer takes no part in mouse events.
#include "mv/ModelViewer_Core.h"

#include "mv/MvEventRecords.h"

namespace _KORRIN_ {

void ModelViewer_Core::OnMouseButtonDown(ExToMV_Event&) {}

void ModelViewer_Core::OnMouseMove(ExToMV_Event&) {}

void ModelViewer_Core::OnMouseButtonUp(ExToMV_Event&) {}

void ModelViewer_Core::OnMouseHover(ExToMV_Event&) {}

void ModelViewer_Core::OnExternalEvent(ExToMV_Event&) {}

void ModelViewer_Core::OnDeactivate(LLO*) {}

bool ModelViewer_Core::DoWantMouseCapture(LLO*) { return false; }

ModelViewerEvent ModelViewer_Core::MakeModelViewerEvent(ExToMV_Event& Ev) {
    ModelViewerEvent E;
    E.Ex = &Ev;
    E.Mv = Self;
    return E;
}

}  // namespace _KORRIN_
