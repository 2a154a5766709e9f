#pragma once

// The Korean lunar calendar (음력): as the Korea Astronomy and Space Science
// Institute publishes it, from lunar 1391-01-01 (solar 1391-02-13, proleptic
// Gregorian) to solar 2050-12-31, and from there to solar 2200-12-31 as
// computed from the Sun and the Moon by the Institute's rules
// (tools/almanac/). Outside them there is no lunar date.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/DateFieldReasons.h"
#include "runtime/DateTime.h"

namespace weekcal {

struct LunarDate {
    std::int64_t Year;
    unsigned Month;  // 1 to 12
    bool Leap;       // the leap month (윤달) that follows month Month
    unsigned Day;    // 1 to 30

    friend constexpr bool operator==(const LunarDate&, const LunarDate&) = default;
};

// The first and the last solar day that has a lunar date.
extern const DayNumber kFirstLunarDay;
extern const DayNumber kLastLunarDay;

// The lunar date of a solar day; none outside kFirstLunarDay to
// kLastLunarDay.
std::optional<LunarDate> LunarFromDayNumber(DayNumber day);

// The solar day of a lunar date; none when the date does not exist (no such
// leap month that year, day 30 of a month of 29 days) or lies outside the
// tables.
std::optional<DayNumber> DayNumberFromLunar(const LunarDate& date);

// Days in lunar month `month` (the leap month after it when `leap`) of
// lunar year `year`: 29 or 30; 0 when the tables have no such month. The
// last month of the tables counts only its days up to kLastLunarDay.
unsigned LunarMonthLength(std::int64_t year, unsigned month, bool leap);

// Why a lunar date does not exist, as one short Korean sentence for the
// go-to-date dialog; empty when it exists. The first that applies of:
//   "음력 13월은 없습니다."             month 0 or above 12 ("음력 윤13월은 ...")
//   "음력 8월 0일은 없습니다."          day 0
//   "음력 날짜는 1391년 1월 1일부터 2200년 11월 25일까지만 지원합니다."
//                                       outside the tables
//   "음력 2027년에는 윤달이 없습니다."  a leap month in a year without one
//   "음력 2028년의 윤달은 윤5월입니다." a leap month the year does not have
//   "음력 2031년 2월은 29일까지 있습니다."  a day past the month's end
std::string LunarDateError(const LunarDate& date);

// "음력 8월 15일"; in a leap month "음력 윤6월 1일".
std::string LunarDateText(const LunarDate& date);

// What the go-to-date field makes of its text on the lunar calendar: the
// text's numbers (ReadDateFields) as a lunar year, month and day, in the
// leap month when `leap`, give the solar day they fall on; else the reason
// is the form's sentence (TypedDateFormReason) or LunarDateError's.
TypedDateReading ReadTypedLunarDate(std::string_view text, bool leap);

// The lunar date of `date` written as the go-to-date field reads it,
// "2025-06-01", with whether it is in the leap month; none outside the
// tables.
struct TypedLunarText {
    std::string Text;
    bool Leap;
};
std::optional<TypedLunarText> LunarTextOf(const CivilDate& date);

}  // namespace weekcal
