// One VEVENT of a parsed calendar file as weekcal keeps it: its kind and
// name, its start and span, its rules and the dates it adds and leaves out.

#include "ical/EventReading.h"

#include <algorithm>
#include <memory>

#include "ical/IcalTime.h"
#include "ical/LunarRuleReading.h"
#include "korean/UserFileRules.h"
#include "runtime/DateTime.h"
#include "runtime/Text.h"

namespace weekcal {

namespace {

// The first of libical's notes of a line it could not read; empty when none.
std::string ParseError(icalcomponent* event) {
    icalproperty* error = icalcomponent_get_first_property(event, ICAL_XLICERROR_PROPERTY);
    if (error == nullptr) return {};
    const char* text = icalproperty_get_xlicerror(error);
    return Escaped(text != nullptr ? text : "unreadable line");
}

// Whether a CATEGORIES value names a day off: "Holiday" (any case) or "휴일".
bool NamesDayOff(std::string_view categories) {
    while (!categories.empty()) {
        const std::size_t comma = std::min(categories.find(','), categories.size());
        const std::string_view category = Trimmed(categories.substr(0, comma), kSpacesAndTabs);
        categories.remove_prefix(std::min(comma + 1, categories.size()));
        if (category == "휴일") return true;
        if (category.size() == 7 && std::equal(category.begin(), category.end(), "holiday",
                                               [](char a, char b) { return (a | 0x20) == b; })) {
            return true;
        }
    }
    return false;
}

bool IsDayOff(icalcomponent* event) {
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_CATEGORIES_PROPERTY);
         p != nullptr; p = icalcomponent_get_next_property(event, ICAL_CATEGORIES_PROPERTY)) {
        const char* value = icalproperty_get_categories(p);
        if (value != nullptr && NamesDayOff(value)) return true;
    }
    return false;
}

// The days an all-day event covers: to DTEND (exclusive) or by DURATION;
// one day when neither says more.
int SpanOf(icalcomponent* event, const icaltimetype& start) {
    if (!start.is_date) return 1;
    std::int64_t days = 1;
    if (icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY) != nullptr) {
        const icaltimetype end = icalcomponent_get_dtend(event);
        if (!icaltime_is_null_time(end)) days = DayOf(end) - DayOf(start);
    } else if (icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY) != nullptr) {
        const icaldurationtype duration = icalcomponent_get_duration(event);
        if (!duration.is_neg) days = std::int64_t{duration.days} + 7 * std::int64_t{duration.weeks};
    }
    return static_cast<int>(std::clamp<std::int64_t>(days, 1, kMaxEventSpanDays));
}

// Whether `time` names a real day, and for a date-time a real time of it:
// libical reads "T910000" as 91 o'clock and "20261399" as the 99th of
// month 13 without a complaint.
bool IsRealTime(const icaltimetype& time) {
    if (time.month < 1 || time.month > 12 || time.day < 1) return false;
    if (static_cast<unsigned>(time.day) >
        DaysInMonth(time.year, static_cast<unsigned>(time.month))) {
        return false;
    }
    if (time.is_date) return true;
    return time.hour >= 0 && time.hour <= 23 && time.minute >= 0 && time.minute <= 59 &&
           time.second >= 0 && time.second <= 60;
}

// The times of every property of `kind` (RDATE, EXDATE), each with the
// zone its TZID names; a PERIOD by its start.
std::vector<icaltimetype> TimesOf(icalcomponent* event, icalproperty_kind kind) {
    std::vector<icaltimetype> times;
    for (icalproperty* p = icalcomponent_get_first_property(event, kind); p != nullptr;
         p = icalcomponent_get_next_property(event, kind)) {
        icaltimetype time = icalproperty_get_datetime_with_component(p, event);
        if (icaltime_is_null_time(time) && kind == ICAL_RDATE_PROPERTY) {
            time = icalproperty_get_rdate(p).period.start;
        }
        // A time that names no real moment is left out as if unwritten.
        if (!icaltime_is_null_time(time) && IsRealTime(time)) times.push_back(time);
    }
    return times;
}

// Reads the event's RRULE into `read`; returns why it is not read, or empty.
std::string ReadRuleInto(icalcomponent* event, CalendarEvent& read) {
    icalproperty* property = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
    if (property == nullptr) return {};
    const icalrecurrencetype rule = icalproperty_get_rrule(property);
    // libical ends a rule on an UNTIL of no real day or time as written,
    // past or short of the day meant: refused as such a DTSTART is.
    if (!icaltime_is_null_time(rule.until) && !IsRealTime(rule.until)) {
        return "RRULE without a valid UNTIL";
    }
    const ReadRule scaled = ReadRuleScale(rule, DayOf(read.Start));
    if (const auto* reason = std::get_if<std::string>(&scaled)) return *reason;
    if (const auto* lunar = std::get_if<LunarRule>(&scaled)) {
        read.Lunar = *lunar;
        return {};
    }
    const icalrecurrencetype& solar = std::get<icalrecurrencetype>(scaled);
    if (solar.freq == ICAL_SECONDLY_RECURRENCE || solar.freq == ICAL_MINUTELY_RECURRENCE) {
        return "RRULE more often than hourly is not shown";
    }
    if (read.AllDay() && solar.freq == ICAL_HOURLY_RECURRENCE) {
        return "RRULE more often than daily on an all-day event is not shown";
    }
    icalrecur_iterator* iterator = icalrecur_iterator_new(solar, read.Start);
    if (iterator == nullptr) {
        const std::string why = TakeIcalError();
        return "RRULE refused by libical" + (why.empty() ? std::string() : ": " + why);
    }
    icalrecur_iterator_free(iterator);
    read.Rule = std::make_shared<const icalrecurrencetype>(solar);
    return {};
}

}  // namespace

ReadEvent ReadVevent(icalcomponent* event, const std::string& fallbackOrigin) {
    if (std::string error = ParseError(event); !error.empty()) return error;
    if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) return std::monostate{};
    if (icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY) == nullptr) {
        return "event without DTSTART";
    }
    CalendarEvent read;
    read.Start = icalcomponent_get_dtstart(event);
    if (icaltime_is_null_time(read.Start) || !IsRealTime(read.Start)) {
        return "event without a valid DTSTART";
    }
    const char* summary = icalcomponent_get_summary(event);
    const std::string_view name = TrimmedName(summary != nullptr ? summary : "");
    if (!name.empty()) {
        if (std::string error = DayNameError(name); !error.empty()) return error;
    }
    read.Summary = name.empty() ? std::string(kUntitledEvent) : std::string(name);
    read.Kind = !read.AllDay()    ? DayKind::UserEvent
                : IsDayOff(event) ? DayKind::UserDayOff
                                  : DayKind::UserAnniversary;
    const char* uid = icalcomponent_get_uid(event);
    read.Origin = uid != nullptr && *uid != '\0' ? std::string(uid) : fallbackOrigin;
    read.SpanDays = SpanOf(event, read.Start);
    if (std::string error = ReadRuleInto(event, read); !error.empty()) return error;
    read.Added = TimesOf(event, ICAL_RDATE_PROPERTY);
    read.Excluded = TimesOf(event, ICAL_EXDATE_PROPERTY);
    return read;
}

}  // namespace weekcal
