// The occurrences of a repeating event within some days.

#include "ical/Occurrences.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "ical/IcalTime.h"
#include "korean/LunarYearly.h"

namespace weekcal {

namespace {

// A rule that counts its occurrences is iterated from its start; this many
// steps at most, so that a huge COUNT cannot hold the window up.
constexpr int kMostCountedSteps = 200'000;
// The most occurrences one rule gives in one lookup (an hourly rule gives
// 8,784 in a year).
constexpr int kMostOccurrences = 20'000;
constexpr std::int64_t kDaysIn400Years = 146'097;

// `time` on day `day`, at the same time of day and in the same zone.
icaltimetype OnDay(icaltimetype time, DayNumber day) {
    const CivilDate date = CivilFromDayNumber(day);
    time.year = static_cast<int>(date.Year);
    time.month = static_cast<int>(date.Month);
    time.day = static_cast<int>(date.Day);
    return time;
}

bool SameOccurrence(const icaltimetype& a, const icaltimetype& b) {
    if (a.is_date || b.is_date) return DayOf(a) == DayOf(b);
    return icaltime_compare(a, b) == 0;
}

// The fewest years, a multiple of 400, after which the rule's
// occurrences repeat: 400 years hold 146,097 days, 20,871 weeks and 4,800
// months, and the rule's interval must divide as many of its units.
std::int64_t CycleYears(const icalrecurrencetype& rule) {
    const std::int64_t interval = std::max<std::int64_t>(rule.interval, 1);
    std::int64_t units = 400;  // years
    switch (rule.freq) {
        case ICAL_HOURLY_RECURRENCE:
            units = kDaysIn400Years * 24;
            break;
        case ICAL_DAILY_RECURRENCE:
            units = kDaysIn400Years;
            break;
        case ICAL_WEEKLY_RECURRENCE:
            units = kDaysIn400Years / 7;
            break;
        case ICAL_MONTHLY_RECURRENCE:
            units = 4800;
            break;
        default:
            break;
    }
    return 400 * (interval / std::gcd(units, interval));
}

// Whole cycles of the rule (CycleYears) to take off days `first` to `last`
// to bring them within libical's reach, in years; 0 when they are within
// it, or when the rule counts its occurrences or its cycle is too long to
// move them back after its start.
std::int64_t YearsToMoveBack(const icalrecurrencetype& rule, const icaltimetype& start,
                             DayNumber first, DayNumber last) {
    const DayNumber reach = DayNumberFromCivil(kLastIteratedYear, 12, 31);
    if (last <= reach || rule.count > 0) return 0;
    const std::int64_t cycle = CycleYears(rule);
    const std::int64_t cycleDays = kDaysIn400Years * (cycle / 400);
    const std::int64_t cycles = (last - reach + cycleDays - 1) / cycleDays;
    if (first - cycles * cycleDays <= DayOf(start)) return 0;
    return cycles * cycle;
}

void AddRuleOccurrences(const CalendarEvent& event, DayNumber first, DayNumber last,
                        std::vector<icaltimetype>& found) {
    icalrecurrencetype rule = *event.Rule;
    const std::int64_t moved = YearsToMoveBack(rule, event.Start, first, last);
    const std::int64_t movedDays = kDaysIn400Years * (moved / 400);
    if (moved > 0 && !icaltime_is_null_time(rule.until)) {
        rule.until.year = static_cast<int>(std::max<std::int64_t>(rule.until.year - moved, 1));
    }
    icalrecur_iterator* iterator = icalrecur_iterator_new(rule, event.Start);
    if (iterator == nullptr) return;
    const DayNumber from = first - movedDays;
    if (rule.count == 0 && from > DayOf(event.Start)) {
        icaltimetype start = OnDay(event.Start, from);
        start.hour = start.minute = start.second = 0;
        icalrecur_iterator_set_start(iterator, start);
    }
    int steps = 0;
    int kept = 0;
    for (icaltimetype time = icalrecur_iterator_next(iterator);
         !icaltime_is_null_time(time) && steps < kMostCountedSteps && kept < kMostOccurrences;
         time = icalrecur_iterator_next(iterator), ++steps) {
        const DayNumber day = DayOf(time) + movedDays;
        if (day > last) break;
        if (day < first) continue;
        found.push_back(OnDay(time, day));
        ++kept;
    }
    icalrecur_iterator_free(iterator);
    icalerror_clear_errno();
}

// The lunar years before `lunarYear` since the rule's first that keep the
// date, as COUNT counts them.
int OccurrencesBefore(const LunarRule& rule, std::int64_t lunarYear) {
    int count = 0;
    for (std::int64_t year = rule.FirstLunarYear; year < lunarYear; year += rule.Interval) {
        if (LunarYearlyDay(year, rule.Date, rule.Skip)) ++count;
    }
    return count;
}

void AddLunarOccurrences(const CalendarEvent& event, DayNumber first, DayNumber last,
                         std::vector<icaltimetype>& found) {
    const LunarRule& rule = *event.Lunar;
    // A lunar year starts in January or February of its solar year, and
    // its days reach into the next solar year.
    const std::int64_t fromYear = std::max(CivilFromDayNumber(first).Year - 1, rule.FirstLunarYear);
    const std::int64_t toYear = CivilFromDayNumber(last).Year;
    for (std::int64_t year = fromYear; year <= toYear; ++year) {
        if ((year - rule.FirstLunarYear) % rule.Interval != 0) continue;
        const std::optional<DayNumber> day = LunarYearlyDay(year, rule.Date, rule.Skip);
        if (!day || *day < first || *day > last) continue;
        if (rule.Until && *day > *rule.Until) continue;
        if (rule.Count && OccurrencesBefore(rule, year) >= *rule.Count) continue;
        found.push_back(OnDay(event.Start, *day));
    }
}

}  // namespace

std::vector<icaltimetype> OccurrencesBetween(const CalendarEvent& event, DayNumber first,
                                             DayNumber last) {
    std::vector<icaltimetype> found;
    if (event.Rule) AddRuleOccurrences(event, first, last, found);
    if (event.Lunar) AddLunarOccurrences(event, first, last, found);
    for (const icaltimetype& time : event.Added) {
        if (DayOf(time) >= first && DayOf(time) <= last) found.push_back(time);
    }
    if (DayOf(event.Start) >= first && DayOf(event.Start) <= last) found.push_back(event.Start);
    std::sort(found.begin(), found.end(), [](const icaltimetype& a, const icaltimetype& b) {
        return icaltime_compare(a, b) < 0;
    });
    found.erase(std::unique(found.begin(), found.end(), SameOccurrence), found.end());
    std::erase_if(found, [&](const icaltimetype& time) {
        return std::any_of(event.Excluded.begin(), event.Excluded.end(),
                           [&](const icaltimetype& out) { return SameOccurrence(time, out); });
    });
    return found;
}

}  // namespace weekcal
