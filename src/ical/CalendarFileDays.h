#pragma once

// The events of the user's calendar files as a source of days: a one-off
// event is placed on its days once, when the files are read, and found by
// its day; a repeating one is expanded for each year asked for.

#include <cstdint>
#include <optional>
#include <vector>

#include "ical/CalendarEvent.h"
#include "korean/DaySource.h"

namespace weekcal {

// The days one occurrence of an event takes, local for a timed one, and
// the item it is on each.
struct EventDays {
    DayNumber First;
    DayNumber Last;
    Holiday Shown;
};

// Threads: the lookups are const but keep each repeating event's expanded
// block in mutable members, and libical's recurrence iterator is not safe
// to run on shared components from several threads; so one object is used
// by one thread at a time. Build it on any thread (the loader does, from
// files alone), then hand it whole to the thread that looks days up: the
// window's, or the one command line that reads it.
class CalendarFileDays final : public DaySource {
  public:
    explicit CalendarFileDays(std::vector<CalendarFile> files);

    // The events' days in solar year `year`, sorted by day, then by kind,
    // the timed ones by their start; each with its name (a timed event's
    // as "09:30 회의", its local start and its summary), its kind and its
    // origin (UID, and for an occurrence of a repeating event
    // "UID/RECURRENCE-DATE"). An all-day event over several days is on
    // each of them.
    void AddDaysOfYear(std::int64_t year, std::vector<Holiday>& days) const override;

  private:
    std::vector<CalendarFile> files_;
    std::vector<EventDays> placed_;  // the one-off events, sorted by First
    DayNumber longestSpan_ = 0;      // the most days from First to Last
    // A repeating event, and the starts of its occurrences over the block
    // of years last asked for: libical's iterator costs tens of
    // microseconds to start, so a rule that repeats monthly or less often
    // is expanded for 16 years at once.
    struct Repeating {
        const CalendarEvent* Event;
        std::int64_t BlockYears;
        mutable std::optional<std::int64_t> FirstYear;  // of the block kept
        mutable std::vector<icaltimetype> Starts;
    };
    const std::vector<icaltimetype>& StartsAround(const Repeating& repeating,
                                                  std::int64_t year) const;

    std::vector<Repeating> repeating_;
};

}  // namespace weekcal
