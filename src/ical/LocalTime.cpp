// A calendar file's time as the local clock reads it.

#include "ical/LocalTime.h"

#include <ctime>

#include "ical/IcalTime.h"

namespace weekcal {

// A zoned time becomes seconds since 1970, which localtime_r reads as the local clock; tm_year
// counts from 1900, tm_mon from 0.
LocalTime LocalTimeOf(const icaltimetype& time) {
    if (time.zone != nullptr) {
        const std::time_t seconds = icaltime_as_timet_with_zone(time, time.zone);
        std::tm local{};
        if (localtime_r(&seconds, &local) != nullptr) {
            return {DayNumberFromCivil(std::int64_t{local.tm_year} + 1900,
                                       static_cast<unsigned>(local.tm_mon + 1),
                                       static_cast<unsigned>(local.tm_mday)),
                    local.tm_hour, local.tm_min};
        }
    }
    // A floating time, or one localtime_r cannot read, keeps its own fields as local.
    return {DayOf(time), time.hour, time.minute};
}

}  // namespace weekcal
