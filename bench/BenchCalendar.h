#pragma once

// A calendar file as a busy user's might be: 1 MiB of 5,000 events from
// 2016 to 2035, most of them one-off (all-day, and timed in Korea's zone),
// some repeating (with `repeating`: 100 every year, 20 twice a week and 20
// by the lunar calendar). The same bytes on every call.

#include <cstddef>
#include <cstdio>
#include <string>

namespace weekcal {

inline constexpr int kBenchEvents = 5000;
inline constexpr std::size_t kBenchCalendarSize = 1024 * 1024;

inline std::string BenchCalendar(bool repeating = true) {
    std::string file =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//bench//EN\r\n"
        "BEGIN:VTIMEZONE\r\nTZID:Asia/Seoul\r\nBEGIN:STANDARD\r\nDTSTART:19700101T000000\r\n"
        "TZOFFSETFROM:+0900\r\nTZOFFSETTO:+0900\r\nTZNAME:KST\r\nEND:STANDARD\r\n"
        "END:VTIMEZONE\r\n";
    // Each event padded with a description to its share of the size.
    const std::size_t share = kBenchCalendarSize / kBenchEvents;
    char line[256];
    for (int i = 0; i < kBenchEvents; ++i) {
        const int year = 2016 + i % 20;
        const int month = 1 + (i / 20) % 12;
        const int day = 1 + (i / 240) % 28;
        std::string event = "BEGIN:VEVENT\r\n";
        std::snprintf(line, sizeof line, "UID:bench-%d@example.org\r\n", i);
        event += line;
        if (i % 2 == 0) {
            std::snprintf(line, sizeof line, "DTSTART;VALUE=DATE:%04d%02d%02d\r\n", year, month,
                          day);
        } else {
            std::snprintf(line, sizeof line, "DTSTART;TZID=Asia/Seoul:%04d%02d%02dT%02d3000\r\n",
                          year, month, day, 8 + i % 10);
        }
        event += line;
        if (repeating && i % 50 == 3) event += "RRULE:FREQ=YEARLY\r\n";
        if (repeating && i % 250 == 7) event += "RRULE:FREQ=WEEKLY;BYDAY=MO,WE\r\n";
        if (repeating && i % 250 == 9) event += "RRULE:RSCALE=DANGI;FREQ=YEARLY;SKIP=BACKWARD\r\n";
        if (i % 10 == 4) event += "CATEGORIES:Holiday\r\n";
        std::snprintf(line, sizeof line, "SUMMARY:일정 %d\r\n", i);
        event += line;
        const std::size_t end = std::string_view("END:VEVENT\r\n").size();
        if (event.size() + end + 16 < share) {
            event += "DESCRIPTION:" + std::string(share - event.size() - end - 14, 'x') + "\r\n";
        }
        file += event + "END:VEVENT\r\n";
    }
    return file + "END:VCALENDAR\r\n";
}

}  // namespace weekcal
