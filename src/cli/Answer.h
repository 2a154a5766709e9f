#pragma once

// The answer to a command line that ends the program without a window:
// its text on standard output, or its error lines, and the exit status.

#include <cstdio>

#include "cli/CommandLine.h"

namespace weekcal {

// For an action that ends the program without a window (not Action::Open):
// writes the error lines of Action::Fail to `err` and returns
// kCommandLineErrorStatus; writes the text of the others to `out` and
// returns 0. For Action::Holidays, Action::Almanac and Action::Ics it
// first reads the user's holiday file (see UserHolidaysPath) and writes its
// error lines to `err`. Action::Ics stamps its events with ExportTime of
// SOURCE_DATE_EPOCH and the clock; a SOURCE_DATE_EPOCH that is no time is
// refused, with kCommandLineErrorStatus, before anything is written. When the
// text cannot be written (a full disk, a closed pipe), says so in one line
// on `err` and returns 1, as GNU programs do.
int AnswerWithoutWindow(const CommandLine& commandLine, std::FILE* out, std::FILE* err);

}  // namespace weekcal
