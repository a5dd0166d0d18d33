/*
 * Builds a component's creation record and fills every part the caller left empty. The constructor
 * takes a fresh id from the LLO's factory, so each record gets its own id. MvBuild_FillDefaults
 * must run before the parts are handed to a component, since it replaces each null part with a
 * do-nothing or zero-valued default and leaves set parts alone.
 */
#include "mv/MvCmpnt_CreateParams.h"

#include "mv/LayoutCalcs.h"
#include "mv/MvCmpnt_BorderVisEl_Core.h"
#include "mv/MvCmpnt_Border_Rect.h"
#include "mv/MvCmpnt_ClickBhvr_Null.h"
#include "mv/MvCmpnt_MoveBhvr_Null.h"
#include "mv/MvCmpnt_Pattern_Null.h"
#include "mv/MvCmpnt_SelectBhvr_Null.h"
#include "mv/VisEl_Null.h"
#include "shell/Factory.h"
#include "shell/LLO.h"

namespace _KORRIN_ {

MvCmpnt_CreateParams::MvCmpnt_CreateParams(LLO* Llo) : Llo(Llo), Id(Llo->Fac->NextId()) {}

// Frees whatever was not handed over to a component.
MvCmpnt_CreateParams::~MvCmpnt_CreateParams() = default;

const std::function<bool(LLO*)>& MvBuild_DefaultRenderHook() {
    // One shared hook serves every default; it is built once, on first use, and always lets the
    // component render.
    static const std::function<bool(LLO*)> Hook = [](LLO*) { return true; };
    return Hook;
}

void MvBuild_FillDefaults(MvCmpnt_CreateParams& P) {
    constexpr Shading OpaqueBlack = Shading(Clr::FromRgba(0x000000FF));
    if (!P.ClickBhvr) P.ClickBhvr = std::make_unique<MvCmpnt_ClickBhvr_Null>();
    if (!P.SelectBhvr) P.SelectBhvr = std::make_unique<MvCmpnt_SelectBhvr_Null>();
    if (!P.MoveBhvr) P.MoveBhvr = std::make_unique<MvCmpnt_MoveBhvr_Null>();
    if (!P.Border) P.Border = std::make_unique<MvCmpnt_Border_Rect>();
    if (!P.BkgndVisEl) P.BkgndVisEl = std::make_unique<VisEl_Null>();
    if (!P.Pattern) P.Pattern = std::make_unique<MvCmpnt_Pattern_Null>();
    if (!P.RenderHook) P.RenderHook = MvBuild_DefaultRenderHook();
    if (!P.Sh1) P.Sh1 = ShadingGetter_ByVal::Make(OpaqueBlack);
    if (!P.Sh2) P.Sh2 = ShadingGetter_ByVal::Make(OpaqueBlack);
    // Position and size default to 0 on the model plane, so an unset component sits at the origin
    // with no size.
    if (!P.X) P.X = std::make_shared<MV::X_Pos_ModelPlane>(0.0);
    if (!P.W) P.W = std::make_shared<MV::X_Size_ModelPlane>(0.0);
    if (!P.Y) P.Y = std::make_shared<MV::Y_Pos_ModelPlane>(0.0);
    if (!P.H) P.H = std::make_shared<MV::Y_Size_ModelPlane>(0.0);
    if (!P.BorderVisEl) P.BorderVisEl = MvCmpnt_BorderVisEl_Core::MakeDefault();
}

}  // namespace _KORRIN_
