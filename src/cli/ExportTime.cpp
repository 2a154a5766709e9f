// The time an exported calendar is stamped with.

#include "cli/ExportTime.h"

#include <string_view>

#include "runtime/Text.h"

namespace weekcal {

ExportTimeReading ExportTime(const char* sourceDateEpoch, std::int64_t now) {
    if (sourceDateEpoch == nullptr) return {now, {}};
    const std::string_view value = sourceDateEpoch;
    std::int64_t seconds = 0;
    bool valid = !value.empty();
    for (const char c : value) {
        if (!IsDigit(c) || seconds > kLastExportTime) {
            valid = false;
            break;
        }
        seconds = seconds * 10 + (c - '0');
    }
    if (!valid || seconds > kLastExportTime) {
        return {0, "weekcal: SOURCE_DATE_EPOCH " + Quoted(value) +
                       " is no time: write the seconds since 1970-01-01 00:00 UTC in digits, "
                       "at most " +
                       std::to_string(kLastExportTime) + "\n"};
    }
    return {seconds, {}};
}

}  // namespace weekcal
