/*
 * Map-backed register: one map holds each tag's registered patch data, the other holds the shading
 * chosen for it. Both are ordered, so GetIter walks the patches in ascending tag order.
 */
#pragma once
#include <map>
#include "model/PatchRegister.h"

namespace _KORRIN_ {

class PatchRegister_Core final : public PatchRegister {
public:
    PatchRegister_Core() = default;
    void Insert(DropTags& Tags, const Patch_RegisteredData& Data) override;         // 1
    Patch_RegisteredData Get_StdSize_RegisteredData_ForPatch(DropTag Tag) override; // 2
    PatchRegister_Iter GetIter() override;                                          // 3
    Shading GetSh(DropTag Tag) override;                                            // 4
    void SetSh(DropTag Tag, const Shading& Sh) override;                            // 5
private:
    std::map<DropTag, Patch_RegisteredData> Patches;
    std::map<DropTag, Shading> PatchShadings;
};

}  // namespace _KORRIN_
