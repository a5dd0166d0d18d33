#pragma once
#include <cstdint>
#include <map>
#include "model/DropTags.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {

// A standard patch as registered by the stock: its outline at standard size and its attributes.
struct Patch_RegisteredData {
    PtList StdPts;
    int32_t Ordinal = 0;       // its place in the stock layout
    Pt Offset;                 // scales with the patch
    bool Flag = false;         // also filed with the other patches of its place, as one group
    _KORRIN_::Clr Clr;
};

// Walks the registered patches in ascending tag order. Next() moves to the first entry on its first
// call and on by one afterwards; it says whether an entry is current.
class PatchRegister_Iter {
public:
    using Map = std::map<DropTag, Patch_RegisteredData>;
    PatchRegister_Iter(Map::const_iterator Begin, Map::const_iterator End) : Cur(Begin), End(End) {}
    bool Next() {
        if (Started && Cur != End) ++Cur;
        Started = true;
        return Cur != End;
    }
    DropTag Tag() const { return Cur->first; }
    const Patch_RegisteredData& Data() const { return Cur->second; }
private:
    Map::const_iterator Cur;
    Map::const_iterator End;
    bool Started = false;
};

// The standard patches behind the stock's patch tags, and the colour chosen for each tag.
// Lives in the application's shared state; used by one thread at a time. Made by the Factory.
class PatchRegister {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~PatchRegister() = default;                                                // 0
    virtual void Insert(DropTags& Tags, const Patch_RegisteredData& Data) = 0;         // 1
    virtual Patch_RegisteredData Get_StdSize_RegisteredData_ForPatch(DropTag Tag) = 0; // 2
    virtual PatchRegister_Iter GetIter() = 0;                                          // 3
    virtual Shading GetSh(DropTag Tag) = 0;                                            // 4
    virtual void SetSh(DropTag Tag, const Shading& Sh) = 0;                            // 5
    PatchRegister(const PatchRegister&) = delete;
    PatchRegister& operator=(const PatchRegister&) = delete;
protected:
    PatchRegister() = default;
};

}  // namespace _KORRIN_
