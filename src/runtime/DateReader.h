#pragma once

#include <cstdint>
#include <string_view>

#include "DateTime.h"
#include "FormatSettings.h"

namespace weekcal {

// Reads a date from `text` under `settings` and returns its date value
// (a whole number: midnight of that day), or raises EConvertError with the
// message "'<text>' is not a valid date".
//
// - The text holds two or three numbers with settings.DateSeparator between
//   them. Blanks (the space character only) before a number or a separator
//   are skipped; one separator and blanks may follow the last number;
//   anything else left over fails.
// - A number is unsigned decimal. Digits are taken while the value read so
//   far is below 1000, so a fifth significant digit stays in the text.
// - The order follows the first of d, m, y (either case; e counts as y) in
//   settings.ShortDateFormat: d gives day-month-year, y gives year-month-day,
//   m or none of them gives month-day-year. With two numbers the year is
//   `clockYear` and the other two keep their order.
// - A year written with one or two characters is moved into the hundred
//   years from clockYear - 50 to clockYear + 49; a longer one is unchanged.
// - The date must exist: year 1 to 9999, month 1 to 12, day within its
//   month under the Gregorian leap-year rule.
TDateTime StrToDate(std::string_view text, const TFormatSettings& settings, std::int32_t clockYear);

// The year that a year written with one or two characters stands for: the
// one in [clockYear - 50, clockYear + 49] that ends in the same two digits.
// twoDigitYear: 0 to 99.
constexpr std::int64_t ExpandTwoDigitYear(std::int64_t twoDigitYear, std::int32_t clockYear) {
    const std::int64_t lowest = std::int64_t{clockYear} - 50;
    const std::int64_t year = lowest - FloorMod(lowest, 100) + twoDigitYear;
    return year < lowest ? year + 100 : year;
}

static_assert(ExpandTwoDigitYear(74, 2025) == 2074 && ExpandTwoDigitYear(75, 2025) == 1975);
static_assert(ExpandTwoDigitYear(0, 1951) == 2000 && ExpandTwoDigitYear(0, 2050) == 2000);
static_assert(ExpandTwoDigitYear(0, 1950) == 1900 && ExpandTwoDigitYear(0, 2051) == 2100);

}  // namespace weekcal
