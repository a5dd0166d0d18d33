/*
 * Finds the day, month and year order of the global locale's date format, and writes a date as
 * numbers joined by "/" in an order passed in.
 */
#include "shell/DateText.h"

#include <cstdio>

namespace _KORRIN_ {

std::time_base::dateorder DateOrder_OfGlobalLocale() {
    const std::locale Loc;
    const std::time_base::dateorder Order = std::use_facet<std::time_get<wchar_t>>(Loc).date_order();
    return Order == std::time_base::no_order ? std::time_base::mdy : Order;
}

std::wstring Format_DateStr(int Year, int Month, int Day, std::time_base::dateorder Order) {
    wchar_t Buf[64];
    switch (Order) {
    case std::time_base::mdy: std::swprintf(Buf, 64, L"%02d/%02d/%04d", Month, Day, Year); break;
    case std::time_base::ymd: std::swprintf(Buf, 64, L"%04d/%02d/%02d", Year, Month, Day); break;
    case std::time_base::ydm: std::swprintf(Buf, 64, L"%04d/%02d/%02d", Year, Day, Month); break;
    // dmy, and any value other than the three orders above, lands here as day-month-year.
    default: std::swprintf(Buf, 64, L"%02d/%02d/%04d", Day, Month, Year); break;
    }
    return Buf;
}

}  // namespace _KORRIN_
