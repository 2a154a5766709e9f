#pragma once

// The listings of a whole year that "--holidays" and "--almanac" print:
// everything dated in the year, each with its kind, and the two texts
// made of it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "korean/DayKind.h"
#include "korean/HolidayCalendar.h"

namespace weekcal {

// One dated item of a year: a holiday's name, a solar term with its time
// ("입춘 05:02", SolarTermText), a folk day's name ("한식") or the first day
// of a lunar month ("음력 8월 1일", "음력 윤6월 1일").
struct DayItem {
    DayNumber Day;
    DayKind Kind;
    std::string Text;
    std::string Origin =
        {};  // as Holiday::Origin; for the terms, folk days and lunar months, theirs

    friend bool operator==(const DayItem&, const DayItem&) = default;
};

// Everything dated in solar year `year`: the holidays of `calendar`, the
// user's included, its statutory anniversaries, the solar terms, the folk days and the first day of
// each lunar month. Sorted by day, and on one day by the place of their
// kind (PlaceOf); holidays of one place in the calendar's order. Empty
// for a year that has none of these (before 1391, for one).
std::vector<DayItem> DaysOfYear(const HolidayCalendar& calendar, std::int64_t year);

// What "--holidays YEAR" prints of `days` (DaysOfYear): each day off,
// public or the user's, as "YYYY-MM-DD<TAB>name" and a newline, in their
// order.
std::string HolidaysText(const std::vector<DayItem>& days);

// The word "--almanac" prints for a kind:
//   공휴일   a public holiday of any sub-kind
//   내 휴일  one of the user's days off
//   절기     a solar term
//   잡절     a folk day
//   음력     the first day of a lunar month
// and 내 기념일 and 기념일 for the user's and the statutory anniversaries,
// 내 일정 for a timed event of the user's calendars.
std::string_view AlmanacKindName(DayKind kind);

// What "--almanac YEAR" prints of `days` (DaysOfYear): one line each,
// "YYYY-MM-DD<TAB>KIND<TAB>TEXT" and a newline, KIND by AlmanacKindName.
std::string AlmanacText(const std::vector<DayItem>& days);

}  // namespace weekcal
