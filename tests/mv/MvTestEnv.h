#pragma once
#include <memory>
#include <string>
#include <vector>

#include "model/Geometry_Core.h"
#include "mv/LayoutCalcs.h"
#include "mv/MV_Component.h"
#include "mv/ModelViewer.h"
#include "mv/MvCmpnt_BorderVisEl.h"
#include "mv/MvCmpnt_CreateParams.h"
#include "mv/Mv_CreateParams.h"
#include "mv/VisEl_UnitPoly.h"
#include "shell/LLO.h"
#include "tests/mv/Factory_Mv.h"
#include "tests/support/RenderingBehaviour_Recording.h"
#include "tests/support/UnitsConverter_Fake.h"

namespace _KORRIN_ {

// The services a viewer needs, with a recording back end and one device unit per millimetre.
struct MvTestEnv {
    RenderingBehaviour_Recording Rb;
    UnitsConverter_Fake Uc{1.0, 1.0, 300.0, 200.0};
    Geometry_Core Geo;
    Factory_Mv Fac;
    LLO Llo{&Rb, nullptr, nullptr, nullptr, &Uc, &Geo, &Fac};

    // A viewer at Wmmr W with the default mapping (10 mm per unit, origin 0, 0).
    std::unique_ptr<ModelViewer> MakeViewer(const Wmmr& W = {0, 0, 100, 100}) {
        MvMapping M;
        M.MvWmmr = W;
        Mv_CreateParams P(M, &Llo);
        return MakeViewer(P);
    }
    std::unique_ptr<ModelViewer> MakeViewer(Mv_CreateParams& P) {
        std::unique_ptr<ModelViewer> Mv;
        Fac.Create_ModelViewer(Mv, P);
        return Mv;
    }
    // A component at a fixed model-plane rectangle that fills itself in a colour whose red byte is
    // Mark, so that its fills can be told apart in the record.
    MV_Component* AddRect(ModelViewer& Mv, const Mvr& R, uint8_t Mark, DropTag Tag = -1, bool Border = false) {
        MvCmpnt_CreateParams P(&Llo);
        P.X = std::make_shared<MV::X_Pos_ModelPlane>(R.x);
        P.Y = std::make_shared<MV::Y_Pos_ModelPlane>(R.y);
        P.W = std::make_shared<MV::X_Size_ModelPlane>(R.w);
        P.H = std::make_shared<MV::Y_Size_ModelPlane>(R.h);
        P.BkgndVisEl = std::make_unique<VisEl_UnitPoly>(PtList{{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        P.Sh1 = ShadingGetter_ByVal::Make(Shading(Clr(Mark, 0, 0)));
        P.Tag = Tag;
        if (Border) P.BorderVisEl = MvCmpnt_BorderVisEl::Make(0.5, Shading(Clr(Mark, 1, 1)), 0);
        Mv.CreateComponent(P);
        return P.Created;
    }
    // The marks of the component fills recorded so far, in order (other fills are left out).
    std::vector<int> FilledMarks() const {
        std::vector<int> Marks;
        for (const RenderPrim_FilledPoly& F : Rb.FilledPolys)
            if (F.FillSh.Colour.G == 0 && F.FillSh.Colour.B == 0 && F.FillSh.Colour.R != 0) Marks.push_back(F.FillSh.Colour.R);
        return Marks;
    }
};

inline std::vector<MvCmpntId> IdsOf(const MvCmpntList& L) {
    std::vector<MvCmpntId> Ids;
    for (MV_Component* C : L) Ids.push_back(C->GetId());
    return Ids;
}

}  // namespace _KORRIN_
