#pragma once

// The time an exported calendar is stamped with (its events' DTSTAMP): the
// time of the run, or SOURCE_DATE_EPOCH when that is set, so that the same
// input gives the same bytes (reproducible-builds.org's convention).

#include <cstdint>
#include <string>

namespace weekcal {

struct ExportTimeReading {
    std::int64_t Seconds = 0;  // since 1970-01-01 00:00 UTC; 0 to kLastExportTime
    // When SOURCE_DATE_EPOCH is set but is no such time: the line
    // "weekcal: ...\n" that says so, and Seconds is not to be used.
    std::string Error;
};

// The last time a DTSTAMP can write: 9999-12-31 23:59:59 UTC.
inline constexpr std::int64_t kLastExportTime = 253402300799;

// The time to stamp with: `sourceDateEpoch` (the variable's value, null
// when unset) when it is set, in decimal digits only, else `now`. A value
// that is empty, holds anything but digits, or lies past kLastExportTime
// is refused.
ExportTimeReading ExportTime(const char* sourceDateEpoch, std::int64_t now);

}  // namespace weekcal
