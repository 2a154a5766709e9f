// The almanac's computation and the tables weekcal carries: the committed
// tables are the generator's output, the computed lunar months are the
// published ones on every month from 1912 to 2050, and the instants agree
// with an independent computation (astronomy-engine).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AlmanacTables.h"
#include "DeltaT.h"
#include "RowName.h"
#include "korean/AlmanacTableLayout.h"
#include "korean/Lunar.h"
#include "runtime/DateTime.h"

namespace weekcal::almanac {
namespace {

std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The lines of an oracle file without its comments, split at tabs.
std::vector<std::vector<double>> OracleRows(const std::string& name) {
    std::istringstream text(FileText(std::string(WEEKCAL_ALMANAC_ORACLE_DIR) + "/" + name));
    std::vector<std::vector<double>> rows;
    for (std::string line; std::getline(text, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::vector<double> row;
        for (double value = 0; fields >> value;) row.push_back(value);
        rows.push_back(row);
    }
    return rows;
}

const Almanac& TheAlmanac() {
    static const Almanac almanac = ComputeAlmanac(kFirstComputedLunarYear, kLastLunarYear);
    return almanac;
}

// The committed tables are exactly what make_almanac_tables writes from the
// code and the Delta T values as they are now.
TEST(AlmanacTablesTest, CommittedTablesAreTheGeneratorsOutput) {
    const std::string korean = std::string(WEEKCAL_SOURCE_DIR) + "/src/korean/";
    EXPECT_EQ(FileText(korean + "SolarTermTable.inc"),
              SolarTermTableText(TheAlmanac(), kFirstTermTableYear, kLastTermYear));
    EXPECT_EQ(FileText(korean + "ComputedLunarTable.inc"),
              LunarTableText(TheAlmanac(), kFirstCarriedComputedLunarYear, kLastLunarYear));
}

// Every day from the first computed new year to solar 2050-12-31 has the
// same lunar date by the computed months as by the published tables.
TEST(AlmanacTablesTest, ComputedMonthsAreThePublishedOnesFrom1912To2050) {
    const DayNumber lastPublished = DayNumberFromCivil(2050, 12, 31);
    std::size_t compared = 0;
    for (const LunarMonth& month : TheAlmanac().Months) {
        for (int day = 1; day <= month.Length; ++day) {
            const DayNumber solar = month.FirstDay + day - 1;
            if (solar > lastPublished) break;
            const LunarDate computed{month.Year, static_cast<unsigned>(month.Number), month.Leap,
                                     static_cast<unsigned>(day)};
            ASSERT_EQ(LunarFromDayNumber(solar), computed) << "solar day " << solar;
            ++compared;
        }
    }
    // From lunar 1912-01-01 (solar 1912-02-18) on, without a gap.
    EXPECT_EQ(TheAlmanac().Months.front().FirstDay, DayNumberFromCivil(1912, 2, 18));
    EXPECT_EQ(static_cast<DayNumber>(compared),
              lastPublished - DayNumberFromCivil(1912, 2, 18) + 1);
}

// The months of the computed calendar meet end to end, numbered 1 to 12 in
// each year with at most one leap month, which follows a month of its
// number.
TEST(AlmanacTablesTest, ComputedMonthsRunOnWithoutGaps) {
    const std::vector<LunarMonth>& months = TheAlmanac().Months;
    for (std::size_t i = 1; i < months.size(); ++i) {
        const LunarMonth& before = months[i - 1];
        const LunarMonth& month = months[i];
        ASSERT_EQ(month.FirstDay, before.FirstDay + before.Length);
        ASSERT_TRUE(month.Length == 29 || month.Length == 30);
        if (month.Leap) {
            ASSERT_EQ(month.Number, before.Number);
            ASSERT_FALSE(before.Leap);
        } else {
            ASSERT_EQ(month.Number, before.Number % 12 + 1);
            ASSERT_EQ(month.Year, before.Year + (month.Number == 1 ? 1 : 0));
        }
    }
    EXPECT_EQ(months.back().Year, kLastLunarYear);
    EXPECT_GT(months.back().FirstDay + months.back().Length, DayNumberFromCivil(2200, 12, 31));
}

// Seconds between two Julian dates.
double SecondsApart(double a, double b) {
    return std::fabs(a - b) * 86400.0;
}

// Every solar term of 1912 to 2200 within WEEKCAL_TERM_TOLERANCE_SECONDS
// of astronomy-engine's, both in Terrestrial Time, so that Delta T plays no
// part.
TEST(AlmanacTablesTest, SolarTermsAgreeWithAstronomyEngine) {
    const std::vector<std::vector<double>> oracle = OracleRows("oracle-solar-terms.tsv");
    ASSERT_EQ(oracle.size(), static_cast<std::size_t>((2200 - 1912 + 1) * 24));
    double largest = 0;
    for (const std::vector<double>& row : oracle) {
        const auto year = static_cast<std::int64_t>(row[0]);
        const auto term = static_cast<int>(row[1]);
        largest = std::max(largest, SecondsApart(SolarTermInstant(year, term), row[2]));
    }
    RecordProperty("largest_difference_seconds", std::to_string(largest));
    EXPECT_LT(largest, WEEKCAL_TERM_TOLERANCE_SECONDS);
}

// Every new moon of November 1911 to January 2202, one for one, within
// WEEKCAL_MOON_TOLERANCE_SECONDS of astronomy-engine's.
TEST(AlmanacTablesTest, NewMoonsAgreeWithAstronomyEngine) {
    const std::vector<std::vector<double>> oracle = OracleRows("oracle-new-moons.tsv");
    const std::vector<JulianDateTT> ours = NewMoons(oracle.front()[0] - 1, oracle.back()[0] + 1);
    ASSERT_EQ(ours.size(), oracle.size());
    double largest = 0;
    for (std::size_t i = 0; i < ours.size(); ++i)
        largest = std::max(largest, SecondsApart(ours[i], oracle[i][0]));
    RecordProperty("largest_difference_seconds", std::to_string(largest));
    EXPECT_LT(largest, WEEKCAL_MOON_TOLERANCE_SECONDS);
}

struct DeltaTRow {
    std::string Name;
    double Year;
    double Seconds;
    double Tolerance;
};

class DeltaTTest : public testing::TestWithParam<DeltaTRow> {};

// Observed values, and from 2050 on the values of Espenak and Meeus's
// published polynomials (NASA's Five Millennium Canon), worked out by hand:
// 2050 and 2100 by -20 + 32 u² - 0.5628 (2150 - y), 2200 by -20 + 32 u²,
// with u = (y - 1820) / 100.
TEST_P(DeltaTTest, IsTheKnownValue) {
    EXPECT_NEAR(DeltaTSeconds(GetParam().Year), GetParam().Seconds, GetParam().Tolerance);
}

INSTANTIATE_TEST_SUITE_P(KnownYears, DeltaTTest,
                         testing::ValuesIn(std::vector<DeltaTRow>{
                             {"Observed2000", 2000.0, 63.8, 0.05},
                             {"Observed2025", 2025.0, 69.2, 0.1},
                             {"Published2050", 2050.0, 93.0, 0.005},
                             {"Published2100", 2100.0, 202.74, 0.005},
                             {"Published2200", 2200.0, 442.08, 0.005},
                         }),
                         RowName<DeltaTRow>);

// The observed values and the model meet without a jump: across each year's
// end, and where the model takes over at 2025, Delta T changes by less than
// 0.02 s in a day.
TEST(DeltaTJoinTest, HasNoJump) {
    const double day = 1.0 / 365.25;
    for (double year = 1912.0; year <= 2201.0; year += 0.25) {
        ASSERT_LT(std::fabs(DeltaTSeconds(year + day) - DeltaTSeconds(year)), 0.02) << year;
    }
    EXPECT_LT(std::fabs(DeltaTSeconds(2025.0 + 1e-9) - DeltaTSeconds(2025.0 - 1e-9)), 1e-6);
    // The model's own pieces meet at 2050 to a millisecond.
    EXPECT_LT(std::fabs(DeltaTSeconds(2050.0 + 1e-9) - DeltaTSeconds(2050.0 - 1e-9)), 0.002);
}

}  // namespace
}  // namespace weekcal::almanac
