#include "korean/SolarTerms.h"

#include <algorithm>
#include <cstdio>

namespace weekcal {

namespace {

constexpr std::string_view kNames[kSolarTermCount] = {
    "소한", "대한", "입춘", "우수", "경칩", "춘분", "청명", "곡우", "입하", "소만", "망종", "하지",
    "소서", "대서", "입추", "처서", "백로", "추분", "한로", "상강", "입동", "소설", "대설", "동지"};

}  // namespace

std::string_view SolarTermName(std::size_t term) {
    return kNames[term];
}

// Until the computed table is in place no year has terms.
std::vector<SolarTermDay> SolarTermsOf(std::int64_t /*year*/) {
    return {};
}

std::optional<SolarTermDay> SolarTermOn(DayNumber day) {
    const std::vector<SolarTermDay> terms = SolarTermsOf(CivilFromDayNumber(day).Year);
    const auto found = std::find_if(terms.begin(), terms.end(),
                                    [day](const SolarTermDay& t) { return t.Day == day; });
    if (found == terms.end()) return std::nullopt;
    return *found;
}

std::string SolarTermText(const SolarTermDay& term) {
    char time[8];
    std::snprintf(time, sizeof time, "%02u:%02u", term.Minute / 60 % 100, term.Minute % 60);
    return std::string(SolarTermName(term.Term)) + " " + time;
}

}  // namespace weekcal
