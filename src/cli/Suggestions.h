#pragma once

// What a mistaken argument plainly means: the option meant by an unknown
// one, and whether a stray argument is a date given without "--date".

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace weekcal {

// The option that an unknown option `argument` plainly means, written as
// it is to be typed, or nothing:
// - for one of weekcal's options that take a value with the value written
//   right after it ("--holidays2026", "--date2026-08-30"), the option and
//   its value: "--holidays 2026";
// - else the known name nearest to the argument's name ("--date",
//   "-platform"; dashes and any "=value" left out, letters compared
//   without case), if it lies within one typing slip of a name of up to
//   five letters or two of a longer one; among equally near names,
//   weekcal's own come first.
std::optional<std::string> SuggestedOption(std::string_view argument);

// The word of `known` that a mistaken `word` plainly means, by the same
// measure as an option's name ("holiday" means "holidays"), or nothing.
std::optional<std::string> SuggestedWord(std::string_view word,
                                         std::span<const std::string_view> known);

// Whether `argument` has the shape of a date, digits-digits-digits: a date
// given without "--date".
bool LooksLikeADate(std::string_view argument);

}  // namespace weekcal
