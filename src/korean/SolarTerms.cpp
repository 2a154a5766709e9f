// The 24 solar terms of a year, from the table computed ahead.

#include "korean/SolarTerms.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace weekcal {

namespace {

constexpr std::string_view kNames[kSolarTermCount] = {
    "소한", "대한", "입춘", "우수", "경칩", "춘분", "청명", "곡우", "입하", "소만", "망종", "하지",
    "소서", "대서", "입추", "처서", "백로", "추분", "한로", "상강", "입동", "소설", "대설", "동지"};

// The terms of the Gregorian years kFirstTermTableYear to kLastTermYear,
// 24 a year: whole seconds (rounded down) from 0h Korean civil time on 1
// January to the instant.
constexpr std::uint32_t kTermSeconds[] = {
#include "korean/SolarTermTable.inc"
};
static_assert(std::size(kTermSeconds) ==
              (kLastTermYear - kFirstTermTableYear + 1) * kSolarTermCount);

constexpr unsigned kSecondsPerDay = 86400;
constexpr unsigned kLastMinute = 24 * 60 - 1;

// year: kFirstTermTableYear to kLastTermYear; term: 0 to 23.
constexpr SolarTermDay TermOf(std::int64_t year, std::size_t term) {
    const std::uint32_t seconds =
        kTermSeconds[static_cast<std::size_t>(year - kFirstTermTableYear) * kSolarTermCount + term];
    const unsigned ofDay = seconds % kSecondsPerDay;
    // Rounded to the nearest minute; an instant in a day's last half-minute
    // shows 23:59, so that the time printed beside a day never reads as the
    // next day's.
    const unsigned minute = std::min((ofDay + 30) / 60, kLastMinute);
    return {term, DayNumberFromCivil(year, 1, 1) + seconds / kSecondsPerDay, minute};
}

// Published by the Korea Astronomy and Space Science Institute (minutes
// rounded): 입춘 of 2021 at 23:59 (the instant is 23:58:47), of 2026 at
// 05:02; 처서 of 2024 at 23:55.
static_assert(TermOf(2021, kIpchun) ==
              SolarTermDay{kIpchun, DayNumberFromCivil(2021, 2, 3), 23 * 60 + 59});
static_assert(TermOf(2026, kIpchun) ==
              SolarTermDay{kIpchun, DayNumberFromCivil(2026, 2, 4), 5 * 60 + 2});
static_assert(TermOf(2024, kCheoseo) ==
              SolarTermDay{kCheoseo, DayNumberFromCivil(2024, 8, 22), 23 * 60 + 55});

}  // namespace

std::string_view SolarTermName(std::size_t term) {
    return kNames[term];
}

std::vector<SolarTermDay> SolarTermsOf(std::int64_t year) {
    std::vector<SolarTermDay> terms;
    if (year < kFirstTermYear || year > kLastTermYear) return terms;
    for (std::size_t term = 0; term < kSolarTermCount; ++term) terms.push_back(TermOf(year, term));
    return terms;
}

std::optional<SolarTermDay> PreviousWinterSolstice(std::int64_t year) {
    if (year < kFirstTermYear || year > kLastTermYear) return std::nullopt;
    return TermOf(year - 1, kDongji);
}

std::optional<SolarTermDay> SolarTermOfYear(std::int64_t year, std::size_t term) {
    if (year < kFirstTermYear || year > kLastTermYear || term >= kSolarTermCount) {
        return std::nullopt;
    }
    return TermOf(year, term);
}

std::string SolarTermText(const SolarTermDay& term) {
    char time[8];
    std::snprintf(time, sizeof time, "%02u:%02u", term.Minute / 60 % 100, term.Minute % 60);
    return std::string(SolarTermName(term.Term)) + " " + time;
}

}  // namespace weekcal
