// The answer to a command line that ends the program without a window.

#include "cli/Answer.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cli/ExportTime.h"
#include "cli/HelpText.h"
#include "ical/CalendarLoader.h"
#include "ical/IcsExport.h"
#include "korean/HolidayCalendar.h"
#include "korean/YearListing.h"

namespace weekcal {

namespace {

// The user's whole calendar from the configuration folder's sources; what
// cannot be read is written to `err`.
HolidayCalendar ReportedCalendar(std::FILE* err) {
    CalendarReading reading = LoadCalendar(ConfiguredSources(std::time(nullptr)));
    for (const std::string& error : reading.Errors) std::fputs(error.c_str(), err);
    return std::move(reading.Calendar);
}

// What "--ics" writes, stamped with `stamp` (ExportTime).
std::string IcsAnswer(const CommandLine& commandLine, std::int64_t stamp, std::FILE* err) {
    const KindGroups kinds =
        commandLine.Only.Empty() ? KindGroups::ExportedByDefault() : commandLine.Only;
    return IcsText(ReportedCalendar(err), {commandLine.Year, commandLine.LastYear, kinds, stamp});
}

// The text an action without a window prints; for Action::Holidays,
// Action::Almanac and Action::Ics, with the user's files read and their
// error lines written to `err`. `stamp` is for Action::Ics.
std::string AnswerText(const CommandLine& commandLine, std::int64_t stamp, std::FILE* err) {
    switch (commandLine.Do) {
        case CommandLine::Action::Help:
            return HelpText();
        case CommandLine::Action::Version:
            return VersionText();
        case CommandLine::Action::Holidays:
            return HolidaysText(DaysOfYear(ReportedCalendar(err), commandLine.Year));
        case CommandLine::Action::Almanac:
            return AlmanacText(DaysOfYear(ReportedCalendar(err), commandLine.Year));
        case CommandLine::Action::Ics:
            return IcsAnswer(commandLine, stamp, err);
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
    // An export's time is read before any work, so that a wrong
    // SOURCE_DATE_EPOCH is refused at once.
    ExportTimeReading stamp;
    if (commandLine.Do == CommandLine::Action::Ics) {
        stamp = ExportTime(std::getenv("SOURCE_DATE_EPOCH"), std::time(nullptr));
        if (!stamp.Error.empty()) {
            std::fputs(stamp.Error.c_str(), err);
            return kCommandLineErrorStatus;
        }
    }
    const std::string text = AnswerText(commandLine, stamp.Seconds, err);
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    if (std::fflush(out) == 0 && written) return 0;
    const std::string reason = errno != 0 ? std::strerror(errno) : "output error";
    std::fputs(("weekcal: write error: " + reason + "\n").c_str(), err);
    return 1;
}

}  // namespace weekcal
