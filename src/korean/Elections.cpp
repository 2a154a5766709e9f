// The election days: the kept terms of office, and the day 공직선거법
// 제34조 gives the election of a term's successors.

#include "korean/Elections.h"

#include <algorithm>
#include <iterator>

#include "calendar/IsoDate.h"
#include "korean/HolidayEntry.h"
#include "korean/IrregularDays.h"

namespace weekcal {

namespace {

// day: within the years 1948 to 10000.
std::int64_t YearOf(DayNumber day) {
    return CivilFromDayNumber(day).Year;
}

DayNumber DayOfTermEnd(ElectionKind kind, DayNumber termEnd, int cycle) {
    const CivilDate end = CivilFromDayNumber(termEnd);
    const std::int64_t years = kind == ElectionKind::President ? 5 : 4;
    // Terms end on a fixed day of the year; 29 February is not among them.
    return DayNumberFromCivil(end.Year + years * cycle, end.Month, end.Day);
}

std::string ElectionName(const TermRecord& term, int cycle) {
    if (term.Kind != ElectionKind::Assembly || cycle == 0) {
        return std::string(term.Name);
    }
    return "제" + std::to_string(term.Number + static_cast<unsigned>(cycle)) + "대 국회의원선거";
}

}  // namespace

HolidayEntries ComputedElections(std::int64_t year) {
    HolidayEntries elections;
    for (const TermRecord& term : TermRecords()) {
        if (term.WasHeld) {
            continue;
        }
        for (int cycle = 0; cycle < kComputedElectionCycles; ++cycle) {
            const DayNumber end = DayOfTermEnd(term.Kind, DayOf(term.TermEnd), cycle);
            if (YearOf(end) < year - 1 || YearOf(end) > year + 1) {
                continue;
            }
            const DayNumber day = ElectionDayByRule(term.Kind, end);
            if (YearOf(day) == year) {
                HolidayEntry entry{day, ElectionName(term, cycle), DayKind::Election};
                entry.Origin = ElectionOrigin(term.Kind, end);
                elections.push_back(std::move(entry));
            }
        }
    }
    return elections;
}

std::vector<ElectionTerm> KeptElectionTerms() {
    std::vector<ElectionTerm> terms;
    for (const TermRecord& term : TermRecords()) {
        terms.push_back({term.Kind, DayOf(term.TermEnd),
                         term.WasHeld ? std::optional<DayNumber>(DayOf(term.Held)) : std::nullopt,
                         std::string(term.Name)});
    }
    return terms;
}

DayNumber ElectionDayByRule(ElectionKind kind, DayNumber termEnd) {
    constexpr int kWednesday = 3;
    const int daysBefore = kind == ElectionKind::President  ? 70
                           : kind == ElectionKind::Assembly ? 50
                                                            : 30;
    const DayNumber from = termEnd - daysBefore;
    const DayNumber wednesday = from + FloorMod(kWednesday - DayOfTheWeek(from), 7);
    // The holidays are those of the year of the day before and of the day
    // after, which differ when the Wednesday is 1 January or 31 December;
    // the elections themselves are not among them.
    HolidayEntries holidays = WithSubstitutes(BaseHolidays(YearOf(wednesday - 1), false));
    if (YearOf(wednesday + 1) != YearOf(wednesday - 1)) {
        HolidayEntries next = WithSubstitutes(BaseHolidays(YearOf(wednesday + 1), false));
        std::move(next.begin(), next.end(), std::back_inserter(holidays));
    }
    const auto isHoliday = [&](DayNumber day) {
        return std::any_of(holidays.begin(), holidays.end(),
                           [&](const HolidayEntry& e) { return e.Day == day; });
    };
    const bool moves = isHoliday(wednesday - 1) || isHoliday(wednesday) || isHoliday(wednesday + 1);
    return moves ? wednesday + 7 : wednesday;
}

std::string ElectionOrigin(ElectionKind kind, DayNumber termEnd) {
    const std::string_view office = kind == ElectionKind::President  ? "president"
                                    : kind == ElectionKind::Assembly ? "assembly"
                                                                     : "local";
    return "election " + std::string(office) + " term to " +
           IsoDateText(CivilFromDayNumber(termEnd));
}

}  // namespace weekcal
