#include "korean/Ganzhi.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

#include "ChronoOracle.h"
#include "RowName.h"

namespace weekcal {
namespace {

// The Julian day number of a day counted by std::chrono: 1 January 1970,
// day 0 of sys_days, is Julian day 2440588.
std::int64_t OracleJulianDay(std::chrono::sys_days day) {
    return day.time_since_epoch().count() + 2440588;
}

struct GanzhiRow {
    const char* Name;
    int Year;
    unsigned Month;
    unsigned Day;
    std::string_view Text;  // GanzhiText with the day's lunar date
};

void PrintTo(const GanzhiRow& row, std::ostream* os) {
    *os << row.Name;
}

// The names KASI's converter gives, and the forms of the line: a leap
// month has no name, and a day outside the lunar calendar only its own.
const GanzhiRow kGanzhiRows[] = {
    {"Day2000_01_01", 2000, 1, 1, "기묘년 병자월 무오일"},
    {"Chuseok2025", 2025, 10, 6, "을사년 을유월 무신일"},
    {"Seollal2027", 2027, 2, 7, "정미년 임인월 정사일"},
    {"Chuseok2026", 2026, 9, 25, "병오년 정유월 임인일"},
    {"LeapMonth2025", 2025, 7, 25, "을사년 을미일"},
    {"LastDayBeforeTheLunarCalendar", 1391, 2, 12, "무자일"},
    {"FirstDayOfTheLunarCalendar", 1391, 2, 13, "신미년 경인월 기축일"},
    {"BeforeTheLunarCalendar", 1000, 3, 1, "을미일"},
    {"PastTheLunarCalendar", 2201, 1, 1, "임진일"},
};

class GanzhiTextTest : public testing::TestWithParam<GanzhiRow> {};

TEST_P(GanzhiTextTest, NamesTheDayAsKasiDoes) {
    const GanzhiRow& row = GetParam();
    const DayNumber day = OracleDayNumber(row.Year, row.Month, row.Day);
    EXPECT_EQ(GanzhiText(day, LunarFromDayNumber(day)), row.Text);
}

INSTANTIATE_TEST_SUITE_P(Days, GanzhiTextTest, testing::ValuesIn(kGanzhiRows), RowName<GanzhiRow>);

// Every day of years 100 to 9999 has the index (Julian day number + 49)
// mod 60, with the Julian day counted by std::chrono; so consecutive days
// step the index by one, around the cycle.
TEST(GanzhiTest, DayIndexFollowsTheJulianDay) {
    const std::chrono::sys_days last = OracleDay(9999, 12, 31);
    int before = DayGanzhiIndex(OracleDayNumber(OracleDay(100, 1, 1))) - 1;
    for (std::chrono::sys_days day = OracleDay(100, 1, 1); day <= last;
         day += std::chrono::days{1}) {
        const int index = DayGanzhiIndex(OracleDayNumber(day));
        ASSERT_EQ(index, (OracleJulianDay(day) + 49) % 60) << OracleDayNumber(day);
        ASSERT_EQ(index, (before + 1) % 60) << OracleDayNumber(day);
        before = index;
    }
}

// The day's index is defined at both ends of the day count, and still
// steps by one there.
TEST(GanzhiTest, DayIndexAtTheEndsOfTheCount) {
    constexpr DayNumber kMin = std::numeric_limits<DayNumber>::min();
    constexpr DayNumber kMax = std::numeric_limits<DayNumber>::max();
    for (const DayNumber day : {kMin, kMax - 1}) {
        const int index = DayGanzhiIndex(day);
        EXPECT_GE(index, 0);
        EXPECT_LT(index, 60);
        EXPECT_EQ(DayGanzhiIndex(day + 1), (index + 1) % 60) << day;
    }
}

// Lunar years and their non-leap months run through the cycle without a
// gap: each year one step on, each month one step on, and month 1 of a
// year one step after month 12 of the year before; 1984 is 갑자년, whose
// first month is 병인월.
TEST(GanzhiTest, YearsAndMonthsRunThroughTheCycle) {
    EXPECT_EQ(GanzhiName(YearGanzhiIndex(1984)), "갑자");
    EXPECT_EQ(GanzhiName(MonthGanzhiIndex(1984, 1)), "병인");
    for (std::int64_t year = -1000; year <= 10000; ++year) {
        ASSERT_EQ(YearGanzhiIndex(year + 1), (YearGanzhiIndex(year) + 1) % 60) << year;
        for (unsigned month = 1; month < 12; ++month) {
            ASSERT_EQ(MonthGanzhiIndex(year, month + 1), (MonthGanzhiIndex(year, month) + 1) % 60)
                << year << '-' << month;
        }
        ASSERT_EQ(MonthGanzhiIndex(year + 1, 1), (MonthGanzhiIndex(year, 12) + 1) % 60) << year;
    }
}

// The 60 names are distinct, and each pairs a stem and a branch of the
// same parity (갑자, 을축, ... 계해), stems and branches in their order.
TEST(GanzhiTest, SixtyDistinctNames) {
    constexpr std::string_view kStems = "갑을병정무기경신임계";
    constexpr std::string_view kBranches = "자축인묘진사오미신유술해";
    constexpr std::size_t kHangulBytes = 3;
    std::set<std::string> names;
    for (int index = 0; index < kGanzhiCount; ++index) {
        const std::string name = GanzhiName(index);
        const auto stem = static_cast<std::size_t>(index % 10) * kHangulBytes;
        const auto branch = static_cast<std::size_t>(index % 12) * kHangulBytes;
        EXPECT_EQ(name, std::string(kStems.substr(stem, kHangulBytes)) +
                            std::string(kBranches.substr(branch, kHangulBytes)));
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 60u);
    EXPECT_EQ(GanzhiName(0), "갑자");
    EXPECT_EQ(GanzhiName(59), "계해");
}

}  // namespace
}  // namespace weekcal
