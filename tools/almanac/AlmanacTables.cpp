#include "AlmanacTables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "DeltaT.h"
#include "runtime/DateTime.h"

namespace weekcal::almanac {

namespace {

constexpr int kWinterSolstice = 23;  // 동지

long long CivilDay(double civil) {
    return static_cast<long long>(std::floor(civil - kJulianDateOfDayZero));
}

bool IsPrincipal(int term) {
    return term % 2 == 1;  // 대한 (300°), 우수 (330°), ..., 동지 (270°)
}

// The index of the month holding `day`: the last one starting on or
// before it.
std::size_t MonthHolding(const std::vector<long long>& starts, long long day) {
    const auto after = std::upper_bound(starts.begin(), starts.end(), day);
    if (after == starts.begin() || after == starts.end()) {
        throw std::runtime_error("a solstice outside the new moons computed");
    }
    return static_cast<std::size_t>(after - starts.begin()) - 1;
}

// Numbers the months from the one holding 동지 of `year` - 1 to the one
// before the month holding 동지 of `year`, and appends them to `months`.
void NumberSolsticeYear(std::int64_t year, const std::vector<long long>& starts,
                        const std::vector<long long>& principalDays, long long solsticeBefore,
                        long long solstice, std::vector<LunarMonth>& months) {
    const std::size_t first = MonthHolding(starts, solsticeBefore);
    const std::size_t end = MonthHolding(starts, solstice);
    const std::size_t count = end - first;
    if (count != 12 && count != 13) throw std::runtime_error("a solstice year of odd length");
    std::size_t leap = end;  // none
    if (count == 13) {
        for (std::size_t i = first; i < end && leap == end; ++i) {
            const auto principal =
                std::lower_bound(principalDays.begin(), principalDays.end(), starts[i]);
            if (principal == principalDays.end() || *principal >= starts[i + 1]) leap = i;
        }
    }
    int number = 10;  // the month before month 11
    bool newYearReached = false;
    for (std::size_t i = first; i < end; ++i) {
        const bool isLeap = i == leap;
        if (!isLeap) number = number % 12 + 1;
        // Months 11 and 12, and a leap month after either, close the lunar
        // year before `year`; month 1 opens `year`.
        newYearReached = newYearReached || (!isLeap && number == 1);
        months.push_back({newYearReached ? year : year - 1, number, isLeap, starts[i],
                          static_cast<int>(starts[i + 1] - starts[i])});
    }
}

}  // namespace

std::vector<TermEvent> SolarTerms(std::int64_t first, std::int64_t last) {
    std::vector<TermEvent> terms;
    for (std::int64_t year = first; year <= last; ++year) {
        for (int term = 0; term < 24; ++term) {
            const JulianDateTT instant = SolarTermInstant(year, term);
            const double civil = KoreanCivilJulianDate(instant);
            terms.push_back({year, term, instant, civil, CivilDay(civil)});
        }
    }
    return terms;
}

Almanac ComputeAlmanac(std::int64_t first, std::int64_t last) {
    Almanac almanac;
    // Lunar year N runs from about February N to February N + 1; its months
    // are fixed by the solstices of N - 1 to N + 1.
    almanac.Terms = SolarTerms(first - 1, last + 1);
    for (const JulianDateTT moon :
         NewMoons(JulianDateOf(first - 1, 11, 1), JulianDateOf(last + 2, 2, 1))) {
        const double civil = KoreanCivilJulianDate(moon);
        almanac.NewMoons.push_back({moon, civil, CivilDay(civil)});
    }
    std::vector<long long> starts;
    for (const MoonEvent& moon : almanac.NewMoons) starts.push_back(moon.Day);
    std::vector<long long> principalDays;
    std::vector<long long> solstices;
    for (const TermEvent& term : almanac.Terms) {
        if (IsPrincipal(term.Term)) principalDays.push_back(term.Day);
        if (term.Term == kWinterSolstice) solstices.push_back(term.Day);
    }
    std::vector<LunarMonth> months;
    for (std::size_t i = 0; i + 1 < solstices.size(); ++i) {
        NumberSolsticeYear(first + static_cast<std::int64_t>(i), starts, principalDays,
                           solstices[i], solstices[i + 1], months);
    }
    std::copy_if(months.begin(), months.end(), std::back_inserter(almanac.Months),
                 [&](const LunarMonth& m) { return m.Year >= first && m.Year <= last; });
    return almanac;
}

std::uint32_t LunarYearWord(const std::vector<LunarMonth>& months) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < months.size(); ++i) {
        if (months[i].Length == 30) word |= 1u << i;
        if (months[i].Leap) word |= static_cast<std::uint32_t>(months[i].Number) << 13;
    }
    const long long newYear = months.front().FirstDay;
    const CivilDate date = CivilFromDayNumber(newYear);
    const long long offset = newYear - DayNumberFromCivil(date.Year, 1, 1);
    return word | static_cast<std::uint32_t>(offset) << 17;
}

std::string SolarTermTableText(const Almanac& almanac, std::int64_t first, std::int64_t last) {
    std::string text =
        "// Generated by make_almanac_tables (tools/almanac/); do not edit.\n"
        "// docs/korean-days.md says how it is computed and how to make it anew.\n"
        "//\n"
        "// The 24 solar terms of each Gregorian year from " +
        std::to_string(first) + " to " + std::to_string(last) +
        ", 소한 first: each the\n"
        "// whole seconds, rounded down, from 0h Korean civil time on 1 January of the\n"
        "// year to the instant, on the same clock.\n";
    char line[32];
    for (std::int64_t year = first; year <= last; ++year) {
        for (const TermEvent& term : almanac.Terms) {
            if (term.Year != year) continue;
            const double start = JulianDateOf(year, 1, 1);
            const auto seconds = static_cast<long long>(std::floor((term.Civil - start) * 86400.0));
            std::snprintf(line, sizeof line, "%lld,", seconds);
            text += line;
            text += term.Term % 6 == 5 ? "\n" : " ";
        }
    }
    return text;
}

std::string LunarTableText(const Almanac& almanac, std::int64_t first, std::int64_t last) {
    std::string text =
        "// Generated by make_almanac_tables (tools/almanac/); do not edit.\n"
        "// docs/korean-days.md says how it is computed and how to make it anew.\n"
        "//\n"
        "// The lunar years " +
        std::to_string(first) + " to " + std::to_string(last) +
        " computed from the new moons and the solar terms,\n"
        "// one word each, laid out as in LunarTable.inc.\n";
    char line[64];
    for (std::int64_t year = first; year <= last; ++year) {
        std::vector<LunarMonth> months;
        for (const LunarMonth& month : almanac.Months) {
            if (month.Year == year) months.push_back(month);
        }
        const std::uint32_t word = LunarYearWord(months);
        const unsigned leap = (word >> 13) & 0xFu;
        std::snprintf(line, sizeof line, "0x%08X,  // %lld", word, static_cast<long long>(year));
        text += line;
        if (leap != 0) text += ", leap month after " + std::to_string(leap);
        text += "\n";
    }
    return text;
}

}  // namespace weekcal::almanac
