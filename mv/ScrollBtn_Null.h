#pragma once
#include "mv/ScrollBtn.h"

namespace _KORRIN_ {
// The scroll button of a kind that is switched off: does nothing, never has the capture.
class ScrollBtn_Null final : public ScrollBtn {
public:
    ScrollBtn_Null() = default;
    void RenderToBuffer_MainWnd(ScrollBtn_RenderParams&) override {}                  // 1
    bool RenderToBuffer_WillRenderClickBorder(ScrollBtn_RenderParams&) override { return false; }  // 2
    void OnMouseBtnDown(ModelViewerEvent&) override {}                                // 3
    void OnMouseMove(ModelViewerEvent&) override {}                                   // 4
    void OnMouseBtnUp(ModelViewerEvent&) override {}                                  // 5
    bool HasCapture() override { return false; }                                      // 6
    void OnEventExternalToMV(const ExternalEventParams&) override {}                  // 7
    void CheckState(Logger_SharedState&) override {}                                  // 8
};
}  // namespace _KORRIN_
