#pragma once

// One VEVENT of a parsed calendar file as weekcal keeps it.

#include <string>
#include <variant>

#include <libical/ical.h>

#include "ical/CalendarEvent.h"

namespace weekcal {

// The summary of an event that has none, as Korean calendars write it.
inline constexpr std::string_view kUntitledEvent = "(제목 없음)";

// The most days an all-day event is shown on; a longer one is shown on its
// first ten years of days.
inline constexpr int kMaxEventSpanDays = 3660;

// What one VEVENT gives:
// - std::monostate: nothing, and nothing wrong (STATUS:CANCELLED);
// - CalendarEvent: the event;
// - std::string: why it is left out: a line libical could not read in it
//   (its own words), no DTSTART, a bad summary (as DayNameError says), a
//   rule libical refuses, one whose UNTIL names no real day or time, or one
//   of another calendar scale.
// `fallbackOrigin` stands in for a missing UID.
using ReadEvent = std::variant<std::monostate, CalendarEvent, std::string>;
ReadEvent ReadVevent(icalcomponent* event, const std::string& fallbackOrigin);

}  // namespace weekcal
