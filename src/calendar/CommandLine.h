#pragma once

// weekcal's own command line, read before Qt starts and before the display
// check, so that its answers and its errors need no display.
//
// The arguments are read from left to right, and weekcal's own options end
// the reading where they ask to, as in GNU programs: "--help" (or "-h")
// and "--version" at once, and so does the first error. "--date
// YYYY-MM-DD" (or "--date=YYYY-MM-DD") and "--today" choose the week the
// window opens on; only one of them may be given. Every other argument is
// Qt's: it is passed on to Qt unchanged, and where it is one of Qt's
// options that takes a value (such as "-platform NAME", with one dash or
// two), so is the next argument, which is never read as weekcal's own.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/DateSelection.h"

namespace weekcal {

// Ends the program for a command line it cannot follow, after one line on
// standard error.
inline constexpr int kCommandLineErrorStatus = 2;

struct CommandLine {
    enum class Action {
        Open,     // start the window
        Help,     // print HelpText() and end
        Version,  // print VersionText() and end
        Fail,     // print Error on standard error and end with kCommandLineErrorStatus
    };
    Action Do = Action::Open;
    // For Action::Fail: one line, "weekcal: <what is wrong>\n".
    std::string Error;
    // The week to open on: the usual start (December 2008, week 1, empty
    // row), the one that shows Date, or the one that shows today.
    enum class Start { Usual, Date, Today };
    Start OpenOn = Start::Usual;
    CivilDate Date{};  // for Start::Date: a date of years kFirstShownYear to kLastShownYear
    // The arguments for Qt, as indices into the argument list read: the
    // program's name (index 0) first, then every argument that is not
    // weekcal's own, in their order.
    std::vector<std::size_t> QtArguments;
};

// Reads `arguments` (the program's name first, as in argv).
CommandLine ReadCommandLine(std::span<const std::string_view> arguments);

// The date of "--date": the year in one or more digits (100 to 9999, with
// leading zeros if you like), the month and the day in one or two, with "-"
// between them and nothing else. Returns the date, or the error line that
// says what is wrong with `text`.
struct DateArgument {
    std::optional<CivilDate> Date;
    std::string Error;
};
DateArgument ReadDateArgument(std::string_view text);

// The date the window opens on for `commandLine` (of Action::Open): its
// Date, `today` for "--today", none for the usual start. A
// today outside the shown years (a clock set far off) gives the error line
// instead.
DateArgument StartDate(const CommandLine& commandLine, const CivilDate& today);

// What "--help" prints: usage, weekcal's options and the common ones of Qt.
std::string HelpText();

// What "--version" prints: "weekcal <version>" and a newline, with the
// project's version.
std::string VersionText();

// For an action that ends the program without a window (not Action::Open):
// writes the error line of Action::Fail to `err` and returns
// kCommandLineErrorStatus; writes the text of the others to `out` and
// returns 0. When that text cannot be written (a full disk, a closed
// pipe), says so in one line on `err` and returns 1, as GNU programs do.
int AnswerWithoutWindow(const CommandLine& commandLine, std::FILE* out, std::FILE* err);

}  // namespace weekcal
