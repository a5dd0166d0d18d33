/*
 * Checks a PatternRegister_Core on one registered pattern: turning it, restoring it and
 * recolouring it, with CanRestoreOriginal reporting whether it now differs from how it was
 * inserted. Only patterns inserted with the custom flag set can be deleted, and deleting an
 * unknown tag changes nothing.
 */
#include "model/PatternRegister_Core.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/model/ModelTestEnv.h"

namespace _KORRIN_ {
namespace {

// A 1 by 1 repeat at angle zero on white, with the rotations flag off, holding one red triangle
// placed off-centre.
std::unique_ptr<VisPat> Lopsided() {
    auto Pat = VisPat::VisPat_FromValues(1.0, 1.0, Angle(0.0), false, Shading(Clr(255, 255, 255)));
    Pat->AddPart(PatternPart(PtList{{0.1, 0.1}, {0.6, 0.1}, {0.1, 0.3}}, Shading(Clr(255, 0, 0)), 0));
    return Pat;
}

TEST(PatternRegister_Core, TurnRestoreAndColour) {
    ModelTestEnv T;
    DropTags Tags;
    PatternRegister_Core Reg;
    const DropTag Tag = Reg.Insert_And_Create_DropTag(Tags, Lopsided(), false);
    EXPECT_EQ(Tag, 201925);
    EXPECT_FALSE(Reg.CanRestoreOriginal(T.Llo, Tag));

    Reg.RotateClockwise(T.Llo, Tag, Angle(Pi / 12));
    // A clockwise turn of Pi/12 is stored as the angle 2*Pi - Pi/12 (about 5.76), not as a
    // negative value.
    EXPECT_NEAR(Reg.GetAngle_For_DropTag(Tag).V, 2 * Pi - Pi / 12, 1e-9);
    EXPECT_TRUE(Reg.CanRestoreOriginal(T.Llo, Tag));
    Reg.RestoreOriginal(Tag);
    EXPECT_FALSE(Reg.CanRestoreOriginal(T.Llo, Tag));
    EXPECT_EQ(Reg.GetAngle_For_DropTag(Tag).V, 0.0);

    Reg.SetMonoSh(Tag, Shading(Clr(0, 0, 9)));
    EXPECT_EQ(Reg.GetRaw_VisPat(Tag)->Parts[0].Shading.Colour, Clr(0, 0, 9));
    // Recolouring alone also counts as a change that can be restored.
    EXPECT_TRUE(Reg.CanRestoreOriginal(T.Llo, Tag));
}

TEST(PatternRegister_Core, OnlyCustomPatternsAreDeletable) {
    DropTags Tags;
    PatternRegister_Core Reg;
    const DropTag Stock = Reg.Insert_And_Create_DropTag(Tags, Lopsided(), false);
    const DropTag Custom = Reg.Insert_And_Create_DropTag(Tags, Lopsided(), true);
    EXPECT_FALSE(Reg.CanDelete(Stock));
    EXPECT_TRUE(Reg.CanDelete(Custom));
    // Tags come back in insertion order, stock and custom alike.
    EXPECT_EQ(Reg.CreateCopyDropTags(), (std::vector<DropTag>{Stock, Custom}));
    Reg.Delete(Custom);
    Reg.Delete(999);  // not registered: nothing changes
    EXPECT_EQ(Reg.CreateCopyDropTags(), std::vector<DropTag>{Stock});
    EXPECT_FALSE(Reg.CanDelete(Custom));
    // Once deleted, the tag no longer resolves to a pattern.
    EXPECT_EQ(Reg.GetRaw_VisPat(Custom), nullptr);
}

}  // namespace
}  // namespace _KORRIN_
