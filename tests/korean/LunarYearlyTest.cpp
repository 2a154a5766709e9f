#include "korean/LunarYearly.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "ChronoOracle.h"
#include "RowName.h"
#include "korean/Lunar.h"

namespace weekcal {
namespace {

// The lunar months as a walk through every day of the tables finds them:
// each month's first day and its number of days, keyed by year, month and
// leap. The last month of the tables may be cut short.
struct WalkedMonth {
    DayNumber First;
    unsigned Length;
};
using MonthKey = std::tuple<std::int64_t, unsigned, bool>;

const std::map<MonthKey, WalkedMonth>& WalkedMonths() {
    static const std::map<MonthKey, WalkedMonth> months = [] {
        std::map<MonthKey, WalkedMonth> walked;
        for (DayNumber day = kFirstLunarDay; day <= kLastLunarDay; ++day) {
            const LunarDate date = *LunarFromDayNumber(day);
            auto [month, added] =
                walked.try_emplace({date.Year, date.Month, date.Leap}, WalkedMonth{day, 0});
            ++month->second.Length;
        }
        return walked;
    }();
    return months;
}

const WalkedMonth* Walked(std::int64_t year, unsigned month, bool leap) {
    const auto found = WalkedMonths().find({year, month, leap});
    return found == WalkedMonths().end() ? nullptr : &found->second;
}

// What each skip keeps, worked out from the walked months alone.
std::optional<DayNumber> WalkedDay(std::int64_t year, const LunarYearlyDate& date, LunarSkip skip) {
    const WalkedMonth* month = Walked(year, date.Month, date.Leap);
    // A missing leap month: the ordinary month (Backward), the month after
    // the ordinary one (Forward), or no day.
    if (!month && date.Leap) {
        if (skip == LunarSkip::Backward) month = Walked(year, date.Month, false);
        if (skip == LunarSkip::Forward) {
            month =
                date.Month == 12 ? Walked(year + 1, 1, false) : Walked(year, date.Month + 1, false);
        }
    }
    if (!month) return std::nullopt;
    if (date.Day <= month->Length) return month->First + date.Day - 1;
    switch (skip) {
        case LunarSkip::Omit:
            return std::nullopt;
        case LunarSkip::Backward:
            return month->First + month->Length - 1;
        case LunarSkip::Forward:
            return month->First + month->Length;  // the next month's first day
    }
    return std::nullopt;
}

struct SkipRow {
    const char* Name;
    LunarSkip Skip;
};

void PrintTo(const SkipRow& row, std::ostream* os) {
    *os << row.Name;
}

const SkipRow kSkipRows[] = {
    {"Omit", LunarSkip::Omit},
    {"Backward", LunarSkip::Backward},
    {"Forward", LunarSkip::Forward},
};

class LunarYearlyOracleTest : public testing::TestWithParam<SkipRow> {};

// Every month, ordinary and leap, and the days that decide (1, 29, 30) of
// every whole lunar year of the tables give what the walk gives.
TEST_P(LunarYearlyOracleTest, EveryYearMonthAndDeciderDayAgreesWithTheWalk) {
    const LunarSkip skip = GetParam().Skip;
    int checked = 0;
    for (std::int64_t year = 1391; year < 2200; ++year) {
        for (unsigned month = 1; month <= 12; ++month) {
            for (const bool leap : {false, true}) {
                for (const unsigned day : {1u, 29u, 30u}) {
                    const LunarYearlyDate date{month, leap, day};
                    ASSERT_EQ(LunarYearlyDay(year, date, skip), WalkedDay(year, date, skip))
                        << year << (leap ? " 윤" : " ") << month << "-" << day;
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(checked, 0);
}

// The solar days of a date in each solar year are the lunar years' days
// that fall in it, from the first lunar year on.
TEST_P(LunarYearlyOracleTest, SolarYearsHoldTheLunarYearsDays) {
    const LunarSkip skip = GetParam().Skip;
    for (const LunarYearlyDate date :
         {LunarYearlyDate{1, false, 1}, LunarYearlyDate{12, false, 30},
          LunarYearlyDate{6, true, 15}, LunarYearlyDate{11, true, 30}}) {
        constexpr std::int64_t kFirst = 1900;
        std::map<std::int64_t, std::vector<DayNumber>> bySolarYear;
        for (std::int64_t lunarYear = kFirst; lunarYear < 2200; ++lunarYear) {
            if (const std::optional<DayNumber> day = LunarYearlyDay(lunarYear, date, skip)) {
                bySolarYear[CivilFromDayNumber(*day).Year].push_back(*day);
            }
        }
        for (std::int64_t year = 1890; year < 2200; ++year) {
            ASSERT_EQ(LunarYearlyDaysInSolarYear(year, date, skip, kFirst), bySolarYear[year])
                << year << (date.Leap ? " 윤" : " ") << date.Month << "-" << date.Day;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Skips, LunarYearlyOracleTest, testing::ValuesIn(kSkipRows),
                         RowName<SkipRow>);

struct PublishedRow {
    const char* Name;
    std::int64_t LunarYear;
    LunarYearlyDate Date;
    LunarSkip Skip;
    std::optional<std::chrono::sys_days> Solar;
};

void PrintTo(const PublishedRow& row, std::ostream* os) {
    *os << row.Name;
}

std::chrono::sys_days Solar(int year, unsigned month, unsigned day) {
    return OracleDay(year, month, day);
}

// Dates the almanacs publish, and the ends of the tables.
const PublishedRow kPublishedRows[] = {
    // 음력 2017-02-01 is 2017-02-26 in Korea (KASI); China's calendar, and
    // ICU's dangi, say 2017-02-27.
    {"Lunar2017Month2Day1", 2017, {2, false, 1}, LunarSkip::Backward, Solar(2017, 2, 26)},
    {"Chuseok2026", 2026, {8, false, 15}, LunarSkip::Backward, Solar(2026, 9, 25)},
    // 2023 has 윤2월 (from 22 March), 2025 윤6월 (from 25 July), 2020 윤4월
    // (from 23 May).
    {"LeapMonth2In2023", 2023, {2, true, 1}, LunarSkip::Omit, Solar(2023, 3, 22)},
    {"LeapMonth6In2025", 2025, {6, true, 1}, LunarSkip::Backward, Solar(2025, 7, 25)},
    {"LeapMonth4In2020", 2020, {4, true, 1}, LunarSkip::Forward, Solar(2020, 5, 23)},
    // Without its leap month, a leap month's day is kept in the ordinary
    // month: 윤2월 1일 in 2024 on 2월 1일, 2024-03-10.
    {"LeapMonth2In2024Backward", 2024, {2, true, 1}, LunarSkip::Backward, Solar(2024, 3, 10)},
    {"LeapMonth2In2024Omit", 2024, {2, true, 1}, LunarSkip::Omit, std::nullopt},
    // ... or in the month after it, 3월 1일, 2024-04-09.
    {"LeapMonth2In2024Forward", 2024, {2, true, 1}, LunarSkip::Forward, Solar(2024, 4, 9)},
    {"BeforeTheTables", 1390, {1, false, 1}, LunarSkip::Backward, std::nullopt},
    {"FirstDayOfTheTables", 1391, {1, false, 1}, LunarSkip::Backward, Solar(1391, 2, 13)},
    // The tables end on 2200-12-31, lunar 2200-11-25: the rest of that month,
    // and whether a leap month follows it, are not known.
    {"LastDayOfTheTables", 2200, {11, false, 25}, LunarSkip::Backward, Solar(2200, 12, 31)},
    {"PastTheTablesBackward", 2200, {11, false, 30}, LunarSkip::Backward, std::nullopt},
    {"PastTheTablesForward", 2200, {11, false, 30}, LunarSkip::Forward, std::nullopt},
    {"LeapMonthPastTheTables", 2200, {11, true, 1}, LunarSkip::Backward, std::nullopt},
    {"MonthPastTheTables", 2200, {12, false, 1}, LunarSkip::Backward, std::nullopt},
    {"MonthZero", 2026, {0, false, 1}, LunarSkip::Backward, std::nullopt},
    {"Day31", 2026, {1, false, 31}, LunarSkip::Backward, std::nullopt},
};

class LunarYearlyPublishedTest : public testing::TestWithParam<PublishedRow> {};

TEST_P(LunarYearlyPublishedTest, FallsOnThePublishedDay) {
    const PublishedRow& row = GetParam();
    const std::optional<DayNumber> expected =
        row.Solar ? std::optional<DayNumber>(OracleDayNumber(*row.Solar)) : std::nullopt;
    EXPECT_EQ(LunarYearlyDay(row.LunarYear, row.Date, row.Skip), expected);
}

INSTANTIATE_TEST_SUITE_P(Dates, LunarYearlyPublishedTest, testing::ValuesIn(kPublishedRows),
                         RowName<PublishedRow>);

}  // namespace
}  // namespace weekcal
