// The local clock: today's date and how long it stays today.

#include "Clock.h"

#include <algorithm>
#include <cstdint>

namespace weekcal {

namespace {

// A day's length, the fallback when the C library cannot say when the next
// day starts (a clock whose year does not fit an int).
constexpr std::int64_t kDayMilliseconds = 86'400'000;
constexpr std::int64_t kLongestDayMilliseconds = 90'000'000;

}  // namespace

LocalClockReading ReadLocalClock() {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    // localtime_r fails only for a clock whose year does not fit an int;
    // the epoch's first day then stands in for it.
    if (localtime_r(&now.tv_sec, &local) == nullptr) return {{1970, 1, 1}, kDayMilliseconds};
    return {{std::int64_t{local.tm_year} + 1900, static_cast<unsigned>(local.tm_mon + 1),
             static_cast<unsigned>(local.tm_mday)},
            MillisecondsToNextMidnight(now.tv_sec, now.tv_nsec / 1'000'000)};
}

std::int64_t MillisecondsToNextMidnight(std::time_t seconds, std::int64_t milliseconds) {
    std::tm next{};
    if (localtime_r(&seconds, &next) == nullptr) return kDayMilliseconds;
    next.tm_mday += 1;
    next.tm_hour = 0;
    next.tm_min = 0;
    next.tm_sec = 0;
    next.tm_isdst = -1;  // whichever offset the zone has then
    const std::time_t midnight = std::mktime(&next);
    if (midnight == static_cast<std::time_t>(-1)) return kDayMilliseconds;
    const std::int64_t left =
        (std::int64_t{midnight} - std::int64_t{seconds}) * 1000 - milliseconds;
    return std::clamp<std::int64_t>(left, 1, kLongestDayMilliseconds);
}

std::int32_t ClockYearOf(const CivilDate& date) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(date.Year, INT32_MIN, INT32_MAX));
}

}  // namespace weekcal
