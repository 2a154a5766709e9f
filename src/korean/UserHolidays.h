#pragma once

// The user's own days: a newly declared 임시공휴일, a company's day off,
// birthdays and 제사 by the solar or the lunar calendar. They are kept in
// the text file holidays.tsv in weekcal's configuration folder, one day a
// line:
//
//     # comment
//     2026-06-03<TAB>지방선거
//     매년 05-01<TAB>창립기념일<TAB>휴일
//     음력 1957-윤08-01<TAB>할아버지 생신
//
// The date (UserDate.h: once, 매년 or 음력), a tab, then the name, and
// optionally a tab and a mark, exactly 휴일 (a day off) or 기념일 (not a day
// off). Unmarked, a day once is a day off (UserDayOff) and a yearly day an
// anniversary (UserAnniversary). Blanks and tabs around the name are
// dropped, so a tab at the line's end or two before the name change
// nothing. Blank lines and lines whose first non-blank character is '#'
// are skipped; a CR before the line's end (a file written on Windows) and a
// byte order mark at the start are allowed.
//
// Reading is split in two: ReadUserHolidays makes the days of a file's
// content and touches nothing else, and LoadUserHolidays reads the file
// with ReadFileText (runtime/FileText.h).

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "korean/Holidays.h"
#include "korean/UserFileRules.h"
#include "korean/UserYearlyDays.h"
#include "runtime/FileText.h"

namespace weekcal {

struct UserHolidays {
    std::vector<Holiday> Days;  // the days once, in the file's order
    // What is wrong, each a whole line for standard error: for a bad line
    // "weekcal: FILE:LINE: reason\n", for a file that is not read at all
    // "weekcal: FILE: reason\n" (and then the only one). FILE is the file's
    // name as given, with control characters written as escapes.
    std::vector<std::string> Errors;
    // The yearly days, a source for HolidayCalendar; never null.
    std::shared_ptr<const UserYearlyDays> Yearly =
        std::make_shared<const UserYearlyDays>(std::vector<UserYearlyDay>{});
};

// The days of the file content `content`, named `fileName` in the error
// lines. A bad line is left out, with its error line; the other lines
// still count. Content that is larger than kMaxUserHolidaysFileSize, holds
// a NUL byte or is not valid UTF-8 is refused whole, with one error line
// and no days.
UserHolidays ReadUserHolidays(std::string_view content, std::string_view fileName);

// The user's file in `folder`: FOLDER/holidays.tsv; empty when `folder` is.
std::string UserHolidaysInFolder(const std::string& folder);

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
