#pragma once

// The folk days (잡절) that Korean calendars print beside the holidays and
// the solar terms:
//
//   정월대보름  lunar 1/15
//   한식        the previous 동지's day + 105 days (동지 is day 0)
//   단오        lunar 5/5
//   칠석        lunar 7/7
//   초복, 중복  the 3rd and 4th 경일 counting from 하지's day (which
//               counts when it is one)
//   말복        the first 경일 counting from 입추's day (likewise)
//
// A 경일 is a day whose sexagenary name has the stem 경 (庚). The lunar
// days count only in non-leap months, wherever the lunar calendar has a
// date; 한식 and the 복날 need the solar terms, so they exist for the
// years kFirstTermYear to kLastTermYear.

#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/DateTime.h"

namespace weekcal {

struct FolkDay {
    DayNumber Day;
    std::string_view Name;  // "정월대보름", "한식", "단오", "칠석", "초복", "중복", "말복"

    friend constexpr bool operator==(const FolkDay&, const FolkDay&) = default;
};

// The first 경일 on or after `day`.
DayNumber FirstGyeongDayFrom(DayNumber day);

// The folk days of solar year `year`, sorted by day (several on one day in
// the order of the list above); empty for a year that has none.
std::vector<FolkDay> FolkDaysOf(std::int64_t year);

}  // namespace weekcal
