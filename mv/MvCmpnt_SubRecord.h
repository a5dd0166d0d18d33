#pragma once
#include <cstdint>
#include <memory>
#include <set>

#include "mv/Forward.h"

namespace _KORRIN_ {
// The creation record of the dependent layout calculators (MV::X_Depend, MV::Y_Depend): the
// components followed (by drop tag, and for y also by id), where along their span the position
// lies, how much of the component's own size is taken off, an offset and a fallback.
struct MvCmpnt_SubRecord {
    std::set<DropTag> Tags;
    std::set<MvCmpntId> Ids;
    double PosFactor = 0;      // 0 the span's start, 1 its end
    double OwnSizeFactor = 0;
    int32_t OffsetInMvu = 1;   // non-zero: the offset is in Mvu, else in Wmm
    double Offset = 0;
    std::shared_ptr<MV::SizeCalc> OwnSize;  // may be empty: an own size of 0
    double Fallback = 0;       // used when the span cannot be formed

    MvCmpnt_SubRecord() = default;
    explicit MvCmpnt_SubRecord(DropTag Tag) { Tags.insert(Tag); }
    void Clear() {
        OwnSize.reset();
        Tags.clear();
    }
    void Copy_Maps(const MvCmpnt_SubRecord& O) { Tags = O.Tags; }
};
}  // namespace _KORRIN_
