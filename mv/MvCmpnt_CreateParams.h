#pragma once
#include <functional>
#include <memory>

#include "mv/Forward.h"
#include "shell/Forward.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {
// The record from which ModelViewer::CreateComponent makes a component. A screen fills the parts
// it cares about; the viewer gives every empty member its default (MvBuild_FillDefaults) and the
// component takes the owned parts over. The constructor draws the component's id, so every record
// uses one id whether or not a component is made from it. A record may be destroyed unused.
struct MvCmpnt_CreateParams {
    LLO* Llo;
    std::unique_ptr<MvCmpnt_SelectBhvr> SelectBhvr;
    std::unique_ptr<MvCmpnt_MoveBhvr> MoveBhvr;
    std::unique_ptr<MvCmpnt_Border> Border;
    std::unique_ptr<VisEl> BkgndVisEl;
    std::unique_ptr<ShadingGetter> Sh1;
    std::unique_ptr<ShadingGetter> Sh2;
    std::unique_ptr<MvCmpnt_ClickBhvr> ClickBhvr;
    DropTag Tag = -1;
    MV_Component* Created = nullptr;  // not owned; written by the viewer
    MvCmpntId Id;
    std::shared_ptr<MV::PosCalc> X;
    std::shared_ptr<MV::PosCalc> Y;
    std::shared_ptr<MV::SizeCalc> W;
    std::shared_ptr<MV::SizeCalc> H;
    std::unique_ptr<MvCmpnt_Pattern> Pattern;
    std::function<bool(LLO*)> RenderHook;  // the component draws only while it answers true
    std::unique_ptr<MvCmpnt_BorderVisEl> BorderVisEl;
    ModelViewer* Mv = nullptr;        // not owned; written by the viewer

    explicit MvCmpnt_CreateParams(LLO* Llo);
    ~MvCmpnt_CreateParams();
    MvCmpnt_CreateParams(const MvCmpnt_CreateParams&) = delete;
    MvCmpnt_CreateParams& operator=(const MvCmpnt_CreateParams&) = delete;
};

// Gives every empty member of P its framework default, in this order: click, select and move
// parts, border, background, pattern, render hook, the two shadings, x, width, y, height, border
// look. The result draws nothing, cannot be selected, moved or clicked, and sits at 0, 0 with size 0.
void MvBuild_FillDefaults(MvCmpnt_CreateParams& P);
// The one render hook that every builder installs: always true.
const std::function<bool(LLO*)>& MvBuild_DefaultRenderHook();
}  // namespace _KORRIN_
