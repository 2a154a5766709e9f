#pragma once

// The golden almanac of 2026 (tests/korean/almanac-2026.tsv): what
// "--almanac 2026" prints, for the listing's tests and the export's.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace weekcal {

// The almanac of 2026 in full, kept in tests/korean/almanac-2026.tsv and
// checked by hand when it was written: the holidays as YearListingTest's
// kHolidays2026 has them; 입춘 at 05:02 as KASI publishes it; the
// equinoxes and solstices at the times astronomers give in UTC (춘분
// 14:46, 하지 08:24, 추분 00:05, 동지 20:50 on 21 December), nine hours
// on; each lunar month on the Korean day of its new moon; 한식, 초복, 중복
// and 말복 as KASI publishes them; 정월대보름, 단오 and 칠석 on lunar 1/15,
// 5/5 and 7/7. Its 기념일 lines are the program's output for the rows of
// src/korean/anniversaries.tsv that hold in 2026, checked by hand against
// their rules (성년의 날 on the third Monday of May, 18 May, after
// 5·18민주화운동 기념일 by row; 금융의 날 on 27 October; 이산가족의 날 on
// lunar 8/13, 23 September; 식목일 before 청명; none for 어린이날, 현충일,
// 제헌절, 한글날 or 노동절, which are holidays in 2026).
inline std::string AlmanacFile2026() {
    std::ifstream file(std::string(WEEKCAL_TEST_DATA_DIR) + "/korean/almanac-2026.tsv",
                       std::ios::binary);
    EXPECT_TRUE(file.is_open());
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace weekcal
