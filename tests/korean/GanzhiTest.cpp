#include "korean/Ganzhi.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <ostream>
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

struct NamedYearRow {
    const char* Name;
    std::int64_t Year;
    std::string_view Ganzhi;
};

void PrintTo(const NamedYearRow& row, std::ostream* os) {
    *os << row.Name;
}

// Years that Korean history calls by their sexagenary names; between them
// they use every stem and every branch.
const NamedYearRow kNamedYears[] = {
    {"Muo1498", 1498, "무오"},        // 무오사화
    {"Gapja1504", 1504, "갑자"},      // 갑자사화
    {"Gimyo1519", 1519, "기묘"},      // 기묘사화
    {"Eulsa1545", 1545, "을사"},      // 을사사화
    {"Gichuk1589", 1589, "기축"},     // 기축옥사
    {"Imjin1592", 1592, "임진"},      // 임진왜란
    {"Jeongyu1597", 1597, "정유"},    // 정유재란
    {"Gyehae1623", 1623, "계해"},     // 계해정변 (인조반정)
    {"Jeongmyo1627", 1627, "정묘"},   // 정묘호란
    {"Byeongja1636", 1636, "병자"},   // 병자호란
    {"Sinyu1801", 1801, "신유"},      // 신유박해
    {"Byeongin1866", 1866, "병인"},   // 병인양요
    {"Sinmi1871", 1871, "신미"},      // 신미양요
    {"Imo1882", 1882, "임오"},        // 임오군란
    {"Gapsin1884", 1884, "갑신"},     // 갑신정변
    {"Gabo1894", 1894, "갑오"},       // 갑오개혁
    {"Eulsa1905", 1905, "을사"},      // 을사늑약
    {"Gyeongsul1910", 1910, "경술"},  // 경술국치
    {"Gimi1919", 1919, "기미"},       // 기미독립선언
    {"Byeongo2026", 2026, "병오"},
};

class NamedYearTest : public testing::TestWithParam<NamedYearRow> {};

TEST_P(NamedYearTest, HasItsNameInHistory) {
    EXPECT_EQ(GanzhiName(YearGanzhiIndex(GetParam().Year)), GetParam().Ganzhi);
}

INSTANTIATE_TEST_SUITE_P(Years, NamedYearTest, testing::ValuesIn(kNamedYears),
                         RowName<NamedYearRow>);

}  // namespace
}  // namespace weekcal
