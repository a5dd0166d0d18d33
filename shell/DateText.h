#pragma once
#include <locale>
#include <string>

namespace _KORRIN_ {

// The order in which the global locale's date format puts day, month and year. GNU's runtime
// answers "no order" for its default locale, whose dates read month-day-year: that answer is
// taken as month-day-year.
std::time_base::dateorder DateOrder_OfGlobalLocale();

// Digits and "/" in the given order: month and day two wide, the year four, filled with 0.
std::wstring Format_DateStr(int Year, int Month, int Day, std::time_base::dateorder Order);

}  // namespace _KORRIN_
