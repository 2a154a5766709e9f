// RSCALE=DANGI rules expanded on weekcal's lunar calendar: a leap month's
// day by each SKIP, checked by the lunar date of the day each year gives,
// and the day an UNTIL ends them on.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ChronoOracle.h"
#include "IcsFixture.h"
#include "RowName.h"
#include "ical/CalendarFileDays.h"
#include "ical/IcsReader.h"
#include "korean/Lunar.h"

namespace weekcal {
namespace {

// 2020-06-01 is lunar 2020 윤4월 10일; lunar 2021 has no leap month.
std::string LeapFourthMonthCalendar(std::string_view skip) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VEVENT\r\nUID:l\r\n"
           "DTSTART;VALUE=DATE:20200601\r\nRRULE:RSCALE=dangi;FREQ=YEARLY;BYMONTH=4L;"
           "BYMONTHDAY=10" +
           std::string(skip) + "\r\nSUMMARY:할아버지 생신\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

struct LeapRow {
    std::string Name;
    std::string Skip;  // the rule's SKIP part, empty for none
    std::int64_t Year;
    std::optional<LunarDate> Expected;  // the lunar date of the one day, or no day
};

const std::vector<LeapRow> kLeapRows = {
    {"OmitWhenAbsentInTheLeapYear", "", 2020, LunarDate{2020, 4, true, 10}},
    {"OmitWhenAbsentWithoutTheLeapMonth", "", 2021, std::nullopt},
    {"OmitWithoutTheLeapMonth", ";SKIP=OMIT", 2021, std::nullopt},
    {"BackwardInTheLeapYear", ";SKIP=BACKWARD", 2020, LunarDate{2020, 4, true, 10}},
    {"BackwardWithoutTheLeapMonth", ";SKIP=BACKWARD", 2021, LunarDate{2021, 4, false, 10}},
    {"ForwardWithoutTheLeapMonth", ";SKIP=FORWARD", 2021, LunarDate{2021, 5, false, 10}},
    {"BackwardBeforeItsFirstYear", ";SKIP=BACKWARD", 2019, std::nullopt},
    {"BackwardPastTheLunarTables", ";SKIP=BACKWARD", 2300, std::nullopt},
};

class LeapMonthTest : public testing::TestWithParam<LeapRow> {};

TEST_P(LeapMonthTest, KeepsTheDayBySkip) {
    const LeapRow& row = GetParam();
    ASSERT_EQ(LunarFromDayNumber(OracleDayNumber(2020, 6, 1)), (LunarDate{2020, 4, true, 10}));
    CalendarFile file = ReadCalendarText(LeapFourthMonthCalendar(row.Skip), "l.ics");
    EXPECT_TRUE(file.Errors.empty());
    std::vector<CalendarFile> files;
    files.push_back(std::move(file));
    std::vector<Holiday> days;
    CalendarFileDays(std::move(files)).AddDaysOfYear(row.Year, days);
    if (!row.Expected) {
        EXPECT_TRUE(days.empty());
        return;
    }
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(LunarFromDayNumber(days[0].Day), row.Expected);
    EXPECT_EQ(days[0].Name, "할아버지 생신");
    EXPECT_EQ(days[0].Kind, DayKind::UserAnniversary);
    EXPECT_EQ(CivilFromDayNumber(days[0].Day).Year, row.Year);
}

INSTANTIATE_TEST_SUITE_P(Rules, LeapMonthTest, testing::ValuesIn(kLeapRows), RowName<LeapRow>);

// Every year 2000 to 2100 of a birthday on lunar 8월 15일 lies on that
// lunar date, once a year, by a walk of the lunar dates day by day.
TEST(LunarRuleTest, AYearlyLunarDayFallsOnItsLunarDateEveryYear) {
    CalendarFile file = ReadCalendarText(
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VEVENT\r\nUID:c\r\n"
        "DTSTART;VALUE=DATE:20000912\r\nRRULE:RSCALE=DANGI;FREQ=YEARLY\r\nSUMMARY:생신\r\n"
        "END:VEVENT\r\nEND:VCALENDAR\r\n",
        "c.ics");
    ASSERT_TRUE(file.Errors.empty());
    std::vector<CalendarFile> files;
    files.push_back(std::move(file));
    const CalendarFileDays source(std::move(files));
    std::vector<Holiday> days;
    for (std::int64_t year = 2000; year <= 2100; ++year) source.AddDaysOfYear(year, days);
    std::vector<DayNumber> walked;
    for (DayNumber day = OracleDayNumber(2000, 1, 1); day <= OracleDayNumber(2100, 12, 31); ++day) {
        const std::optional<LunarDate> lunar = LunarFromDayNumber(day);
        if (lunar && lunar->Month == 8 && !lunar->Leap && lunar->Day == 15) walked.push_back(day);
    }
    std::vector<DayNumber> shown;
    for (const Holiday& day : days) shown.push_back(day.Day);
    EXPECT_EQ(shown, walked);
}

struct UntilRow {
    std::string Name;
    std::string Rule;  // the RRULE of 추석, from 2020-10-01 (음력 8월 15일)
    std::int64_t Year;
    std::vector<ExpectedDay> Days;
    std::vector<std::string> Errors;
};

void PrintTo(const UntilRow& row, std::ostream* os) {
    *os << row.Name;
}

// libical takes an UNTIL of no real day or time as it is written (month
// 13, day 99, 30 February, 25 o'clock); such a rule is refused as a
// DTSTART of no real time is, and a real UNTIL ends the rule on its day.
// 추석 is 2025-10-06 and 2026-09-25.
const std::vector<UntilRow> kUntilRows = {
    {"DangiUntilMonth13Day99",
     "RSCALE=DANGI;FREQ=YEARLY;UNTIL=20261399",
     2026,
     {},
     {ErrorLine(13, "RRULE without a valid UNTIL")}},
    {"DangiUntil30February",
     "RSCALE=DANGI;FREQ=YEARLY;UNTIL=20260230",
     2026,
     {},
     {ErrorLine(13, "RRULE without a valid UNTIL")}},
    {"DangiUntilAtHour25",
     "RSCALE=DANGI;FREQ=YEARLY;UNTIL=20260101T250000Z",
     2026,
     {},
     {ErrorLine(13, "RRULE without a valid UNTIL")}},
    {"GregorianUntilMonth13Day99",
     "FREQ=YEARLY;UNTIL=20261399",
     2026,
     {},
     {ErrorLine(13, "RRULE without a valid UNTIL")}},
    {"DangiUntilTheDay",
     "RSCALE=DANGI;FREQ=YEARLY;UNTIL=20260925",
     2026,
     {{2026, 9, 25, kAnniversary, "추석"}},
     {}},
    {"DangiUntilTheDayBefore", "RSCALE=DANGI;FREQ=YEARLY;UNTIL=20260924", 2026, {}, {}},
    {"DangiUntilTheDayBeforeAYearEarlier",
     "RSCALE=DANGI;FREQ=YEARLY;UNTIL=20260924",
     2025,
     {{2025, 10, 6, kAnniversary, "추석"}},
     {}},
    {"DangiUntilTheDayAsADateTime",
     "RSCALE=DANGI;FREQ=YEARLY;UNTIL=20260925T235959Z",
     2026,
     {{2026, 9, 25, kAnniversary, "추석"}},
     {}},
    {"DangiUntilTheDayBeforeAsADateTime",
     "RSCALE=DANGI;FREQ=YEARLY;UNTIL=20260924T235959Z",
     2026,
     {},
     {}},
};

class UntilTest : public testing::TestWithParam<UntilRow> {};

TEST_P(UntilTest, EndsTheRuleOnARealDayAndRefusesAnyOther) {
    const UntilRow& row = GetParam();
    const ScopedTimeZone zone("UTC");
    const Reading read =
        Read(Calendar("BEGIN:VEVENT\nUID:u\nDTSTART;VALUE=DATE:20201001\nRRULE:" + row.Rule +
                      "\nSUMMARY:추석\nEND:VEVENT\n"),
             row.Year);
    EXPECT_EQ(read.Errors, row.Errors);
    EXPECT_EQ(ShownOf(read.Days), Expected(row.Days));
}

INSTANTIATE_TEST_SUITE_P(Rules, UntilTest, testing::ValuesIn(kUntilRows), RowName<UntilRow>);

}  // namespace
}  // namespace weekcal
