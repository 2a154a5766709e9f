#pragma once

// The public holidays of the Republic of Korea (관공서의 공휴일), by the
// rules in force in each year from 1949 on, with the irregular days
// (elections, 임시공휴일) kept as data; and the user's own days.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/DateTime.h"

namespace weekcal {

struct Holiday {
    DayNumber Day;
    std::string Name;  // as the official calendar writes it: "설날", "대체공휴일(추석)"

    friend bool operator==(const Holiday&, const Holiday&) = default;
};

// The first year with public holidays (관공서의 공휴일에 관한 규정, 1949).
inline constexpr std::int64_t kFirstHolidayYear = 1949;

// The named holidays of solar year `year`, sorted by day (several on one
// day keep a fixed order: the days fixed by the calendar, the lunar ones,
// elections and declared days, substitute days). Years before 1949 have
// none; lunar holidays only where the lunar tables reach. Defined for every
// year 100 to 9999; years after 9999 have none.
std::vector<Holiday> PublicHolidays(std::int64_t year);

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

// The public holidays plus the user's own days, looked up by day. The
// user's days only show as holidays: they move no substitute day and no
// election. Each lookup computes the year it needs (microseconds).
class HolidayCalendar {
  public:
    // userDays in any order; several may share a day, and keep their order.
    explicit HolidayCalendar(std::vector<Holiday> userDays = {});

    // The names of `day`'s holidays, public ones first; empty when none.
    std::vector<std::string> NamesOf(DayNumber day) const;

    // The holidays of solar year `year`, the user's included, sorted by day.
    std::vector<Holiday> OfYear(std::int64_t year) const;

  private:
    std::vector<Holiday> userDays_;
};

}  // namespace weekcal
