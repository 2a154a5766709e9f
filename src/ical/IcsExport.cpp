// The iCalendar file of "--ics": a calendar of all-day events written by
// libical.

#include "ical/IcsExport.h"

#include <stdexcept>
#include <vector>

#include "calendar/IsoDate.h"
#include "ical/EventUid.h"
#include "ical/IcalHandles.h"
#include "korean/YearListing.h"

namespace weekcal {

namespace {

// What libical writes of `component`, CRLF line ends, folded and escaped.
std::string IcalText(icalcomponent* component) {
    char* text = icalcomponent_as_ical_string_r(component);
    std::string copy = text != nullptr ? text : "";
    icalmemory_free_buffer(text);
    return copy;
}

// A property `kind` of `valueKind` whose value libical reads from its
// iCalendar text. libical's typed setters take no year past 3000
// (icaltime_is_valid_time), but it reads and writes every four-digit year.
icalproperty* PropertyOfText(icalproperty_kind kind, icalvalue_kind valueKind,
                             const std::string& text) {
    icalvalue* value = icalvalue_new_from_string(valueKind, text.c_str());
    if (value == nullptr) throw std::logic_error("libical refused the value " + text);
    icalproperty* property = icalproperty_new(kind);
    icalproperty_set_value(property, value);
    return property;
}

// `day` as an iCalendar DATE: "20270101".
std::string DateText(DayNumber day) {
    std::string text = IsoDateText(CivilFromDayNumber(day));
    std::erase(text, '-');
    return text;
}

// `seconds` since 1970 as an iCalendar DATE-TIME in UTC: "20270115T080000Z".
std::string UtcTimeText(std::int64_t seconds) {
    constexpr std::int64_t kDay = 86400;
    const DayNumber day = DayNumberFromCivil(1970, 1, 1) + FloorDiv(seconds, kDay);
    const std::int64_t time = FloorMod(seconds, kDay);
    const auto twoDigits = [](std::int64_t n) {
        return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
    };
    return DateText(day) + "T" + twoDigits(time / 3600) + twoDigits(time / 60 % 60) +
           twoDigits(time % 60) + "Z";
}

// The event of `day`. Its end is the next day; 31 December 9999 ends
// after a day's DURATION instead, as no later date can be written.
IcalComponentPtr EventOf(const DayItem& day, const std::string& uid, const std::string& stamp) {
    IcalComponentPtr event(icalcomponent_new_vevent());
    icalcomponent_add_property(event.get(), icalproperty_new_uid(uid.c_str()));
    icalcomponent_add_property(event.get(),
                               PropertyOfText(ICAL_DTSTAMP_PROPERTY, ICAL_DATETIME_VALUE, stamp));
    icalcomponent_add_property(
        event.get(), PropertyOfText(ICAL_DTSTART_PROPERTY, ICAL_DATE_VALUE, DateText(day.Day)));
    if (CivilFromDayNumber(day.Day + 1).Year <= 9999) {
        icalcomponent_add_property(event.get(), PropertyOfText(ICAL_DTEND_PROPERTY, ICAL_DATE_VALUE,
                                                               DateText(day.Day + 1)));
    } else {
        struct icaldurationtype oneDay = icaldurationtype_null_duration();
        oneDay.days = 1;
        icalcomponent_add_property(event.get(), icalproperty_new_duration(oneDay));
    }
    icalcomponent_add_property(event.get(), icalproperty_new_summary(day.Text.c_str()));
    const bool dayOff = IsDayOff(day.Kind);
    icalcomponent_add_property(
        event.get(),
        icalproperty_new_transp(dayOff ? ICAL_TRANSP_OPAQUE : ICAL_TRANSP_TRANSPARENT));
    if (dayOff) icalcomponent_add_property(event.get(), icalproperty_new_categories("Holiday"));
    return event;
}

// The calendar's own lines without events: from "BEGIN:VCALENDAR" to
// "END:VCALENDAR", by libical.
std::string CalendarFrame() {
    IcalComponentPtr calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(IcsProductId().c_str()));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    return IcalText(calendar.get());
}

}  // namespace

std::string IcsProductId() {
    return std::string(kIcsProductIdStart) + WEEKCAL_VERSION + "//KO";
}

std::string IcsText(const HolidayCalendar& calendar, const IcsRequest& request) {
    // The events go between the calendar's own lines and its last line,
    // as libical would write them inside it.
    std::string text = CalendarFrame();
    constexpr std::string_view kEnd = "END:VCALENDAR\r\n";
    if (!text.ends_with(kEnd)) throw std::logic_error("libical wrote no calendar's end");
    text.resize(text.size() - kEnd.size());
    const std::string stamp = UtcTimeText(request.Stamp);
    for (std::int64_t year = request.FirstYear; year <= request.LastYear; ++year) {
        std::vector<DayItem> days = DaysOfYear(calendar, year);
        std::erase_if(days, [&](const DayItem& day) { return !request.Kinds.Holds(day.Kind); });
        const std::vector<std::string> uids = EventUidsOfYear(days, year);
        for (std::size_t k = 0; k < days.size(); ++k) {
            text += IcalText(EventOf(days[k], uids[k], stamp).get());
        }
    }
    text += kEnd;
    return text;
}

}  // namespace weekcal
