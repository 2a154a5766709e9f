#pragma once

// The user's calendar files: every *.ics file in weekcal's configuration
// folder, read in name order into one source of days. A symbolic link
// there to another program's calendar is read as that calendar.

#include <memory>
#include <string>
#include <vector>

#include "korean/DaySource.h"

namespace weekcal {

// The paths of the *.ics files in `folder` (not those whose name starts
// with '.'), sorted by name; none when the folder is missing or empty.
std::vector<std::string> CalendarFilePaths(const std::string& folder);

struct CalendarFiles {
    std::shared_ptr<const DaySource> Days;  // never null
    // Each a whole line for standard error: a file that cannot be read,
    // an event left out, a file skipped (see ReadCalendarText).
    std::vector<std::string> Errors;
};

// The events of the calendar files in `folder`; an empty folder path gives
// none and no error.
CalendarFiles LoadCalendarFiles(const std::string& folder);

}  // namespace weekcal
