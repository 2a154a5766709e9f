// From a date to the selection (year, month, week) whose row shows it.

#include "DateSelection.h"

#include "calendar/WeekRow.h"

namespace weekcal {

WeekSelection SelectionOfDate(const CivilDate& date) {
    const DayNumber day = DayNumberFromCivil(date.Year, date.Month, date.Day);
    const DayNumber firstOfMonth = DayNumberFromCivil(date.Year, date.Month, 1);
    // Week N's row starts on the Sunday on or before the 1st plus 7(N - 1)
    // days; the 30th and 31st can fall one row past week 5.
    const DayNumber weeksFromFirst = (SundayOnOrBefore(day) - SundayOnOrBefore(firstOfMonth)) / 7;
    const int column = DayOfTheWeek(day) % kSunday + 1;
    const auto year = static_cast<std::int32_t>(date.Year);
    const auto month = static_cast<std::int32_t>(date.Month);
    if (weeksFromFirst < 5) {
        return {year, month, static_cast<std::int32_t>(weeksFromFirst + 1), column};
    }
    // Week 1 of the next month starts on the Sunday on or before its 1st,
    // which is at most two days after this date.
    if (month == 12) return {year + 1, 1, 1, column};
    return {year, month + 1, 1, column};
}

CivilDate NearestShownDate(const CivilDate& date) {
    if (date.Year < kFirstShownYear) return {kFirstShownYear, 1, 1};
    if (date.Year > kLastShownYear) return {kLastShownYear, 12, 31};
    return date;
}

}  // namespace weekcal
