#pragma once

// The occurrences of a repeating event within some days: its rule
// (libical's, or weekcal's lunar one), its RDATEs, less its EXDATEs and
// the occurrences that overrides replace. Only the days asked for are
// expanded: an endless rule is never unrolled.

#include <vector>

#include <libical/ical.h>

#include "ical/CalendarEvent.h"
#include "runtime/DateTime.h"

namespace weekcal {

// The last year libical's iterator reaches; later occurrences of an
// endless rule are those of 400 years (or a multiple) before, moved on by
// as many years: the Gregorian calendar repeats itself every 400 years,
// weekdays included.
inline constexpr int kLastIteratedYear = 2560;

// The starts of `event`'s occurrences whose date (in DTSTART's own zone)
// lies from day `first` to day `last`, in order, each once. DTSTART is
// always one, as RFC 5545 counts it.
std::vector<icaltimetype> OccurrencesBetween(const CalendarEvent& event, DayNumber first,
                                             DayNumber last);

}  // namespace weekcal
