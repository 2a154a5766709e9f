#pragma once

#include <string>

namespace weekcal {

// The regional settings the date text reader works under.
struct TFormatSettings {
    // Only the order of the first of the letters d, m and y (e counts as y)
    // matters to the reader.
    std::string ShortDateFormat;
    // The one character between the numbers of a date text.
    char DateSeparator;
};

// The settings this program runs under: the Korean default short date,
// ordered year, month, day with "-" between. Linux locales carry no setting
// of this kind (and the C locale's month/day/year with "/" would make every
// display fail), so the program supplies the settings it was made for.
TFormatSettings UserFormatSettings();

}  // namespace weekcal
