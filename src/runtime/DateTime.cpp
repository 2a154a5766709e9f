// The day of the month as two digits: the week row's cell text.

#include "DateTime.h"

namespace weekcal {

std::string DayText(DayNumber days) {
    const unsigned day = CivilFromDayNumber(days).Day;  // 1 to 31
    return {static_cast<char>('0' + day / 10), static_cast<char>('0' + day % 10)};
}

}  // namespace weekcal
