#pragma once

// What the calendar files' reader tests share: small calendar files, a
// time zone set for a test's life, and the days a file gives in a year.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ChronoOracle.h"
#include "ical/CalendarFileDays.h"
#include "ical/IcsReader.h"

namespace weekcal {

inline constexpr std::string_view kFile = "/home/u/.config/weekcal/cal.ics";

// The zone the timed events name: Korea's, without summer time.
inline constexpr std::string_view kSeoulZone =
    "BEGIN:VTIMEZONE\r\nTZID:Asia/Seoul\r\nBEGIN:STANDARD\r\nDTSTART:19700101T000000\r\n"
    "TZOFFSETFROM:+0900\r\nTZOFFSETTO:+0900\r\nTZNAME:KST\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";

// A calendar file of `events` (lines ending in "\n", written here with
// CRLF as RFC 5545 has it), with a VTIMEZONE for Asia/Seoul.
inline std::string Calendar(std::string_view events,
                            std::string_view prodId = "-//test//test//EN") {
    std::string file = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:" + std::string(prodId) + "\r\n";
    file += kSeoulZone;
    for (const char c : events) {
        if (c == '\n') file += '\r';
        file += c;
    }
    return file + "END:VCALENDAR\r\n";
}

// Sets TZ (or unsets it, for /etc/localtime) for the life of the object.
class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        if (zone != nullptr) {
            setenv("TZ", zone, 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ~ScopedTimeZone() {
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

  private:
    std::optional<std::string> old_;
};

struct ExpectedDay {
    int Year;
    unsigned Month;
    unsigned Day;
    DayKind Kind;
    std::string Name;
};

struct Shown {
    DayNumber Day;
    DayKind Kind;
    std::string Name;
    friend bool operator==(const Shown&, const Shown&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Shown& shown) {
        const CivilDate date = CivilFromDayNumber(shown.Day);
        return out << date.Year << '-' << date.Month << '-' << date.Day << ' '
                   << static_cast<int>(shown.Kind) << ' ' << shown.Name;
    }
};

inline std::vector<Shown> Expected(const std::vector<ExpectedDay>& days) {
    std::vector<Shown> shown;
    for (const ExpectedDay& day : days) {
        shown.push_back({OracleDayNumber(day.Year, day.Month, day.Day), day.Kind, day.Name});
    }
    return shown;
}

// What the file's content gives in `year`: the days, and the error lines.
struct Reading {
    std::vector<Holiday> Days;
    std::vector<std::string> Errors;
};
inline Reading Read(const std::string& content, std::int64_t year) {
    CalendarFile file = ReadCalendarText(content, kFile);
    Reading reading{{}, file.Errors};
    std::vector<CalendarFile> files;
    files.push_back(std::move(file));
    CalendarFileDays(std::move(files)).AddDaysOfYear(year, reading.Days);
    return reading;
}

inline std::vector<Shown> ShownOf(const std::vector<Holiday>& days) {
    std::vector<Shown> shown;
    for (const Holiday& day : days) shown.push_back({day.Day, day.Kind, day.Name});
    return shown;
}

// "weekcal: FILE:LINE: reason\n"; LINE 0 for a line of the whole file.
inline std::string ErrorLine(int line, std::string_view reason) {
    return "weekcal: " + std::string(kFile) + (line > 0 ? ":" + std::to_string(line) : "") + ": " +
           std::string(reason) + "\n";
}

inline constexpr DayKind kAnniversary = DayKind::UserAnniversary;
inline constexpr DayKind kDayOff = DayKind::UserDayOff;
inline constexpr DayKind kTimed = DayKind::UserEvent;

}  // namespace weekcal
