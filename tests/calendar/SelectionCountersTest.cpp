#include "calendar/SelectionCounters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "RowName.h"

namespace weekcal {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct SteppedRow {
    const char* Name;
    const SelectionCounter* Counter;
    std::int32_t Value;
    Step Direction;
    std::int32_t Expected;
};

void PrintTo(const SteppedRow& row, std::ostream* os) {
    *os << row.Name;
}

const SteppedRow kSteppedRows[] = {
    {"YearMaxNextWrapsToMin", &kYearCounter, kMax, Step::Next, kMin},
    {"YearMinPreWrapsToMax", &kYearCounter, kMin, Step::Pre, kMax},
    {"YearMaxPre", &kYearCounter, kMax, Step::Pre, kMax - 1},
    {"YearMinNext", &kYearCounter, kMin, Step::Next, kMin + 1},
    {"Year2008Next", &kYearCounter, 2008, Step::Next, 2009},
    {"Year2008Pre", &kYearCounter, 2008, Step::Pre, 2007},
    {"Year9999NextIsUnbounded", &kYearCounter, 9999, Step::Next, 10000},
    {"Year1PreIsUnbounded", &kYearCounter, 1, Step::Pre, 0},
    {"Year0Pre", &kYearCounter, 0, Step::Pre, -1},
    {"YearMinus1Next", &kYearCounter, -1, Step::Next, 0},
    {"Month1PreWrapsTo12", &kMonthCounter, 1, Step::Pre, 12},
    {"Month12NextWrapsTo1", &kMonthCounter, 12, Step::Next, 1},
    {"Month1Next", &kMonthCounter, 1, Step::Next, 2},
    {"Month12Pre", &kMonthCounter, 12, Step::Pre, 11},
    {"Month6Next", &kMonthCounter, 6, Step::Next, 7},
    {"Month6Pre", &kMonthCounter, 6, Step::Pre, 5},
    {"Week1PreWrapsTo5", &kWeekCounter, 1, Step::Pre, 5},
    {"Week5NextWrapsTo1", &kWeekCounter, 5, Step::Next, 1},
    {"Week1Next", &kWeekCounter, 1, Step::Next, 2},
    {"Week5Pre", &kWeekCounter, 5, Step::Pre, 4},
    {"Week3Next", &kWeekCounter, 3, Step::Next, 4},
    {"Week3Pre", &kWeekCounter, 3, Step::Pre, 2},
};

class SteppedTest : public testing::TestWithParam<SteppedRow> {};

TEST_P(SteppedTest, StepsByOneAndWrapsAtTheEnds) {
    const SteppedRow& row = GetParam();
    EXPECT_EQ(Stepped(*row.Counter, row.Value, row.Direction), row.Expected);
}

INSTANTIATE_TEST_SUITE_P(Steps, SteppedTest, testing::ValuesIn(kSteppedRows), RowName<SteppedRow>);

// From every start, as many steps in one direction as the counter has
// values come back to the start and show every value exactly once.
void ExpectFullCycle(const SelectionCounter& counter, const std::set<std::int32_t>& values,
                     Step direction) {
    const auto count = static_cast<int>(values.size());
    for (const std::int32_t start : values) {
        std::multiset<std::int32_t> visited;
        std::int32_t value = start;
        for (int step = 0; step < count; ++step) {
            value = Stepped(counter, value, direction);
            visited.insert(value);
        }
        EXPECT_EQ(value, start) << "start " << start;
        EXPECT_EQ(visited, std::multiset<std::int32_t>(values.begin(), values.end()))
            << "start " << start;
    }
}

TEST(SteppedWalk, TwelveMonthStepsVisitEachMonthOnce) {
    const std::set<std::int32_t> months{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    ExpectFullCycle(kMonthCounter, months, Step::Next);
    ExpectFullCycle(kMonthCounter, months, Step::Pre);
}

TEST(SteppedWalk, FiveWeekStepsVisitEachWeekOnce) {
    const std::set<std::int32_t> weeks{1, 2, 3, 4, 5};
    ExpectFullCycle(kWeekCounter, weeks, Step::Next);
    ExpectFullCycle(kWeekCounter, weeks, Step::Pre);
}

// The year runs across the 32-bit ends in both directions without a gap.
TEST(SteppedWalk, YearCrossesTheInt32EndsBothWays) {
    const std::vector<std::int32_t> forward{kMax - 1, kMax, kMin, kMin + 1, kMin + 2};
    std::int32_t value = kMax - 2;
    for (const std::int32_t expected : forward) {
        value = Stepped(kYearCounter, value, Step::Next);
        EXPECT_EQ(value, expected);
    }
    for (auto expected = forward.rbegin() + 1; expected != forward.rend(); ++expected) {
        value = Stepped(kYearCounter, value, Step::Pre);
        EXPECT_EQ(value, *expected);
    }
    EXPECT_EQ(Stepped(kYearCounter, value, Step::Pre), kMax - 2);
}

struct CaptionRow {
    const char* Name;
    const SelectionCounter* Counter;
    std::int32_t Value;
    std::string_view Expected;
};

void PrintTo(const CaptionRow& row, std::ostream* os) {
    *os << row.Name;
}

const CaptionRow kCaptionRows[] = {
    {"Year2008", &kYearCounter, 2008, "2008년"},
    {"Year999", &kYearCounter, 999, " 999년"},
    {"Year1", &kYearCounter, 1, "   1년"},
    {"Year0", &kYearCounter, 0, "   0년"},
    {"YearMinus5", &kYearCounter, -5, "  -5년"},
    {"YearMinus999", &kYearCounter, -999, "-999년"},
    {"Year10000", &kYearCounter, 10000, "10000년"},
    {"YearInt32Min", &kYearCounter, kMin, "-2147483648년"},
    {"YearInt32Max", &kYearCounter, kMax, "2147483647년"},
    {"Month1", &kMonthCounter, 1, " 1월"},
    {"Month2", &kMonthCounter, 2, " 2월"},
    {"Month3", &kMonthCounter, 3, " 3월"},
    {"Month4", &kMonthCounter, 4, " 4월"},
    {"Month5", &kMonthCounter, 5, " 5월"},
    {"Month6", &kMonthCounter, 6, " 6월"},
    {"Month7", &kMonthCounter, 7, " 7월"},
    {"Month8", &kMonthCounter, 8, " 8월"},
    {"Month9", &kMonthCounter, 9, " 9월"},
    {"Month10", &kMonthCounter, 10, "10월"},
    {"Month11", &kMonthCounter, 11, "11월"},
    {"Month12", &kMonthCounter, 12, "12월"},
    {"Week1", &kWeekCounter, 1, "1주"},
    {"Week2", &kWeekCounter, 2, "2주"},
    {"Week3", &kWeekCounter, 3, "3주"},
    {"Week4", &kWeekCounter, 4, "4주"},
    {"Week5", &kWeekCounter, 5, "5주"},
};

class CaptionTest : public testing::TestWithParam<CaptionRow> {};

TEST_P(CaptionTest, ShowsTheValue) {
    const CaptionRow& row = GetParam();
    EXPECT_EQ(Caption(*row.Counter, row.Value), row.Expected);
}

INSTANTIATE_TEST_SUITE_P(Captions, CaptionTest, testing::ValuesIn(kCaptionRows),
                         RowName<CaptionRow>);

}  // namespace
}  // namespace weekcal
