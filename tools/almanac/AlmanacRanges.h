#pragma once

#include <cstdint>

namespace weekcal::almanac {

// The lunar years computed: from the first year of the published tables
// that the computation reproduces, to the year that holds solar 2200-12-31.
inline constexpr std::int64_t kFirstComputedLunarYear = 1912;
inline constexpr std::int64_t kLastComputedLunarYear = 2200;

// The lunar years whose computed words weekcal carries: the published
// tables end within lunar 2050.
inline constexpr std::int64_t kFirstTableLunarYear = 2050;

// The Gregorian years of the solar-term table: 1911 for the 동지 that
// 한식 of 1912 counts from, to 2200.
inline constexpr std::int64_t kFirstTableTermYear = 1911;
inline constexpr std::int64_t kLastTableTermYear = 2200;

}  // namespace weekcal::almanac
