#pragma once

// A lunar date kept every year: the solar day a lunar month and day fall on
// in a given lunar year, when that year lacks the leap month or the 30th.

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/DateTime.h"

namespace weekcal {

// What a year does with a lunar date it lacks (iCalendar's SKIP, RFC 7529):
//   Omit      the date is not kept that year;
//   Backward  a leap month's day is kept in the ordinary month of the same
//             number, the 30th of a month of 29 days on the 29th: the rule
//             Korean households keep for birthdays and 제사;
//   Forward   a leap month's day is kept in the month after the ordinary
//             one, the 30th of a month of 29 days on the next month's 1st.
enum class LunarSkip { Omit, Backward, Forward };

// A lunar month and day repeated every year: in leap month `Month` when
// `Leap`, else in the ordinary month. An ordinary month's day is never
// kept in the leap month that follows it.
struct LunarYearlyDate {
    unsigned Month;  // 1 to 12
    bool Leap;
    unsigned Day;  // 1 to 30
};

// The solar day of `date` in lunar year `lunarYear`, by `skip`; none when
// `skip` omits it or the lunar tables do not reach it.
std::optional<DayNumber> LunarYearlyDay(std::int64_t lunarYear, const LunarYearlyDate& date,
                                        LunarSkip skip);

// The solar days of `date` that fall in solar year `solarYear`, in order,
// from lunar years `firstLunarYear` on: none, one, or two (a date late in
// one lunar year can fall in January, and the next year's in December).
std::vector<DayNumber> LunarYearlyDaysInSolarYear(std::int64_t solarYear,
                                                  const LunarYearlyDate& date, LunarSkip skip,
                                                  std::int64_t firstLunarYear);

}  // namespace weekcal
