#pragma once
#include <cstddef>
#include <cstdint>
#include <map>

namespace _KORRIN_::MV {
// One per viewer: the results of the cached layout calculators, kept until the viewer clears it
// (its size or visible origin changed, or an edit changed what the calculators depend on).
// Used by the one thread that lays the viewer out.
class CalcCache {
public:
    struct Entry {
        bool OutOfDate = false;
        double Value = 0;
    };
    // A calculator's identity in every cache: a number never reused in the run, so that a cache
    // entry can never be taken for a later calculator that happens to get a freed one's address.
    using Key = uint64_t;
    static Key NewKey();

    void Store(Key K, double Value);
    void Clear();
    const Entry* Find(Key K) const;
    size_t Size() const { return Entries.size(); }
    // The cached calculators' one road: the stored value while it is current, else computes it
    // with Compute, stores it and returns it.
    template <class F>
    double Calc_Cached(Key K, F&& Compute) {
        auto It = Entries.find(K);
        if (It != Entries.end()) {
            Last = K;
            LastValue = It->second.Value;
            HasLast = true;
        }
        if (It == Entries.end() || It->second.OutOfDate) {
            const double V = Compute();
            Store(K, V);
            return V;
        }
        if (HasLast && Last == K) return LastValue;
        It = Entries.find(K);
        if (It == Entries.end()) return 0;
        Last = K;
        LastValue = It->second.Value;
        return LastValue;
    }

private:
    std::map<Key, Entry> Entries;
    // One-entry shortcut: the calculator asked last and its value.
    Key Last = 0;
    double LastValue = 0;
    bool HasLast = false;
};
}  // namespace _KORRIN_::MV
