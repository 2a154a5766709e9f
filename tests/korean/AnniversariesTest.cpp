// The statutory anniversaries: published days at each kind of rule and
// each change of their history, every row in every year against the
// standard library's calendar, the link to the public holidays, and how
// a week and the almanac show them.

#include "korean/Anniversaries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ChronoOracle.h"
#include "RowName.h"
#include "korean/KoreanWeek.h"
#include "korean/YearListing.h"

namespace weekcal {
namespace {

// The days named `name` among the anniversaries of `year`.
std::vector<DayNumber> DaysNamed(std::int64_t year, std::string_view name) {
    std::vector<DayNumber> days;
    for (const Holiday& day : StatutoryAnniversaries(year)) {
        EXPECT_EQ(day.Kind, DayKind::StatutoryAnniversary) << day.Name;
        if (day.Name == name) days.push_back(day.Day);
    }
    return days;
}

struct PublishedRow {
    const char* Name;
    int Year;
    const char* Anniversary;
    unsigned Month;  // 0: none that year
    unsigned Day;
};

void PrintTo(const PublishedRow& row, std::ostream* os) {
    *os << row.Name;
}

// Published days, one row for each kind of rule and each change of the
// history; the weekdays counted from a printed calendar of the year.
const PublishedRow kPublishedRows[] = {
    {"AgeOfMajorityOnTheThirdMondayOfMay", 2027, "성년의 날", 5, 17},
    {"AgeOfMajorityFirstByTheWeekdayRule", 1985, "성년의 날", 5, 20},
    {"AgeOfMajorityOnTwentiethApril", 1974, "성년의 날", 4, 20},
    {"AgeOfMajorityOnSixthMay", 1980, "성년의 날", 5, 6},
    {"TeachersDayDroppedIn1973", 1975, "스승의 날", 0, 0},
    {"TeachersDayRestoredIn1982", 1982, "스승의 날", 5, 15},
    {"Jeju43NotYetIn2013", 2013, "4·3 희생자 추념일", 0, 0},
    {"Jeju43From2014", 2014, "4·3 희생자 추념일", 4, 3},
    {"FinanceDayOnTheLastTuesdayOfOctober", 2026, "금융의 날", 10, 27},
    {"SavingsDayItsFormerName", 2015, "저축의 날", 10, 27},
    {"SavingsDayRenamed", 2016, "저축의 날", 0, 0},
    {"RareDiseasesOnTheLastDayOfFebruaryInALeapYear", 2024, "희귀질환 극복의 날", 2, 29},
    {"RareDiseasesOnTheLastDayOfFebruary", 2025, "희귀질환 극복의 날", 2, 28},
    {"RareDiseasesOnItsFormerDay", 2023, "희귀질환 극복의 날", 5, 23},
    {"MothersDayBefore1973", 1972, "어머니날", 5, 8},
    {"ParentsDayFrom1973", 1973, "어버이날", 5, 8},
    {"ReserveForcesOnTheFirstSaturdayOfApril", 2007, "향토예비군의 날", 4, 7},
    {"ReserveForcesOnTheFirstFridayOfApril", 2008, "향토예비군의 날", 4, 4},
    {"ReserveForcesRenamed", 2017, "예비군의 날", 4, 7},
    {"CommerceDayOnThirtyFirstOctober", 1984, "상공의 날", 10, 31},
    {"CommerceDayOnTheThirdWednesdayOfMarch", 1985, "상공의 날", 3, 20},
    {"WorkersDayOnTenthMarch", 1993, "근로자의 날", 3, 10},
    {"WorkersDayOnFirstMay", 1994, "근로자의 날", 5, 1},
    {"TaxDayItsFormerName", 1999, "조세의 날", 3, 3},
    {"TaxpayersDay", 2000, "납세자의 날", 3, 3},
    {"TradeDayMoved", 2012, "무역의 날", 12, 5},
    {"TradeDayBeforeItMoved", 2011, "무역의 날", 11, 30},
    // 2017 has a leap fifth month (윤5월): 씨름의 날 is on 단오 of the
    // ordinary month, solar 30 May.
    {"SsireumOnDanoInAYearWithALeapFifthMonth", 2017, "씨름의 날", 5, 30},
    {"SsireumBeforeItsLaw", 2011, "씨름의 날", 0, 0},
    // A day that is a public holiday that year is named as the holiday.
    {"ArborDayWhileAHoliday", 2005, "식목일", 0, 0},
    {"ArborDayNoLongerAHoliday", 2006, "식목일", 4, 5},
    {"ArmedForcesDayWhileAHoliday", 1980, "국군의 날", 0, 0},
    {"ArmedForcesDayNoLongerAHoliday", 1991, "국군의 날", 10, 1},
    {"ArmedForcesDayOnADeclaredHoliday", 2024, "국군의 날", 10, 1},
    {"ChildrensDayBeforeItWasAHoliday", 1974, "어린이날", 5, 5},
    {"ChildrensDayAHoliday", 1975, "어린이날", 0, 0},
    {"ConstitutionDayNoDayOff", 2010, "제헌절", 7, 17},
    {"ConstitutionDayWhileAHoliday", 2007, "제헌절", 0, 0},
    {"ConstitutionDayAHolidayAgain", 2026, "제헌절", 0, 0},
    {"HangulDayWhileAHoliday", 1990, "한글날", 0, 0},
    {"HangulDayInTheDecree", 1991, "한글날", 10, 9},
    {"HangulDayANationalDayButNoDayOff", 2012, "한글날", 10, 9},
    {"HangulDayAHolidayAgain", 2013, "한글날", 0, 0},
    {"LabourDayAHoliday", 2026, "노동절", 0, 0},
};

class PublishedTest : public testing::TestWithParam<PublishedRow> {};

TEST_P(PublishedTest, FallsOnThePublishedDay) {
    const PublishedRow& row = GetParam();
    std::vector<DayNumber> expected;
    if (row.Month != 0) expected.push_back(OracleDayNumber(row.Year, row.Month, row.Day));
    EXPECT_EQ(DaysNamed(row.Year, row.Anniversary), expected);
}

INSTANTIATE_TEST_SUITE_P(Days, PublishedTest, testing::ValuesIn(kPublishedRows),
                         RowName<PublishedRow>);

// The names of `day`'s days off and anniversaries, as the calendar gives them.
std::vector<std::string> NamesOn(int year, unsigned month, unsigned day) {
    std::vector<std::string> names;
    const DayNumber date = OracleDayNumber(year, month, day);
    for (const Holiday& holiday : HolidayCalendar().OfYear(year)) {
        if (holiday.Day == date) names.push_back(holiday.Name);
    }
    return names;
}

// Several on one day: the holidays first, then the decree's days in its
// order, then those of their own laws.
TEST(AnniversariesTest, SeveralOnOneDayInTheOrderOfKindsAndRows) {
    EXPECT_EQ(NamesOn(2025, 5, 15),
              (std::vector<std::string>{"스승의 날", "세종대왕 나신 날", "가정의 날"}));
    EXPECT_EQ(NamesOn(2024, 10, 1), (std::vector<std::string>{"임시공휴일", "국군의 날"}));
    EXPECT_EQ(NamesOn(2021, 6, 10),
              (std::vector<std::string>{"6·10민주항쟁 기념일", "6·10만세운동 기념일"}));
}

// The day `row`'s rule names in `year`, counted by std::chrono; for a lunar
// rule, whether the day's lunar date is the rule's, in no leap month.
void ExpectTheRulesDay(const AnniversaryRow& row, int year, DayNumber day) {
    using namespace std::chrono;
    const month m{row.Month};
    const weekday w{static_cast<unsigned>(row.Weekday % 7)};
    switch (row.Rule) {
        case DateRule::Fixed:
            EXPECT_EQ(day, OracleDayNumber(year, row.Month, row.Day));
            return;
        case DateRule::NthWeekday:
            EXPECT_EQ(day, OracleDayNumber(sys_days{
                               year_month_weekday{std::chrono::year{year}, m, w[row.Day]}}));
            return;
        case DateRule::LastWeekday:
            EXPECT_EQ(day, OracleDayNumber(sys_days{
                               year_month_weekday_last{std::chrono::year{year}, m, w[last]}}));
            return;
        case DateRule::LastDay:
            EXPECT_EQ(day, OracleDayNumber(sys_days{std::chrono::year{year} / m / last}));
            return;
        case DateRule::Lunar:
            EXPECT_EQ(LunarFromDayNumber(day), (LunarDate{year, row.Month, false, row.Day}));
            return;
    }
}

// Every year 1973 to 2200: each row that holds that year has its day, on
// its rule in its month, and no two rows of one name hold the same year.
TEST(AnniversariesTest, EveryRowHasItsDayEveryYear) {
    for (int year = 1973; year <= 2200; ++year) {
        std::vector<std::string_view> names;
        for (const AnniversaryRow& row : AnniversaryRows()) {
            if (year < row.FirstYear || year > row.LastYear) continue;
            SCOPED_TRACE(std::string(row.Name) + " " + std::to_string(year));
            EXPECT_EQ(std::count(names.begin(), names.end(), row.Name), 0);
            names.push_back(row.Name);
            const std::optional<DayNumber> day = AnniversaryDay(row, year);
            ASSERT_TRUE(day.has_value());
            ExpectTheRulesDay(row, year, *day);
        }
    }
}

// The link to the public holidays: in its holiday years a row's day is
// that public holiday and shows only as the holiday; in its other years no
// public holiday of its name lies on its day, so nothing is told twice.
TEST(AnniversariesTest, ADayThatIsAHolidayIsNamedOnceAsTheHoliday) {
    for (int year = 1956; year <= 2200; ++year) {
        const std::vector<Holiday> holidays = PublicHolidays(year);
        const std::vector<Holiday> anniversaries = StatutoryAnniversaries(year);
        for (const AnniversaryRow& row : AnniversaryRows()) {
            if (year < row.FirstYear || year > row.LastYear) continue;
            SCOPED_TRACE(std::string(row.Name) + " " + std::to_string(year));
            const DayNumber day = *AnniversaryDay(row, year);
            const bool linked = year >= row.HolidayFirstYear && year <= row.HolidayLastYear;
            const auto isTheHoliday = [&](const Holiday& holiday) {
                return holiday.Day == day && holiday.Kind == DayKind::Public &&
                       (holiday.Name == row.HolidayName || holiday.Name == row.Name);
            };
            EXPECT_EQ(std::any_of(holidays.begin(), holidays.end(), isTheHoliday), linked);
            const auto isTheRow = [&](const Holiday& shown) {
                return shown.Day == day && shown.Name == row.Name;
            };
            EXPECT_EQ(std::any_of(anniversaries.begin(), anniversaries.end(), isTheRow), !linked);
        }
    }
}

TEST(AnniversariesTest, NoneOutsideTheYearsOfTheTable) {
    EXPECT_TRUE(StatutoryAnniversaries(1955).empty());
    EXPECT_TRUE(StatutoryAnniversaries(10000).empty());
    EXPECT_FALSE(StatutoryAnniversaries(9999).empty());
}

// The week of 5 to 11 April 2026 holds 식목일 with 청명, 한식, anniversaries
// alone and days with only their lunar date.
WeekDays WeekOfArborDay2026() {
    WeekDays days{};
    for (std::size_t k = 0; k < days.size(); ++k) {
        days[k] = OracleDayNumber(2026, 4, 5 + static_cast<unsigned>(k));
    }
    return days;
}

TEST(AnniversariesTest, ShowUnderTheNumberBeforeTheSolarTermAndNeverRed) {
    const KoreanWeekDays week = KoreanWeek(WeekOfArborDay2026(), HolidayCalendar());
    std::vector<std::string> lines;
    std::vector<DayInk> inks;
    for (const KoreanDay& day : week) {
        lines.push_back(AlmanacLine(day));
        inks.push_back(day.Ink);
        EXPECT_FALSE(HasDayOff(day));
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"식목일", "한식", "보건의 날", "2.21", "2.22",
                                               "편의증진의 날", "대한민국 임시정부 수립 기념일"}));
    EXPECT_EQ(inks, (std::vector<DayInk>{DayInk::Red, DayInk::Plain, DayInk::Plain, DayInk::Plain,
                                         DayInk::Plain, DayInk::Plain, DayInk::Blue}));
    EXPECT_EQ(WeekHolidaysText(WeekOfArborDay2026(), week), "");
}

TEST(AnniversariesTest, ShowInTheAlmanacAsTheirOwnKind) {
    std::istringstream lines(AlmanacText(DaysOfYear(HolidayCalendar(), 2026)));
    std::string week;
    for (std::string line; std::getline(lines, line);) {
        if (line >= "2026-04-05" && line < "2026-04-12") week += line + "\n";
    }
    EXPECT_EQ(week,
              "2026-04-05\t기념일\t식목일\n"
              "2026-04-05\t절기\t청명 03:40\n"
              "2026-04-06\t잡절\t한식\n"
              "2026-04-07\t기념일\t보건의 날\n"
              "2026-04-10\t기념일\t편의증진의 날\n"
              "2026-04-10\t기념일\t전기의 날\n"
              "2026-04-11\t기념일\t대한민국 임시정부 수립 기념일\n"
              "2026-04-11\t기념일\t도시농업의 날\n");
}

// A screen reader and the tooltip tell a declared holiday and the
// anniversary it falls on, the holiday first; only the holiday makes the
// number red.
TEST(AnniversariesTest, ADeclaredHolidayDoesNotHideTheAnniversary) {
    const DayNumber day = OracleDayNumber(2024, 10, 1);
    const WeekDays days{day - 2, day - 1, day, day + 1, day + 2, day + 3, day + 4};
    const KoreanWeekDays week = KoreanWeek(days, HolidayCalendar());
    EXPECT_EQ(week[2].Ink, DayInk::Red);
    EXPECT_EQ(KoreanDayDescription(day, day + 10, week[2]),
              "2024년 10월 1일 화요일, 임시공휴일, 국군의 날, 음력 8월 29일");
    EXPECT_TRUE(KoreanDayToolTip(day, week[2])
                    .starts_with("2024년 10월 1일 화요일\n임시공휴일\n국군의 날\n음력 8월 29일\n"));
    EXPECT_EQ(AlmanacLine(week[2]), "임시공휴일");
    EXPECT_EQ(WeekHolidaysText(days, week), "10월 1일 임시공휴일, 3일 개천절");
}

}  // namespace
}  // namespace weekcal
