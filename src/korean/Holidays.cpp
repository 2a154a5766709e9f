// A year's public holidays: the standing rules' days, the data's declared
// days and elections, the computed elections and the substitute days.

#include "korean/Holidays.h"

#include <iterator>
#include <utility>

#include "calendar/IsoDate.h"
#include "korean/HolidayEntry.h"
#include "korean/IrregularDays.h"

namespace weekcal {

namespace {

// The declared days of the data in `year`, with the held elections of the
// kept terms when `withElections`.
void AddDataDays(HolidayEntries& entries, std::int64_t year, bool withElections) {
    for (const DataDay& day : DeclaredDays()) {
        if (day.Date.Year == year) {
            HolidayEntry entry{DayOf(day.Date), std::string(day.Name), day.Kind};
            entry.Origin = "declared " + IsoDateText(CivilFromDayNumber(entry.Day)) + " " +
                           std::string(day.Name);
            entries.push_back(std::move(entry));
        }
    }
    for (const TermRecord& term : TermRecords()) {
        if (withElections && term.WasHeld && term.Held.Year == year) {
            HolidayEntry entry{DayOf(term.Held), std::string(term.Name), DayKind::Election};
            entry.Origin = ElectionOrigin(term.Kind, DayOf(term.TermEnd));
            entries.push_back(std::move(entry));
        }
    }
}

std::vector<Holiday> ToHolidays(HolidayEntries entries) {
    std::vector<Holiday> holidays;
    holidays.reserve(entries.size());
    for (HolidayEntry& entry : entries) {
        holidays.push_back({entry.Day, std::move(entry.Name), entry.Kind, entry.NamedByItsDate,
                            std::move(entry.Origin)});
    }
    return holidays;
}

}  // namespace

HolidayEntries BaseHolidays(std::int64_t year, bool withElections) {
    HolidayEntries entries;
    if (year < kFirstHolidayYear || year > 9999) {
        return entries;
    }
    AddRuleDays(entries, year);
    AddDataDays(entries, year, withElections);
    SortByDay(entries);
    return entries;
}

std::vector<Holiday> PublicHolidays(std::int64_t year) {
    HolidayEntries entries = BaseHolidays(year, true);
    if (entries.empty()) {
        return {};
    }
    // An election day is a holiday like the others, which no substitute day
    // may take.
    HolidayEntries elections = ComputedElections(year);
    std::move(elections.begin(), elections.end(), std::back_inserter(entries));
    SortByDay(entries);
    return ToHolidays(WithSubstitutes(std::move(entries)));
}

}  // namespace weekcal
