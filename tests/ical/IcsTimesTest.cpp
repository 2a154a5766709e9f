// Times of the calendar files: a timed event by the system's zone, and
// endless rules shown far past libical's reach.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "IcsFixture.h"
#include "RowName.h"

namespace weekcal {
namespace {

// Endless rules far past libical's reach (2582) keep their weekdays and
// their phase: every Monday of 9999 by std::chrono's weekdays, and every
// third day from 1900-01-01 in 3000 by counting days.
struct FarRow {
    std::string Name;
    std::string Rule;
    std::int64_t Year;
    unsigned Interval;  // days between occurrences: 7 for the Mondays
};

const std::vector<FarRow> kFarRows = {
    {"MondaysIn9999", "FREQ=WEEKLY;BYDAY=MO", 9999, 7},
    {"EveryThirdDayIn3000", "FREQ=DAILY;INTERVAL=3", 3000, 3},
    {"EveryThirdDayIn9998", "FREQ=DAILY;INTERVAL=3", 9998, 3},
};

class FarYearTest : public testing::TestWithParam<FarRow> {};

TEST_P(FarYearTest, KeepsWeekdaysAndPhase) {
    const FarRow& row = GetParam();
    const ScopedTimeZone zone("UTC");
    const Reading read =
        Read(Calendar("BEGIN:VEVENT\nUID:f\nDTSTART:19000101T093000\nRRULE:" + row.Rule +
                      "\nSUMMARY:먼 날\nEND:VEVENT\n"),
             row.Year);
    ASSERT_TRUE(read.Errors.empty());
    const DayNumber start = OracleDayNumber(1900, 1, 1);  // a Monday
    std::vector<DayNumber> expected;
    for (DayNumber day = OracleDayNumber(static_cast<int>(row.Year), 1, 1);
         day <= OracleDayNumber(static_cast<int>(row.Year), 12, 31); ++day) {
        const std::chrono::weekday weekday{kOracleDateZero + std::chrono::days{day}};
        const bool falls =
            row.Interval == 7 ? weekday == std::chrono::Monday : (day - start) % row.Interval == 0;
        if (falls) expected.push_back(day);
    }
    std::vector<DayNumber> shown;
    for (const Holiday& day : read.Days) {
        EXPECT_EQ(day.Name, "09:30 먼 날");
        shown.push_back(day.Day);
    }
    EXPECT_EQ(shown, expected);
}

INSTANTIATE_TEST_SUITE_P(Rules, FarYearTest, testing::ValuesIn(kFarRows), RowName<FarRow>);

// A timed event in UTC with TZ unset is shown by /etc/localtime, as
// localtime_r reads it for the instant std::chrono counts.
TEST(IcsReaderTest, TimedEventWithoutTzFollowsTheSystemZone) {
    const ScopedTimeZone zone(nullptr);
    const Reading read =
        Read(Calendar("BEGIN:VEVENT\nUID:a\nDTSTART:20260310T233000Z\nSUMMARY:회의\nEND:VEVENT\n"),
             2026);
    const std::chrono::sys_seconds instant =
        OracleDay(2026, 3, 10) + std::chrono::hours{23} + std::chrono::minutes{30};
    const std::time_t seconds = instant.time_since_epoch().count();
    std::tm local{};
    ASSERT_NE(localtime_r(&seconds, &local), nullptr);
    char name[32];
    std::snprintf(name, sizeof name, "%02d:%02d 회의", local.tm_hour, local.tm_min);
    const DayNumber day =
        OracleDayNumber(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                        static_cast<unsigned>(local.tm_mday));
    EXPECT_EQ(ShownOf(read.Days), (std::vector<Shown>{{day, kTimed, name}}));
}

}  // namespace
}  // namespace weekcal
