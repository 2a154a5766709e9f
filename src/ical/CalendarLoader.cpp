// The one way the user's calendar is built from its sources.

#include "ical/CalendarLoader.h"

#include <memory>
#include <utility>
#include <vector>

#include "ical/CalendarFolder.h"
#include "korean/UserHolidays.h"
#include "runtime/ConfigFolder.h"

namespace weekcal {

// ConfiguredSources names the sources in the configuration folder, and LoadCalendar reads them
// into one HolidayCalendar, with all error lines in one list.
CalendarSources ConfiguredSources(std::time_t now) {
    const std::string folder = ConfigFolderPath();
    return {UserHolidaysInFolder(folder), folder, now};
}

CalendarReading LoadCalendar(const CalendarSources& sources) {
    UserHolidays userDays = LoadUserHolidays(sources.UserFile);
    CalendarFiles files = LoadCalendarFiles(sources.CalendarFolder);
    // The user file's errors come first and the calendar files' errors follow, in the order the
    // sources are read.
    std::vector<std::string> errors = std::move(userDays.Errors);
    errors.insert(errors.end(), std::make_move_iterator(files.Errors.begin()),
                  std::make_move_iterator(files.Errors.end()));
    // The user's dated days are passed as days; the yearly rules and the calendar files are passed
    // as the two further sources.
    return {HolidayCalendar(std::move(userDays.Days),
                            {std::move(userDays.Yearly), std::move(files.Days)}),
            std::move(errors), sources.Now};
}

}  // namespace weekcal
