#pragma once

// What a name of one of the user's days may be, wherever it is read from:
// the holiday file's names and the calendar files' summaries.

#include <cstddef>
#include <string>
#include <string_view>

namespace weekcal {

// The most characters (Unicode code points) a name may have.
inline constexpr std::size_t kMaxHolidayNameLength = 100;

// Why `name` (trimmed, well-formed UTF-8) cannot be a day's name; empty
// when it can. The first that applies of:
//   "empty name"
//   "name is not valid UTF-8"             (for text not checked before)
//   "name longer than 100 characters"
//   "control character U+000A in the name" (the first one, a line break
//                                           or an escape among them)
std::string DayNameError(std::string_view name);

}  // namespace weekcal
