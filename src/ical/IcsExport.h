#pragma once

// The iCalendar file (RFC 5545) that "--ics" writes: the days of a range
// of years, each an all-day event, for another calendar to import.
//
// Each day that DaysOfYear lists, of the groups of kinds asked for, is one
// VEVENT of its date (DTSTART;VALUE=DATE, DTEND the next day) whose
// SUMMARY is the day's text as "--almanac" prints it, so a solar term
// carries its time ("입춘 05:02") and a timed event of the user's calendars
// its start ("09:30 회의"). A user's lunar day is one event a year on its
// solar date, as every client understands. Days off are TRANSP:OPAQUE
// with CATEGORIES:Holiday, the others TRANSP:TRANSPARENT. The UIDs are
// EventUid's. libical writes every line: CRLF line ends, folding at 75
// octets and the escaping of text.

#include <cstdint>
#include <string>
#include <string_view>

#include "korean/HolidayCalendar.h"
#include "korean/KindGroups.h"

namespace weekcal {

struct IcsRequest {
    std::int64_t FirstYear;  // 100 to 9999
    std::int64_t LastYear;   // FirstYear to 9999
    KindGroups Kinds;
    // DTSTAMP, in seconds since 1970-01-01 00:00 UTC: 0 to 253402300799.
    std::int64_t Stamp;
};

// What the PRODID of weekcal's exports starts with, whatever the version.
inline constexpr std::string_view kIcsProductIdStart = "-//weekcal//weekcal ";

// The PRODID of this build's exports: "-//weekcal//weekcal 1.2.0//KO".
std::string IcsProductId();

// The file of the days of `calendar` in the years and of the kinds of
// `request`, in DaysOfYear's order year by year. Each event is written by
// libical on its own and freed, so that a long range is never all held in
// libical's structures at once.
std::string IcsText(const HolidayCalendar& calendar, const IcsRequest& request);

}  // namespace weekcal
