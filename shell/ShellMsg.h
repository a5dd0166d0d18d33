#pragma once
#include <cstdint>

namespace _KORRIN_ {

// The kinds of queued shell messages. The numbers travel in ShellMsg::T and in trace texts.
enum ShellMsg_Kind : int32_t {
    ShellMsg_MouseBtnDown = 0,
    ShellMsg_MouseMove = 1,
    ShellMsg_MouseBtnUp = 2,
    ShellMsg_MouseWheel_Vert = 3,
    ShellMsg_MouseWheel_VertCtrl = 4,
    ShellMsg_MouseWheel_Horz = 5,
    ShellMsg_MouseWheel_HorzCtrl = 6,
    ShellMsg_MouseHover = 7,  // reserved: nothing queues it
    ShellMsg_Render = 8,
    ShellMsg_MainWndSize = 9,
    ShellMsg_Delete = 10,
    ShellMsg_RenderFadings = 11,
    ShellMsg_ProgressScroll = 12,
    ShellMsg_Escape = 13,
    ShellMsg_Deactivate = 14,
    ShellMsg_AppCmd = 15,
    ShellMsg_UiModelWorkEnd = 16,
    ShellMsg_UiModelCustom1 = 17,  // stretch preview ready
    ShellMsg_UiModelCustom2 = 18,  // a catalog item was rendered
    ShellMsg_Unused19 = 19,        // never queued, never dispatched
    ShellMsg_CheckMouseOutsideMainWnd = 20,
    ShellMsg_AutoSave = 21,
};

// One queued message. X and Y carry a device point (pixels of the client area, y down), a client
// size or a command number; the wheel delta travels in LB[0]. Unused values are 0.
struct ShellMsg {
    int32_t Id = 0;
    int32_t T = 0;
    int64_t X = 0;
    int64_t Y = 0;
    int64_t LB[2] = {0, 0};
    int64_t RT[2] = {0, 0};
};

}  // namespace _KORRIN_
