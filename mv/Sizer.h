#pragma once
#include "mv/Forward.h"
#include "shell/Forward.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {
// One sizing handle of a selected component. Made by Factory::Create_Sizer and owned by the viewer,
// which offers it the mouse before the components and draws it over them.
class Sizer {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~Sizer() = default;                                           // 0
    virtual void RenderToBuffer_MainWnd(LLO* Llo) = 0;                    // 1
    virtual bool OnMouseDown(ModelViewerEvent& Ev) = 0;                   // 2 true: took the press
    virtual void OnMouseMove_SizeComponent_Pass(ModelViewerEvent& Ev) = 0;  // 3
    virtual void OnMouseMove_SetCursor_Pass(ModelViewerEvent& Ev) = 0;    // 4
    virtual void OnMouseUp(ModelViewerEvent& Ev) = 0;                     // 5
    virtual MV_Component* GetWdgt() = 0;                                  // 6 the sized component
    virtual bool IsSizing() = 0;                                          // 7
    virtual void Reset(LLO* Llo) = 0;                                     // 8
    virtual Wmmr GetWmmr(LLO* Llo) = 0;                                   // 9
    Sizer(const Sizer&) = delete;
    Sizer& operator=(const Sizer&) = delete;
protected:
    Sizer() = default;
};
}  // namespace _KORRIN_
