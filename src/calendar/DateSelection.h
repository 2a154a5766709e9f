#pragma once

// From a date to the selection that shows it: the year, month and week
// whose week row holds the date, and the date's column in that row.

#include <cstdint>

#include "runtime/DateTime.h"

namespace weekcal {

// The years whose dates a selection can show. The year edit reads a year
// of one or two digits by the two-digit rule, so years 1 to 99 stand for
// years near the clock's, and 10000 has no date. At both ends every date
// still has a selection that shows it: week 1 of January 100 reads as
// year 100 (its row starts in December 99), and 31 December 9999, a
// Friday, lies in week 5 of its month, so no date needs January 10000.
inline constexpr std::int64_t kFirstShownYear = 100;
inline constexpr std::int64_t kLastShownYear = 9999;

struct WeekSelection {
    std::int32_t Year;
    std::int32_t Month;  // 1 to 12
    std::int32_t Week;   // 1 to 5
    int Column;          // the date's column in the week row: 1 Sunday to 7 Saturday

    friend constexpr bool operator==(const WeekSelection&, const WeekSelection&) = default;
};

// The selection whose week row (see WeekOf) holds `date`: the week of the
// date's own month that holds it; for a date after the week that holds the
// 29th, week 1 of the next month. `date` must exist and lie in years
// kFirstShownYear to kLastShownYear.
WeekSelection SelectionOfDate(const CivilDate& date);

// `date` itself when it lies in years kFirstShownYear to kLastShownYear,
// else the first or the last day of those years, whichever is nearer.
// `date` must exist.
CivilDate NearestShownDate(const CivilDate& date);

}  // namespace weekcal
