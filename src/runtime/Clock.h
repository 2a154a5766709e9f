#pragma once

#include <cstdint>
#include <ctime>

#include "runtime/DateTime.h"

namespace weekcal {

// What the local clock says that the program needs: today's date and how
// long it stays today.
struct LocalClockReading {
    CivilDate Today;
    // Milliseconds from now to the next local midnight: 1 to 90,000,000
    // (a day of 25 hours, when a clock change falls in it, at most).
    std::int64_t MillisecondsToMidnight;
};

// The local clock (local time zone) now. Everything that depends on it
// takes the reading, the date or its year as a parameter, so it can be run
// with a fixed day.
LocalClockReading ReadLocalClock();

// Milliseconds from `seconds` + `milliseconds` (0 to 999) since the epoch
// to the next midnight of the local time zone, by the C library's idea of
// the zone (TZ): 1 to 90,000,000. Where a clock change skips midnight, the
// day starts at the first time after it.
std::int64_t MillisecondsToNextMidnight(std::time_t seconds, std::int64_t milliseconds);

// The year of a clock's date as the date text reader takes it: within the
// 32-bit range.
std::int32_t ClockYearOf(const CivilDate& date);

}  // namespace weekcal
