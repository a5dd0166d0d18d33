#pragma once
#include <cstdint>

#include "mv/Forward.h"
#include "shell/Forward.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {
// A small button a viewer shows beside one of its components. Not a component: the viewer keeps
// its extra buttons in a list, offers them the mouse first and draws them after the components.
// Made by Factory::Create_ExtraMvBtn and owned by the viewer.
class ExtraMvBtn {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~ExtraMvBtn() = default;                                                  // 0
    virtual void OnMouseBtnDown(ModelViewerEvent& Ev) = 0;                            // 1
    virtual void OnMouseMove(ModelViewerEvent& Ev) = 0;                               // 2
    virtual void OnMouseBtnUp(ModelViewerEvent& Ev) = 0;                              // 3
    virtual void RenderToBuffer_VisEl_MainWnd(LLO* Llo, ModelViewer& Mv) = 0;         // 4
    virtual bool RenderToBuffer_WillRenderClk(LLO* Llo) = 0;                          // 5
    virtual void RenderToBuffer_Clk_MainWnd(LLO* Llo, ModelViewer& Mv) = 0;           // 6
    virtual bool DoesReferToThisComponent(MvCmpntId Id) = 0;                          // 7
    virtual bool WantCapture() = 0;                                                   // 8
    virtual void Cache_PreclickWmmr(ModelViewer& Mv, LLO* Llo) = 0;                   // 9
    virtual void Stamp_PreclickWmmr(ModelViewer& Mv) = 0;                             // 10
    virtual void UnstampWmmr() = 0;                                                   // 11
    virtual bool ContainsPoint(double X, double Y, ModelViewer& Mv, LLO* Llo) = 0;    // 12 window mm
    virtual Wmmr GetWmmr(ModelViewer& Mv, LLO* Llo) = 0;                              // 13
    virtual int32_t Tag() = 0;                                                        // 14
    virtual MvCmpntId Get_MvCmpntId() = 0;                                            // 15
    ExtraMvBtn(const ExtraMvBtn&) = delete;
    ExtraMvBtn& operator=(const ExtraMvBtn&) = delete;
protected:
    ExtraMvBtn() = default;
};
}  // namespace _KORRIN_
