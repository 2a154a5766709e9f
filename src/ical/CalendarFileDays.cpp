// The events of the user's calendar files as a source of days.

#include "ical/CalendarFileDays.h"

#include <algorithm>
#include <utility>

#include "ical/IcalTime.h"
#include "ical/LocalTime.h"
#include "ical/Occurrences.h"

namespace weekcal {

namespace {

// Appends `value` with `digits` digits, zeros first.
void AppendDigits(std::string& text, int value, int digits) {
    for (int shift = digits - 1, divisor = 1; shift >= 0; --shift) {
        divisor = 1;
        for (int k = 0; k < shift; ++k) divisor *= 10;
        text += static_cast<char>('0' + (value / divisor) % 10);
    }
}

// "09:30 회의".
std::string TimedName(const LocalTime& start, const std::string& summary) {
    std::string name;
    name.reserve(6 + summary.size());
    AppendDigits(name, start.Hour, 2);
    name += ':';
    AppendDigits(name, start.Minute, 2);
    name += ' ';
    return name + summary;
}

// The days `event` takes from its occurrence that starts at `start`, the
// item shown on them having `origin`.
EventDays DaysOf(const CalendarEvent& event, const icaltimetype& start, std::string origin) {
    if (event.AllDay()) {
        const DayNumber first = DayOf(start);
        return {first,
                first + event.SpanDays - 1,
                {first, event.Summary, event.Kind, false, std::move(origin)}};
    }
    const LocalTime local = LocalTimeOf(start);
    return {
        local.Day,
        local.Day,
        {local.Day, TimedName(local, event.Summary), DayKind::UserEvent, false, std::move(origin)}};
}

// Adds `span`'s days from `first` to `last` to `days`; with `covered`
// (one flag a day from `first`), only the days not covered yet, which it
// then covers: occurrences of one event that overlap show it once a day.
void AddDays(const EventDays& span, DayNumber first, DayNumber last, std::vector<Holiday>& days,
             std::vector<bool>* covered = nullptr) {
    for (DayNumber day = std::max(span.First, first); day <= std::min(span.Last, last); ++day) {
        if (covered) {
            const auto index = static_cast<std::size_t>(day - first);
            if ((*covered)[index]) continue;
            (*covered)[index] = true;
        }
        days.push_back(span.Shown);
        days.back().Day = day;
    }
}

}  // namespace

CalendarFileDays::CalendarFileDays(std::vector<CalendarFile> files) : files_(std::move(files)) {
    for (const CalendarFile& file : files_) {
        for (const CalendarEvent& event : file.Events) {
            if (event.Recurring()) {
                const bool seldom = event.Rule && (event.Rule->freq == ICAL_YEARLY_RECURRENCE ||
                                                   event.Rule->freq == ICAL_MONTHLY_RECURRENCE);
                repeating_.push_back({&event, seldom ? 16 : 1, std::nullopt, {}});
                continue;
            }
            placed_.push_back(DaysOf(event, event.Start, event.Origin));
            longestSpan_ = std::max(longestSpan_, placed_.back().Last - placed_.back().First);
        }
    }
    std::stable_sort(placed_.begin(), placed_.end(),
                     [](const EventDays& a, const EventDays& b) { return a.First < b.First; });
}

const std::vector<icaltimetype>& CalendarFileDays::StartsAround(const Repeating& repeating,
                                                                std::int64_t year) const {
    const std::int64_t firstYear =
        year - ((year % repeating.BlockYears) + repeating.BlockYears) % repeating.BlockYears;
    if (repeating.FirstYear != firstYear) {
        // A day on either side of the block: a local day can be another
        // day in the event's own zone.
        const CalendarEvent& event = *repeating.Event;
        repeating.Starts = OccurrencesBetween(
            event, DayNumberFromCivil(firstYear, 1, 1) - event.SpanDays,
            DayNumberFromCivil(firstYear + repeating.BlockYears - 1, 12, 31) + 1);
        repeating.FirstYear = firstYear;
    }
    return repeating.Starts;
}

void CalendarFileDays::AddDaysOfYear(std::int64_t year, std::vector<Holiday>& days) const {
    const DayNumber first = DayNumberFromCivil(year, 1, 1);
    const DayNumber last = DayNumberFromCivil(year, 12, 31);
    const std::size_t before = days.size();
    const auto from =
        std::lower_bound(placed_.begin(), placed_.end(), first - longestSpan_,
                         [](const EventDays& placed, DayNumber day) { return placed.First < day; });
    for (auto it = from; it != placed_.end() && it->First <= last; ++it) {
        AddDays(*it, first, last, days);
    }
    std::vector<bool> covered;
    for (const Repeating& repeating : repeating_) {
        const CalendarEvent& event = *repeating.Event;
        covered.assign(static_cast<std::size_t>(last - first + 1), false);
        for (const icaltimetype& start : StartsAround(repeating, year)) {
            AddDays(DaysOf(event, start, OccurrenceOrigin(event.Origin, start)), first, last, days,
                    event.AllDay() ? &covered : nullptr);
        }
    }
    std::stable_sort(days.begin() + static_cast<std::ptrdiff_t>(before), days.end(),
                     [](const Holiday& a, const Holiday& b) {
                         if (a.Day != b.Day) return a.Day < b.Day;
                         if (a.Kind != b.Kind) return PlaceOf(a.Kind) < PlaceOf(b.Kind);
                         return a.Kind == DayKind::UserEvent && a.Name < b.Name;
                     });
}

}  // namespace weekcal
