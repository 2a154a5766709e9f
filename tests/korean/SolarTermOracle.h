#pragma once

// An oracle for the tests: the solar term whose instant falls on a day,
// found by walking its year's list of terms one by one, apart from the
// program's search (ItemsOnDay).

#include <optional>
#include <vector>

#include "korean/SolarTerms.h"

namespace weekcal {

inline std::optional<SolarTermDay> SolarTermOn(DayNumber day) {
    for (const SolarTermDay& term : SolarTermsOf(CivilFromDayNumber(day).Year)) {
        if (term.Day == day) return term;
    }
    return std::nullopt;
}

}  // namespace weekcal
