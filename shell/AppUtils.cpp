#include "shell/AppUtils.h"

namespace _KORRIN_ {

uint32_t Fnv1_SignExtended(const void* Data, size_t Size, uint32_t Hash) {
    constexpr uint32_t Prime = 16777619u;  // the published 32-bit FNV prime
    const signed char* P = static_cast<const signed char*>(Data);
    for (size_t I = 0; I < Size; ++I) {
        Hash *= Prime;
        // The shipped check widens each byte as signed: 0x80 and above also flip the upper 24 bits.
        Hash ^= static_cast<uint32_t>(static_cast<int32_t>(P[I]));
    }
    return Hash;
}

}  // namespace _KORRIN_
