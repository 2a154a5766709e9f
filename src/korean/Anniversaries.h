#pragma once

// The statutory anniversaries (법정기념일): the days of 「각종 기념일 등에
// 관한 규정」 별표 1 with their history since 1973, the 국경일 in the years
// they are no day off, and the days their own laws set once a year. The
// table is data (anniversaries.tsv), compiled in and checked at compile
// time.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "korean/Holidays.h"

namespace weekcal {

// How a row finds its day in a year.
enum class DateRule {
    Fixed,        // Month-Day
    NthWeekday,   // the Day-th Weekday of Month
    LastWeekday,  // the last Weekday of Month
    LastDay,      // the last day of Month
    Lunar,        // lunar Month-Day, never in a leap month
};

// One row of the table: one day under one name and rule, in its years.
struct AnniversaryRow {
    unsigned Row;  // its place among the days of one day: the decree's row, then the laws'
    DateRule Rule;
    unsigned Month;
    unsigned Day;  // the day of Fixed and Lunar; N of NthWeekday
    int Weekday;   // of NthWeekday and LastWeekday: ISO, 1 (Monday) to 7 (Sunday)
    std::int64_t FirstYear;
    std::int64_t LastYear;  // 9999 while it holds
    // The years, within FirstYear to LastYear, in which the day is itself
    // the public holiday HolidayName and is told as that holiday only;
    // HolidayFirstYear > HolidayLastYear when never.
    std::int64_t HolidayFirstYear;
    std::int64_t HolidayLastYear;
    unsigned NameId;  // the same for the rows of one name
    std::string_view Name;
    std::string_view HolidayName;
};

// The rows in the data's order.
std::span<const AnniversaryRow> AnniversaryRows();

// The day `row`'s rule gives in `year` (1 to 9999), whether or not the row
// holds that year; none for a lunar date outside the lunar tables.
std::optional<DayNumber> AnniversaryDay(const AnniversaryRow& row, std::int64_t year);

// The statutory anniversaries of solar year `year` (DayKind::StatutoryAnniversary),
// sorted by day and on one day by row; the days that are the public holiday
// of their row that year are left out, the holiday names them. Empty
// outside 1 to 9999.
std::vector<Holiday> StatutoryAnniversaries(std::int64_t year);

}  // namespace weekcal
