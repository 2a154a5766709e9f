#pragma once

// The one way the user's calendar is built from its sources, for the window
// and every command line that lists or exports days: the public days and
// the statutory anniversaries, the user's file of days (holidays.tsv) and
// the user's calendar files (*.ics). Names no libical type.

#include <ctime>
#include <string>

#include "korean/CalendarReading.h"

namespace weekcal {

struct CalendarSources {
    std::string UserFile;        // the user's file of days; empty: none
    std::string CalendarFolder;  // the folder of the *.ics files; empty: none
    std::time_t Now = 0;         // the clock's time, passed in, never read here
};

// The sources of the configuration folder (ConfigFolderPath, which says
// once on standard error why there is none): holidays.tsv and the *.ics
// files beside it; none when there is no folder.
CalendarSources ConfiguredSources(std::time_t now);

// Reads every source of `sources`: the user's file first, then the calendar
// files in name order. A source that cannot be read, or a part of it, is
// named in Errors and the rest is used; nothing is written anywhere. Safe
// to call from any thread: it shares nothing with other calls.
CalendarReading LoadCalendar(const CalendarSources& sources);

}  // namespace weekcal
