#include "Uncertain.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "DeltaT.h"
#include "runtime/DateTime.h"

namespace weekcal::almanac {

namespace {

// Largest differences from JPL's DE441 found over 1912-2500.
constexpr double kTermEphemerisError = 2.4;
constexpr double kMoonEphemerisError = 21.0;
constexpr int kAutumnBegins = 14;  // 입추

constexpr const char* kTermNames[24] = {
    "소한", "대한", "입춘", "우수", "경칩", "춘분", "청명", "곡우", "입하", "소만", "망종", "하지",
    "소서", "대서", "입추", "처서", "백로", "추분", "한로", "상강", "입동", "소설", "대설", "동지"};

struct Row {
    double Civil;
    std::string Name;
    double Margin;  // seconds from the nearer midnight; negative before it
    double Uncertainty;
};

// Seconds from the nearer Korean midnight, negative when before it.
double FromMidnight(double civil) {
    const double fraction = civil - kJulianDateOfDayZero - std::floor(civil - kJulianDateOfDayZero);
    return (fraction < 0.5 ? fraction : fraction - 1.0) * 86400.0;
}

std::string CivilText(double civil) {
    const double days = civil - kJulianDateOfDayZero;
    const auto day = static_cast<weekcal::DayNumber>(std::floor(days));
    const CivilDate date = CivilFromDayNumber(day);
    const double seconds = (days - std::floor(days)) * 86400.0;
    const auto whole = static_cast<long>(std::floor(seconds));
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02u %02ld:%02ld:%02ld",
                  static_cast<long long>(date.Year), date.Month, date.Day, whole / 3600,
                  whole / 60 % 60, whole % 60);
    return text;
}

}  // namespace

double DeltaTUncertainty(double year) {
    if (year <= 2025.0) return 1.0;
    const double ratio = (year - 2025.0) / 20.0;
    return std::max(1.0, 5.0 * ratio * ratio);
}

std::string UncertainEventsText(const Almanac& almanac) {
    std::vector<Row> rows;
    const auto consider = [&rows](double instant, double civil, std::string name, double error) {
        const double margin = FromMidnight(civil);
        const double uncertainty = error + DeltaTUncertainty(DecimalYear(instant));
        if (std::fabs(margin) < uncertainty)
            rows.push_back({civil, std::move(name), margin, uncertainty});
    };
    for (const MoonEvent& moon : almanac.NewMoons)
        consider(moon.Instant, moon.Civil, "new moon", kMoonEphemerisError);
    for (const TermEvent& term : almanac.Terms) {
        if (term.Term % 2 == 1 || term.Term == kAutumnBegins) {
            consider(term.Instant, term.Civil, kTermNames[term.Term], kTermEphemerisError);
        }
    }
    std::sort(rows.begin(), rows.end(),
              [](const Row& a, const Row& b) { return a.Civil < b.Civil; });
    std::string text =
        "| Event | Korean civil time | From midnight | Uncertainty |\n"
        "|---|---|---|---|\n";
    char line[160];
    for (const Row& row : rows) {
        std::snprintf(line, sizeof line, "| %s | %s | %+.0f s | %.0f s |\n", row.Name.c_str(),
                      CivilText(row.Civil).c_str(), row.Margin, row.Uncertainty);
        text += line;
    }
    return text;
}

}  // namespace weekcal::almanac
