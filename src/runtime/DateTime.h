#pragma once

// Proleptic Gregorian date arithmetic on one count of whole days.
//
// The single internal value is the DayNumber: whole days from 30 December
// 1899 (day 0), negative before it. It is the whole part of the run-time
// layer's date value (TDateTime), so converting between them is exact for
// every day this program meets. The civil conversions follow the well-known
// era/day-of-era method and hold for every year in +-2^40, far beyond any
// date a 32-bit year can name.

#include <cstdint>
#include <string>

namespace weekcal {

// Days from 30 December 1899 as a double; the fraction is the time of day.
// Every date value in this program is a whole number (midnight).
using TDateTime = double;

// Whole days from 30 December 1899; negative before it.
using DayNumber = std::int64_t;

struct CivilDate {
    std::int64_t Year;
    unsigned Month;  // 1 to 12
    unsigned Day;    // 1 to 31

    friend constexpr bool operator==(const CivilDate&, const CivilDate&) = default;
};

// ISO weekday numbers, as DayOfTheWeek returns them.
inline constexpr int kMonday = 1;
inline constexpr int kSaturday = 6;
inline constexpr int kSunday = 7;

// Days from 1 January of year 1 (day 1 of the ISO weekday count) to
// 30 December 1899 (day 0 of the date value): day 693594 of that count.
inline constexpr std::int64_t kDayCountOfDateZero = 693594;

constexpr bool IsLeapYear(std::int64_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// month: 1 to 12.
constexpr unsigned DaysInMonth(std::int64_t year, unsigned month) {
    constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29u : kDays[month - 1];
}

// Floored division and modulo: the quotient rounds toward minus infinity and
// the remainder takes the divisor's sign, so they are exact for negative days.
// Both are defined for every `a` (b not 0, and not -1 with the least a):
// the modulo is made from the remainder, never from quotient * b, which
// overflows for an `a` near the least value.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a % b < 0) != (b < 0));
}
constexpr std::int64_t FloorMod(std::int64_t a, std::int64_t b) {
    const std::int64_t remainder = a % b;
    return remainder != 0 && (remainder < 0) != (b < 0) ? remainder + b : remainder;
}

// Day number of a civil date. year in +-2^40, month 1 to 12, day 1 to 31
// (a day past the month's end simply counts on into the next month).
constexpr DayNumber DayNumberFromCivil(std::int64_t year, unsigned month, unsigned day) {
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    const std::int64_t era = FloorDiv(y, 400);
    const auto yearOfEra = static_cast<unsigned>(y - era * 400);  // [0, 399]
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 1 March of year 0 is day -693899 of the date value.
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 693899;
}

// Civil date of a day number in +-2^48.
constexpr CivilDate CivilFromDayNumber(DayNumber days) {
    const std::int64_t z = days + 693899;  // days from 1 March of year 0
    const std::int64_t era = FloorDiv(z, 146097);
    const auto dayOfEra = static_cast<unsigned>(z - era * 146097);  // [0, 146096]
    const unsigned yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;  // [0, 399]
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;  // [0, 11], March first
    const unsigned day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const unsigned month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const std::int64_t year = static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2);
    return {year, month, day};
}

// ISO weekday, 1 Monday to 7 Sunday, from the count of days in which
// 1 January of year 1 is day 1 and a Monday: w = ((count - 1) mod 7) + 1.
constexpr int DayOfTheWeek(DayNumber days) {
    return static_cast<int>(FloorMod(days + kDayCountOfDateZero - 1, 7)) + 1;
}

// The day of the month of a day as at least two digits with a leading zero:
// what the date pattern "dd" writes. Serves every day, also after
// 31 December 9999 and before 1 January of year 1.
std::string DayText(DayNumber days);

static_assert(DayNumberFromCivil(1899, 12, 30) == 0);
static_assert(DayNumberFromCivil(1, 1, 1) + kDayCountOfDateZero == 1);
static_assert(DayOfTheWeek(DayNumberFromCivil(1, 1, 1)) == kMonday);
static_assert(DayOfTheWeek(DayNumberFromCivil(2008, 1, 1)) == 2);  // a Tuesday
static_assert(DayOfTheWeek(DayNumberFromCivil(2008, 12, 1)) == kMonday);
static_assert(DayOfTheWeek(DayNumberFromCivil(2008, 6, 1)) == kSunday);
static_assert(CivilFromDayNumber(DayNumberFromCivil(10000, 1, 1)) == CivilDate{10000, 1, 1});
static_assert(CivilFromDayNumber(-1) == CivilDate{1899, 12, 29});
static_assert(FloorMod(-7, 60) == 53 && FloorMod(7, -60) == -53 && FloorMod(-120, 60) == 0);
static_assert(FloorMod(INT64_MIN, 60) == 52 && FloorMod(INT64_MAX, 60) == 7);
static_assert(DaysInMonth(1900, 2) == 28 && DaysInMonth(2000, 2) == 29 &&
              DaysInMonth(2100, 2) == 28);

}  // namespace weekcal
