#include "shell/DateText.h"

#include <gtest/gtest.h>

using namespace _KORRIN_;

TEST(DateText, FormatInEachOrder) {
    struct Case { std::time_base::dateorder Order; const wchar_t* Want; };
    const Case Cases[] = {{std::time_base::mdy, L"03/05/2021"},
                          {std::time_base::dmy, L"05/03/2021"},
                          {std::time_base::ymd, L"2021/03/05"},
                          {std::time_base::ydm, L"2021/05/03"},
                          {std::time_base::no_order, L"05/03/2021"}};
    for (const Case& C : Cases) EXPECT_EQ(Format_DateStr(2021, 3, 5, C.Order), C.Want) << C.Order;
    EXPECT_EQ(Format_DateStr(0, 0, 0, std::time_base::mdy), L"00/00/0000");  // a failed conversion
}

TEST(DateText, DefaultLocaleReadsMonthDayYear) {
    // The runtime's default locale may answer "no order"; its dates are month-day-year all the same.
    EXPECT_EQ(DateOrder_OfGlobalLocale(), std::time_base::mdy);
    EXPECT_EQ(Format_DateStr(2021, 3, 5, DateOrder_OfGlobalLocale()), L"03/05/2021");
}
