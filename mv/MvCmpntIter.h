#pragma once
#include "mv/Forward.h"
#include "mv/MvCmpntStore.h"

namespace _KORRIN_ {
// A walk over a viewer's component store, from ModelViewer::GetMvCmpntIter. It tells the viewer
// when it is made and when it dies, and is valid while the store is not changed.
class MvCmpntIter {
public:
    MvCmpntIter(MvCmpntStore::iterator First, MvCmpntStore::iterator End, ModelViewer* Owner);
    MvCmpntIter(MvCmpntIter&& O) noexcept;
    MvCmpntIter& operator=(MvCmpntIter&&) = delete;
    MvCmpntIter(const MvCmpntIter&) = delete;
    MvCmpntIter& operator=(const MvCmpntIter&) = delete;
    ~MvCmpntIter();

    // First call: whether there is a current entry; later calls step on past binned entries.
    bool Next_SkipFlagged();
    // As Next_SkipFlagged, but steps onto binned entries too.
    bool Next();
    MV_Component* Get() const;

private:
    MvCmpntStore::iterator Cur;
    MvCmpntStore::iterator End;
    bool Started = false;
    ModelViewer* Owner;  // not owned; null once moved from
};
}  // namespace _KORRIN_
