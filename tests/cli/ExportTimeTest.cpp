#include "cli/ExportTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "RowName.h"

namespace weekcal {
namespace {

struct ExportTimeRow {
    const char* Name;
    const char* Value;  // SOURCE_DATE_EPOCH; null when unset
    std::optional<std::int64_t> Seconds;
};

void PrintTo(const ExportTimeRow& row, std::ostream* os) {
    *os << row.Name;
}

constexpr std::int64_t kNow = 1'800'000'000;

// The last second a four-digit year holds, by the standard library's
// calendar.
const std::int64_t kLastSecond =
    std::chrono::sys_seconds{std::chrono::sys_days{std::chrono::year{10000} / 1 / 1}}
        .time_since_epoch()
        .count() -
    1;

const ExportTimeRow kRows[] = {
    {"Unset", nullptr, kNow},
    {"Epoch", "0", 0},
    {"SomeTime", "1700000000", 1700000000},
    {"LeadingZeros", "0001700000000", 1700000000},
    {"LastSecondOfYear9999", "253402300799", kLastSecond},
    {"FirstSecondOfYear10000", "253402300800", std::nullopt},
    {"PastAnyInteger", "99999999999999999999999", std::nullopt},
    {"Empty", "", std::nullopt},
    {"Negative", "-1", std::nullopt},
    {"Signed", "+1700000000", std::nullopt},
    {"Fraction", "1700000000.5", std::nullopt},
    {"Blank", " 1700000000", std::nullopt},
    {"Words", "yesterday", std::nullopt},
};

class ExportTimeTest : public testing::TestWithParam<ExportTimeRow> {};

TEST_P(ExportTimeTest, StampsWithTheTimeGiven) {
    const ExportTimeRow& row = GetParam();
    const ExportTimeReading reading = ExportTime(row.Value, kNow);
    if (row.Seconds) {
        EXPECT_EQ(reading.Seconds, *row.Seconds);
        EXPECT_EQ(reading.Error, "");
    } else {
        EXPECT_EQ(reading.Error, "weekcal: SOURCE_DATE_EPOCH '" + std::string(row.Value) +
                                     "' is no time: write the seconds since 1970-01-01 00:00 "
                                     "UTC in digits, at most 253402300799\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Values, ExportTimeTest, testing::ValuesIn(kRows), RowName<ExportTimeRow>);

TEST(ExportTimeTest, ControlCharactersAreWrittenAsEscapes) {
    EXPECT_EQ(ExportTime("1\x1b[2J", kNow).Error,
              "weekcal: SOURCE_DATE_EPOCH '1\\x1b[2J' is no time: write the seconds since "
              "1970-01-01 00:00 UTC in digits, at most 253402300799\n");
}

}  // namespace
}  // namespace weekcal
