// The answer to a command line that ends the program without a window.

#include "cli/Answer.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "cli/HelpText.h"
#include "korean/HolidayCalendar.h"
#include "korean/UserHolidays.h"
#include "korean/YearListing.h"

namespace weekcal {

namespace {

// The holiday calendar with the user's own days from their file
// (UserHolidaysPath), the days once and the yearly ones, with the file's
// error lines written to `err`.
HolidayCalendar WithReportedUserDays(std::FILE* err) {
    UserHolidays userDays = LoadUserHolidays(UserHolidaysPath());
    for (const std::string& error : userDays.Errors) std::fputs(error.c_str(), err);
    return HolidayCalendar(std::move(userDays.Days), {std::move(userDays.Yearly)});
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
            return HolidaysText(DaysOfYear(WithReportedUserDays(err), commandLine.Year));
        case CommandLine::Action::Almanac:
            return AlmanacText(DaysOfYear(WithReportedUserDays(err), commandLine.Year));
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
