#pragma once
#include <set>
#include <vector>

#include "mv/Forward.h"

namespace _KORRIN_ {
// Components ordered by MvCmpntId ascending: the order of creation, bottom to top.
struct MvCmpnt_LessById {
    bool operator()(MV_Component* A, MV_Component* B) const;
};
using MvCmpntSet = std::set<MV_Component*, MvCmpnt_LessById>;
using MvCmpntIdSet = std::set<MvCmpntId>;
using MvCmpntList = std::vector<MV_Component*>;
}  // namespace _KORRIN_
