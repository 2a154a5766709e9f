#pragma once

// One event of a calendar file as weekcal keeps it: how it is shown, when
// it starts, and the rules that repeat it. Its times point into the file's
// parsed calendar (their zones are its VTIMEZONEs), which is kept with it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <libical/ical.h>

#include "ical/IcalHandles.h"
#include "korean/DayKind.h"
#include "korean/LunarYearly.h"
#include "runtime/DateTime.h"

namespace weekcal {

// An RSCALE=DANGI yearly rule, expanded on weekcal's own lunar calendar.
struct LunarRule {
    LunarYearlyDate Date{};
    LunarSkip Skip = LunarSkip::Omit;
    std::int64_t FirstLunarYear = 0;  // the lunar year of DTSTART
    unsigned Interval = 1;            // every Interval-th lunar year
    std::optional<int> Count;         // at most this many occurrences
    std::optional<DayNumber> Until;   // none after this day
};

struct CalendarEvent {
    std::string Summary;  // checked as the user's names are
    // UserAnniversary or UserDayOff for an all-day event, UserEvent for a
    // timed one.
    DayKind Kind = DayKind::UserAnniversary;
    // The lasting identity of the event (its UID), or of the one
    // occurrence it replaces (UID/RECURRENCE-ID).
    std::string Origin;
    icaltimetype Start{};  // DTSTART; a date for an all-day event
    int SpanDays = 1;      // the days an all-day event covers; 1 for a timed one
    // The repeating rule: libical's (with no RSCALE), or a lunar one.
    std::shared_ptr<const icalrecurrencetype> Rule;
    std::optional<LunarRule> Lunar;
    std::vector<icaltimetype> Added;     // RDATEs
    std::vector<icaltimetype> Excluded;  // EXDATEs and the occurrences overridden

    bool AllDay() const { return Start.is_date != 0; }
    bool Recurring() const { return Rule || Lunar || !Added.empty(); }
};

// What one calendar file gives: its events and its error lines.
struct CalendarFile {
    // The parsed file without its events, kept for the VTIMEZONEs that the
    // events' times point into.
    IcalComponentPtr Calendar;
    std::vector<CalendarEvent> Events;
    // Each a whole line for standard error, "weekcal: FILE:LINE: reason\n"
    // or "weekcal: FILE: reason\n".
    std::vector<std::string> Errors;
};

}  // namespace weekcal
