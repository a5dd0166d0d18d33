/*
 * Steps through a viewer's component store between two store iterators; the first Next call only
 * checks the start, and later calls advance. Only the iterator still holding the owner calls
 * OnDestroyIter, so a moved-from one never reports.
 */
#include "mv/MvCmpntIter.h"

#include "mv/ModelViewer.h"

namespace _KORRIN_ {

MvCmpntIter::MvCmpntIter(MvCmpntStore::iterator First, MvCmpntStore::iterator Last, ModelViewer* Owner)
    : Cur(First), End(Last), Owner(Owner) {}

MvCmpntIter::MvCmpntIter(MvCmpntIter&& O) noexcept : Cur(O.Cur), End(O.End), Started(O.Started), Owner(O.Owner) {
    O.Owner = nullptr;  // only the live iterator reports its end
}

MvCmpntIter::~MvCmpntIter() {
    if (Owner) Owner->OnDestroyIter();
}

bool MvCmpntIter::Next_SkipFlagged() {
    if (!Started) {
        Started = true;
        return Cur != End;
    }
    if (Cur == End) return false;  // stays at the end however often it is asked
    ++Cur;
    while (Cur != End && Cur->second.Binned) ++Cur;
    return Cur != End;
}

bool MvCmpntIter::Next() {
    if (!Started) {
        Started = true;
        return Cur != End;
    }
    if (Cur == End) return false;
    ++Cur;
    return Cur != End;
}

// Null once at the end, so a walk that has finished yields no component.
MV_Component* MvCmpntIter::Get() const { return Cur == End ? nullptr : Cur->second.Cmpnt.get(); }

}  // namespace _KORRIN_
