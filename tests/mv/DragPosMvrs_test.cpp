#include "mv/DragPosMvrs.h"

#include <optional>

#include <gtest/gtest.h>

#include "model/Geometry_Core.h"
#include "mv/MvCmpnt_Border_UnitPoly.h"

namespace _KORRIN_ {

TEST(DragPosMvrs, CopiesOwnTheirBorderAndClampTheirScales) {
    Geometry_Core Geo;
    std::optional<DragPosMvrs> Source(std::in_place);
    EXPECT_DOUBLE_EQ(Source->SrcMapping.MmPerMvu_X.V, 1.0);  // a fresh record maps one to one
    Source->Set_Rect_And_Border({1, 2, 3, 4}, std::make_unique<MvCmpnt_Border_UnitPoly>(PtList{{0, 0}, {1, 0}, {0, 1}}));
    Source->SrcMapping.MmPerMvu_X.V = 0;  // as a raw write would leave it
    Source->SrcMapping.MmPerMvu_Y.V = 1e9;
    const DragPosMvrs Copy(*Source);
    DragPosMvrs Assigned;
    Assigned = *Source;
    Source.reset();  // the copies must not lean on the source's border
    for (const DragPosMvrs* D : {&Copy, static_cast<const DragPosMvrs*>(&Assigned)}) {
        ASSERT_NE(D->BorderCopy.get(), nullptr);
        EXPECT_EQ(D->BorderCopy->GetPts(Geo, {0, 0, 2, 2}), (PtList{{0, 0}, {2, 0}, {0, 2}}));
        EXPECT_EQ(D->OwnMvr, Rect(1, 2, 3, 4));
        EXPECT_DOUBLE_EQ(D->SrcMapping.MmPerMvu_X.V, 0.0001);
        EXPECT_DOUBLE_EQ(D->SrcMapping.MmPerMvu_Y.V, 10000);
    }
}

}  // namespace _KORRIN_
