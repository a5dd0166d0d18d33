/*
 * Checks that a PatchRegister_Core gives each inserted patch a new tag in insertion order and
 * returns its stored data unchanged by tag. It also checks that a tag never given a shading
 * reports a fixed grey, that the latest SetSh wins, and that iterating an empty register yields
 * nothing.
 */
#include "model/PatchRegister_Core.h"

#include <gtest/gtest.h>

namespace _KORRIN_ {
namespace {

TEST(PatchRegister_Core, RegistersUnderNewTagsAndKeepsColours) {
    DropTags Tags;
    PatchRegister_Core Reg;
    Patch_RegisteredData Square{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 3, {0.5, 0.5}, true, Clr(1, 2, 3)};
    Patch_RegisteredData Triangle{{{0, 0}, {1, 0}, {0, 1}}, 4, {}, false, Clr(4, 5, 6)};
    Reg.Insert(Tags, Square);
    Reg.Insert(Tags, Triangle);

    std::vector<DropTag> Seen;
    auto It = Reg.GetIter();
    while (It.Next()) Seen.push_back(It.Tag());
    // A fresh DropTags hands out consecutive tags, so the second insert gets the tag right after
    // the first.
    EXPECT_EQ(Seen, (std::vector<DropTag>{1925, 1926}));

    const Patch_RegisteredData Got = Reg.Get_StdSize_RegisteredData_ForPatch(1926);
    EXPECT_EQ(Got.StdPts.size(), 3u);
    EXPECT_EQ(Got.Ordinal, 4);
    EXPECT_EQ(Got.Clr, Clr(4, 5, 6));
    EXPECT_TRUE(Reg.Get_StdSize_RegisteredData_ForPatch(1925).Flag);

    const Shading Grey = Reg.GetSh(1925);  // never set
    EXPECT_EQ(Grey.Colour, Clr(255, 160, 160, 160));
    EXPECT_EQ(Grey.Int1, 255);
    EXPECT_EQ(Grey.Int2, 0);
    Reg.SetSh(1925, Shading(Clr(9, 9, 9)));
    Reg.SetSh(1925, Shading(Clr(8, 8, 8)));
    EXPECT_EQ(Reg.GetSh(1925).Colour, Clr(8, 8, 8));

    PatchRegister_Core Empty;
    auto None = Empty.GetIter();
    EXPECT_FALSE(None.Next());
}

}  // namespace
}  // namespace _KORRIN_
