#pragma once

// What the almanac's generated tables and the program that reads them
// agree on: the years each table holds, and the layout of a lunar year's
// word. The generators (tools/almanac/, and tools/make-lunar-table.js by
// reference to this file) write by it and the program reads by it.

#include <cstdint>

namespace weekcal {

// The lunar years of the published tables (LunarTable.inc): from 1391,
// whose 1 January is solar 1391-02-13, to 2050, which they give only to
// lunar 2050-11-18 (solar 2050-12-31).
inline constexpr std::int64_t kFirstPublishedLunarYear = 1391;
inline constexpr std::int64_t kLastPublishedLunarYear = 2050;

// The lunar years computed from the Sun and the Moon: from the first year
// of the published tables that the computation is checked against, to the
// year that holds solar 2200-12-31, the last day with a lunar date. The
// program carries the computed words from the published tables' last year
// on (ComputedLunarTable.inc).
inline constexpr std::int64_t kFirstComputedLunarYear = 1912;
inline constexpr std::int64_t kFirstCarriedComputedLunarYear = kLastPublishedLunarYear;
inline constexpr std::int64_t kLastLunarYear = 2200;

// The Gregorian years of the solar terms: the program gives those of 1912
// to 2200; its table (SolarTermTable.inc) starts a year earlier for the
// 동지 that 한식 of 1912 counts from.
inline constexpr std::int64_t kFirstTermYear = 1912;
inline constexpr std::int64_t kLastTermYear = 2200;
inline constexpr std::int64_t kFirstTermTableYear = kFirstTermYear - 1;

// One lunar year as its word holds it.
struct LunarYearFields {
    std::uint32_t LongMonths;  // bit i: the i-th month (leap month in its place) has 30 days
    unsigned LeapAfter;        // the month the leap month follows, 1 to 12; 0 for none
    unsigned NewYearOffset;    // days from solar 1 January to lunar 1 January, 0 to 63
};

// The word's layout: bits 0-12 LongMonths, bits 13-16 LeapAfter, bits
// 17-22 NewYearOffset.
inline constexpr unsigned kLeapAfterShift = 13;
inline constexpr unsigned kNewYearShift = 17;
inline constexpr std::uint32_t kLongMonthsMask = (1u << kLeapAfterShift) - 1;
inline constexpr std::uint32_t kLeapAfterMask = 0xFu;
inline constexpr std::uint32_t kNewYearMask = 0x3Fu;

// fields: LongMonths within kLongMonthsMask, LeapAfter 0 to 12,
// NewYearOffset 0 to 63.
constexpr std::uint32_t EncodeLunarYear(const LunarYearFields& fields) {
    return fields.LongMonths | fields.LeapAfter << kLeapAfterShift |
           fields.NewYearOffset << kNewYearShift;
}

constexpr LunarYearFields DecodeLunarYear(std::uint32_t word) {
    return {word & kLongMonthsMask, (word >> kLeapAfterShift) & kLeapAfterMask,
            (word >> kNewYearShift) & kNewYearMask};
}

// The word of lunar 2025 as LunarTable.inc has it: 윤6월, from 29 January.
static_assert(DecodeLunarYear(0x0038CEA5u).LeapAfter == 6);
static_assert(DecodeLunarYear(0x0038CEA5u).NewYearOffset == 28);
static_assert(EncodeLunarYear(DecodeLunarYear(0x0038CEA5u)) == 0x0038CEA5u);

}  // namespace weekcal
