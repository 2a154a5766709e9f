// The substitute days (대체공휴일): which holidays lose their date, and the
// day each gets in its place.

#include <algorithm>
#include <iterator>
#include <utility>

#include "korean/HolidayEntry.h"

namespace weekcal {

namespace {

bool IsWeekend(DayNumber day) {
    return DayOfTheWeek(day) >= kSaturday;
}

bool Contains(const std::vector<DayNumber>& sortedDays, DayNumber day) {
    return std::binary_search(sortedDays.begin(), sortedDays.end(), day);
}

// The rank in which the holidays of one date claim it: those without
// substitutes first, then the solar ones, then the lunar ones. So when
// 부처님 오신 날 falls on 어린이날, 부처님 오신 날 is the one that lost its date.
int ClaimRank(const HolidayEntry& entry) {
    if (entry.Rule == Loses::Never) {
        return 0;
    }
    return entry.Lunar ? 2 : 1;
}

// The holidays of one date that lost it: a weekday holds one holiday, a
// Saturday holds one of 설날 and 추석, a Sunday none; a holiday without
// substitutes claims its date first (it cannot lose it).
std::vector<const HolidayEntry*> LostOnDate(std::vector<const HolidayEntry*> onDate) {
    std::stable_sort(
        onDate.begin(), onDate.end(),
        [](const HolidayEntry* a, const HolidayEntry* b) { return ClaimRank(*a) < ClaimRank(*b); });
    const int weekday = DayOfTheWeek(onDate.front()->Day);
    bool dateFree = weekday != kSunday;
    std::vector<const HolidayEntry*> lost;
    for (const HolidayEntry* entry : onDate) {
        const bool canHold = entry->Rule != Loses::OnWeekendOrHoliday || weekday != kSaturday;
        if (dateFree && canHold) {
            dateFree = false;
        } else if (entry->Rule != Loses::Never) {
            lost.push_back(entry);
        }
    }
    return lost;
}

// The substitute days for `entries` (sorted by day): one for each date
// lost, on the first following day that is neither a Saturday, a Sunday, a
// holiday nor an earlier substitute day, in the order of the dates lost.
HolidayEntries SubstituteDays(const HolidayEntries& entries) {
    std::vector<DayNumber> taken;
    taken.reserve(entries.size());
    for (const HolidayEntry& entry : entries) {
        taken.push_back(entry.Day);
    }
    std::vector<DayNumber> substitutes;
    HolidayEntries result;
    for (auto first = entries.begin(); first != entries.end();) {
        const auto last = std::find_if(first, entries.end(),
                                       [&](const HolidayEntry& e) { return e.Day != first->Day; });
        std::vector<const HolidayEntry*> onDate;
        for (auto it = first; it != last; ++it) {
            onDate.push_back(&*it);
        }
        for (const HolidayEntry* lost : LostOnDate(std::move(onDate))) {
            DayNumber day = lost->Day + 1;
            while (IsWeekend(day) || Contains(taken, day) ||
                   std::find(substitutes.begin(), substitutes.end(), day) != substitutes.end()) {
                ++day;
            }
            substitutes.push_back(day);
            HolidayEntry substitute{day, "대체공휴일(" + std::string(lost->Group) + ")",
                                    DayKind::Substitute};
            substitute.Origin = "substitute for " + lost->Origin;
            result.push_back(std::move(substitute));
        }
        first = last;
    }
    return result;
}

}  // namespace

HolidayEntries WithSubstitutes(HolidayEntries entries) {
    HolidayEntries substitutes = SubstituteDays(entries);
    std::move(substitutes.begin(), substitutes.end(), std::back_inserter(entries));
    SortByDay(entries);
    return entries;
}

}  // namespace weekcal
