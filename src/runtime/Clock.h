#pragma once

#include <cstdint>

#include "runtime/DateTime.h"

namespace weekcal {

// Today's date by the local clock (local time zone). Everything that
// depends on it takes the date or its year as a parameter, so it can be
// run with a fixed day.
CivilDate LocalClockDate();

// The year of a clock's date as the date text reader takes it: within the
// 32-bit range.
std::int32_t ClockYearOf(const CivilDate& date);

}  // namespace weekcal
