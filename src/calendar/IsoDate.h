#pragma once

// Dates written as text by the calendar's own rules: a date given as
// YYYY-MM-DD, and whether a date (today's, say) lies in the years a
// selection can show.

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

// Reads "YYYY-MM-DD": the year in one or more digits (100 to 9999, with
// leading zeros if you like), the month and the day in one or two, with "-"
// between them and nothing else. Accepts exactly the dates that exist in
// years kFirstShownYear to kLastShownYear.
IsoDateReading ReadIsoDate(std::string_view text);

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

// `text` between single quotes, with each control character written as a
// C escape ("\n", "\t", "\x1b"; the two bytes of a C1 control character
// in UTF-8 as "\xc2\x9b"), so that a quoted text never breaks or recolours
// the line it is shown in.
std::string Quoted(std::string_view text);

}  // namespace weekcal
