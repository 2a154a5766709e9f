// The irregular days' data, compiled in from irregular-days.tsv and
// checked at compile time.

#include "korean/IrregularDays.h"

#include <iterator>

#include "korean/Holidays.h"

namespace weekcal {

namespace {

#include "korean/IrregularDays.inc"

constexpr bool Exists(const DataDate& date) {
    return date.Month >= 1 && date.Month <= 12 && date.Day >= 1 &&
           date.Day <= DaysInMonth(date.Year, date.Month);
}

constexpr bool IrregularDaysExistInOrder() {
    DayNumber previous = DayOf({kFirstHolidayYear, 1, 1});
    for (const DataDay& day : kIrregularDays) {
        if (!Exists(day.Date) || DayOf(day.Date) < previous) {
            return false;
        }
        previous = DayOf(day.Date);
    }
    return true;
}

// Each term's election lies before its end, and at most one term of each
// kind awaits its election: the last one of that kind.
constexpr bool ElectionTermsAreSound() {
    for (std::size_t i = 0; i < std::size(kElectionTerms); ++i) {
        const TermRecord& term = kElectionTerms[i];
        if (!Exists(term.TermEnd) ||
            (term.WasHeld && (!Exists(term.Held) || DayOf(term.Held) >= DayOf(term.TermEnd)))) {
            return false;
        }
        for (std::size_t j = i + 1; j < std::size(kElectionTerms); ++j) {
            if (kElectionTerms[j].Kind == term.Kind &&
                (!term.WasHeld || DayOf(kElectionTerms[j].TermEnd) <= DayOf(term.TermEnd))) {
                return false;
            }
        }
    }
    return true;
}

static_assert(IrregularDaysExistInOrder(),
              "irregular-days.tsv: a day does not exist or is out of order");
static_assert(ElectionTermsAreSound(), "irregular-days.tsv: the terms are not in order");

}  // namespace

std::span<const DataDay> DeclaredDays() {
    return kIrregularDays;
}

std::span<const TermRecord> TermRecords() {
    return kElectionTerms;
}

}  // namespace weekcal
