#pragma once

// A calendar file's time as the local clock reads it: the TZ variable,
// else /etc/localtime, as today's date is read (runtime/Clock).

#include <libical/ical.h>

#include "runtime/DateTime.h"

namespace weekcal {

struct LocalTime {
    DayNumber Day;
    int Hour;    // 0 to 23
    int Minute;  // 0 to 59
};

// `time` (a date-time) in local time: one in UTC or in a zone (TZID) is
// moved into the local zone; a floating one is local already.
LocalTime LocalTimeOf(const icaltimetype& time);

}  // namespace weekcal
