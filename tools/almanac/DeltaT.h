#pragma once

// Delta T = TT - UT1, the one uncertain quantity of the almanac: how far
// the Earth's rotation lags behind uniform time. Observed values to 2025,
// then the model of Espenak and Meeus (2006) with the difference at 2025
// faded out linearly by 2050, so that the two meet without a jump.

#include "Astronomy.h"

namespace weekcal::almanac {

inline constexpr int kFirstDeltaTYear = 1900;
inline constexpr int kLastObservedDeltaTYear = 2025;

// Delta T in seconds at a decimal year (2026.5 is mid-2026). Between
// observed years it is interpolated linearly; before 1900 it is the 1900
// value (the almanac starts in 1911).
double DeltaTSeconds(double year);

// The Espenak-Meeus (2006) polynomial alone, for 2005 on.
double EspenakMeeusDeltaT(double year);

// The decimal year of an instant.
double DecimalYear(JulianDateTT tt);

// Korea's civil time minus UT, in hours, at Korean civil day `day` (a day
// count from 30 December 1899): 9, or 8.5 from 1 April 1908 to 31 December
// 1911 and from 21 March 1954 to 9 August 1961. Summer time is never used.
double KoreanOffsetHours(long long day);

// The Korean civil time of an instant as a Julian date of that clock
// (the day of the instant starts at a whole Julian date plus one half).
double KoreanCivilJulianDate(JulianDateTT tt);

}  // namespace weekcal::almanac
