#pragma once

// A year's public holidays as they are assembled, and the steps that
// assemble them: the standing rules (HolidayRules.cpp), the declared days
// and the held elections of the data (Holidays.cpp), the computed election
// days (Elections.cpp) and the substitute days (SubstituteDays.cpp).

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "korean/DayKind.h"
#include "runtime/DateTime.h"

namespace weekcal {

// When a holiday gives a substitute day (대체공휴일) for a date it loses.
enum class Loses {
    Never,
    OnSundayOrHoliday,   // 설날 and 추석 with their eves and next days
    OnWeekendOrHoliday,  // the other holidays that have substitutes
};

// One holiday as it is being assembled. Group names its substitute day:
// "설날" for all three days of 설날, the holiday's own name otherwise.
struct HolidayEntry {
    DayNumber Day;
    std::string Name;
    DayKind Kind;
    Loses Rule = Loses::Never;
    std::string_view Group = {};
    bool Lunar = false;
    bool NamedByItsDate = false;
    std::string Origin = {};  // as Holiday::Origin
};

using HolidayEntries = std::vector<HolidayEntry>;

inline void SortByDay(HolidayEntries& entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const HolidayEntry& a, const HolidayEntry& b) { return a.Day < b.Day; });
}

// Appends the days the standing rules give solar year `year` (1949 to
// 9999), in the order of the rules' table; lunar ones where the lunar
// tables reach.
void AddRuleDays(HolidayEntries& entries, std::int64_t year);

// The days fixed by the rules and the data's declared days of `year`,
// sorted by day; no substitute days, no computed elections, and the held
// ones only `withElections`. Empty outside 1949 to 9999.
HolidayEntries BaseHolidays(std::int64_t year, bool withElections);

// `entries` (sorted by day) with their substitute days, sorted by day.
HolidayEntries WithSubstitutes(HolidayEntries entries);

// The computed election days of `year`: those of the terms still to be
// elected in the data and of their successors.
HolidayEntries ComputedElections(std::int64_t year);

}  // namespace weekcal
