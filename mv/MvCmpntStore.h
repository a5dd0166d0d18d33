#pragma once
#include <map>
#include <memory>

#include "mv/Forward.h"

namespace _KORRIN_ {
// A viewer's components by id. A binned entry is still owned and still drawn by the window pass,
// but lookups, iterators and passes skip it until the viewer empties its bin.
struct MvCmpntStoreEntry {
    bool Binned = false;
    std::unique_ptr<MV_Component> Cmpnt;
};
using MvCmpntStore = std::map<MvCmpntId, MvCmpntStoreEntry>;
}  // namespace _KORRIN_
