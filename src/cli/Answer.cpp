// The answer to a command line that ends the program without a window.

#include "cli/Answer.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cli/HelpText.h"
#include "ical/CalendarFolder.h"
#include "korean/HolidayCalendar.h"
#include "korean/UserHolidays.h"
#include "korean/YearListing.h"

namespace weekcal {

namespace {

// The user's own days from their file (UserHolidaysPath), with the file's
// error lines written to `err`.
std::vector<Holiday> ReportedUserDays(std::FILE* err) {
    UserHolidays userDays = LoadUserHolidays(UserHolidaysPath());
    for (const std::string& error : userDays.Errors) std::fputs(error.c_str(), err);
    return std::move(userDays.Days);
}

// The user's calendar files, read after the holiday file, with their error
// lines written to `err`.
std::vector<std::shared_ptr<const DaySource>> ReportedCalendarFiles(std::FILE* err) {
    CalendarFiles files = LoadCalendarFiles();
    for (const std::string& error : files.Errors) std::fputs(error.c_str(), err);
    return {std::move(files.Days)};
}

// The user's days and the calendar files' days with the public ones.
HolidayCalendar ReportedCalendar(std::FILE* err) {
    std::vector<Holiday> userDays = ReportedUserDays(err);
    return HolidayCalendar(std::move(userDays), ReportedCalendarFiles(err));
}

// The text an action without a window prints; for Action::Holidays and
// Action::Almanac, with the user's file read and its error lines written
// to `err`.
std::string AnswerText(const CommandLine& commandLine, std::FILE* err) {
    switch (commandLine.Do) {
        case CommandLine::Action::Help:
            return HelpText();
        case CommandLine::Action::Version:
            return VersionText();
        case CommandLine::Action::Holidays:
            return HolidaysText(DaysOfYear(ReportedCalendar(err), commandLine.Year));
        case CommandLine::Action::Almanac:
            return AlmanacText(DaysOfYear(ReportedCalendar(err), commandLine.Year));
        case CommandLine::Action::Open:
        case CommandLine::Action::Fail:
            break;
    }
    return {};
}

}  // namespace

int AnswerWithoutWindow(const CommandLine& commandLine, std::FILE* out, std::FILE* err) {
    if (commandLine.Do == CommandLine::Action::Fail) {
        std::fputs(commandLine.Error.c_str(), err);
        return kCommandLineErrorStatus;
    }
    const std::string text = AnswerText(commandLine, err);
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    if (std::fflush(out) == 0 && written) return 0;
    const std::string reason = errno != 0 ? std::strerror(errno) : "output error";
    std::fputs(("weekcal: write error: " + reason + "\n").c_str(), err);
    return 1;
}

}  // namespace weekcal
