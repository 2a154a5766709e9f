// Fuzz target for the reader of the user's calendar files: any bytes as a
// file's content, read with libical and expanded for a year, in UTC. What
// the reader makes of them is checked; anything else aborts:
// - every error line is "weekcal: FILE: reason\n" or
//   "weekcal: FILE:LINE: reason\n", with no control character before its
//   end, and a line number within the content;
// - content with a NUL byte, or larger than the limit, is refused whole:
//   one error line, and no events;
// - every day given lies in the year asked for, in order of days; it is of
//   one of the calendar files' kinds, timed ("UserEvent") exactly when its
//   name starts with a local time "HH:MM " (hours 00 to 23, minutes 00 to
//   59), and the rest of its name is a name the user's file would take.
//
// Input layout: two bytes, the year (100 + their value modulo 9,900),
// then the content.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ical/CalendarFileDays.h"
#include "ical/IcsReader.h"
#include "korean/UserFileRules.h"

namespace {

constexpr std::string_view kFile = "/home/u/.config/weekcal/cal.ics";

[[noreturn]] void Fail(const char* what, std::string_view content) {
    std::fprintf(stderr, "%s\n  content (%zu bytes): [%.*s]\n", what, content.size(),
                 static_cast<int>(content.size()), content.data());
    std::abort();
}

void CheckError(std::string_view error, std::string_view content) {
    const std::string prefix = "weekcal: " + std::string(kFile);
    if (!error.starts_with(prefix) || !error.ends_with('\n')) Fail("an error's form", content);
    error = error.substr(prefix.size(), error.size() - prefix.size() - 1);
    for (const char c : error) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) Fail("a control character in an error", content);
    }
    if (error.starts_with(": ")) return;
    if (!error.starts_with(':')) Fail("an error without its reason", content);
    const std::size_t colon = error.find(": ");
    const std::string_view number = error.substr(1, colon - 1);
    if (colon == std::string_view::npos || number.empty() || number.size() > 8 ||
        number.find_first_not_of("0123456789") != std::string_view::npos) {
        Fail("an error's line number", content);
    }
    const std::size_t lines =
        static_cast<std::size_t>(std::count(content.begin(), content.end(), '\n')) + 1;
    if (std::stoul(std::string(number)) > lines) Fail("an error past the last line", content);
}

bool IsTwoDigits(std::string_view text, int most) {
    return text.size() == 2 && text[0] >= '0' && text[0] <= '9' && text[1] >= '0' &&
           text[1] <= '9' && (text[0] - '0') * 10 + (text[1] - '0') <= most;
}

void CheckDay(const weekcal::Holiday& day, std::int64_t year, std::string_view content) {
    if (weekcal::CivilFromDayNumber(day.Day).Year != year) Fail("a day of another year", content);
    std::string_view name = day.Name;
    if (day.Kind == weekcal::DayKind::UserEvent) {
        if (name.size() < 7 || !IsTwoDigits(name.substr(0, 2), 23) || name[2] != ':' ||
            !IsTwoDigits(name.substr(3, 2), 59) || name[5] != ' ') {
            Fail("a timed event's name without its time", content);
        }
        name.remove_prefix(6);
    } else if (day.Kind != weekcal::DayKind::UserAnniversary &&
               day.Kind != weekcal::DayKind::UserDayOff) {
        Fail("a day of another kind", content);
    }
    if (!weekcal::DayNameError(name).empty()) Fail("a name the user's file would refuse", content);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("TZ", "UTC", 1);
    tzset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::int64_t year = 100 + (data[0] | (data[1] << 8)) % 9900;
    const std::string_view content(reinterpret_cast<const char*>(data) + 2, size - 2);
    weekcal::CalendarFile file = weekcal::ReadCalendarText(content, kFile);
    for (const std::string& error : file.Errors) CheckError(error, content);
    const bool refused = content.find('\0') != std::string_view::npos ||
                         content.size() > weekcal::kMaxCalendarFileSize;
    if (refused && (file.Errors.size() != 1 || !file.Events.empty())) {
        Fail("content with a NUL byte that is not refused whole", content);
    }
    std::vector<weekcal::CalendarFile> files;
    files.push_back(std::move(file));
    std::vector<weekcal::Holiday> days;
    weekcal::CalendarFileDays(std::move(files)).AddDaysOfYear(year, days);
    for (std::size_t i = 0; i < days.size(); ++i) {
        CheckDay(days[i], year, content);
        if (i > 0 && days[i].Day < days[i - 1].Day) Fail("days out of order", content);
    }
    return 0;
}
