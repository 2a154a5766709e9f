// The statutory anniversaries: the table compiled in from
// anniversaries.tsv and checked at compile time, each row's day in a year,
// and the anniversaries of a year.

#include "korean/Anniversaries.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "korean/Lunar.h"

namespace weekcal {

namespace {

#include "korean/Anniversaries.inc"

// The rule names a day that every year of the row has: a fixed date that
// is no 29 February, at most the fourth weekday of a month, and a lunar
// date that no lunar month lacks, in months 2 to 10 so that it falls in the
// solar year of its lunar year.
constexpr bool RuleIsSound(const AnniversaryRow& row) {
    if (row.Month < 1 || row.Month > 12) return false;
    switch (row.Rule) {
        case DateRule::Fixed:
            return row.Day >= 1 && row.Day <= DaysInMonth(2001, row.Month);
        case DateRule::NthWeekday:
            return row.Day >= 1 && row.Day <= 4 && row.Weekday >= 1 && row.Weekday <= 7;
        case DateRule::LastWeekday:
            return row.Weekday >= 1 && row.Weekday <= 7;
        case DateRule::LastDay:
            return true;
        case DateRule::Lunar:
            return row.Month >= 2 && row.Month <= 10 && row.Day >= 1 && row.Day <= 29;
    }
    return false;
}

// Its years are in order within 1 to 9999, and its holiday's within them.
constexpr bool YearsAreSound(const AnniversaryRow& row) {
    const bool holiday = row.HolidayFirstYear <= row.HolidayLastYear;
    return row.FirstYear >= 1 && row.FirstYear <= row.LastYear && row.LastYear <= 9999 &&
           holiday == !row.HolidayName.empty() &&
           (!holiday ||
            (row.HolidayFirstYear >= row.FirstYear && row.HolidayLastYear <= row.LastYear));
}

constexpr bool RowsAreSound() {
    return std::all_of(std::begin(kAnniversaries), std::end(kAnniversaries),
                       [](const AnniversaryRow& row) {
                           return !row.Name.empty() && RuleIsSound(row) && YearsAreSound(row);
                       });
}

// No year has two rows of one name.
constexpr bool NamesDoNotOverlap() {
    for (auto a = std::begin(kAnniversaries); a != std::end(kAnniversaries); ++a) {
        for (auto b = std::next(a); b != std::end(kAnniversaries); ++b) {
            if (a->NameId == b->NameId && a->FirstYear <= b->LastYear &&
                b->FirstYear <= a->LastYear) {
                return false;
            }
        }
    }
    return true;
}

static_assert(RowsAreSound(), "anniversaries.tsv: a rule or the years of a row are not sound");
static_assert(NamesDoNotOverlap(), "anniversaries.tsv: two rows of one name share a year");

constexpr DayNumber NthWeekday(std::int64_t year, unsigned month, unsigned n, int weekday) {
    const DayNumber first = DayNumberFromCivil(year, month, 1);
    return first + FloorMod(weekday - DayOfTheWeek(first), 7) + 7 * (static_cast<int>(n) - 1);
}

constexpr DayNumber LastWeekday(std::int64_t year, unsigned month, int weekday) {
    const DayNumber last = DayNumberFromCivil(year, month, DaysInMonth(year, month));
    return last - FloorMod(DayOfTheWeek(last) - weekday, 7);
}

static_assert(NthWeekday(2027, 5, 3, kMonday) == DayNumberFromCivil(2027, 5, 17));
static_assert(LastWeekday(2026, 10, 2) == DayNumberFromCivil(2026, 10, 27));

bool HoldsIn(const AnniversaryRow& row, std::int64_t year) {
    return year >= row.FirstYear && year <= row.LastYear &&
           !(year >= row.HolidayFirstYear && year <= row.HolidayLastYear);
}

// The origin of `row`'s days: its row number and its date rule, which a
// renamed day keeps ("anniversary 2 fixed 3-3 0" is 조세의 날 and 납세자의 날);
// two days that share a number at once differ in their rules.
std::string AnniversaryOrigin(const AnniversaryRow& row) {
    constexpr std::string_view kRuleWords[] = {"fixed", "nth", "last", "lastday", "lunar"};
    return "anniversary " + std::to_string(row.Row) + " " +
           std::string(kRuleWords[static_cast<std::size_t>(row.Rule)]) + " " +
           std::to_string(row.Month) + "-" + std::to_string(row.Day) + " " +
           std::to_string(row.Weekday);
}

}  // namespace

std::span<const AnniversaryRow> AnniversaryRows() {
    return kAnniversaries;
}

std::optional<DayNumber> AnniversaryDay(const AnniversaryRow& row, std::int64_t year) {
    switch (row.Rule) {
        case DateRule::Fixed:
            return DayNumberFromCivil(year, row.Month, row.Day);
        case DateRule::NthWeekday:
            return NthWeekday(year, row.Month, row.Day, row.Weekday);
        case DateRule::LastWeekday:
            return LastWeekday(year, row.Month, row.Weekday);
        case DateRule::LastDay:
            return DayNumberFromCivil(year, row.Month, DaysInMonth(year, row.Month));
        case DateRule::Lunar:
            return DayNumberFromLunar({year, row.Month, false, row.Day});
    }
    return std::nullopt;
}

std::vector<Holiday> StatutoryAnniversaries(std::int64_t year) {
    struct Found {
        DayNumber Day;
        const AnniversaryRow* Row;
    };
    std::vector<Found> found;
    for (const AnniversaryRow& row : kAnniversaries) {
        if (!HoldsIn(row, year)) continue;
        if (const std::optional<DayNumber> day = AnniversaryDay(row, year)) {
            found.push_back({*day, &row});
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.Day != b.Day ? a.Day < b.Day : a.Row->Row < b.Row->Row;
    });
    std::vector<Holiday> days;
    days.reserve(found.size());
    for (const Found& item : found) {
        days.push_back({item.Day, std::string(item.Row->Name), DayKind::StatutoryAnniversary, false,
                        AnniversaryOrigin(*item.Row)});
    }
    return days;
}

}  // namespace weekcal
