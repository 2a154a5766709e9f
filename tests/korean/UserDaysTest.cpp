// The lines of the user's holiday file as a table: each kind of line, the
// days it gives in a year, and the reasons of the bad ones.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "ChronoOracle.h"
#include "RowName.h"
#include "korean/HolidayCalendar.h"
#include "korean/Lunar.h"
#include "korean/UserHolidays.h"

namespace weekcal {
namespace {

constexpr std::string_view kFile = "/home/u/.config/weekcal/holidays.tsv";

struct ShownDay {
    int Year;
    unsigned Month;
    unsigned Day;
    std::string Name;
    DayKind Kind;
    std::string Origin;
};

// A lunar day every year, to check each shown day against the lunar
// calendar: its month, its leap and its day.
struct LunarRule {
    unsigned Month;
    bool Leap;
    unsigned Day;
};

struct LineRow {
    const char* Name;
    std::string Content;
    std::int64_t Year;           // the solar year whose days are shown
    std::vector<ShownDay> Days;  // in the order a day's items are told
    std::vector<std::string> Errors;
    std::optional<LunarRule> Lunar = std::nullopt;
};

void PrintTo(const LineRow& row, std::ostream* os) {
    *os << row.Name;
}

std::string LineError(int line, std::string_view reason) {
    return "weekcal: " + std::string(kFile) + ":" + std::to_string(line) + ": " +
           std::string(reason) + "\n";
}

constexpr DayKind kOff = DayKind::UserDayOff;
constexpr DayKind kAnniversary = DayKind::UserAnniversary;

const LineRow kLineRows[] = {
    // Days once: a day off unless marked 기념일.
    {"Once",
     "2026-12-24\t회사 휴무\n",
     2026,
     {{2026, 12, 24, "회사 휴무", kOff, "2026-12-24\t회사 휴무"}},
     {}},
    {"OnceMarkedAnniversary",
     "2026-5-9\t결혼 10주년\t기념일\n",
     2026,
     {{2026, 5, 9, "결혼 10주년", kAnniversary, "2026-05-09\t결혼 10주년"}},
     {}},
    {"OnceInAnotherYear", "2027-01-04\t휴무\n", 2026, {}, {}},
    // Blanks and tabs around a name are dropped, as they always were.
    {"TwoTabsBeforeTheName",
     "2026-12-25\t\t성탄 모임\n",
     2026,
     {{2026, 12, 25, "성탄 모임", kOff, "2026-12-25\t성탄 모임"}},
     {}},
    {"TabAfterTheName",
     "2026-12-26\t회사 휴무\t\n",
     2026,
     {{2026, 12, 26, "회사 휴무", kOff, "2026-12-26\t회사 휴무"}},
     {}},
    // A mark needs a name before it: alone, the word is the name.
    {"MarkWordAsTheName",
     "2026-12-27\t\t휴일\n",
     2026,
     {{2026, 12, 27, "휴일", kOff, "2026-12-27\t휴일"}},
     {}},
    // Solar yearly days: anniversaries unless marked 휴일.
    {"SolarEveryYear",
     "매년 05-01\t창립기념일\n",
     2026,
     {{2026, 5, 1, "창립기념일", kAnniversary, "매년 05-01\t창립기념일"}},
     {}},
    {"SolarMarkedDayOff",
     "매년  5-1\t 창립기념일 \t휴일\n",
     2031,
     {{2031, 5, 1, "창립기념일", kOff, "매년 05-01\t창립기념일"}},
     {}},
    {"SolarFromItsYear",
     "매년 1998-03-14\t결혼기념일\n",
     1998,
     {{1998, 3, 14, "결혼기념일", kAnniversary, "매년 1998-03-14\t결혼기념일"}},
     {}},
    {"SolarBeforeItsYear", "매년 1998-03-14\t결혼기념일\n", 1997, {}, {}},
    {"February29InALeapYear",
     "매년 2024-02-29\t윤일 생일\n",
     2028,
     {{2028, 2, 29, "윤일 생일", kAnniversary, "매년 2024-02-29\t윤일 생일"}},
     {}},
    {"February29InACommonYear",
     "매년 02-29\t윤일 생일\n",
     2026,
     {{2026, 2, 28, "윤일 생일", kAnniversary, "매년 02-29\t윤일 생일"}},
     {}},
    {"February29BeforeItsYear", "매년 2024-02-29\t윤일 생일\n", 2023, {}, {}},
    // Lunar yearly days, checked against the lunar calendar as well.
    {"LunarFromItsYear",
     "음력 1950-08-13\t어머니 생신\n",
     2026,
     {{2026, 9, 23, "어머니 생신", kAnniversary, "음력 1950-08-13\t어머니 생신"}},
     {},
     LunarRule{8, false, 13}},
    {"LunarBeforeItsYear", "음력 2027-08-13\t돌\n", 2026, {}, {}},
    // The first lunar year starts at 음력 설, after the solar year's start:
    // lunar 2026-11-20 is on 2026-12-28, lunar 2025-11-20 in January 2026.
    {"LunarFirstYearLeavesOutTheYearBefore",
     "음력 2026-11-20\t제사\n",
     2026,
     {{2026, 12, 28, "제사", kAnniversary, "음력 2026-11-20\t제사"}},
     {},
     LunarRule{11, false, 20}},
    {"LunarTwiceInOneSolarYear",
     "음력 11-20\t제사\n",
     2026,
     {{2026, 1, 8, "제사", kAnniversary, "음력 11-20\t제사"},
      {2026, 12, 28, "제사", kAnniversary, "음력 11-20\t제사"}},
     {},
     LunarRule{11, false, 20}},
    // 1995 has 윤8월 (from 25 September): the leap month's day is kept in
    // it, and the ordinary month's day only in the ordinary month.
    {"LeapMonthDayInAYearWithIt",
     "음력 1957-윤08-01\t할아버지 생신\n",
     1995,
     {{1995, 9, 25, "할아버지 생신", kAnniversary, "음력 1957-윤08-01\t할아버지 생신"}},
     {},
     LunarRule{8, true, 1}},
    {"OrdinaryMonthDayInAYearWithItsLeapMonth",
     "음력 08-01\t할아버지 생신\n",
     1995,
     {{1995, 8, 26, "할아버지 생신", kAnniversary, "음력 08-01\t할아버지 생신"}},
     {},
     LunarRule{8, false, 1}},
    {"LeapMonthDayInAYearWithoutIt",
     "음력 1957-윤8-1\t할아버지 생신\n",
     2026,
     {{2026, 9, 11, "할아버지 생신", kAnniversary, "음력 1957-윤08-01\t할아버지 생신"}},
     {},
     LunarRule{8, true, 1}},
    {"LeapMonthEveryYear",
     "음력 윤06-01\t생일\t휴일\n",
     2025,
     {{2025, 7, 25, "생일", kOff, "음력 윤06-01\t생일"}},
     {},
     LunarRule{6, true, 1}},
    // 3월 has 30 days in lunar 2025 and 29 in 2024.
    {"ThirtiethOfA30DayMonth",
     "음력 03-30\t제사\n",
     2025,
     {{2025, 4, 27, "제사", kAnniversary, "음력 03-30\t제사"}},
     {},
     LunarRule{3, false, 30}},
    {"ThirtiethOfA29DayMonth",
     "음력 03-30\t제사\n",
     2024,
     {{2024, 5, 7, "제사", kAnniversary, "음력 03-30\t제사"}},
     {},
     LunarRule{3, false, 30}},
    {"LunarPastTheTables", "음력 01-01\t설\n", 2201, {}, {}},
    {"LunarBeforeTheTables", "음력 08-15\t추석\n", 1390, {}, {}},
    // Several lines on one day: the days off first, then the anniversaries,
    // each in the file's order.
    {"OneDayKeepsTheOrderOfKinds",
     "매년 12-24\t성탄 전야\n2026-12-24\t회사 휴무\n매년 12-24\t종무식\t휴일\n",
     2026,
     {{2026, 12, 24, "회사 휴무", kOff, "2026-12-24\t회사 휴무"},
      {2026, 12, 24, "종무식", kOff, "매년 12-24\t종무식"},
      {2026, 12, 24, "성탄 전야", kAnniversary, "매년 12-24\t성탄 전야"}},
     {}},
    // Bad lines, each named with its reason; the good ones still count.
    {"LunarMonth13",
     "음력 13-01\t생일\n",
     2026,
     {},
     {LineError(1, "invalid lunar date '13-01': there is no month 13")}},
    {"LunarLeapMonth13",
     "음력 윤13-01\t생일\n",
     2026,
     {},
     {LineError(1, "invalid lunar date '윤13-01': there is no leap month 13")}},
    {"LunarDay31",
     "음력 03-31\t제사\n",
     2026,
     {},
     {LineError(1, "invalid lunar date '03-31': a lunar month has 30 days at most")}},
    {"LunarDay0",
     "음력 01-00\t설\n",
     2026,
     {},
     {LineError(1, "invalid lunar date '01-00': there is no day 0")}},
    {"LeapMonthInAYearWithNone",
     "음력 2027-윤05-01\t생일\n",
     2026,
     {},
     {LineError(1, "invalid lunar date '2027-윤05-01': lunar year 2027 has no leap month")}},
    {"LeapMonthInAYearWithAnother",
     "음력 2028-윤06-01\t생일\n",
     2026,
     {},
     {LineError(1,
                "invalid lunar date '2028-윤06-01': lunar year 2028 has its leap month after "
                "month 5")}},
    {"ThirtiethInItsYearsShortMonth",
     "음력 2026-02-30\t생일\n",
     2026,
     {},
     {LineError(1, "invalid lunar date '2026-02-30': month 2 of lunar year 2026 has 29 days")}},
    {"ThirtiethInItsYearsShortLeapMonth",
     "음력 2028-윤05-30\t생일\n",
     2026,
     {},
     {LineError(1,
                "invalid lunar date '2028-윤05-30': leap month 5 of lunar year 2028 has 29 days")}},
    // A first year before the tables is kept unchecked: the day shows
    // where the tables reach (설날 2026 is 17 February).
    {"LunarYearBeforeTheTables",
     "음력 1350-01-01\t시조 제사\n",
     2026,
     {{2026, 2, 17, "시조 제사", kAnniversary, "음력 1350-01-01\t시조 제사"}},
     {},
     LunarRule{1, false, 1}},
    {"LunarDatePastTheTables",
     "음력 2200-11-26\t생일\n",
     2026,
     {},
     {LineError(1,
                "cannot show lunar date '2200-11-26': weekcal's lunar calendar runs from "
                "1391-01-01 to 2200-11-25")}},
    {"LunarWrittenOtherwise",
     "음력 8.15\t추석\n",
     2026,
     {},
     {LineError(1,
                "invalid lunar date '8.15': write it as YYYY-MM-DD, YYYY-윤MM-DD, MM-DD or "
                "윤MM-DD")}},
    {"SolarLeapMonth",
     "매년 윤06-01\t생일\n",
     2026,
     {},
     {LineError(1, "invalid date '윤06-01': write it as YYYY-MM-DD or MM-DD")}},
    {"SolarFebruary30",
     "매년 02-30\t생일\n",
     2026,
     {},
     {LineError(1, "invalid date '02-30': February has 29 days at most")}},
    {"SolarApril31",
     "매년 04-31\t생일\n",
     2026,
     {},
     {LineError(1, "invalid date '04-31': April has 30 days")}},
    {"SolarMonth13",
     "매년 13-01\t생일\n",
     2026,
     {},
     {LineError(1, "invalid date '13-01': there is no month 13")}},
    {"SolarDay0",
     "매년 02-00\t생일\n",
     2026,
     {},
     {LineError(1, "invalid date '02-00': there is no day 0")}},
    {"SolarFebruary29InACommonFirstYear",
     "매년 2026-02-29\t생일\n",
     2026,
     {},
     {LineError(1, "invalid date '2026-02-29': February 2026 has 28 days")}},
    {"SolarYear99",
     "매년 0099-01-01\t생일\n",
     2026,
     {},
     {LineError(1,
                "cannot show '0099-01-01': years below 100 are read as two-digit years; weekcal "
                "shows years 100 to 9999")}},
    {"NoSpaceAfterTheWord",
     "매년05-01\t창립기념일\n",
     2026,
     {},
     {LineError(1, "invalid date '매년05-01': write it as YYYY-MM-DD")}},
    {"UnknownMark",
     "매년 05-01\t창립기념일\t휴무\n",
     2026,
     {},
     {LineError(1, "control character U+0009 in the name")}},
    {"MarkWithoutAName",
     "매년 05-01\t\t기념일\n",
     2026,
     {{2026, 5, 1, "기념일", kAnniversary, "매년 05-01\t기념일"}},
     {}},
    {"BadLinesAmongGoodOnes",
     "음력 13-01\t생일\n매년 05-01\t창립기념일\n음력 2027-윤05-01\t생일\n2026-05-02\t휴무\n",
     2026,
     {{2026, 5, 1, "창립기념일", kAnniversary, "매년 05-01\t창립기념일"},
      {2026, 5, 2, "휴무", kOff, "2026-05-02\t휴무"}},
     {LineError(1, "invalid lunar date '13-01': there is no month 13"),
      LineError(3, "invalid lunar date '2027-윤05-01': lunar year 2027 has no leap month")}},
};

// The lunar calendar's own answer for a shown day of `rule`: the day's
// lunar date is the rule's month, in the leap month only when the rule's
// is one, and a leap month's day is kept in the ordinary month only in a
// year without that leap month; its day is the rule's, or the 29th for a
// 30th in a month of 29 days.
void ExpectKeptByTheRule(DayNumber day, const LunarRule& rule) {
    const std::optional<LunarDate> lunar = LunarFromDayNumber(day);
    ASSERT_TRUE(lunar);
    EXPECT_EQ(lunar->Month, rule.Month);
    if (lunar->Leap != rule.Leap) {
        EXPECT_TRUE(rule.Leap && LunarMonthLength(lunar->Year, rule.Month, true) == 0);
    }
    if (lunar->Day != rule.Day) {
        EXPECT_EQ(rule.Day, 30u);
        EXPECT_EQ(lunar->Day, 29u);
        EXPECT_EQ(LunarFromDayNumber(day + 1)->Day, 1u);
    }
}

class UserDaysLineTest : public testing::TestWithParam<LineRow> {};

TEST_P(UserDaysLineTest, GivesTheDaysOfTheYearOrTheReason) {
    const LineRow& row = GetParam();
    const UserHolidays read = ReadUserHolidays(row.Content, kFile);
    EXPECT_EQ(read.Errors, row.Errors);
    ASSERT_TRUE(read.Yearly);
    const std::vector<Holiday> shown = HolidayCalendar(read.Days, {read.Yearly}).OfYear(row.Year);
    std::vector<Holiday> users;
    for (const Holiday& day : shown) {
        if (day.Kind == kOff || day.Kind == kAnniversary) users.push_back(day);
    }
    std::vector<Holiday> expected;
    for (const ShownDay& day : row.Days) {
        expected.push_back(
            {OracleDayNumber(day.Year, day.Month, day.Day), day.Name, day.Kind, false, day.Origin});
    }
    EXPECT_EQ(users, expected);
    if (row.Lunar) {
        for (const Holiday& day : users) ExpectKeptByTheRule(day.Day, *row.Lunar);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, UserDaysLineTest, testing::ValuesIn(kLineRows), RowName<LineRow>);

// Only days off are told as days off: a user's anniversary, once or
// yearly, is not among a day's names of days off.
TEST(UserDaysTest, DaysOffAmongTheSourcesAreNamedAsDaysOff) {
    const UserHolidays read = ReadUserHolidays(
        "매년 05-07\t창립기념일\t휴일\n매년 05-07\t체육대회\n2026-05-07\t휴가\t기념일\n", kFile);
    const HolidayCalendar calendar(read.Days, {read.Yearly});
    EXPECT_EQ(calendar.NamesOf(OracleDayNumber(2026, 5, 7)),
              (std::vector<std::string>{"창립기념일"}));
    EXPECT_TRUE(calendar.NamesOf(OracleDayNumber(2026, 5, 8)).empty());
}

}  // namespace
}  // namespace weekcal
