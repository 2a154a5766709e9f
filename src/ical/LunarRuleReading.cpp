// Reading a repeating rule's calendar scale, and a Korean lunar rule's parts.

#include "ical/LunarRuleReading.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "korean/Lunar.h"
#include "runtime/Text.h"

namespace weekcal {

namespace {

// Equal only at the same length with every byte matching after tolower, so "dangi" and "Dangi"
// both name DANGI.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// How many values a BY list holds: it ends at ICAL_RECURRENCE_ARRAY_MAX
// or at its size.
template <std::size_t N>
std::size_t ValueCount(const short (&values)[N]) {
    // The first ICAL_RECURRENCE_ARRAY_MAX marks the end, and with none all N entries count: {4,
    // MAX, ...} gives 1.
    return static_cast<std::size_t>(
        std::find(values, values + N, static_cast<short>(ICAL_RECURRENCE_ARRAY_MAX)) - values);
}

// Whether the rule has a part a lunar yearly rule does not take.
bool HasOtherParts(const icalrecurrencetype& rule) {
    // The seven counts are summed, so one value in any of these lists makes the rule not lunar;
    // BYMONTH and BYMONTHDAY are left to the caller.
    return ValueCount(rule.by_second) + ValueCount(rule.by_minute) + ValueCount(rule.by_hour) +
               ValueCount(rule.by_day) + ValueCount(rule.by_year_day) +
               ValueCount(rule.by_week_no) + ValueCount(rule.by_set_pos) !=
           0;
}

// OMIT and a rule without SKIP (UNDEFINED) both give Omit.
LunarSkip SkipOf(icalrecurrencetype_skip skip) {
    switch (skip) {
        case ICAL_SKIP_BACKWARD:
            return LunarSkip::Backward;
        case ICAL_SKIP_FORWARD:
            return LunarSkip::Forward;
        case ICAL_SKIP_OMIT:
        case ICAL_SKIP_UNDEFINED:
            break;
    }
    return LunarSkip::Omit;
}

// The lunar date starts as DTSTART's own lunar month, leap flag and day; a given BYMONTH or
// BYMONTHDAY replaces that part.
ReadRule ReadLunarRule(const icalrecurrencetype& rule, DayNumber start) {
    constexpr std::string_view kTaken =
        "RSCALE=DANGI is read as FREQ=YEARLY with one BYMONTH and one BYMONTHDAY";
    // A rule that is not yearly, or has several months or days, is refused whole rather than read
    // in part.
    if (rule.freq != ICAL_YEARLY_RECURRENCE || HasOtherParts(rule) ||
        ValueCount(rule.by_month) > 1 || ValueCount(rule.by_month_day) > 1) {
        return std::string(kTaken);
    }
    const std::optional<LunarDate> first = LunarFromDayNumber(start);
    if (!first) return "DTSTART outside the lunar calendar's years (1391 to 2200)";
    LunarRule lunar;
    lunar.Date = {first->Month, first->Leap, first->Day};
    lunar.Skip = SkipOf(rule.skip);
    lunar.FirstLunarYear = first->Year;
    // libical packs the leap flag into the BYMONTH value: month_month gives the number,
    // month_is_leap the flag, so "4L" is month 4, leap.
    if (ValueCount(rule.by_month) == 1) {
        const short month = rule.by_month[0];
        const int number = icalrecurrencetype_month_month(month);
        if (number < 1 || number > 12)
            return "RSCALE=DANGI: no lunar month " + std::to_string(number);
        lunar.Date.Month = static_cast<unsigned>(number);
        lunar.Date.Leap = icalrecurrencetype_month_is_leap(month) != 0;
    }
    if (ValueCount(rule.by_month_day) == 1) {
        const short day = rule.by_month_day[0];
        // A negative BYMONTHDAY, which counts from the month's end, is refused as well.
        if (day < 1 || day > 30) return "RSCALE=DANGI: no lunar day " + std::to_string(day);
        lunar.Date.Day = static_cast<unsigned>(day);
    }
    // An INTERVAL of 0 or 1 means every lunar year; a COUNT of 0 means no count.
    lunar.Interval = rule.interval > 1 ? static_cast<unsigned>(rule.interval) : 1;
    if (rule.count > 0) lunar.Count = rule.count;
    if (!icaltime_is_null_time(rule.until)) {
        // Only UNTIL's civil date is kept; its time of day is dropped.
        lunar.Until = DayNumberFromCivil(rule.until.year, static_cast<unsigned>(rule.until.month),
                                         static_cast<unsigned>(rule.until.day));
    }
    return lunar;
}

}  // namespace

ReadRule ReadRuleScale(const icalrecurrencetype& rule, DayNumber start) {
    if (rule.rscale == nullptr) return rule;
    const std::string_view scale = rule.rscale;
    if (SameIgnoringCase(scale, "DANGI")) return ReadLunarRule(rule, start);
    if (SameIgnoringCase(scale, "GREGORIAN")) {
        icalrecurrencetype gregorian = rule;
        // GREGORIAN is libical's own expansion, so the scale is cleared and the rule is read as
        // one without RSCALE.
        gregorian.rscale = nullptr;
        return gregorian;
    }
    return "RSCALE=" + Escaped(scale) +
           " is not supported (only DANGI, the Korean lunar calendar, and GREGORIAN)";
}

}  // namespace weekcal
