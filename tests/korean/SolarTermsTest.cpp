#include "korean/SolarTerms.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "RowName.h"
#include "SolarTermOracle.h"

namespace weekcal {
namespace {

constexpr DayNumber Civil(std::int64_t year, unsigned month, unsigned day) {
    return DayNumberFromCivil(year, month, day);
}

struct PublishedTermRow {
    std::string Name;
    std::int64_t Year;
    std::size_t Term;
    DayNumber Day;
    std::string Text;
};

void PrintTo(const PublishedTermRow& row, std::ostream* os) {
    *os << row.Name;
}

// The terms as the Korea Astronomy and Space Science Institute publishes
// them, to the minute.
const PublishedTermRow kPublishedTerms[] = {
    {"IpchunOf2021JustBeforeMidnight", 2021, 2, Civil(2021, 2, 3), "입춘 23:59"},
    {"IpchunOf2024", 2024, 2, Civil(2024, 2, 4), "입춘 17:27"},
    {"CheoseoOf2024", 2024, 15, Civil(2024, 8, 22), "처서 23:55"},
    {"IpchunOf2026", 2026, 2, Civil(2026, 2, 4), "입춘 05:02"},
    {"IpchunOf2027", 2027, 2, Civil(2027, 2, 4), "입춘 10:46"},
};

class PublishedSolarTermTest : public testing::TestWithParam<PublishedTermRow> {};

TEST_P(PublishedSolarTermTest, FallsOnTheDayAndMinute) {
    const PublishedTermRow& row = GetParam();
    const std::vector<SolarTermDay> terms = SolarTermsOf(row.Year);
    ASSERT_EQ(terms.size(), kSolarTermCount);
    EXPECT_EQ(terms[row.Term].Day, row.Day);
    EXPECT_EQ(SolarTermText(terms[row.Term]), row.Text);
    EXPECT_EQ(SolarTermOn(row.Day), terms[row.Term]);
}

INSTANTIATE_TEST_SUITE_P(Korea, PublishedSolarTermTest, testing::ValuesIn(kPublishedTerms),
                         RowName<PublishedTermRow>);

// Every year of the table: 24 terms in their order, each in its own month
// (소한 and 대한 in January, 입춘 and 우수 in February, ..., 동지 in
// December: month k / 2 + 1, by std::chrono's calendar), 14 to 16 days
// apart, each found by SolarTermOn on its day and on no other, and by
// SolarTermOfYear by its number.
TEST(SolarTermsTest, EveryYearHasItsTermsInOrderAndInTheirMonths) {
    for (std::int64_t year = kFirstTermYear; year <= kLastTermYear; ++year) {
        const std::vector<SolarTermDay> terms = SolarTermsOf(year);
        ASSERT_EQ(terms.size(), kSolarTermCount) << year;
        for (std::size_t k = 0; k < kSolarTermCount; ++k) {
            ASSERT_EQ(terms[k].Term, k);
            ASSERT_LE(terms[k].Minute, 1439u);
            const std::chrono::year_month_day date{
                std::chrono::sys_days{std::chrono::days{terms[k].Day - Civil(1970, 1, 1)}}};
            ASSERT_EQ(static_cast<int>(date.year()), year) << year << " term " << k;
            ASSERT_EQ(static_cast<unsigned>(date.month()), k / 2 + 1) << year << " term " << k;
            ASSERT_EQ(SolarTermOn(terms[k].Day), terms[k]);
            ASSERT_EQ(SolarTermOfYear(year, k), terms[k]);
            if (k > 0) {
                const DayNumber apart = terms[k].Day - terms[k - 1].Day;
                ASSERT_TRUE(apart >= 14 && apart <= 16) << year << " term " << k;
                ASSERT_FALSE(SolarTermOn(terms[k].Day - 1).has_value());
            }
        }
    }
}

TEST(SolarTermsTest, NoTermsOutsideTheTable) {
    EXPECT_TRUE(SolarTermsOf(kFirstTermYear - 1).empty());
    EXPECT_TRUE(SolarTermsOf(kLastTermYear + 1).empty());
    EXPECT_FALSE(SolarTermOn(Civil(1911, 12, 22)).has_value());
    EXPECT_FALSE(SolarTermOn(Civil(2201, 1, 5)).has_value());
    EXPECT_FALSE(SolarTermOfYear(kFirstTermYear - 1, kDongji).has_value());
    EXPECT_FALSE(SolarTermOfYear(kLastTermYear + 1, kSohan).has_value());
    EXPECT_FALSE(SolarTermOfYear(2026, kSolarTermCount).has_value());
    EXPECT_FALSE(PreviousWinterSolstice(kFirstTermYear - 1).has_value());
    EXPECT_FALSE(PreviousWinterSolstice(kLastTermYear + 1).has_value());
}

// 한식 of 1912 counts from 동지 of 1911, which the table keeps for it; each
// later year's is the last term of the year before.
TEST(SolarTermsTest, PreviousWinterSolsticeIsTheLastTermOfTheYearBefore) {
    const std::optional<SolarTermDay> of1912 = PreviousWinterSolstice(1912);
    ASSERT_TRUE(of1912.has_value());
    EXPECT_EQ(of1912->Term, kDongji);
    EXPECT_EQ(CivilFromDayNumber(of1912->Day), (CivilDate{1911, 12, 23}));
    for (std::int64_t year = kFirstTermYear + 1; year <= kLastTermYear; ++year) {
        ASSERT_EQ(PreviousWinterSolstice(year), SolarTermsOf(year - 1).back()) << year;
    }
}

struct TermTextRow {
    std::string Name;
    SolarTermDay Term;
    std::string Text;
};

void PrintTo(const TermTextRow& row, std::ostream* os) {
    *os << row.Name;
}

const TermTextRow kTermTexts[] = {
    {"Midnight", {0, 0, 0}, "소한 00:00"},
    {"LastMinute", {23, 0, 1439}, "동지 23:59"},
    {"Noon", {11, 0, 720}, "하지 12:00"},
};

class SolarTermTextTest : public testing::TestWithParam<TermTextRow> {};

TEST_P(SolarTermTextTest, NameAndTime) {
    EXPECT_EQ(SolarTermText(GetParam().Term), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Korea, SolarTermTextTest, testing::ValuesIn(kTermTexts),
                         RowName<TermTextRow>);

}  // namespace
}  // namespace weekcal
