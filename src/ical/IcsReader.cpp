// Reading one iCalendar file with libical, defensively: the file's bytes
// first, then each event, each bad one named and left out.

#include "ical/IcsReader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "ical/EventReading.h"
#include "ical/IcsExport.h"
#include "runtime/Text.h"
#include "runtime/Utf8.h"

namespace weekcal {

namespace {

constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

// libical's parser writes a warning of its own to standard error for some
// malformed files ("Encountered END before BEGIN"), with no way to turn it
// off; weekcal names what is wrong in its own lines, so while the parser
// runs, standard error goes nowhere.
class StandardErrorSilenced {
  public:
    StandardErrorSilenced() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~StandardErrorSilenced() {
        std::fflush(stderr);
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    StandardErrorSilenced(const StandardErrorSilenced&) = delete;
    StandardErrorSilenced& operator=(const StandardErrorSilenced&) = delete;

  private:
    int saved_ = -1;
};

icalcomponent* Parsed(const std::string& content) {
    const StandardErrorSilenced silenced;
    return icalparser_parse_string(content.c_str());
}

// Why content cannot be read at all; empty when it can.
std::string ContentError(std::string_view content) {
    if (content.size() > kMaxCalendarFileSize) return "larger than 16 MiB";
    if (const std::size_t nul = content.find('\0'); nul != std::string_view::npos) {
        return "not a text file: NUL byte on line " + std::to_string(LineNumberAt(content, nul));
    }
    if (const std::size_t bad = FirstInvalidUtf8(content); bad != std::string_view::npos) {
        return "not a text file: invalid UTF-8 on line " +
               std::to_string(LineNumberAt(content, bad));
    }
    return {};
}

// The numbers of the lines that begin a VEVENT, in the file's order, which
// is the order libical keeps its components in.
std::vector<std::size_t> EventLines(std::string_view content) {
    constexpr std::string_view kBegin = "BEGIN:VEVENT";
    std::vector<std::size_t> lines;
    std::size_t number = 1;
    while (!content.empty()) {
        const std::size_t end = std::min(content.find('\n'), content.size());
        const std::string_view line = Trimmed(content.substr(0, end), kBlanksAndLineEnds);
        if (line.size() == kBegin.size() &&
            std::equal(line.begin(), line.end(), kBegin.begin(),
                       [](char a, char b) { return (a & ~0x20) == b || a == b; })) {
            lines.push_back(number);
        }
        content.remove_prefix(std::min(end + 1, content.size()));
        ++number;
    }
    return lines;
}

// The VCALENDARs of what libical parsed: the root itself, or those an XROOT
// holds when the file has several.
std::vector<icalcomponent*> CalendarsOf(icalcomponent* root) {
    if (icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT) return {root};
    std::vector<icalcomponent*> calendars;
    if (icalcomponent_isa(root) != ICAL_XROOT_COMPONENT) return calendars;
    for (icalcomponent* c = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT);
         c != nullptr; c = icalcomponent_get_next_component(root, ICAL_VCALENDAR_COMPONENT)) {
        calendars.push_back(c);
    }
    return calendars;
}

bool WrittenByWeekcal(icalcomponent* calendar) {
    icalproperty* prodId = icalcomponent_get_first_property(calendar, ICAL_PRODID_PROPERTY);
    const char* text = prodId != nullptr ? icalproperty_get_prodid(prodId) : nullptr;
    return text != nullptr && std::string_view(text).starts_with(kIcsProductIdStart);
}

// UID/RECURRENCE-ID of an override; empty for an event that is none.
struct Override {
    std::string Uid;
    icaltimetype RecurrenceId;
};
std::optional<Override> OverrideOf(icalcomponent* event) {
    icalproperty* id = icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY);
    const char* uid = icalcomponent_get_uid(event);
    if (id == nullptr || uid == nullptr) return std::nullopt;
    const icaltimetype time = icalproperty_get_datetime_with_component(id, event);
    if (icaltime_is_null_time(time)) return std::nullopt;
    return Override{uid, time};
}

// Reads the events of one calendar into `file`: the overrides' occurrences
// are left out of the events of their UID.
void ReadEvents(icalcomponent* calendar, std::string_view name,
                const std::vector<std::size_t>& lines, std::size_t& index, CalendarFile& file) {
    std::vector<std::pair<std::string, icaltimetype>> overridden;
    const std::size_t first = file.Events.size();
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
         event != nullptr;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT), ++index) {
        const std::string where = index < lines.size()
                                      ? std::string(name) + ":" + std::to_string(lines[index])
                                      : std::string(name);
        const std::optional<Override> override = OverrideOf(event);
        ReadEvent read = ReadVevent(event, where);
        if (auto* reason = std::get_if<std::string>(&read)) {
            file.Errors.push_back("weekcal: " + where + ": " + *reason + "\n");
            continue;
        }
        if (override) overridden.emplace_back(override->Uid, override->RecurrenceId);
        auto* kept = std::get_if<CalendarEvent>(&read);
        if (kept == nullptr) continue;
        if (override) {
            // One occurrence, moved or changed: it repeats nothing.
            kept->Rule.reset();
            kept->Lunar.reset();
            kept->Added.clear();
            kept->Origin = override->Uid + "/" + icaltime_as_ical_string(override->RecurrenceId);
        }
        file.Events.push_back(std::move(*kept));
    }
    for (auto& [uid, time] : overridden) {
        for (std::size_t i = first; i < file.Events.size(); ++i) {
            if (file.Events[i].Recurring() && file.Events[i].Origin == uid) {
                file.Events[i].Excluded.push_back(time);
            }
        }
    }
}

// Frees the calendar's VEVENTs once they are read: the events keep what
// they need, and their times' zones live in the VTIMEZONEs, which stay.
void DropEvents(icalcomponent* calendar) {
    std::vector<icalcomponent*> events;
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
         event != nullptr;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        events.push_back(event);
    }
    for (icalcomponent* event : events) {
        icalcomponent_remove_component(calendar, event);
        icalcomponent_free(event);
    }
}

}  // namespace

CalendarFile ReadCalendarText(std::string_view content, std::string_view fileName) {
    CalendarFile file;
    const std::string name = Escaped(fileName);
    if (std::string error = ContentError(content); !error.empty()) {
        file.Errors.push_back("weekcal: " + name + ": " + error + "\n");
        return file;
    }
    if (content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
    file.Calendar.reset(Parsed(std::string(content)));
    icalerror_clear_errno();
    const std::vector<icalcomponent*> calendars =
        file.Calendar ? CalendarsOf(file.Calendar.get()) : std::vector<icalcomponent*>{};
    if (calendars.empty()) {
        file.Errors.push_back("weekcal: " + name +
                              ": not an iCalendar file (or a BEGIN line without its END)\n");
        return file;
    }
    const std::vector<std::size_t> lines = EventLines(content);
    std::size_t index = 0;
    for (icalcomponent* calendar : calendars) {
        if (WrittenByWeekcal(calendar)) {
            file.Errors.push_back("weekcal: " + name + ": skipped: written by weekcal --ics\n");
            index += static_cast<std::size_t>(
                icalcomponent_count_components(calendar, ICAL_VEVENT_COMPONENT));
            continue;
        }
        ReadEvents(calendar, name, lines, index, file);
        DropEvents(calendar);
    }
    return file;
}

}  // namespace weekcal
