#pragma once

// The Sun and the Moon as a Korean almanac needs them, from ERFA: the
// instants of the 24 solar terms and of the new moons, in Terrestrial Time,
// and their Korean civil time through Delta T. Used only to make the tables
// that weekcal carries (make_almanac_tables) and by the tests that check
// them; the program itself never links ERFA.

#include <cstdint>
#include <vector>

namespace weekcal::almanac {

// An instant as a Julian date in Terrestrial Time (TT).
using JulianDateTT = double;

// The Sun's apparent geocentric longitude, in degrees [0, 360), on the
// ecliptic and true equinox of date: the geometric direction from ERFA's
// Earth ephemeris (eraEpv00), annual aberration from the Earth's
// barycentric velocity (eraAb), the IAU 2006 ecliptic of date (eraEcm06)
// and the nutation in longitude (eraNut06a).
double SunApparentLongitude(JulianDateTT tt);

// The Moon's apparent longitude minus the Sun's, in degrees (-180, 180],
// on the ecliptic of date: eraMoon98 with the Moon's light time, against
// the Sun above. Zero at new moon.
double MoonSunElongation(JulianDateTT tt);

// The instant the Sun's apparent longitude reaches `longitude` degrees,
// nearest to `guess` (within a few weeks of it); to 1e-9 days.
JulianDateTT SunReaches(double longitude, JulianDateTT guess);

// Term k (0 소한 at 285° to 23 동지 at 270°) of Gregorian year `year`.
JulianDateTT SolarTermInstant(std::int64_t year, int term);

// The new moons from `from` to `to`, in time order; to 1e-9 days.
std::vector<JulianDateTT> NewMoons(JulianDateTT from, JulianDateTT to);

// The Julian date of 0h on day 0 of the day count (30 December 1899).
inline constexpr double kJulianDateOfDayZero = 2415018.5;

// The Julian date (TT) of 0h TT on a proleptic Gregorian date.
JulianDateTT JulianDateOf(std::int64_t year, unsigned month, unsigned day);

}  // namespace weekcal::almanac
