#pragma once

// The standard library's calendar as the independent reference of the date
// tests: civil dates, day numbers and date values counted by std::chrono.

#include <gtest/gtest.h>

#include <chrono>

#include "runtime/DateTime.h"

namespace weekcal {

// Day 0 of the date value, 30 December 1899, as the standard library counts it.
inline constexpr std::chrono::sys_days kOracleDateZero{
    std::chrono::year{1899} / std::chrono::December / std::chrono::day{30}};

// A civil date that must exist; a test that names a date that does not fails.
inline std::chrono::sys_days OracleDay(int year, unsigned month, unsigned day) {
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month},
                                           std::chrono::day{day}};
    EXPECT_TRUE(date.ok()) << year << '-' << month << '-' << day;
    return std::chrono::sys_days{date};
}

inline DayNumber OracleDayNumber(std::chrono::sys_days day) {
    return (day - kOracleDateZero).count();
}

inline DayNumber OracleDayNumber(int year, unsigned month, unsigned day) {
    return OracleDayNumber(OracleDay(year, month, day));
}

// The date value of a civil date: its day number as a whole double.
inline TDateTime OracleDateValue(int year, unsigned month, unsigned day) {
    return static_cast<TDateTime>(OracleDayNumber(year, month, day));
}

}  // namespace weekcal
