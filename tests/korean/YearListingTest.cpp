// The year listings of "--holidays" and "--almanac": the published
// holidays, the user's days among them, and the almanac of whole years.

#include "korean/YearListing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "AlmanacFile2026.h"
#include "RowName.h"
#include "calendar/IsoDate.h"
#include "korean/KindGroups.h"
#include "korean/UserHolidays.h"

namespace weekcal {
namespace {

// The public holidays of 2025 and 2026 as the official calendar (월력요항)
// publishes them, in full.
constexpr std::string_view kHolidays2025 =
    "2025-01-01\t1월 1일\n"
    "2025-01-27\t임시공휴일\n"
    "2025-01-28\t설날 전날\n"
    "2025-01-29\t설날\n"
    "2025-01-30\t설날 다음 날\n"
    "2025-03-01\t3ㆍ1절\n"
    "2025-03-03\t대체공휴일(3ㆍ1절)\n"
    "2025-05-05\t어린이날\n"
    "2025-05-05\t부처님 오신 날\n"
    "2025-05-06\t대체공휴일(부처님 오신 날)\n"
    "2025-06-03\t임시공휴일(대통령선거)\n"
    "2025-06-06\t현충일\n"
    "2025-08-15\t광복절\n"
    "2025-10-03\t개천절\n"
    "2025-10-05\t추석 전날\n"
    "2025-10-06\t추석\n"
    "2025-10-07\t추석 다음 날\n"
    "2025-10-08\t대체공휴일(추석)\n"
    "2025-10-09\t한글날\n"
    "2025-12-25\t기독탄신일\n";

constexpr std::string_view kHolidays2026 =
    "2026-01-01\t1월 1일\n"
    "2026-02-16\t설날 전날\n"
    "2026-02-17\t설날\n"
    "2026-02-18\t설날 다음 날\n"
    "2026-03-01\t3ㆍ1절\n"
    "2026-03-02\t대체공휴일(3ㆍ1절)\n"
    "2026-05-01\t노동절\n"
    "2026-05-05\t어린이날\n"
    "2026-05-24\t부처님 오신 날\n"
    "2026-05-25\t대체공휴일(부처님 오신 날)\n"
    "2026-06-03\t전국동시지방선거\n"
    "2026-06-06\t현충일\n"
    "2026-07-17\t제헌절\n"
    "2026-08-15\t광복절\n"
    "2026-08-17\t대체공휴일(광복절)\n"
    "2026-09-24\t추석 전날\n"
    "2026-09-25\t추석\n"
    "2026-09-26\t추석 다음 날\n"
    "2026-10-03\t개천절\n"
    "2026-10-05\t대체공휴일(개천절)\n"
    "2026-10-09\t한글날\n"
    "2026-12-25\t기독탄신일\n";

TEST(HolidaysTextTest, ListsThePublishedHolidaysOfAYear) {
    const HolidayCalendar calendar;
    EXPECT_EQ(HolidaysText(DaysOfYear(calendar, 2025)), kHolidays2025);
    EXPECT_EQ(HolidaysText(DaysOfYear(calendar, 2026)), kHolidays2026);
}

// The user's days of the year join the list by date, after the public
// holidays of their day; those of other years stay out.
TEST(HolidaysTextTest, ListsTheUsersOwnDaysAmongThem) {
    const std::vector<Holiday> userDays{
        {DayNumberFromCivil(2026, 12, 24), "회사 휴무"},
        {DayNumberFromCivil(2026, 6, 3), "창립기념일"},
        {DayNumberFromCivil(2025, 12, 31), "종무식"},
        {DayNumberFromCivil(2027, 1, 1), "시무식"},
    };
    std::string expected(kHolidays2026);
    const auto insertAfter = [&](std::string_view line, std::string_view added) {
        expected.insert(expected.find(line) + line.size(), added);
    };
    insertAfter("2026-06-03\t전국동시지방선거\n", "2026-06-03\t창립기념일\n");
    insertAfter("2026-10-09\t한글날\n", "2026-12-24\t회사 휴무\n");
    EXPECT_EQ(HolidaysText(DaysOfYear(HolidayCalendar(userDays), 2026)), expected);
}

TEST(HolidaysTextTest, YearWithoutHolidaysListsNothing) {
    EXPECT_EQ(HolidaysText(DaysOfYear(HolidayCalendar(), 1900)), "");
    EXPECT_EQ(
        HolidaysText(DaysOfYear(HolidayCalendar({{DayNumberFromCivil(1900, 5, 1), "휴무"}}), 1900)),
        "1900-05-01\t휴무\n");
}

TEST(AlmanacTextTest, GivesTheWholeYear2026) {
    const std::string almanac = AlmanacText(DaysOfYear(HolidayCalendar(), 2026));
    EXPECT_EQ(almanac, AlmanacFile2026());
    for (const std::string_view line : {
             "2026-02-04\t절기\t입춘 05:02\n",
             "2026-02-17\t공휴일\t설날\n2026-02-17\t음력\t음력 1월 1일\n",
             "2026-03-03\t잡절\t정월대보름\n",
             "2026-04-06\t잡절\t한식\n",
             "2026-06-19\t잡절\t단오\n",
             "2026-07-15\t잡절\t초복\n",
             "2026-07-25\t잡절\t중복\n",
             "2026-08-14\t잡절\t말복\n",
             "2026-09-25\t공휴일\t추석\n",
         }) {
        EXPECT_NE(almanac.find(line), std::string::npos) << line;
    }
    // Every public holiday of the year is there, in --holidays' order.
    std::string holidays;
    std::istringstream lines(almanac);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t kind = line.find('\t');
        if (line.substr(kind + 1).starts_with("공휴일\t")) {
            holidays += line.substr(0, kind) + line.substr(line.find('\t', kind + 1)) + "\n";
        }
    }
    EXPECT_EQ(holidays, kHolidays2026);
}

// The user's own days of the year follow the public holidays of their day
// and come before its solar term, folk days and lunar month, in their own
// order; those of other years stay out.
TEST(AlmanacTextTest, PutsTheUsersDaysAfterThePublicHolidays) {
    const std::vector<Holiday> userDays{
        {DayNumberFromCivil(2026, 2, 17), "회사 휴무"},
        {DayNumberFromCivil(2026, 2, 4), "창립기념일"},
        {DayNumberFromCivil(2026, 2, 17), "가족 모임"},
        {DayNumberFromCivil(2027, 2, 4), "다음 해"},
    };
    const std::string almanac = AlmanacText(DaysOfYear(HolidayCalendar(userDays), 2026));
    EXPECT_NE(almanac.find("2026-02-04\t내 휴일\t창립기념일\n2026-02-04\t절기\t입춘 05:02\n"),
              std::string::npos);
    EXPECT_NE(almanac.find("2026-02-17\t공휴일\t설날\n2026-02-17\t내 휴일\t회사 휴무\n"
                           "2026-02-17\t내 휴일\t가족 모임\n2026-02-17\t음력\t음력 1월 1일\n"),
              std::string::npos);
    EXPECT_EQ(almanac.find("다음 해"), std::string::npos);
}

// The user's anniversaries, once or yearly, are in the almanac as 내 기념일
// and left out of the days off; a yearly line marked 휴일 is a day off in
// both.
TEST(AlmanacTextTest, ListsTheUsersAnniversariesButNotAsDaysOff) {
    const UserHolidays read = ReadUserHolidays(
        "음력 1950-08-13\t어머니 생신\n매년 06-10\t창립기념일\t휴일\n"
        "2026-06-11\t워크숍\t기념일\n",
        "holidays.tsv");
    ASSERT_TRUE(read.Errors.empty());
    const std::vector<DayItem> days = DaysOfYear(HolidayCalendar(read.Days, {read.Yearly}), 2026);
    const std::string almanac = AlmanacText(days);
    EXPECT_NE(almanac.find("2026-06-10\t내 휴일\t창립기념일\n"), std::string::npos);
    EXPECT_NE(almanac.find("2026-06-11\t내 기념일\t워크숍\n"), std::string::npos);
    EXPECT_NE(almanac.find("2026-09-23\t내 기념일\t어머니 생신\n"), std::string::npos);
    const std::string holidays = HolidaysText(days);
    EXPECT_NE(holidays.find("2026-06-10\t창립기념일\n"), std::string::npos);
    EXPECT_EQ(holidays.find("워크숍"), std::string::npos);
    EXPECT_EQ(holidays.find("어머니 생신"), std::string::npos);
}

struct AlmanacYearRow {
    const char* Name;
    std::int64_t Year;
    std::vector<std::string_view> Kinds;  // the kinds its lines have, in order of first use
    std::string_view FirstLine;
};

void PrintTo(const AlmanacYearRow& row, std::ostream* os) {
    *os << row.Name;
}

// What years at the edges of each kind's range have: the lunar calendar
// from solar 1391-02-13, the solar terms, 한식 and the 복날 from 1912, the
// public holidays from 1949, the anniversaries to 9999; nothing at all
// before 1391.
const AlmanacYearRow kAlmanacYearRows[] = {
    {"Year150", 150, {}, ""},
    {"Year1300", 1300, {}, ""},
    {"Year1390", 1390, {}, ""},
    {"FirstLunarYear", 1391, {"음력", "잡절"}, "1391-02-13\t음력\t음력 1월 1일"},
    {"BeforeTheSolarTerms", 1911, {"음력", "잡절"}, "1911-01-01\t음력\t음력 12월 1일"},
    {"FirstYearOfTheSolarTerms", 1912, {"절기", "음력", "잡절"}, "1912-01-07\t절기\t소한 01:07"},
    {"BeforeTheHolidays", 1948, {"절기", "음력", "잡절"}, ""},
    {"FirstHolidayYear", 1949, {"공휴일", "절기", "음력", "잡절"}, "1949-01-01\t공휴일\t1월 1일"},
    {"PastTheAlmanac", 2201, {"공휴일", "기념일"}, "2201-01-01\t공휴일\t1월 1일"},
    {"LastShownYear", 9999, {"공휴일", "기념일"}, "9999-01-01\t공휴일\t1월 1일"},
};

class AlmanacYearTest : public testing::TestWithParam<AlmanacYearRow> {};

TEST_P(AlmanacYearTest, HasTheKindsOfItsYear) {
    const AlmanacYearRow& row = GetParam();
    const std::string almanac = AlmanacText(DaysOfYear(HolidayCalendar(), row.Year));
    std::vector<std::string> kinds;
    std::string previous;
    std::istringstream lines(almanac);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t tab = line.find('\t');
        const std::string kind = line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1);
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
        EXPECT_TRUE(line.starts_with(IsoDateText({row.Year, 1, 1}).substr(0, 5))) << line;
        EXPECT_LE(previous.substr(0, 10), line.substr(0, 10)) << line;
        previous = line;
    }
    EXPECT_EQ(kinds, std::vector<std::string>(row.Kinds.begin(), row.Kinds.end()));
    EXPECT_TRUE(almanac.starts_with(row.FirstLine)) << almanac.substr(0, almanac.find('\n'));
}

INSTANTIATE_TEST_SUITE_P(Years, AlmanacYearTest, testing::ValuesIn(kAlmanacYearRows),
                         RowName<AlmanacYearRow>);

// Every year of the solar terms has its 24 terms and 12 or 13 first days of
// lunar months, and every line's date lies in the year asked for.
TEST(AlmanacTextTest, EveryYearHasItsTermsAndMonths) {
    for (std::int64_t year = 1912; year <= 2200; ++year) {
        const std::string almanac = AlmanacText(DaysOfYear(HolidayCalendar(), year));
        std::size_t terms = 0;
        std::size_t months = 0;
        std::istringstream lines(almanac);
        for (std::string line; std::getline(lines, line);) {
            ASSERT_EQ(line.substr(0, 5), IsoDateText({year, 1, 1}).substr(0, 5)) << line;
            terms += line.find("\t절기\t") != std::string::npos;
            months += line.find("\t음력\t") != std::string::npos;
        }
        EXPECT_EQ(terms, 24u) << year;
        EXPECT_TRUE(months == 12 || months == 13) << year;
    }
}

// Every day the program makes has an origin, and no two days of one year
// and group of kinds share one: exported calendars make their UIDs of it.
TEST(DayOriginTest, EveryDayHasAnOriginOfItsOwn) {
    const HolidayCalendar calendar;
    for (std::int64_t year = 1391; year <= 9999; year = year == 2300 ? 9990 : year + 1) {
        std::set<std::pair<KindGroup, std::string>> origins;
        for (const DayItem& item : DaysOfYear(calendar, year)) {
            EXPECT_NE(item.Origin, "") << year << " " << item.Text;
            EXPECT_TRUE(origins.insert({GroupOf(item.Kind), item.Origin}).second)
                << year << " " << item.Text << ": " << item.Origin;
        }
    }
}

struct SameOriginRow {
    const char* Name;
    std::int64_t Year;
    std::string_view Text;
    std::int64_t OtherYear;
    std::string_view OtherText;
};

void PrintTo(const SameOriginRow& row, std::ostream* os) {
    *os << row.Name;
}

// A day keeps its origin when it is renamed, and a substitute day names
// the day it stands for; different days of one date differ.
const SameOriginRow kSameOriginRows[] = {
    {"RenamedHoliday", 2017, "석가탄신일", 2018, "부처님 오신 날"},
    {"RenamedFestival", 1988, "민속의 날", 1989, "설날"},
    {"RestoredHoliday", 1959, "식목일", 1961, "식목일"},
    {"RenamedAnniversary", 1999, "조세의 날", 2000, "납세자의 날"},
    {"RenamedReserveDay", 2016, "향토예비군의 날", 2017, "예비군의 날"},
    {"SolarTerm", 2026, "입춘 05:02", 2027, "입춘 10:46"},
    {"FolkDay", 2026, "한식", 2027, "한식"},
};

class SameOriginTest : public testing::TestWithParam<SameOriginRow> {};

std::string OriginOf(std::int64_t year, std::string_view text) {
    for (const DayItem& item : DaysOfYear(HolidayCalendar(), year)) {
        if (item.Text == text) return item.Origin;
    }
    ADD_FAILURE() << "no " << text << " in " << year;
    return {};
}

TEST_P(SameOriginTest, KeepsItsOrigin) {
    const SameOriginRow& row = GetParam();
    EXPECT_EQ(OriginOf(row.Year, row.Text), OriginOf(row.OtherYear, row.OtherText));
}

INSTANTIATE_TEST_SUITE_P(Days, SameOriginTest, testing::ValuesIn(kSameOriginRows),
                         RowName<SameOriginRow>);

TEST(DayOriginTest, ASubstituteDayNamesTheDayItStandsFor) {
    EXPECT_EQ(OriginOf(2026, "대체공휴일(3ㆍ1절)"), "substitute for " + OriginOf(2026, "3ㆍ1절"));
    EXPECT_NE(OriginOf(2026, "추석 전날"), OriginOf(2026, "추석"));
    EXPECT_NE(OriginOf(2025, "어린이날"), OriginOf(2025, "부처님 오신 날"));
}

}  // namespace
}  // namespace weekcal
