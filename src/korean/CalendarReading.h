#pragma once

// The user's whole calendar as it was read, with what could not be read:
// what the one loader of the calendar's sources (ical/CalendarLoader.h)
// gives the window and the listings.

#include <ctime>
#include <string>
#include <vector>

#include "korean/HolidayCalendar.h"

namespace weekcal {

struct CalendarReading {
    // The public days and the statutory anniversaries, with the user's
    // days from every source that could be read.
    HolidayCalendar Calendar;
    // Each a whole line for standard error ("weekcal: FILE: reason\n" or
    // "weekcal: FILE:LINE: reason\n"), source by source in the order read.
    std::vector<std::string> Errors;
    // The clock's time the sources were read at, as the caller gave it.
    std::time_t ReadAt = 0;
};

}  // namespace weekcal
