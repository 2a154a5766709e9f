#pragma once

// The public holidays of the Republic of Korea (관공서의 공휴일), by the
// rules in force in each year from 1949 on, with the irregular days
// (elections, 임시공휴일) kept as data; and the named day, with its kind,
// that they and the user's own days are made of.

#include <cstdint>
#include <string>
#include <vector>

#include "korean/DayKind.h"
#include "runtime/DateTime.h"

namespace weekcal {

struct Holiday {
    DayNumber Day;
    std::string Name;  // as the official calendar writes it: "설날", "대체공휴일(추석)"
    // The days written by hand (the user's file, a fixture) are the user's
    // days off; the rules and the data give each of theirs its own kind.
    DayKind Kind = DayKind::UserDayOff;
    // Named by its own date ("1월 1일"), so that it is said as "공휴일"
    // after that date rather than the date twice.
    bool NamedByItsDate = false;
    // What the day is made from, the same for the same day in every run and
    // whatever its name: a rule's or a data row's key, a line of the
    // user's file, an event of a calendar file. Exported calendars build
    // their events' UIDs from it. Empty for days written by hand.
    std::string Origin = {};

    friend bool operator==(const Holiday&, const Holiday&) = default;
};

// The first year with public holidays (관공서의 공휴일에 관한 건, 1949).
inline constexpr std::int64_t kFirstHolidayYear = 1949;

// The named holidays of solar year `year`, sorted by day (several on one
// day keep a fixed order: the days fixed by the calendar, the lunar ones,
// elections and declared days, substitute days). Years before 1949 have
// none; lunar holidays only where the lunar tables reach. Defined for every
// year 100 to 9999; years after 9999 have none.
std::vector<Holiday> PublicHolidays(std::int64_t year);

}  // namespace weekcal
