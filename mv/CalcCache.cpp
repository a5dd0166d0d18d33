#include "mv/CalcCache.h"

#include <atomic>

namespace _KORRIN_::MV {

CalcCache::Key CalcCache::NewKey() {
    // Calculators are made on the message thread and on workers that build their own viewers.
    static std::atomic<Key> Next{0};
    return ++Next;
}

void CalcCache::Store(Key K, double Value) {
    Entry& E = Entries[K];
    E.OutOfDate = false;
    E.Value = Value;
    if (HasLast && Last == K) LastValue = Value;
}

void CalcCache::Clear() {
    Entries.clear();
    HasLast = false;
}

const CalcCache::Entry* CalcCache::Find(Key K) const {
    const auto It = Entries.find(K);
    return It == Entries.end() ? nullptr : &It->second;
}

}  // namespace _KORRIN_::MV
