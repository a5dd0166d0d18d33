#pragma once
#include "mv/Forward.h"
#include "shell/Forward.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {
// What a viewer hands its scroll buttons when they draw.
struct ScrollBtn_RenderParams {
    LLO* Llo = nullptr;
    ModelViewer* Mv = nullptr;
    Shading MvBkgnd;
    Shading ScrollBtnBkgnd;
    bool ScrollBtnFlag = true;
    // Any of these keeps the click border off.
    bool CmpntMoving = false;
    bool SizerSizing = false;
    bool Dragging = false;
    bool PanArmed = false;
    bool ExtraBtnClickBorder = false;
    bool WillRenderClickBorder = false;  // out
};

// One of a viewer's up to eight scroll buttons. Made by the factory and owned by the viewer, which
// performs the scroll itself when a button is clicked.
class ScrollBtn {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~ScrollBtn() = default;                                                   // 0
    virtual void RenderToBuffer_MainWnd(ScrollBtn_RenderParams& P) = 0;               // 1
    virtual bool RenderToBuffer_WillRenderClickBorder(ScrollBtn_RenderParams& P) = 0;  // 2
    virtual void OnMouseBtnDown(ModelViewerEvent& Ev) = 0;                            // 3
    virtual void OnMouseMove(ModelViewerEvent& Ev) = 0;                               // 4
    virtual void OnMouseBtnUp(ModelViewerEvent& Ev) = 0;                              // 5
    virtual bool HasCapture() = 0;                                                    // 6
    virtual void OnEventExternalToMV(const ExternalEventParams& E) = 0;               // 7
    virtual void CheckState(Logger_SharedState& State) = 0;                           // 8
    ScrollBtn(const ScrollBtn&) = delete;
    ScrollBtn& operator=(const ScrollBtn&) = delete;
protected:
    ScrollBtn() = default;
};
}  // namespace _KORRIN_
