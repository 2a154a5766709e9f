#include "Astronomy.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "runtime/DateTime.h"

namespace weekcal::almanac {

namespace {

constexpr double kJ2000 = 2451545.0;
constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

// Degrees folded into (-180, 180].
double Folded(double degrees) {
    double folded = std::fmod(degrees, 360.0);
    if (folded > 180.0) folded -= 360.0;
    if (folded <= -180.0) folded += 360.0;
    return folded;
}

// The ecliptic longitude of date, in radians, of a vector on ICRS axes.
double EclipticLongitude(JulianDateTT tt, double p[3]) {
    double rotation[3][3];
    eraEcm06(kJ2000, tt - kJ2000, rotation);
    double ecliptic[3];
    eraRxp(rotation, p, ecliptic);
    double longitude = 0.0;
    double latitude = 0.0;
    eraC2s(ecliptic, &longitude, &latitude);
    return longitude;
}

// The Sun's apparent direction from the geocentre (a unit vector on ICRS
// axes), with the aberration of the Earth's barycentric motion. The Sun's
// own motion during the light time moves it by 0.01", which is left out.
void SunDirection(JulianDateTT tt, double direction[3]) {
    double heliocentric[2][3];
    double barycentric[2][3];
    eraEpv00(kJ2000, tt - kJ2000, heliocentric, barycentric);
    double toSun[3];
    eraSxp(-1.0, heliocentric[0], toSun);
    double distance = 0.0;
    double natural[3];
    eraPn(toSun, &distance, natural);
    double velocity[3];
    eraSxp(1.0 / ERFA_DC, barycentric[1], velocity);
    const double speed = eraPm(velocity);
    eraAb(natural, velocity, distance, std::sqrt(1.0 - speed * speed), direction);
}

// Apparent longitude of the Sun on the mean equinox of date, in radians.
double SunMeanEquinoxLongitude(JulianDateTT tt) {
    double direction[3];
    SunDirection(tt, direction);
    return EclipticLongitude(tt, direction);
}

// The Moon's apparent geocentric position: where it was one light time
// before `tt`. Seen from the geocentre, the Earth's annual aberration and
// its motion during the light time cancel for so near a body.
void MoonPosition(JulianDateTT tt, double position[3]) {
    double pv[2][3];
    eraMoon98(kJ2000, tt - kJ2000, pv);
    const double lightTime = eraPm(pv[0]) / ERFA_DC;
    for (int i = 0; i < 3; ++i) position[i] = pv[0][i] - pv[1][i] * lightTime;
}

// Solves f(t) = 0 near `guess` by the secant method, f in degrees folded
// into (-180, 180] and increasing at about `rate` degrees a day.
template <typename Function>
JulianDateTT Solve(Function f, JulianDateTT guess, double rate) {
    double t0 = guess;
    double f0 = f(t0);
    double t1 = t0 - f0 / rate;
    for (int step = 0; step < 50; ++step) {
        const double f1 = f(t1);
        const double slope = t1 != t0 ? (f1 - f0) / (t1 - t0) : rate;
        const double next = t1 - f1 / (std::isfinite(slope) && slope > 0.0 ? slope : rate);
        t0 = t1;
        f0 = f1;
        t1 = next;
        if (std::fabs(t1 - t0) < 1e-9) break;
    }
    return t1;
}

constexpr double kSunRate = 360.0 / 365.2422;
constexpr double kSynodicMonth = 29.530588861;
// The mean new moon of 6 January 2000 (Meeus, Astronomical Algorithms).
constexpr double kMeanNewMoon2000 = 2451550.09766;

}  // namespace

double SunApparentLongitude(JulianDateTT tt) {
    double nutationInLongitude = 0.0;
    double nutationInObliquity = 0.0;
    eraNut06a(kJ2000, tt - kJ2000, &nutationInLongitude, &nutationInObliquity);
    return eraAnp(SunMeanEquinoxLongitude(tt) + nutationInLongitude) * kDegreesPerRadian;
}

double MoonSunElongation(JulianDateTT tt) {
    double moon[3];
    MoonPosition(tt, moon);
    const double difference = EclipticLongitude(tt, moon) - SunMeanEquinoxLongitude(tt);
    return Folded(difference * kDegreesPerRadian);
}

JulianDateTT SunReaches(double longitude, JulianDateTT guess) {
    return Solve([longitude](double t) { return Folded(SunApparentLongitude(t) - longitude); },
                 guess, kSunRate);
}

JulianDateTT SolarTermInstant(std::int64_t year, int term) {
    // Term 5 (춘분, 0°) falls near 20 March; the others about 15.2 days
    // apart, 소한 to 경칩 before it.
    const double longitude = std::fmod(285.0 + 15.0 * term, 360.0);
    const double fromEquinox = longitude >= 285.0 ? longitude - 360.0 : longitude;
    const JulianDateTT guess = JulianDateOf(year, 3, 20) + fromEquinox / kSunRate;
    return SunReaches(longitude, guess);
}

std::vector<JulianDateTT> NewMoons(JulianDateTT from, JulianDateTT to) {
    std::vector<JulianDateTT> moons;
    auto lunation =
        static_cast<std::int64_t>(std::floor((from - kMeanNewMoon2000) / kSynodicMonth)) - 1;
    for (;; ++lunation) {
        const double guess = kMeanNewMoon2000 + kSynodicMonth * static_cast<double>(lunation);
        if (guess > to + 2.0) break;
        const JulianDateTT moon = Solve(MoonSunElongation, guess, 12.19);
        if (moon >= from && moon < to) moons.push_back(moon);
    }
    return moons;
}

JulianDateTT JulianDateOf(std::int64_t year, unsigned month, unsigned day) {
    return static_cast<double>(DayNumberFromCivil(year, month, day)) + kJulianDateOfDayZero;
}

}  // namespace weekcal::almanac
