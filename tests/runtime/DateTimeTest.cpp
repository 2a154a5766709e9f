#include "runtime/DateTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "ChronoOracle.h"
#include "RowName.h"

namespace weekcal {

// Lets a failed comparison show the date instead of its bytes.
static void PrintTo(const CivilDate& date, std::ostream* os) {
    *os << date.Year << '-' << date.Month << '-' << date.Day;
}

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::weekday;
using std::chrono::year_month_day;

std::string TwoDigits(unsigned value) {
    std::string text = std::to_string(value);
    if (text.size() < 2) text.insert(text.begin(), '0');
    return text;
}

// Every day from 1 January of year -400 to 31 December 10400: a whole
// 400-year cycle before year 1 and more than one after year 9999, so each
// branch of the era arithmetic (negative eras, century and 400-year leap
// rules, the March-first year) meets days on both sides of zero. The
// standard library's calendar is the reference for the date, the day number
// the ISO weekday and the day of the month that DayText writes.
TEST(DateTimeWalk, EveryDayAgreesWithStdChrono) {
    const sys_days first = OracleDay(-400, 1, 1);
    const sys_days last = OracleDay(10400, 12, 31);
    for (sys_days day = first; day <= last; day += days{1}) {
        const year_month_day date{day};
        const CivilDate civil{int{date.year()}, unsigned{date.month()}, unsigned{date.day()}};
        const DayNumber number = OracleDayNumber(day);

        ASSERT_EQ(DayNumberFromCivil(civil.Year, civil.Month, civil.Day), number) << civil.Year;
        ASSERT_EQ(CivilFromDayNumber(number), civil) << number;
        ASSERT_EQ(DayOfTheWeek(number), static_cast<int>(weekday{day}.iso_encoding())) << number;
        ASSERT_EQ(DayText(number), TwoDigits(civil.Day)) << number;
    }
}

// The ISO weekday is counted from 1 January of year 1 as day 1, a Monday;
// the walk above covers it too, these pin the named constants to real days.
TEST(DayOfTheWeek, NamedDaysFallOnTheirWeekdays) {
    EXPECT_EQ(DayOfTheWeek(OracleDayNumber(OracleDay(1, 1, 1))), kMonday);
    EXPECT_EQ(DayOfTheWeek(OracleDayNumber(OracleDay(1899, 12, 30))), kSaturday);
    EXPECT_EQ(DayOfTheWeek(OracleDayNumber(OracleDay(2008, 6, 1))), kSunday);
}

// A day past the end of its month counts on into the next month.
TEST(DayNumberFromCivil, DayPastMonthEndCountsOn) {
    EXPECT_EQ(DayNumberFromCivil(2008, 2, 31), OracleDayNumber(OracleDay(2008, 3, 2)));
    EXPECT_EQ(DayNumberFromCivil(2009, 12, 31) + 1, OracleDayNumber(OracleDay(2010, 1, 1)));
}

struct DayTextRow {
    const char* Name;
    int Year;
    unsigned Month;
    unsigned Day;
    std::string_view Expected;
};

void PrintTo(const DayTextRow& row, std::ostream* os) {
    *os << row.Name;
}

// The week row shows days beyond the range the reader accepts: week 5 of
// December 9999 ends in year 10000, and DayText must serve any day.
const DayTextRow kDayTextRows[] = {
    {"DateZero", 1899, 12, 30, "30"},
    {"FirstOfMonth", 2008, 12, 1, "01"},
    {"NinthOfMonth", 2008, 12, 9, "09"},
    {"TenthOfMonth", 2008, 12, 10, "10"},
    {"LeapDay2008", 2008, 2, 29, "29"},
    {"LastDayOfYear9999", 9999, 12, 31, "31"},
    {"FirstDayOfYear10000", 10000, 1, 1, "01"},
    {"LastDayOfYear0", 0, 12, 31, "31"},
    {"MiddleOfYearMinus1", -1, 3, 15, "15"},
    {"FarFuture", 32767, 12, 31, "31"},
    {"FarPast", -32767, 1, 1, "01"},
};

class DayTextTest : public testing::TestWithParam<DayTextRow> {};

TEST_P(DayTextTest, WritesTwoDigitDayOfMonth) {
    const DayTextRow& row = GetParam();
    EXPECT_EQ(DayText(OracleDayNumber(OracleDay(row.Year, row.Month, row.Day))), row.Expected);
}

INSTANTIATE_TEST_SUITE_P(Days, DayTextTest, testing::ValuesIn(kDayTextRows), RowName<DayTextRow>);

}  // namespace
}  // namespace weekcal
