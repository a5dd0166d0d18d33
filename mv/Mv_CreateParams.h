#pragma once
#include <memory>

#include "mv/Forward.h"
#include "mv/MvMapping.h"
#include "shell/Forward.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {
// The record given to Factory::Create_ModelViewer. The viewer takes over the owned parts it is
// given; the record frees those it still holds.
struct Mv_CreateParams {
    MvMapping Mapping;
    bool PageScrollVert = false;
    bool PageScrollHrz = false;
    bool ShortScroll = false;
    Shading ScrollBtnBkgnd = Shading(Clr(80, 255, 255, 255));
    bool ScrollBtnFlag = true;
    LLO* Llo;  // not kept by the viewer
    // How far beyond the widgets' range scrolling and panning may go.
    Wmm MarginLeft = 0.0;
    Wmm MarginRight = 0.0;
    Wmm MarginTop = 0.0;
    Wmm MarginBtm = 0.0;
    bool ScrollInstantly = false;
    std::unique_ptr<MvDrpTgt> DrpTgt;            // default: takes no drops
    MvPanDir PanDir = 0;
    MvPanLimit PanLimit = 0;
    std::unique_ptr<MvMouseMoveBhvr> MouseMove;  // default: Factory::Create_MvMouseMoveBhvr_Null
    Wmm RenderMargin = 1.0;
    bool KeepSizers = true;                      // on multi-select
    bool KeepExtraBtns = true;                   // on multi-select
    std::unique_ptr<MvCmpntGeometry> Geometry;   // empty: the viewer makes the default
    bool IndexByDropTag = true;
    std::unique_ptr<MvSelectBhvr> SelectBhvr;    // empty: the viewer makes the default

    Mv_CreateParams(const MvMapping& M, LLO* Llo);
    ~Mv_CreateParams();
    Mv_CreateParams(const Mv_CreateParams&) = delete;
    Mv_CreateParams& operator=(const Mv_CreateParams&) = delete;
};
}  // namespace _KORRIN_
