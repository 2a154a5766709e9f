#include "runtime/Clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <ostream>
#include <string>

#include "RowName.h"

namespace weekcal {
namespace {

struct MidnightRow {
    const char* Name;
    const char* Zone;  // TZ
    std::time_t Seconds;
    std::int64_t Milliseconds;
    std::int64_t ToMidnight;  // worked out by hand from the zone's rules
};

void PrintTo(const MidnightRow& row, std::ostream* os) {
    *os << row.Name;
}

// Instants given as seconds since the epoch, with the local time they are.
const MidnightRow kMidnightRows[] = {
    // 2026-12-16 23:59:59.500 UTC
    {"HalfASecondBefore", "UTC", 1797465599, 500, 500},
    // 2026-12-16 23:59:59.999 UTC
    {"LastMillisecond", "UTC", 1797465599, 999, 1},
    // 2026-12-16 00:00:00.000 UTC: a whole day to the next one
    {"AtMidnight", "UTC", 1797379200, 0, 86'400'000},
    // 2026-12-16 12:00 in Seoul (UTC+9)
    {"NoonInSeoul", "Asia/Seoul", 1797390000, 0, 43'200'000},
    // 2026-03-29 00:00 in Berlin: the clocks go forward at 02:00, a day of 23 hours
    {"DayOfTwentyThreeHours", "Europe/Berlin", 1774738800, 0, 82'800'000},
    // 2026-10-25 00:00 in Berlin: the clocks go back at 03:00, a day of 25 hours
    {"DayOfTwentyFiveHours", "Europe/Berlin", 1792879200, 0, 90'000'000},
    // 2018-11-03 12:00 in Sao Paulo: the clocks went from 00:00 to 01:00 on
    // 4 November, so that day started at 01:00, 13 hours of clock time later
    {"MidnightSkipped", "America/Sao_Paulo", 1541257200, 0, 43'200'000},
};

class MidnightTest : public testing::TestWithParam<MidnightRow> {
  protected:
    void SetUp() override {
        const char* zone = std::getenv("TZ");
        savedZone_ = zone ? zone : "";
        hadZone_ = zone != nullptr;
        setenv("TZ", GetParam().Zone, 1);
        tzset();
    }
    void TearDown() override {
        if (hadZone_) {
            setenv("TZ", savedZone_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

  private:
    std::string savedZone_;
    bool hadZone_ = false;
};

TEST_P(MidnightTest, CountsToTheNextLocalMidnight) {
    const MidnightRow& row = GetParam();
    EXPECT_EQ(MillisecondsToNextMidnight(row.Seconds, row.Milliseconds), row.ToMidnight);
}

INSTANTIATE_TEST_SUITE_P(Instants, MidnightTest, testing::ValuesIn(kMidnightRows),
                         RowName<MidnightRow>);

// The reading's date is the local date now, and the day ends within a day.
TEST(LocalClockTest, ReadsTodayAndTheTimeToItsEnd) {
    const std::time_t before = std::time(nullptr);
    const LocalClockReading reading = ReadLocalClock();
    const std::time_t after = std::time(nullptr);
    std::tm local{};
    ASSERT_NE(localtime_r(&before, &local), nullptr);
    const CivilDate atBefore{local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                             static_cast<unsigned>(local.tm_mday)};
    ASSERT_NE(localtime_r(&after, &local), nullptr);
    const CivilDate atAfter{local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                            static_cast<unsigned>(local.tm_mday)};
    EXPECT_TRUE(reading.Today == atBefore || reading.Today == atAfter);
    EXPECT_GE(reading.MillisecondsToMidnight, 1);
    EXPECT_LE(reading.MillisecondsToMidnight, 90'000'000);
}

}  // namespace
}  // namespace weekcal
