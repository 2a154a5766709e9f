#pragma once

// The events of an exported iCalendar text as libical reads them back: the
// tests' way into what another calendar program would import.

#include <gtest/gtest.h>

#include <libical/ical.h>

#include <string>
#include <string_view>
#include <vector>

#include "ical/IcalHandles.h"

namespace weekcal {

struct ExportedEvent {
    std::string Uid;
    std::string Start;  // DTSTART's value: "20270101"
    std::string End;    // DTEND's, or empty
    std::string Duration;
    std::string Summary;  // unescaped
    std::string Transp;
    std::string Categories;
    std::string Stamp;
};

// The value of `component`'s property `kind` as iCalendar writes it
// (TEXT unescaped); empty when it has none.
inline std::string ValueText(icalcomponent* component, icalproperty_kind kind) {
    icalproperty* property = icalcomponent_get_first_property(component, kind);
    if (property == nullptr) return {};
    if (kind == ICAL_SUMMARY_PROPERTY) return icalproperty_get_summary(property);
    if (kind == ICAL_CATEGORIES_PROPERTY) return icalproperty_get_categories(property);
    return icalvalue_as_ical_string(icalproperty_get_value(property));
}

// The events of `text`, in their order; a text libical cannot read fails
// the test.
inline std::vector<ExportedEvent> ExportedEvents(std::string_view text) {
    const IcalComponentPtr calendar(icalparser_parse_string(std::string(text).c_str()));
    EXPECT_NE(calendar, nullptr);
    std::vector<ExportedEvent> events;
    if (!calendar) return events;
    EXPECT_EQ(icalcomponent_isa(calendar.get()), ICAL_VCALENDAR_COMPONENT);
    for (icalcomponent* event =
             icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
         event != nullptr;
         event = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT)) {
        events.push_back(
            {ValueText(event, ICAL_UID_PROPERTY), ValueText(event, ICAL_DTSTART_PROPERTY),
             ValueText(event, ICAL_DTEND_PROPERTY), ValueText(event, ICAL_DURATION_PROPERTY),
             ValueText(event, ICAL_SUMMARY_PROPERTY), ValueText(event, ICAL_TRANSP_PROPERTY),
             ValueText(event, ICAL_CATEGORIES_PROPERTY), ValueText(event, ICAL_DTSTAMP_PROPERTY)});
    }
    return events;
}

}  // namespace weekcal
