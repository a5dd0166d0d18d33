/*
 * Checks how DropTags hands out tags. Each kind draws consecutive numbers from its own block:
 * patch from 1925, then strip, then pattern. Once a block is full, that kind takes numbers from
 * one counter shared by all kinds, and the block records them in its Overflow set.
 */
#include "model/DropTags.h"

#include <gtest/gtest.h>

namespace _KORRIN_ {
namespace {

TEST(DropTags, BlocksHandOutTheirRangesThenTheSharedCounter) {
    DropTags Tags;
    // With the default block size the three blocks start 100000 apart, at 1925, 101925 and 201925.
    EXPECT_EQ(Tags.Create(Tags.PatchBlock), 1925);
    EXPECT_EQ(Tags.Create(Tags.PatchBlock), 1926);
    EXPECT_EQ(Tags.Create(Tags.StripBlock), 101925);
    EXPECT_EQ(Tags.Create(Tags.PatternBlock), 201925);

    EXPECT_TRUE(Tags.Owns_Patch(1925));
    EXPECT_TRUE(Tags.Owns_Patch(101924));
    EXPECT_FALSE(Tags.Owns_Patch(101925));
    EXPECT_FALSE(Tags.Owns_Patch(1924));
    EXPECT_TRUE(Tags.Owns_Strip(101925));
    EXPECT_TRUE(Tags.Owns_Strip(201924));
    EXPECT_FALSE(Tags.Owns_Strip(201925));

    DropTags Small;
    Small.BlockSize = 2;
    EXPECT_EQ(Small.Create(Small.PatternBlock), 1925 + 2 * 2);
    EXPECT_EQ(Small.Create(Small.PatternBlock), 1925 + 2 * 2 + 1);
    // The third pattern tag no longer fits its two-number block, so it takes 301925 from the
    // shared counter, whose start does not follow BlockSize.
    EXPECT_EQ(Small.Create(Small.PatternBlock), 301925);  // the block is full
    EXPECT_EQ(Small.Create(Small.StripBlock), 1925 + 2);
    EXPECT_EQ(Small.Create(Small.StripBlock), 1925 + 3);
    EXPECT_EQ(Small.Create(Small.StripBlock), 301926);  // never reused across kinds
    EXPECT_EQ(Small.PatternBlock.Overflow, std::set<int32_t>{301925});
    // Ownership follows the overflow sets: 301925 went to the pattern block and 301926 to the
    // strip block.
    EXPECT_FALSE(Small.Owns_Strip(301925));
    EXPECT_TRUE(Small.Owns_Strip(301926));
}

}  // namespace
}  // namespace _KORRIN_
