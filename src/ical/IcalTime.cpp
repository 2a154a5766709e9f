// libical's times as weekcal reads them.

#include "ical/IcalTime.h"

namespace weekcal {

namespace {

// Appends `value` (not negative) with at least `digits` digits, zeros
// first, as printf's "%0*d" writes it.
void AppendPadded(std::string& text, int value, std::size_t digits) {
    const std::string number = std::to_string(value);
    if (number.size() < digits) text.append(digits - number.size(), '0');
    text += number;
}

}  // namespace

DayNumber DayOf(const icaltimetype& time) {
    return DayNumberFromCivil(time.year, static_cast<unsigned>(time.month),
                              static_cast<unsigned>(time.day));
}

std::string OccurrenceOrigin(std::string_view uid, const icaltimetype& start) {
    std::string origin;
    origin.reserve(uid.size() + 18);
    origin += uid;
    origin += '/';
    AppendPadded(origin, start.year, 4);
    AppendPadded(origin, start.month, 2);
    AppendPadded(origin, start.day, 2);
    if (start.is_date) return origin;
    origin += 'T';
    AppendPadded(origin, start.hour, 2);
    AppendPadded(origin, start.minute, 2);
    AppendPadded(origin, start.second, 2);
    if (icaltime_is_utc(start)) origin += 'Z';
    return origin;
}

}  // namespace weekcal
