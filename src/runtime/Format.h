#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace weekcal {

// Plain decimal digits, a leading minus sign for negative values, nothing
// else: 2008 gives "2008", -1 gives "-1".
std::string IntToStr(std::int32_t value);

// Writes `value` into `pattern` in place of its one conversion "%d" or
// "%<width>d" (width: decimal digits). The number is right-aligned in a
// field of at least `width` characters, filled with blanks on the left; the
// minus sign counts toward the width and a wider number is written whole.
// "%%" writes a percent sign; all other text is copied unchanged.
// The patterns are the program's own constants: a pattern without exactly
// one conversion, or with any other one, raises std::invalid_argument.
std::string Format(std::string_view pattern, std::int32_t value);

}  // namespace weekcal
