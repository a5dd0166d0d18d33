#include "model/PatchRegister_Core.h"

namespace _KORRIN_ {

void PatchRegister_Core::Insert(DropTags& Tags, const Patch_RegisteredData& Data) {
    Patches[Tags.Create(Tags.PatchBlock)] = Data;
}

// Callers pass only tags of patches they were shown; an unknown tag gives an empty record rather
// than undefined behaviour.
Patch_RegisteredData PatchRegister_Core::Get_StdSize_RegisteredData_ForPatch(DropTag Tag) {
    const auto It = Patches.find(Tag);
    return It != Patches.end() ? It->second : Patch_RegisteredData{};
}

PatchRegister_Iter PatchRegister_Core::GetIter() { return PatchRegister_Iter(Patches.cbegin(), Patches.cend()); }

Shading PatchRegister_Core::GetSh(DropTag Tag) {
    const auto It = PatchShadings.find(Tag);
    if (It != PatchShadings.end()) return It->second;
    return Shading(Clr(255, 160, 160, 160));  // a patch never coloured shows mid grey
}

void PatchRegister_Core::SetSh(DropTag Tag, const Shading& Sh) { PatchShadings[Tag] = Sh; }

}  // namespace _KORRIN_
