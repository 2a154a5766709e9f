// The public holidays, the user's own days and the statutory anniversaries
// together.

#include "korean/HolidayCalendar.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "korean/Anniversaries.h"
#include "korean/ItemsOnDay.h"

namespace weekcal {

namespace {

void SortByDay(std::vector<Holiday>& days) {
    std::stable_sort(days.begin(), days.end(),
                     [](const Holiday& a, const Holiday& b) { return a.Day < b.Day; });
}

// The days of the years that have public holidays: 1949 to 9999.
constexpr DayNumber kFirstHoliday = DayNumberFromCivil(kFirstHolidayYear, 1, 1);
constexpr DayNumber kPastLastHoliday = DayNumberFromCivil(10000, 1, 1);

}  // namespace

HolidayCalendar::HolidayCalendar(std::vector<Holiday> userDays,
                                 std::vector<std::shared_ptr<const DaySource>> sources)
    : userDays_(std::move(userDays)), sources_(std::move(sources)) {
    SortByDay(userDays_);
}

std::vector<std::string> HolidayCalendar::NamesOf(DayNumber day) const {
    std::vector<std::string> names;
    if (day >= kFirstHoliday && day < kPastLastHoliday) {
        const std::vector<Holiday> ofYear = PublicHolidays(CivilFromDayNumber(day).Year);
        for (const Holiday& holiday : ItemsOnDay(ofYear, day)) names.push_back(holiday.Name);
    }
    for (const Holiday& holiday : ItemsOnDay(userDays_, day)) {
        if (IsDayOff(holiday.Kind)) names.push_back(holiday.Name);
    }
    std::vector<Holiday> fromSources;
    for (const std::shared_ptr<const DaySource>& source : sources_) {
        if (source) source->AddDaysOfYear(CivilFromDayNumber(day).Year, fromSources);
    }
    SortByDay(fromSources);
    for (const Holiday& holiday : ItemsOnDay(fromSources, day)) {
        if (IsDayOff(holiday.Kind)) names.push_back(holiday.Name);
    }
    return names;
}

std::vector<Holiday> HolidayCalendar::OfYear(std::int64_t year) const {
    std::vector<Holiday> holidays = PublicHolidays(year);
    // Years beyond the date core's range have no days at all.
    constexpr std::int64_t kYearLimit = std::int64_t{1} << 40;
    if (year <= -kYearLimit || year >= kYearLimit) {
        return holidays;
    }
    const DayNumber first = DayNumberFromCivil(year, 1, 1);
    const DayNumber pastLast = DayNumberFromCivil(year + 1, 1, 1);
    for (const Holiday& day : userDays_) {
        if (day.Day >= first && day.Day < pastLast) {
            holidays.push_back(day);
        }
    }
    for (const std::shared_ptr<const DaySource>& source : sources_) {
        if (source) source->AddDaysOfYear(year, holidays);
    }
    std::vector<Holiday> anniversaries = StatutoryAnniversaries(year);
    std::move(anniversaries.begin(), anniversaries.end(), std::back_inserter(holidays));
    // On one day in the order of their kinds; of one place in the order
    // they were added.
    std::stable_sort(holidays.begin(), holidays.end(), [](const Holiday& a, const Holiday& b) {
        return a.Day != b.Day ? a.Day < b.Day : PlaceOf(a.Kind) < PlaceOf(b.Kind);
    });
    return holidays;
}

const std::vector<Holiday>& HolidayCalendar::KeptOfYear(std::int64_t year) const {
    // Of the two kept years, the one asked for less lately is replaced.
    for (std::size_t k = 0; k < kept_.size(); ++k) {
        if (kept_[k] && kept_[k]->Year == year) {
            lessLately_ = 1 - k;
            return kept_[k]->Days;
        }
    }
    const std::size_t k = lessLately_;
    kept_[k] = KeptYear{year, OfYear(year)};
    lessLately_ = 1 - k;
    return kept_[k]->Days;
}

}  // namespace weekcal
