// Reading one iCalendar file with libical, defensively: the file's bytes
// first, then each event, each bad one named and left out.

#include "ical/IcsReader.h"

#include <algorithm>
#include <string>
#include <utility>

#include "ical/EventReading.h"
#include "ical/IcalTime.h"
#include "ical/IcsExport.h"
#include "runtime/ProblemLine.h"
#include "runtime/Text.h"
#include "runtime/Utf8.h"

namespace weekcal {

namespace {

constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

// The physical line of `content` that starts at `at`, with its line end;
// a file without LF is split at CRs, as libical splits it.
std::string_view PhysicalLine(std::string_view content, std::size_t at) {
    const std::string_view rest = content.substr(at);
    std::size_t end = rest.find('\n');
    if (end == std::string_view::npos) end = rest.find('\r');
    return rest.substr(0, end == std::string_view::npos ? rest.size() : end + 1);
}

// The name a content line starts with: its text before the first ';' or
// ':' (all of it when it has neither).
std::string_view LineName(std::string_view line) {
    return line.substr(0, std::min(line.find_first_of(";:"), line.size()));
}

// Whether `name` is `upper` in any case of its ASCII letters.
bool NameIs(std::string_view name, std::string_view upper) {
    return name.size() == upper.size() &&
           std::equal(name.begin(), name.end(), upper.begin(),
                      [](char a, char b) { return (a & ~0x20) == b || a == b; });
}

// `content` without the END lines that close no BEGIN (with the lines
// folded into them). libical ignores such a line, but first writes
// "Encountered END before BEGIN" to standard error itself, which weekcal
// cannot turn off: standard error is the whole process's, so it is never
// redirected while libical parses, and libical is given nothing to warn
// of. BEGIN and END lines are counted as libical counts them, whatever
// component they name.
std::string WithoutUnmatchedEnds(std::string_view content) {
    std::string kept;
    kept.reserve(content.size());
    std::size_t depth = 0;
    std::size_t at = 0;
    while (at < content.size()) {
        std::size_t next = at + PhysicalLine(content, at).size();
        while (next < content.size() && (content[next] == ' ' || content[next] == '\t')) {
            next += PhysicalLine(content, next).size();
        }
        const std::string_view line = content.substr(at, next - at);
        const std::string_view name = LineName(line);
        bool keep = true;
        if (NameIs(name, "BEGIN")) {
            ++depth;
        } else if (NameIs(name, "END")) {
            keep = depth > 0;
            if (keep) --depth;
        }
        if (keep) kept.append(line);
        at = next;
    }
    return kept;
}

icalcomponent* Parsed(std::string_view content) {
    return icalparser_parse_string(WithoutUnmatchedEnds(content).c_str());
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
        if (NameIs(line, kBegin)) {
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
void ReadEvents(icalcomponent* calendar, std::string_view fileName,
                const std::vector<std::size_t>& lines, std::size_t& index, CalendarFile& file) {
    std::vector<std::pair<std::string, icaltimetype>> overridden;
    const std::size_t first = file.Events.size();
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
         event != nullptr;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT), ++index) {
        const bool numbered = index < lines.size();
        // An event without a UID is known by where it is.
        const std::string where =
            numbered ? Escaped(fileName) + ":" + std::to_string(lines[index]) : Escaped(fileName);
        const std::optional<Override> override = OverrideOf(event);
        ReadEvent read = ReadVevent(event, where);
        if (auto* reason = std::get_if<std::string>(&read)) {
            file.Errors.push_back(numbered ? FileLineProblem(fileName, lines[index], *reason)
                                           : FileProblem(fileName, *reason));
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
            kept->Origin = OccurrenceOrigin(override->Uid, override->RecurrenceId);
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
    if (std::string error = ContentError(content); !error.empty()) {
        file.Errors.push_back(FileProblem(fileName, error));
        return file;
    }
    if (content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
    file.Calendar.reset(Parsed(content));
    icalerror_clear_errno();
    const std::vector<icalcomponent*> calendars =
        file.Calendar ? CalendarsOf(file.Calendar.get()) : std::vector<icalcomponent*>{};
    if (calendars.empty()) {
        file.Errors.push_back(
            FileProblem(fileName, "not an iCalendar file (or a BEGIN line without its END)"));
        return file;
    }
    const std::vector<std::size_t> lines = EventLines(content);
    std::size_t index = 0;
    for (icalcomponent* calendar : calendars) {
        if (WrittenByWeekcal(calendar)) {
            file.Errors.push_back(FileProblem(fileName, "skipped: written by weekcal --ics"));
            index += static_cast<std::size_t>(
                icalcomponent_count_components(calendar, ICAL_VEVENT_COMPONENT));
            continue;
        }
        ReadEvents(calendar, fileName, lines, index, file);
        DropEvents(calendar);
    }
    return file;
}

}  // namespace weekcal
