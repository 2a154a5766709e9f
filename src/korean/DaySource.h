#pragma once

// Days that come from outside the holiday rules: the user's yearly and
// lunar days, the events of the user's calendar files. The holiday
// calendar asks each source for a year's days and keeps them with its own.

#include <cstdint>
#include <vector>

#include "korean/Holidays.h"

namespace weekcal {

// A source may keep what it has computed in mutable members behind its
// const lookups (CalendarFileDays does): unless a source says otherwise,
// one thread at a time uses it, as one thread at a time uses the
// HolidayCalendar that holds it.
class DaySource {
  public:
    DaySource() = default;
    DaySource(const DaySource&) = delete;
    DaySource& operator=(const DaySource&) = delete;
    virtual ~DaySource() = default;

    // Appends to `days` the source's days of solar year `year`, each with
    // its kind (UserDayOff, UserAnniversary or UserEvent), in the order
    // they are told on one day. Any year may be asked for; a source has
    // nothing to add for years it does not reach.
    virtual void AddDaysOfYear(std::int64_t year, std::vector<Holiday>& days) const = 0;
};

}  // namespace weekcal
