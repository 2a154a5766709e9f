#pragma once

// The 24 solar terms (24절기) as a Korean almanac (월력요항) prints them:
// the Korean civil day of each and its time to the minute.
//
// They come from a table computed with ERFA from the Sun's apparent
// longitude (tools/almanac/, SolarTermTable.inc) for the years
// kFirstTermYear to kLastTermYear (AlmanacTableLayout.h); other years
// have none. The terms are numbered as SolarTermNumbers.h numbers them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korean/AlmanacTableLayout.h"
#include "korean/SolarTermNumbers.h"
#include "runtime/DateTime.h"

namespace weekcal {

// "소한", "대한", "입춘", ..., "동지"; term: 0 to 23.
std::string_view SolarTermName(std::size_t term);

struct SolarTermDay {
    std::size_t Term;  // 0 (소한) to 23 (동지)
    DayNumber Day;     // the Korean civil day of the instant
    unsigned Minute;   // its time of day in whole minutes, rounded: 0 to 1439

    friend constexpr bool operator==(const SolarTermDay&, const SolarTermDay&) = default;
};

// The 24 terms of solar year `year` in time order; empty outside
// kFirstTermYear to kLastTermYear.
std::vector<SolarTermDay> SolarTermsOf(std::int64_t year);

// 동지 of year - 1, from which 한식 of `year` counts; for `year` from
// kFirstTermYear to kLastTermYear, else none.
std::optional<SolarTermDay> PreviousWinterSolstice(std::int64_t year);

// Term `term` (0 to 23) of solar year `year`; none outside kFirstTermYear
// to kLastTermYear.
std::optional<SolarTermDay> SolarTermOfYear(std::int64_t year, std::size_t term);

// "입춘 05:02".
std::string SolarTermText(const SolarTermDay& term);

}  // namespace weekcal
