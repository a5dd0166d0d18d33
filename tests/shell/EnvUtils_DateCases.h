/*
 * Holds the calendar checks that any EnvUtils must pass, with expected values built by
 * EnvUtils_Fake::MakeTime. They cover building a time from year, month and day, which clamps far
 * years and rejects impossible dates. They also cover splitting a time back into its date,
 * shifting by years and days, and month/day/year date text.
 */
#pragma once
// The calendar behaviour every services object must show: run against the Windows services under
// Wine and against the fake natively, so that the fake stays true to the real thing.
#include <gtest/gtest.h>

#include "shell/EnvUtils.h"
#include "shell/Logger.h"
#include "tests/support/EnvUtils_Fake.h"

namespace _KORRIN_ {

inline void Check_EnvUtils_DateCases(EnvUtils& Env, Logger& L) {
    const auto T = [](int Y, int Mo, int D, int H = 0) { return EnvUtils_Fake::MakeTime(Y, Mo, D, H); };
    // These pin MakeTime to the FILETIME scale: zero at 1 January 1601 and 116444736000000000
    // hundred-nanosecond ticks at 1 January 1970. All expected values below therefore share the
    // services' scale.
    ASSERT_EQ(T(1601, 1, 1), 0);
    ASSERT_EQ(T(1970, 1, 1), 116444736000000000LL);

    {
        SCOPED_TRACE("SysTimeVal_From_YMD");
        EXPECT_EQ(Env.SysTimeVal_From_YMD(2021, 3, 5, L), T(2021, 3, 5));
        EXPECT_EQ(Env.SysTimeVal_From_YMD(1500, 1, 1, L), 0);  // clamped to 1601
        // Any year past 30827 gives the same nonzero value as 30827, so large years are clamped
        // rather than treated as failures.
        EXPECT_EQ(Env.SysTimeVal_From_YMD(40000, 1, 1, L), Env.SysTimeVal_From_YMD(30827, 1, 1, L));
        EXPECT_NE(Env.SysTimeVal_From_YMD(30827, 1, 1, L), 0);
        // An impossible date gives 0 and adds exactly one logged line, shown by the line count
        // before and after.
        const size_t Before = L.Impl().GetLines().size();
        EXPECT_EQ(Env.SysTimeVal_From_YMD(2021, 4, 31, L), 0);  // no 31 April
        EXPECT_EQ(L.Impl().GetLines().size(), Before + 1);
    }
    {
        SCOPED_TRACE("YMD_From_SysTimeVal");
        int32_t Y = -1, Mo = -1, D = -1;
        Env.YMD_From_SysTimeVal(T(2024, 2, 29, 23), Y, Mo, D, L);
        EXPECT_EQ(Y, 2024);
        EXPECT_EQ(Mo, 2);
        EXPECT_EQ(D, 29);
    }
    {
        SCOPED_TRACE("Update_A_SysTimeVal");
        // For "days then years", 31 January 2021 plus 30 days is 2 March 2021, and two years on is
        // 2 March 2023, with the hour kept. For 29 February 2020 plus a year, the result lands on
        // 28 February 2021.
        struct Case { const char* Name; SysTimeVal In; int32_t Years, Days; SysTimeVal Want; };
        const Case Cases[] = {
            {"a year back", T(2021, 6, 15, 12), -1, 0, T(2020, 6, 15, 12)},
            {"into the next year", T(2021, 12, 31), 0, 1, T(2022, 1, 1)},
            {"days then years", T(2021, 1, 31, 6), 2, 30, T(2023, 3, 2, 6)},
            {"29 February into a common year", T(2020, 2, 29, 8), 1, 0, T(2021, 2, 28, 8)},
        };
        for (const Case& C : Cases) {
            SCOPED_TRACE(C.Name);
            SysTimeVal V = C.In;
            Env.Update_A_SysTimeVal(V, C.Years, C.Days, L);
            EXPECT_EQ(V, C.Want);
        }
    }
    // Hour 23 still gives the fifth, so the date text follows the date alone.
    EXPECT_EQ(Env.ConvertSysTimeToDateStr(T(2021, 3, 5, 23), L), L"03/05/2021");
}

}  // namespace _KORRIN_
