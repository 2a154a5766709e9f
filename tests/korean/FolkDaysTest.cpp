#include "korean/FolkDays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "ChronoOracle.h"
#include "RowName.h"
#include "korean/Lunar.h"
#include "korean/SolarTerms.h"

namespace weekcal {
namespace {

// The days of `year` named `name`.
std::vector<DayNumber> DaysNamed(std::int64_t year, std::string_view name) {
    std::vector<DayNumber> days;
    for (const FolkDay& folk : FolkDaysOf(year)) {
        if (folk.Name == name) days.push_back(folk.Day);
    }
    return days;
}

struct PublishedRow {
    const char* Name;
    std::string_view FolkDay;
    int Year;
    unsigned Month;
    unsigned Day;
};

void PrintTo(const PublishedRow& row, std::ostream* os) {
    *os << row.Name;
}

// Folk days as KASI's almanacs (월력요항) publish them. 하지 of 2019 and
// 2021 and 입추 of 2014 fell on a 경일, which counts as the first: 초복 is
// 하지's day + 20, 말복 입추's own day.
const PublishedRow kPublishedRows[] = {
    {"Hansik2015", "한식", 2015, 4, 6},          {"Hansik2017", "한식", 2017, 4, 5},
    {"Hansik2018", "한식", 2018, 4, 6},          {"Hansik2019", "한식", 2019, 4, 6},
    {"Hansik2021", "한식", 2021, 4, 5},          {"Hansik2025", "한식", 2025, 4, 5},
    {"Hansik2026", "한식", 2026, 4, 6},          {"Chobok2019", "초복", 2019, 7, 12},
    {"Chobok2021", "초복", 2021, 7, 11},         {"Chobok2025", "초복", 2025, 7, 20},
    {"Chobok2026", "초복", 2026, 7, 15},         {"Jungbok2026", "중복", 2026, 7, 25},
    {"Malbok2026", "말복", 2026, 8, 14},         {"Malbok2014", "말복", 2014, 8, 7},
    {"Daeboreum2026", "정월대보름", 2026, 3, 3}, {"Dano2026", "단오", 2026, 6, 19},
    {"Chilseok2026", "칠석", 2026, 8, 19},
};

class PublishedFolkDayTest : public testing::TestWithParam<PublishedRow> {};

TEST_P(PublishedFolkDayTest, FallsOnThePublishedDay) {
    const PublishedRow& row = GetParam();
    EXPECT_EQ(DaysNamed(row.Year, row.FolkDay),
              std::vector<DayNumber>{OracleDayNumber(row.Year, row.Month, row.Day)});
}

INSTANTIATE_TEST_SUITE_P(Published, PublishedFolkDayTest, testing::ValuesIn(kPublishedRows),
                         RowName<PublishedRow>);

// Whether a day's stem is 경, by its Julian day counted by std::chrono
// (1970-01-01 is Julian day 2440588): the stem is (JD + 49) mod 10, and
// 경 is the 7th stem.
bool OracleIsGyeong(DayNumber day) {
    const std::int64_t julian =
        (kOracleDateZero + std::chrono::days{day}).time_since_epoch().count() + 2440588;
    return (julian + 49) % 10 == 6;
}

// The `n`th 경일 (1 for the first) counting from `from`, which counts, by
// walking day by day.
DayNumber OracleGyeongDay(DayNumber from, int n) {
    for (DayNumber day = from;; ++day) {
        if (OracleIsGyeong(day) && --n == 0) return day;
    }
}

std::optional<DayNumber> TermDay(std::int64_t year, std::string_view name) {
    for (const SolarTermDay& term : SolarTermsOf(year)) {
        if (SolarTermName(term.Term) == name) return term.Day;
    }
    return std::nullopt;
}

// The day of 동지 of year - 1: from the terms of that year, or for the
// first year of the terms the one kept with the table.
std::optional<DayNumber> DongjiBefore(std::int64_t year) {
    if (year > kFirstTermYear) return TermDay(year - 1, "동지");
    const std::optional<SolarTermDay> kept = PreviousWinterSolstice(year);
    if (!kept) return std::nullopt;
    return kept->Day;
}

// In every year of the solar terms, the 복날 are the 경일 counted day by
// day from 하지 and 입추 (the term's day counting when it is one), and 한식
// is the 105th day after the 동지 before it (1911's for 1912, kept with
// the table); and they fall as calendars always have them: 중복 ten days
// after 초복, 말복 ten or twenty days after 중복 (월복), 한식 on 청명's day
// or the day after.
TEST(FolkDaysTest, BokAndHansikFollowTheTermsEveryYear) {
    for (std::int64_t year = kFirstTermYear; year <= kLastTermYear; ++year) {
        const std::optional<DayNumber> haji = TermDay(year, "하지");
        const std::optional<DayNumber> ipchu = TermDay(year, "입추");
        const std::optional<DayNumber> dongji = DongjiBefore(year);
        const std::optional<DayNumber> cheongmyeong = TermDay(year, "청명");
        ASSERT_TRUE(haji && ipchu && dongji && cheongmyeong) << year;
        const std::vector<DayNumber> chobok = DaysNamed(year, "초복");
        const std::vector<DayNumber> jungbok = DaysNamed(year, "중복");
        const std::vector<DayNumber> malbok = DaysNamed(year, "말복");
        const std::vector<DayNumber> hansik = DaysNamed(year, "한식");
        ASSERT_EQ(chobok.size(), 1u) << year;
        ASSERT_EQ(jungbok.size(), 1u) << year;
        ASSERT_EQ(malbok.size(), 1u) << year;
        ASSERT_EQ(hansik.size(), 1u) << year;
        EXPECT_EQ(chobok[0], OracleGyeongDay(*haji, 3)) << year;
        EXPECT_EQ(jungbok[0], OracleGyeongDay(*haji, 4)) << year;
        EXPECT_EQ(malbok[0], OracleGyeongDay(*ipchu, 1)) << year;
        EXPECT_EQ(hansik[0], *dongji + 105) << year;

        EXPECT_EQ(jungbok[0] - chobok[0], 10) << year;
        EXPECT_TRUE(malbok[0] - jungbok[0] == 10 || malbok[0] - jungbok[0] == 20) << year;
        EXPECT_TRUE(hansik[0] == *cheongmyeong || hansik[0] == *cheongmyeong + 1) << year;
    }
}

struct LeapRow {
    const char* Name;
    std::string_view FolkDay;
    int Year;
    unsigned LeapMonth;
    unsigned Day;
    CivilDate Solar;  // the folk day, in the month before the leap month
};

void PrintTo(const LeapRow& row, std::ostream* os) {
    *os << row.Name;
}

// A leap month repeats the month's number, not its folk day: 2009 had a
// leap 5th month, 2006 a leap 7th month.
const LeapRow kLeapRows[] = {
    {"Dano2009", "단오", 2009, 5, 5, {2009, 5, 28}},
    {"Chilseok2006", "칠석", 2006, 7, 7, {2006, 7, 31}},
};

class LeapMonthFolkDayTest : public testing::TestWithParam<LeapRow> {};

TEST_P(LeapMonthFolkDayTest, OnlyTheMonthItselfHasIt) {
    const LeapRow& row = GetParam();
    ASSERT_TRUE(DayNumberFromLunar({row.Year, row.LeapMonth, true, row.Day}).has_value());
    EXPECT_EQ(DaysNamed(row.Year, row.FolkDay),
              std::vector<DayNumber>{OracleDayNumber(row.Year, row.Solar.Month, row.Solar.Day)});
}

INSTANTIATE_TEST_SUITE_P(LeapMonths, LeapMonthFolkDayTest, testing::ValuesIn(kLeapRows),
                         RowName<LeapRow>);

struct YearRow {
    const char* Name;
    std::int64_t Year;
    std::vector<std::string_view> Names;  // in order
};

void PrintTo(const YearRow& row, std::ostream* os) {
    *os << row.Name;
}

// Which folk days a year has where the lunar calendar or the solar terms
// end, in the order of their days.
const YearRow kYearRows[] = {
    {"Year2026", 2026, {"정월대보름", "한식", "단오", "초복", "중복", "말복", "칠석"}},
    {"FirstYearOfTheLunarCalendar", 1391, {"정월대보름", "단오", "칠석"}},
    {"FirstYearOfTheSolarTerms",
     1912,
     {"정월대보름", "한식", "단오", "초복", "중복", "말복", "칠석"}},
    {"BeforeTheSolarTerms", 1911, {"정월대보름", "단오", "칠석"}},
    {"BeforeEverything", 1390, {}},
    {"YearOneHundred", 100, {}},
    {"PastEverything", 2201, {}},
    {"YearPastTheShownYears", 10000, {}},
};

class FolkDaysOfYearTest : public testing::TestWithParam<YearRow> {};

TEST_P(FolkDaysOfYearTest, HasTheDaysItsCalendarsGive) {
    const YearRow& row = GetParam();
    const std::vector<FolkDay> days = FolkDaysOf(row.Year);
    std::vector<std::string_view> names;
    for (const FolkDay& folk : days) names.push_back(folk.Name);
    EXPECT_EQ(names, row.Names);
    EXPECT_TRUE(std::is_sorted(days.begin(), days.end(),
                               [](const FolkDay& a, const FolkDay& b) { return a.Day < b.Day; }));
    for (const FolkDay& folk : days) {
        EXPECT_EQ(CivilFromDayNumber(folk.Day).Year, row.Year) << folk.Name;
    }
}

INSTANTIATE_TEST_SUITE_P(Years, FolkDaysOfYearTest, testing::ValuesIn(kYearRows), RowName<YearRow>);

}  // namespace
}  // namespace weekcal
