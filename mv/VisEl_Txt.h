#pragma once
#include <memory>
#include <string>

#include "mv/VisEl.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {
// A text in the component's rectangle, in the first Shading, with the getter's size and
// alignments; with the box flag, over a translucent white box. Clones share the getter.
class VisEl_Txt final : public VisEl {
public:
    VisEl_Txt(const std::wstring& Text, int32_t HorzAlign, int32_t VertAlign, double Size);
    explicit VisEl_Txt(std::unique_ptr<VisTxt_Getter> Getter);   // empty: an element without text
    explicit VisEl_Txt(std::shared_ptr<VisTxt_Getter> Getter);
    static std::unique_ptr<VisEl> Make(std::shared_ptr<VisTxt_Getter> Getter);
    void RenderToBuffer(const VisEl_RenderParams& P) override;   // 1
    std::unique_ptr<VisEl> Clone() override;                     // 2
    bool Box = false;
private:
    std::shared_ptr<VisTxt_Getter> Getter;
};
}  // namespace _KORRIN_
