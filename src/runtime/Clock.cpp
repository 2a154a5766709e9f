#include "Clock.h"

#include <algorithm>
#include <cstdint>
#include <ctime>

namespace weekcal {

CivilDate LocalClockDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fails only for a clock whose year does not fit an int;
    // the epoch's first day then stands in for it.
    if (localtime_r(&now, &local) == nullptr) return {1970, 1, 1};
    return {std::int64_t{local.tm_year} + 1900, static_cast<unsigned>(local.tm_mon + 1),
            static_cast<unsigned>(local.tm_mday)};
}

std::int32_t ClockYearOf(const CivilDate& date) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(date.Year, INT32_MIN, INT32_MAX));
}

}  // namespace weekcal
