#pragma once
#include <memory>

#include "model/Geometry_Core.h"
#include "mv/MV_Component_Core.h"
#include "mv/ModelViewer_Core.h"
#include "mv/MvMouseMoveBhvr_Null.h"
#include "mv/Mv_CreateParams.h"
#include "tests/support/Factory_Stub.h"

namespace _KORRIN_ {

// A factory for the viewer's tests: makes viewers (initialised, as the product's factory does),
// components and the do-nothing mouse-move behaviour, with a real id counter; every other slot
// leaves its result empty, which the viewer must cope with (scroll buttons) or never asks for.
class Factory_Mv final : public Factory_Stub {
public:
    using Factory_Stub::Factory_Stub;
    int ComponentsMade = 0;

    void Clone(std::unique_ptr<Factory>& Out) override { Out = std::make_unique<Factory_Mv>(Counter); }  // 1
    void Create_Geometry(std::unique_ptr<Geometry>& Out) override { Out = std::make_unique<Geometry_Core>(); }  // 3
    void Create_ModelViewer(std::unique_ptr<ModelViewer>& Out, Mv_CreateParams& Params) override {   // 4
        Out = std::make_unique<ModelViewer_Core>(Params);
        Out->Init(Params.Llo);
    }
    void Create_MV_Component(std::unique_ptr<MV_Component>& Out, MvCmpnt_CreateParams& Params) override {  // 7
        Out = std::make_unique<MV_Component_Core>(Params, nullptr);
        ++ComponentsMade;
    }
    void Create_MvMouseMoveBhvr_Null(std::unique_ptr<MvMouseMoveBhvr>& Out) override {                  // 25
        Out = std::make_unique<MvMouseMoveBhvr_Null>();
    }
};

}  // namespace _KORRIN_
