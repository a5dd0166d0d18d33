#include "model/DropTags.h"

namespace _KORRIN_ {

DropTag DropTags::Create(DropTagBlock& Block) {
    if (Block.Used < BlockSize) {
        const DropTag Tag = FirstTag + Block.BlockIndex * BlockSize + Block.Used;
        ++Block.Used;
        return Tag;
    }
    const DropTag Tag = NextOverflow++;
    Block.Overflow.insert(Tag);
    return Tag;
}

bool DropTags::Owns(const DropTagBlock& Block, DropTag Tag) const {
    // 64-bit arithmetic: a block index and size set far out must not wrap the range.
    const int64_t First = int64_t(FirstTag) + int64_t(Block.BlockIndex) * BlockSize;
    const int64_t Last = First + BlockSize - 1;
    return (Tag >= First && Tag <= Last) || Block.Overflow.count(Tag) != 0;
}

bool DropTags::Owns_Patch(DropTag Tag) const { return Owns(PatchBlock, Tag); }
bool DropTags::Owns_Strip(DropTag Tag) const { return Owns(StripBlock, Tag); }

}  // namespace _KORRIN_
