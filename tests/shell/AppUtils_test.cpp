#include "shell/AppUtils.h"

#include <gtest/gtest.h>

#include <string>

using namespace _KORRIN_;

TEST(AppUtils, Fnv1SignExtendedHash) {
    struct Case { const char* Name; std::string Bytes; uint32_t Want; };
    const Case Cases[] = {
        {"empty", "", 0x811C9DC5u},          // the offset basis
        {"ascii a", "a", 0x050C5D7Eu},        // the published FNV-1 value: below 0x80 nothing differs
        {"byte 0xFF", "\xFF", 0xFAF3A2E0u},   // sign-extended; the published FNV-1 of 0xFF is 0x050C5DE0
    };
    for (const Case& C : Cases) EXPECT_EQ(Fnv1_SignExtended(C.Bytes.data(), C.Bytes.size()), C.Want) << C.Name;
}

TEST(AppUtils, Fnv1HashInPartsEqualsWhole) {
    const std::string Bytes("MZ\x90\x00\x03\x00\xFF\x7F\x80", 9);  // NULs and bytes on both sides of 0x80
    const uint32_t Whole = Fnv1_SignExtended(Bytes.data(), Bytes.size());
    for (size_t Cut = 0; Cut <= Bytes.size(); ++Cut)
        EXPECT_EQ(Fnv1_SignExtended(Bytes.data() + Cut, Bytes.size() - Cut, Fnv1_SignExtended(Bytes.data(), Cut)), Whole) << Cut;
}
