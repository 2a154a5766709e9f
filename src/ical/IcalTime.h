#pragma once

// libical's times as weekcal reads them, in one place: the day a time
// names, and a time written as an occurrence's identity.

#include <string>
#include <string_view>

#include "ical/IcalHandles.h"
#include "runtime/DateTime.h"

namespace weekcal {

// The day of `time`'s own date, in its own zone (LocalTimeOf gives the
// local clock's day instead).
DayNumber DayOf(const icaltimetype& time);

// "UID/20260314", "UID/20260105T190000", "UID/20260105T100000Z": the
// identity of the occurrence of event `uid` that starts at `start`, its
// start written as iCalendar writes it (as icaltime_as_ical_string does,
// without its cost). A RECURRENCE-ID and the occurrence it overrides get
// the same text, which is how an override finds its occurrence.
std::string OccurrenceOrigin(std::string_view uid, const icaltimetype& start);

}  // namespace weekcal
