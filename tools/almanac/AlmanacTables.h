#pragma once

// The Korean almanac computed from the Sun and the Moon: the solar terms of
// each year, in Korean civil time, and the lunar months by the rules the
// Korea Astronomy and Space Science Institute (KASI) follows:
//
// - a lunar month begins on the Korean civil day of a new moon;
// - the month holding the day of the December solstice (동지) is month 11;
// - from the month holding one 동지 (included) to the month holding the
//   next (excluded), when there are 13 months, the first of them whose days
//   hold no principal term's day (중기: the terms at multiples of 30°) is
//   the leap month, and takes the number of the month before it.
//
// The text of the tables weekcal carries (src/korean/SolarTermTable.inc and
// src/korean/ComputedLunarTable.inc) comes from here.

#include <cstdint>
#include <string>
#include <vector>

#include "Astronomy.h"

namespace weekcal::almanac {

struct TermEvent {
    std::int64_t Year;  // the Gregorian year it falls in
    std::size_t Term;   // SolarTermNumbers.h: 0 (소한, 285°) to 23 (동지, 270°)
    JulianDateTT Instant;
    double Civil;   // Korean civil time as a Julian date
    long long Day;  // the Korean civil day (day count from 30 December 1899)
};

// Every term of the years `first` to `last`, in time order.
std::vector<TermEvent> SolarTerms(std::int64_t first, std::int64_t last);

struct MoonEvent {
    JulianDateTT Instant;
    double Civil;
    long long Day;
};

struct LunarMonth {
    std::int64_t Year;  // the lunar year
    int Number;         // 1 to 12
    bool Leap;
    long long FirstDay;
    int Length;  // 29 or 30
};

struct Almanac {
    std::vector<TermEvent> Terms;  // the Gregorian years first - 1 to last + 1
    std::vector<MoonEvent> NewMoons;
    std::vector<LunarMonth> Months;  // lunar years first to last, in order
};

// The terms, new moons and months of lunar years `first` to `last`.
Almanac ComputeAlmanac(std::int64_t first, std::int64_t last);

// One lunar year as a word of weekcal's lunar table: bits 0-12 the months
// in order (the leap month in its place), set for 30 days; bits 13-16 the
// month the leap month follows, 0 for none; bits 17-22 days from solar
// 1 January to lunar 1 January. `months` holds the year's months in order.
std::uint32_t LunarYearWord(const std::vector<LunarMonth>& months);

// The whole text of src/korean/SolarTermTable.inc for the Gregorian years
// first to last.
std::string SolarTermTableText(const Almanac& almanac, std::int64_t first, std::int64_t last);

// The whole text of src/korean/ComputedLunarTable.inc for lunar years
// first to last.
std::string LunarTableText(const Almanac& almanac, std::int64_t first, std::int64_t last);

}  // namespace weekcal::almanac
