// The yearly lines of the user's holiday file: their days in a given year.

#include "korean/UserYearlyDays.h"

#include <utility>

#include "calendar/DateSelection.h"
#include "korean/LunarYearly.h"

namespace weekcal {

namespace {

// The day of solar `date` in `year`: 29 February on the 28th in a common
// year.
DayNumber SolarDayIn(const UserDate& date, std::int64_t year) {
    const unsigned day = std::min(date.Day, DaysInMonth(year, date.Month));
    return DayNumberFromCivil(year, date.Month, day);
}

}  // namespace

std::vector<DayNumber> UserYearlyDaysIn(const UserDate& date, std::int64_t year) {
    // Years beyond those shown have no days, which keeps the arithmetic in
    // range; a day is kept from its first year on.
    if (year < kFirstShownYear || year > kLastShownYear) return {};
    switch (date.Repeat) {
        case UserDateRepeat::Once:
            break;
        case UserDateRepeat::SolarYearly:
            if (date.Year && year < *date.Year) return {};
            return {SolarDayIn(date, year)};
        case UserDateRepeat::LunarYearly:
            return LunarYearlyDaysInSolarYear(year, {date.Month, date.Leap, date.Day},
                                              LunarSkip::Backward,
                                              date.Year.value_or(kFirstShownYear));
    }
    return {};
}

UserYearlyDays::UserYearlyDays(std::vector<UserYearlyDay> days) : days_(std::move(days)) {}

void UserYearlyDays::AddDaysOfYear(std::int64_t year, std::vector<Holiday>& days) const {
    for (const UserYearlyDay& yearly : days_) {
        for (const DayNumber day : UserYearlyDaysIn(yearly.Date, year)) {
            days.push_back({day, yearly.Name, yearly.Kind, false, yearly.Origin});
        }
    }
}

}  // namespace weekcal
