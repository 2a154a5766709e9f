#pragma once

// weekcal's command line, read before Qt starts and before the display
// check, so that its answers and its errors need no display.
//
// The arguments are read from left to right, and weekcal's own options end
// the reading where they ask to, as in GNU programs: "--help" (or "-h")
// and "--version" at once, and so does the first error. "--date
// YYYY-MM-DD" (or "--date=YYYY-MM-DD") and "--today" choose the week the
// window opens on; "--holidays YEAR" (or "--holidays=YEAR") lists a year's
// holidays without a window, "--almanac YEAR" (or "--almanac=YEAR")
// what a Korean almanac gives for it, and "--ics YEAR" or "--ics
// FIRST-LAST" (also with "=") writes the days of those years as an
// iCalendar file; only one of the five may be given. "--only=KIND[,KIND...]"
// (or "--only KIND...") chooses the kinds "--ics" writes, by the words of
// KindGroupWords; given more than once, the kinds add up.
// Qt's own options (see
// QtOptions.h) are passed on to Qt unchanged, with their values. Anything
// else is refused: an unknown option, or an argument that is no option's
// value, ends the program with a line that says what is wrong, and a
// suggestion where the mistake plainly means one of the known options.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/IsoDate.h"
#include "korean/KindGroups.h"

namespace weekcal {

// Ends the program for a command line it cannot follow, after its lines
// on standard error.
inline constexpr int kCommandLineErrorStatus = 2;

// What follows a mistake in how the command line is written (an unknown
// option, a stray argument, a missing value) on the next line.
inline constexpr std::string_view kTryHelpLine = "Try 'weekcal --help' for more information.\n";

// The most years one "--ics" writes: a thousand years of every kind is
// about 35 MB, written in a few seconds.
inline constexpr std::int64_t kMaxIcsYears = 1000;

struct CommandLine {
    enum class Action {
        Open,      // start the window
        Help,      // print HelpText() and end
        Version,   // print VersionText() and end
        Holidays,  // print HolidaysText() of Year, the user's own days included, and end
        Almanac,   // print AlmanacText() of Year, the user's own days included, and end
        Ics,       // write the iCalendar file of Year to LastYear, of the kinds Only, and end
        Fail,      // print Error on standard error and end with kCommandLineErrorStatus
    };
    Action Do = Action::Open;
    // For Action::Fail: "weekcal: <what is wrong>\n", followed by
    // kTryHelpLine when the command line is written wrongly rather than
    // asking for a date that cannot be shown.
    std::string Error;
    // The week to open on: the usual start (December 2008, week 1, empty
    // row), the one that shows Date, or the one that shows today.
    enum class Start { Usual, Date, Today };
    Start OpenOn = Start::Usual;
    CivilDate Date{};       // for Start::Date: a date of years kFirstShownYear to kLastShownYear
    std::int64_t Year = 0;  // for Holidays, Almanac and Ics: kFirstShownYear to kLastShownYear
    // For Ics: the last year, Year to Year + kMaxIcsYears - 1 and at most
    // kLastShownYear.
    std::int64_t LastYear = 0;
    // The kinds "--only" chose; empty when it is not given (KindGroups::
    // ExportedByDefault then).
    KindGroups Only;
    // The arguments for Qt, as indices into the argument list read: the
    // program's name (index 0) first, then each of Qt's options and its
    // value, in their order.
    std::vector<std::size_t> QtArguments;
};

// Reads `arguments` (the program's name first, as in argv).
CommandLine ReadCommandLine(std::span<const std::string_view> arguments);

// The date the window opens on for `commandLine` (of Action::Open): its
// Date, `today` for "--today", none for the usual start. A today outside
// the shown years (a clock set far off) gives the error line instead.
IsoDateReading StartDate(const CommandLine& commandLine, const CivilDate& today);

}  // namespace weekcal
