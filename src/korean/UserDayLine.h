#pragma once

// The line of the user's file (holidays.tsv) that 내 날 추가 writes for a
// day chosen in its dialog, and why a chosen name cannot be written:
//
//   once, solar or lunar      YYYY-MM-DD<TAB>name            a day off
//                             YYYY-MM-DD<TAB>name<TAB>기념일   not a day off
//   every year, solar         매년 YYYY-MM-DD<TAB>name         not a day off
//                             매년 YYYY-MM-DD<TAB>name<TAB>휴일 a day off
//   every year, lunar         음력 YYYY-MM-DD<TAB>name         not a day off
//                             음력 YYYY-윤MM-DD<TAB>name       in a leap month
//                             ... <TAB>휴일                     a day off
//
// A lunar date chosen once is written as its solar date. The third column
// is written only where the choice differs from what its line means
// without one.

#include <string>
#include <string_view>

#include "runtime/DateTime.h"

namespace weekcal {

// What the dialog asks for.
struct UserDayChoice {
    CivilDate Day;  // the solar day chosen (a lunar date stands for its solar day)
    bool Lunar;     // the date was given on the lunar calendar
    bool Yearly;    // every year, else once
    bool DayOff;    // a day off, else an anniversary
    std::string Name;
};

// The line, without its line end; or why there is none, as a Korean
// sentence for the dialog.
struct UserDayLineText {
    std::string Line;
    std::string Reason;  // empty when Line is set
};
UserDayLineText UserDayLine(const UserDayChoice& choice);

// Why `name` (as typed; the blanks at either end are dropped by
// TrimmedName, as the file's reader drops them) cannot be a day's name, as
// one short Korean sentence; empty when it can. The rules are the
// reader's (CheckHolidayName).
std::string UserDayNameReason(std::string_view name);

}  // namespace weekcal
