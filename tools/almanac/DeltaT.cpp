#include "DeltaT.h"

#include <cmath>
#include <iterator>

#include "runtime/DateTime.h"

namespace weekcal::almanac {

namespace {

// On 1 January 0h of each year from kFirstDeltaTYear to
// kLastObservedDeltaTYear; the file names its sources.
constexpr double kObserved[] = {
#include "DeltaTTable.inc"
};
static_assert(std::size(kObserved) == kLastObservedDeltaTYear - kFirstDeltaTYear + 1);

// The fade of the model's difference from the last observation.
constexpr double kJoinEnd = 2050.0;

}  // namespace

double EspenakMeeusDeltaT(double year) {
    if (year < 2050.0) {
        const double t = year - 2000.0;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    const double u = (year - 1820.0) / 100.0;
    if (year < 2150.0) return -20.0 + 32.0 * u * u - 0.5628 * (2150.0 - year);
    return -20.0 + 32.0 * u * u;
}

double DeltaTSeconds(double year) {
    const double first = kFirstDeltaTYear;
    const double last = kLastObservedDeltaTYear;
    if (year <= first) return kObserved[0];
    if (year < last) {
        const double whole = std::floor(year);
        const auto index = static_cast<std::size_t>(whole - first);
        const double fraction = year - whole;
        return kObserved[index] + (kObserved[index + 1] - kObserved[index]) * fraction;
    }
    const double gap = kObserved[std::size(kObserved) - 1] - EspenakMeeusDeltaT(last);
    const double weight = year < kJoinEnd ? (kJoinEnd - year) / (kJoinEnd - last) : 0.0;
    return EspenakMeeusDeltaT(year) + gap * weight;
}

double DecimalYear(JulianDateTT tt) {
    // Julian years from J2000.0 are close enough for a quantity that
    // changes by a second in years.
    return 2000.0 + (tt - 2451545.0) / 365.25;
}

double KoreanOffsetHours(long long day) {
    const auto within = [day](DayNumber first, DayNumber last) {
        return day >= first && day <= last;
    };
    if (within(DayNumberFromCivil(1908, 4, 1), DayNumberFromCivil(1911, 12, 31)) ||
        within(DayNumberFromCivil(1954, 3, 21), DayNumberFromCivil(1961, 8, 9))) {
        return 8.5;
    }
    return 9.0;
}

double KoreanCivilJulianDate(JulianDateTT tt) {
    const double ut = tt - DeltaTSeconds(DecimalYear(tt)) / 86400.0;
    // The offset of the day the instant falls on at UTC+9; the changes of
    // zone happen at midnight, and no event the almanac uses falls within
    // half an hour of one.
    const double at9 = ut + 9.0 / 24.0;
    const auto day = static_cast<long long>(std::floor(at9 - kJulianDateOfDayZero));
    return ut + KoreanOffsetHours(day) / 24.0;
}

}  // namespace weekcal::almanac
