#include "Clock.h"

#include <algorithm>
#include <cstdint>
#include <ctime>

namespace weekcal {

std::int32_t LocalClockYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fails only for a clock whose year does not fit an int;
    // the epoch's year then stands in for it.
    if (localtime_r(&now, &local) == nullptr) return 1970;
    const std::int64_t year = std::int64_t{local.tm_year} + 1900;
    return static_cast<std::int32_t>(std::min<std::int64_t>(year, INT32_MAX));
}

}  // namespace weekcal
