// A lunar date kept every year, by the leap-month and short-month rules.

#include "korean/LunarYearly.h"

#include "korean/Lunar.h"

namespace weekcal {

namespace {

// Whether the tables end within lunar month `month` (the leap month when
// `leap`) of `year`, or on its last day: what follows it is not known, nor
// whether it is whole.
bool EndsTheTables(std::int64_t year, unsigned month, bool leap) {
    const unsigned length = LunarMonthLength(year, month, leap);
    if (length == 0) return false;
    return DayNumberFromLunar({year, month, leap, length}) == kLastLunarDay;
}

// The day `day` of a month that exists, by `skip` when the month is short.
std::optional<DayNumber> DayOfMonth(std::int64_t year, unsigned month, bool leap, unsigned day,
                                    LunarSkip skip) {
    const unsigned length = LunarMonthLength(year, month, leap);
    if (length == 0) return std::nullopt;
    if (day <= length) return DayNumberFromLunar({year, month, leap, day});
    // The tables' last month may be longer than they show.
    if (skip == LunarSkip::Omit || EndsTheTables(year, month, leap)) return std::nullopt;
    const std::optional<DayNumber> last = DayNumberFromLunar({year, month, leap, length});
    if (!last || skip == LunarSkip::Backward) return last;
    // The next month's first day; beyond the tables there is none.
    const DayNumber next = *last + 1;
    if (next > kLastLunarDay) return std::nullopt;
    return next;
}

}  // namespace

std::optional<DayNumber> LunarYearlyDay(std::int64_t lunarYear, const LunarYearlyDate& date,
                                        LunarSkip skip) {
    if (date.Month < 1 || date.Month > 12 || date.Day < 1 || date.Day > 30) return std::nullopt;
    if (!date.Leap || LunarMonthLength(lunarYear, date.Month, true) != 0) {
        return DayOfMonth(lunarYear, date.Month, date.Leap, date.Day, skip);
    }
    // Where the tables end in the ordinary month, its leap month may follow
    // beyond them.
    if (EndsTheTables(lunarYear, date.Month, false)) return std::nullopt;
    switch (skip) {
        case LunarSkip::Omit:
            return std::nullopt;
        case LunarSkip::Backward:
            return DayOfMonth(lunarYear, date.Month, false, date.Day, skip);
        case LunarSkip::Forward:
            return date.Month == 12 ? DayOfMonth(lunarYear + 1, 1, false, date.Day, skip)
                                    : DayOfMonth(lunarYear, date.Month + 1, false, date.Day, skip);
    }
    return std::nullopt;
}

std::vector<DayNumber> LunarYearlyDaysInSolarYear(std::int64_t solarYear,
                                                  const LunarYearlyDate& date, LunarSkip skip,
                                                  std::int64_t firstLunarYear) {
    std::vector<DayNumber> days;
    // Years far outside the tables have no lunar days; the bound keeps the
    // arithmetic below in range.
    constexpr std::int64_t kYearLimit = std::int64_t{1} << 40;
    if (solarYear <= -kYearLimit || solarYear >= kYearLimit) return days;
    const DayNumber first = DayNumberFromCivil(solarYear, 1, 1);
    const DayNumber pastLast = DayNumberFromCivil(solarYear + 1, 1, 1);
    // A lunar year starts between 21 January and 20 February of its solar
    // year, so the days of solar year Y come from lunar years Y - 1 and Y.
    for (std::int64_t lunarYear = solarYear - 1; lunarYear <= solarYear; ++lunarYear) {
        if (lunarYear < firstLunarYear) continue;
        const std::optional<DayNumber> day = LunarYearlyDay(lunarYear, date, skip);
        if (day && *day >= first && *day < pastLast) days.push_back(*day);
    }
    return days;
}

}  // namespace weekcal
