#pragma once

// Dates written as text by the calendar's own rules: a date given as
// YYYY-MM-DD on the command line, the numbers of a date as people type it
// into a date field ("2031-2-28", "20310228", "2031. 2. 28."), what keeps
// them from being a date weekcal can show, and whether a date (today's,
// say) lies in the years a selection can show.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/DateTime.h"

namespace weekcal {

// The result of reading a date text: the date, or why the text is not one
// that weekcal can show, as a phrase without a final stop, e.g.
// "invalid date '2026-02-30': February 2026 has 28 days".
struct IsoDateReading {
    std::optional<CivilDate> Date;
    std::string Error;
};

// What keeps three numbers, a year, a month and a day as written, from
// being a date weekcal can show; checked in this order.
enum class DateFault {
    None,
    YearBeforeShown,  // below kFirstShownYear
    YearAfterShown,   // above kLastShownYear
    NoSuchMonth,      // month outside 1 to 12
    NoDayZero,        // day 0
    PastMonthEnd,     // day past the month's last (DaysInMonth)
};
DateFault SolarDateFault(std::int64_t year, std::int64_t month, std::int64_t day);

// Reads "YYYY-MM-DD": the year in one or more digits (100 to 9999, with
// leading zeros if you like), the month and the day in one or two, with "-"
// between them and nothing else. Accepts exactly the dates that exist in
// years kFirstShownYear to kLastShownYear.
IsoDateReading ReadIsoDate(std::string_view text);

// "January" for month 1 to "December" for 12, as the error phrases name
// months.
std::string_view EnglishMonthName(unsigned month);

// "0099-12-31", "-0005-03-01", "10000-01-01": the year in at least four
// digits after any sign, the month and the day in two.
std::string IsoDateText(const CivilDate& date);

// Why year `year` cannot be shown, e.g. "years below 100 are read as
// two-digit years; weekcal shows years 100 to 9999"; empty when it can.
std::string YearError(std::int64_t year);

// Why today's date `today` cannot be shown, e.g. "cannot show today's date
// '0099-12-31': years below 100 are read as two-digit years; weekcal shows
// years 100 to 9999"; empty when it can.
std::string TodayError(const CivilDate& today);

// The three numbers of a typed date, as written: nothing checks their range.
struct DateFields {
    std::int64_t Year;  // at most 10^9: more digits count as that
    std::int64_t Month;
    std::int64_t Day;

    friend constexpr bool operator==(const DateFields&, const DateFields&) = default;
};

// Reads the numbers of a typed date. Blanks (spaces and tabs, and the line
// ends a paste may bring) at either end are ignored. The forms:
// - year, month and day with one separator between them, "-", "/" or "."
//   (the same one twice): the year in one or more digits, the month and
//   the day in one or two, blanks allowed after each separator, and after
//   "." one more "." at the end, as Korean dates are often written
//   ("2031. 2. 28.");
// - eight digits and nothing else, YYYYMMDD.
// Returns none for any other text.
std::optional<DateFields> ReadDateFields(std::string_view text);

}  // namespace weekcal
