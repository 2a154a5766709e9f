#pragma once

// The user's own days: a newly declared 임시공휴일, a company's day off.
// They are kept in the text file holidays.tsv in weekcal's configuration
// folder, one day a line:
//
//     # comment
//     2026-06-03<TAB>지방선거
//
// The date is read as --date reads one (YYYY-MM-DD, years 100 to 9999),
// a tab follows, then the name. Blank lines and lines whose first
// non-blank character is '#' are skipped; a CR before the line's end (a
// file written on Windows) and a byte order mark at the start are allowed.
//
// Reading is split in two: ReadUserHolidays makes the days of a file's
// content and touches nothing else, and LoadUserHolidays reads the file
// with ReadFileText (runtime/FileText.h).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "korean/Holidays.h"
#include "korean/UserFileRules.h"
#include "runtime/FileText.h"

namespace weekcal {

struct UserHolidays {
    std::vector<Holiday> Days;  // in the file's order
    // What is wrong, each a whole line for standard error: for a bad line
    // "weekcal: FILE:LINE: reason\n", for a file that is not read at all
    // "weekcal: FILE: reason\n" (and then the only one). FILE is the file's
    // name as given, with control characters written as escapes.
    std::vector<std::string> Errors;
};

// The days of the file content `content`, named `fileName` in the error
// lines. A bad line is left out, with its error line; the other lines
// still count. Content that is larger than kMaxUserHolidaysFileSize, holds
// a NUL byte or is not valid UTF-8 is refused whole, with one error line
// and no days.
UserHolidays ReadUserHolidays(std::string_view content, std::string_view fileName);

// Where the user's file lies: holidays.tsv in the configuration folder
// that FindConfigFolder (runtime/ConfigFolder.h) finds from the values of
// XDG_CONFIG_HOME and HOME (null when unset); empty when there is none.
std::string UserHolidaysPath(const char* xdgConfigHome, const char* home);

// The same from this process's environment (ConfigFolderPath, which says
// once on standard error why there is no folder).
std::string UserHolidaysPath();

// The days of the file at `path`, as ReadUserHolidays reads them. A
// missing file, or an empty path, gives no days and no error; a file that
// cannot be read gives one error line, "weekcal: FILE: reason\n".
UserHolidays LoadUserHolidays(const std::string& path);

}  // namespace weekcal
