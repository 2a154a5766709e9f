#include "calendar/DateSelection.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>

#include "ChronoOracle.h"
#include "RowName.h"
#include "calendar/WeekRow.h"
#include "runtime/FormatSettings.h"

namespace weekcal {
namespace {

constexpr std::int32_t kClock = 2026;

// Whether the row of `selection`, computed by the real week-row code,
// shows `day` in the selection's column; an empty text when it does, else
// what it shows there.
std::string RowMismatch(const WeekSelection& selection, std::chrono::sys_days day,
                        std::int32_t clockYear) {
    const WeekDays days =
        WeekOf(selection.Year, selection.Month, selection.Week, UserFormatSettings(), clockYear);
    if (selection.Column < 1 || selection.Column > 7) return "no column";
    const DayNumber shown = days[static_cast<std::size_t>(selection.Column - 1)];
    if (shown == OracleDayNumber(day)) return {};
    std::ostringstream text;
    text << "column " << selection.Column << " shows day " << shown;
    return text.str();
}

// Every date of years 100 to 9999, day by day as std::chrono counts them:
// the selection's row holds the date in its weekday's column, the week is
// 1 to 5, and the month is the date's own unless the date lies after its
// month's week 5, when it is week 1 of the next month.
TEST(SelectionOfDateTest, EveryDateOfTheShownYearsIsInItsSelectionsRow) {
    using namespace std::chrono;
    const sys_days first{year{int{kFirstShownYear}} / January / 1d};
    const sys_days last{year{int{kLastShownYear}} / December / 31d};
    std::int64_t checked = 0;
    for (sys_days day = first; day <= last; day += days{1}) {
        const year_month_day date{day};
        const auto y = int{date.year()};
        const auto m = unsigned{date.month()};
        const auto d = unsigned{date.day()};
        const WeekSelection selection = SelectionOfDate({y, m, d});
        const std::string where =
            std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(d);
        ASSERT_GE(selection.Week, 1) << where;
        ASSERT_LE(selection.Week, 5) << where;
        ASSERT_EQ(selection.Column, int(weekday{day}.c_encoding()) + 1) << where;
        ASSERT_EQ(RowMismatch(selection, day, kClock), "") << where;
        const year_month own{date.year(), date.month()};
        const year_month chosen{year{selection.Year}, month{unsigned(selection.Month)}};
        if (chosen != own) {
            // Only a date past the row of its own month's week 5.
            ASSERT_EQ(chosen, own + months{1}) << where;
            ASSERT_EQ(selection.Week, 1) << where;
            const WeekDays week5 = WeekOf(y, std::int32_t(m), 5, UserFormatSettings(), kClock);
            ASSERT_LT(week5.back(), OracleDayNumber(day)) << where;
        }
        ++checked;
    }
    EXPECT_EQ(checked, (last - first).count() + 1);
}

struct SelectionRow {
    const char* Name;
    int Year;
    unsigned Month;
    unsigned Day;
    WeekSelection Expected;
};

void PrintTo(const SelectionRow& row, std::ostream* os) {
    *os << row.Name;
}

// Dates after the week that holds the 29th, the first days of a month that
// the previous month's week 5 also shows (the date's own month wins), a
// 28-day month that starts on a Sunday, and the ends of the shown years.
const SelectionRow kSelectionRows[] = {
    {"NewYearsEve2023", 2023, 12, 31, {2024, 1, 1, 1}},
    {"August30_2026", 2026, 8, 30, {2026, 9, 1, 1}},
    {"August31_2026", 2026, 8, 31, {2026, 9, 1, 2}},
    {"August29_2026InWeek5", 2026, 8, 29, {2026, 8, 5, 7}},
    {"StartOfTheProgram", 2008, 12, 1, {2008, 12, 1, 2}},
    {"November30_2008InDecembersWeek1", 2008, 11, 30, {2008, 12, 1, 1}},
    {"March1_2026NotFebruarysWeek5", 2026, 3, 1, {2026, 3, 1, 1}},
    {"February28_2009LastOfItsWeek4", 2009, 2, 28, {2009, 2, 4, 7}},
    {"FirstDayOfYear100", 100, 1, 1, {100, 1, 1, 6}},
    {"LastDayOfYear9999", 9999, 12, 31, {9999, 12, 5, 6}},
};

class SelectionOfDateTableTest : public testing::TestWithParam<SelectionRow> {};

TEST_P(SelectionOfDateTableTest, ChoosesTheWeekThatShowsTheDate) {
    const SelectionRow& row = GetParam();
    EXPECT_EQ(SelectionOfDate({row.Year, row.Month, row.Day}), row.Expected);
}

INSTANTIATE_TEST_SUITE_P(Dates, SelectionOfDateTableTest, testing::ValuesIn(kSelectionRows),
                         RowName<SelectionRow>);

// The ends of the shown years do not depend on the clock's year, which
// moves only one- and two-digit years: the first week of year 100 (which
// starts in December of year 99) and the last of 9999 show their dates
// under any clock.
TEST(SelectionOfDateTest, EndsOfTheShownYearsUnderAnyClock) {
    using namespace std::chrono;
    const sys_days firstDay{year{100} / January / 1d};
    const sys_days lastDay{year{9999} / December / 31d};
    for (const std::int32_t clockYear : {std::numeric_limits<std::int32_t>::min(), 0, 99, 100, 150,
                                         kClock, 9999, std::numeric_limits<std::int32_t>::max()}) {
        EXPECT_EQ(RowMismatch(SelectionOfDate({100, 1, 1}), firstDay, clockYear), "") << clockYear;
        EXPECT_EQ(RowMismatch(SelectionOfDate({9999, 12, 31}), lastDay, clockYear), "")
            << clockYear;
    }
}

}  // namespace
}  // namespace weekcal
