#pragma once

// Reading one iCalendar file (RFC 5545) with libical: the checks of its
// bytes, the file weekcal wrote itself, and each event in turn.

#include <cstddef>
#include <string_view>

#include "ical/CalendarEvent.h"

namespace weekcal {

// A larger file is not read.
inline constexpr std::size_t kMaxCalendarFileSize = 16 * 1024 * 1024;

// The events of the file content `content`, named `fileName` in the error
// lines. Refused whole, with one line "weekcal: FILE: reason\n" and no
// events, when the content:
//   is larger than kMaxCalendarFileSize   "larger than 16 MiB"
//   holds a NUL byte or is not UTF-8      "not a text file: invalid UTF-8 on line 3"
//   is no iCalendar libical can read      "not an iCalendar file"
// A calendar whose PRODID starts with kIcsProductIdStart (IcsExport.h) is skipped with
// a note, "weekcal: FILE: skipped: written by weekcal --ics\n". An event
// that cannot be read (see ReadVevent) is left out with a line
// "weekcal: FILE:LINE: reason\n", LINE that of its BEGIN:VEVENT; the other
// events still count. An override (RECURRENCE-ID) replaces its occurrence
// of the event of the same UID.
CalendarFile ReadCalendarText(std::string_view content, std::string_view fileName);

}  // namespace weekcal
