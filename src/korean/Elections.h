#pragma once

// The election days that are public holidays: the terms of office kept in
// the irregular days' data, and the day 공직선거법 제34조 gives the election
// of a term's successors.

#include <optional>
#include <string>
#include <vector>

#include "runtime/DateTime.h"

namespace weekcal {

// The elections held when a term of office runs out (공직선거법 제34조).
enum class ElectionKind { President, Assembly, Local };

// A term of office kept in the irregular days' data: its last day and, once
// held, the day its successors were elected, with that day's name.
struct ElectionTerm {
    ElectionKind Kind;
    DayNumber TermEnd;
    std::optional<DayNumber> Held;  // none while the election is to come
    std::string Name;

    friend bool operator==(const ElectionTerm&, const ElectionTerm&) = default;
};

// The terms kept in the data, in the data's order.
std::vector<ElectionTerm> KeptElectionTerms();

// How many terms of each kind after the last one kept get a computed
// election day: the kept term still running and two successors, each as
// long as the one before (5 years for the president, 4 for the others).
inline constexpr int kComputedElectionCycles = 3;

// The election day that 공직선거법 제34조 gives a term of `kind` ending on
// `termEnd`: the first Wednesday from the 70th (president), 50th (National
// Assembly) or 30th (local) day before the term ends, or the Wednesday a
// week later when that day is a public holiday or the day before or after
// it is one. Holidays are those of PublicHolidays without the elections of
// the kept terms and the computed ones; the law moves the day once, and so
// does this.
DayNumber ElectionDayByRule(ElectionKind kind, DayNumber termEnd);

// The origin (Holiday::Origin) of the election of the successors to a term
// of `kind` ending on `termEnd`: the same whether its day is computed or,
// once held, kept in the data.
std::string ElectionOrigin(ElectionKind kind, DayNumber termEnd);

}  // namespace weekcal
