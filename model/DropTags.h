#pragma once
#include <cstdint>
#include <set>

namespace _KORRIN_ {

// Identifies what the user can drag from the stock: a standard patch, a stock strip or a fabric pattern.
using DropTag = int32_t;

// One kind's share of the tags: a fixed range, then tags from the shared overflow counter.
struct DropTagBlock {
    int32_t BlockIndex = 0;
    int32_t Used = 0;                // tags handed out from the block's own range
    std::set<int32_t> Overflow;      // tags of this kind handed out beyond the range
};

// The application's one allocator of drop tags. Tags are never reused. Used by one thread at a time.
class DropTags {
public:
    // Tags below this are fixed numbers of other draggable things.
    static constexpr int32_t FirstTag = 1925;

    DropTagBlock PatchBlock{0, 0, {}};
    DropTagBlock StripBlock{1, 0, {}};
    DropTagBlock PatternBlock{2, 0, {}};
    int32_t BlockSize = 100000;
    int32_t NextOverflow = FirstTag + 3 * 100000;

    DropTag Create(DropTagBlock& Block);
    bool Owns_Patch(DropTag Tag) const;
    bool Owns_Strip(DropTag Tag) const;

private:
    bool Owns(const DropTagBlock& Block, DropTag Tag) const;
};

}  // namespace _KORRIN_
