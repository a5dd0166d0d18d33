// The ready-made widgets a viewer builds in one call: radio buttons, checkboxes and sliders. Their
// components' click and move parts are not built yet: until then the calls build nothing.
#include "mv/ModelViewer_Core.h"

#include "mv/DependCalcs.h"

namespace _KORRIN_ {

void ModelViewer_Core::CreateRadioBtn(const std::wstring&, double, std::shared_ptr<MV::PosCalc>,
                                      std::shared_ptr<MV::PosCalc>, Wmm, DropTag, DropTag, std::function<bool(LLO*)>,
                                      std::function<void(ClickEvent&)>, LLO*) {}

void ModelViewer_Core::CreateCheckbox(const std::wstring&, double, double, double, Wmm, DropTag, DropTag, DropTag,
                                      std::function<bool(LLO*)>, std::function<void(ClickEvent&)>, LLO*) {}

void ModelViewer_Core::CreateCheckbox(const std::wstring&, double, const std::set<DropTag>&, double,
                                      std::shared_ptr<MV::PosCalc>, Wmm, DropTag, DropTag, DropTag,
                                      std::function<bool(LLO*)>, std::function<void(ClickEvent&)>, LLO*) {}

std::shared_ptr<MV::Pos_BasePlusScaled> ModelViewer_Core::CreateSliderHrz(
    std::shared_ptr<MV::PosCalc>, std::shared_ptr<MV::PosCalc>, double, DropTag, DropTag, double,
    std::function<void(double, int32_t, LLO*)>, std::function<bool(LLO*, DropTag)>, LLO*) {
    return nullptr;
}

std::shared_ptr<MV::Pos_BasePlusScaled> ModelViewer_Core::CreateSliderVert(
    std::shared_ptr<MV::PosCalc>, std::shared_ptr<MV::PosCalc>, double, DropTag, DropTag, double,
    std::function<void(double, int32_t, LLO*)>, std::function<bool(LLO*, DropTag)>, LLO*) {
    return nullptr;
}

}  // namespace _KORRIN_
