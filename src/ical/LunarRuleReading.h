#pragma once

// Reading a repeating rule's calendar scale (RFC 7529's RSCALE): a Korean
// lunar rule (DANGI) is taken from libical's reading of the rule's parts
// and expanded on weekcal's own lunar calendar, never on ICU's.

#include <string>
#include <variant>

#include <libical/ical.h>

#include "ical/CalendarEvent.h"

namespace weekcal {

// What a rule is by its RSCALE:
// - icalrecurrencetype: a rule libical expands (no RSCALE, or GREGORIAN,
//   which is then removed);
// - LunarRule: RSCALE=DANGI (any case), FREQ=YEARLY with at most one
//   BYMONTH ("4" or "4L" for the leap month) and one BYMONTHDAY, which
//   default to DTSTART's lunar month and day; SKIP as given, OMIT when
//   absent;
// - std::string: why it is not read, e.g. "RSCALE=CHINESE is not supported
//   (only DANGI, the Korean lunar calendar, and GREGORIAN)".
using ReadRule = std::variant<icalrecurrencetype, LunarRule, std::string>;

// `rule` of an event starting on day `start`. Its UNTIL, if it has one,
// names a real day and time: the event's reader refuses a rule whose UNTIL
// does not, as it refuses such a DTSTART.
ReadRule ReadRuleScale(const icalrecurrencetype& rule, DayNumber start);

}  // namespace weekcal
