// Fuzz target for the reader of the user's holiday file: any bytes as the
// file's content. What the reader makes of them is checked against an
// independent reading of the lines; anything else aborts:
// - content is refused whole, in one line "weekcal: FILE: reason\n" and
//   with no days, exactly when it holds a NUL byte or is not well-formed
//   UTF-8 (by the table of well-formed byte sequences of the Unicode
//   standard), and the line number it names lies within the content;
// - otherwise every line that is neither blank nor a comment gives either
//   one error line "weekcal: FILE:LINE: reason\n", its own number and no
//   control character, or the next day once or the next yearly day (a
//   line that starts with "매년 " or "음력 "), in the file's order;
// - a day once has the date its line writes (read here digit by digit and
//   counted by std::chrono), in years 100 to 9999; a yearly day has the
//   month, leap and day its line writes, and its days in the years asked
//   for lie in those years, a lunar one on its month by the lunar calendar;
// - a day's name is the rest of the line without the blanks around it
//   (tabs and Unicode's space separators), or without a last tab field
//   exactly 휴일 or 기념일 after a non-empty name,
//   which makes the day a day off or an anniversary (unmarked: a day once
//   is a day off, a yearly one an anniversary): well-formed UTF-8 of 1 to
//   100 characters, none of them a control character.
//
// Input layout: the whole input is the content.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TextOracle.h"
#include "korean/Lunar.h"
#include "korean/UserHolidays.h"
#include "runtime/DateTime.h"

namespace {

using namespace fuzz_text;

constexpr std::string_view kFile = "/home/u/.config/weekcal/holidays.tsv";

[[noreturn]] void Fail(const char* what, std::string_view content) {
    std::fprintf(stderr, "%s\n  content (%zu bytes): [%.*s]\n", what, content.size(),
                 static_cast<int>(content.size()), content.data());
    std::abort();
}

// The year, month and day that a date part "digits-digits-digits" writes.
std::optional<std::chrono::year_month_day> WrittenDate(std::string_view text) {
    std::int64_t numbers[3] = {};
    std::size_t count = 0;
    bool digits = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9' && count < 3) {
            numbers[count] = std::min<std::int64_t>(numbers[count] * 10 + (c - '0'), 32767);
            digits = true;
        } else if (c == '-' && digits && count < 2) {
            ++count;
            digits = false;
        } else {
            return std::nullopt;
        }
    }
    if (count != 2 || !digits || numbers[1] > 12 || numbers[2] > 31) return std::nullopt;
    return std::chrono::year_month_day{std::chrono::year{static_cast<int>(numbers[0])},
                                       std::chrono::month{static_cast<unsigned>(numbers[1])},
                                       std::chrono::day{static_cast<unsigned>(numbers[2])}};
}

void CheckRefusal(const weekcal::UserHolidays& read, std::string_view content,
                  std::size_t lineCount) {
    if (read.Errors.size() != 1 || !read.Days.empty()) Fail("a refusal with more", content);
    const std::string prefix = "weekcal: " + std::string(kFile) + ": ";
    std::string_view error = read.Errors.front();
    if (!error.starts_with(prefix) || !error.ends_with('\n')) Fail("a refusal's form", content);
    error = error.substr(prefix.size(), error.size() - prefix.size() - 1);
    if (error == "larger than 1 MiB" && content.size() > weekcal::kMaxUserHolidaysFileSize) return;
    for (const std::string_view reason :
         {"not a text file: NUL byte on line ", "not a text file: invalid UTF-8 on line "}) {
        if (!error.starts_with(reason)) continue;
        const std::string_view number = error.substr(reason.size());
        if (number.empty() || number.size() > 7 || number.front() == '0' ||
            number.find_first_not_of("0123456789") != std::string_view::npos) {
            Fail("a refusal without a line number", content);
        }
        const std::size_t line = std::stoul(std::string(number));
        if (line > lineCount) Fail("a refusal names a line past the end", content);
        return;
    }
    Fail("a refusal of another form", content);
}

// The line number of an error line of a bad line; aborts on another form.
std::size_t LineOfError(std::string_view error, std::string_view content) {
    static const std::string prefix = "weekcal: " + std::string(kFile) + ":";
    if (!error.starts_with(prefix) || !error.ends_with('\n')) Fail("an error's form", content);
    error = error.substr(prefix.size(), error.size() - prefix.size() - 1);
    const std::size_t colon = error.find(": ");
    const std::string_view number = error.substr(0, colon);
    if (colon == std::string_view::npos || number.empty() || number.size() > 7 ||
        number.front() == '0' || number.find_first_not_of("0123456789") != std::string_view::npos) {
        Fail("an error without a line number", content);
    }
    if (HasControlCharacter(error)) Fail("a control character in an error", content);
    return std::stoul(std::string(number));
}

// The name a line's text after its first tab gives, and the kind its mark
// gives (none without a mark).
struct Named {
    std::string_view Name;
    std::optional<weekcal::DayKind> Kind;
};

Named NameOf(std::string_view rest) {
    const std::string_view trimmed = TrimmedName(rest);
    const std::size_t tab = trimmed.rfind('\t');
    if (tab != std::string_view::npos) {
        const std::string_view name = TrimmedName(trimmed.substr(0, tab));
        const std::string_view mark = TrimmedName(trimmed.substr(tab + 1));
        if (!name.empty() && mark == "휴일") return {name, weekcal::DayKind::UserDayOff};
        if (!name.empty() && mark == "기념일") return {name, weekcal::DayKind::UserAnniversary};
    }
    return {trimmed, std::nullopt};
}

void CheckName(const std::string& name, std::string_view content) {
    if (name.empty() || !WellFormedUtf8(name) || HasControlCharacter(name) ||
        CodePointCount(name) > 100) {
        Fail("a name that is empty, not UTF-8, too long or with a control character", content);
    }
}

void CheckDay(const weekcal::Holiday& day, std::string_view line, std::string_view content) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) Fail("a day from a line without a tab", content);
    const std::optional<std::chrono::year_month_day> written = WrittenDate(line.substr(0, tab));
    if (!written || !written->ok()) Fail("a day from a line that writes no date", content);
    using namespace std::chrono;
    const sys_days dateZero{std::chrono::year{1899} / December / 30};
    if ((sys_days{*written} - dateZero).count() != day.Day)
        Fail("another day than written", content);
    const weekcal::CivilDate civil = weekcal::CivilFromDayNumber(day.Day);
    if (civil.Year < 100 || civil.Year > 9999) Fail("a day outside years 100 to 9999", content);
    const Named named = NameOf(line.substr(tab + 1));
    if (day.Name != named.Name) Fail("another name than written", content);
    if (day.Kind != named.Kind.value_or(weekcal::DayKind::UserDayOff))
        Fail("another kind", content);
    CheckName(day.Name, content);
}

// The numbers a yearly date "[digits-][윤]digits-digits" writes, as the
// reader must have kept them.
bool WritesTheDate(std::string_view text, const weekcal::UserDate& date) {
    constexpr std::string_view kLeap = "윤";
    std::int64_t numbers[3] = {};
    std::size_t count = 0;
    bool leap = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            numbers[count] = std::min<std::int64_t>(numbers[count] * 10 + (text[i] - '0'), 1 << 30);
        } else if (text[i] == '-' && count < 2) {
            ++count;
        } else if (text.substr(i).starts_with(kLeap)) {
            leap = true;
            i += kLeap.size() - 1;
        } else {
            return false;
        }
    }
    const bool withYear = count == 2;
    const std::int64_t* monthDay = withYear ? numbers + 1 : numbers;
    return date.Year.has_value() == withYear && (!withYear || *date.Year == numbers[0]) &&
           date.Leap == leap && std::int64_t{date.Month} == monthDay[0] &&
           std::int64_t{date.Day} == monthDay[1];
}

void CheckYearlyDay(const weekcal::UserYearlyDay& yearly, std::string_view line,
                    std::string_view content) {
    const bool lunar = line.starts_with("음력 ");
    const weekcal::UserDateRepeat repeat =
        lunar ? weekcal::UserDateRepeat::LunarYearly : weekcal::UserDateRepeat::SolarYearly;
    if (yearly.Date.Repeat != repeat) Fail("a yearly day of another calendar", content);
    const std::size_t tab = line.find('\t');
    const std::size_t space = line.find(' ');
    std::string_view date = line.substr(space, tab - space);
    while (date.starts_with(' ')) date.remove_prefix(1);
    if (!WritesTheDate(date, yearly.Date)) Fail("another yearly date than written", content);
    if (yearly.Date.Month < 1 || yearly.Date.Month > 12 || yearly.Date.Day < 1 ||
        yearly.Date.Day > (lunar ? 30u : 31u) || (!lunar && yearly.Date.Leap)) {
        Fail("a yearly date that never comes", content);
    }
    const Named named = NameOf(line.substr(tab + 1));
    if (yearly.Name != named.Name) Fail("another name than written", content);
    if (yearly.Kind != named.Kind.value_or(weekcal::DayKind::UserAnniversary)) {
        Fail("another kind", content);
    }
    CheckName(yearly.Name, content);
}

// The yearly days of the years around the first ones written and at the
// ends of the calendars lie in the years asked for; a lunar one on its
// month by the lunar calendar.
void CheckYearlyExpansion(const weekcal::UserYearlyDays& yearly, std::string_view content) {
    std::vector<std::int64_t> years{99, 100, 1390, 1391, 2026, 2200, 2201, 9999, 10000};
    for (const weekcal::UserYearlyDay& day : yearly.Days()) {
        if (day.Date.Year) years.insert(years.end(), {*day.Date.Year - 1, *day.Date.Year});
    }
    for (const std::int64_t year : years) {
        std::vector<weekcal::Holiday> days;
        yearly.AddDaysOfYear(year, days);
        for (const weekcal::Holiday& day : days) {
            if (weekcal::CivilFromDayNumber(day.Day).Year != year) {
                Fail("a yearly day in another year", content);
            }
        }
    }
    for (const weekcal::UserYearlyDay& day : yearly.Days()) {
        if (day.Date.Repeat != weekcal::UserDateRepeat::LunarYearly) continue;
        for (const std::int64_t year : {std::int64_t{2026}, std::int64_t{2200}}) {
            for (const weekcal::DayNumber solar : weekcal::UserYearlyDaysIn(day.Date, year)) {
                const std::optional<weekcal::LunarDate> lunar = weekcal::LunarFromDayNumber(solar);
                if (!lunar || lunar->Month != day.Date.Month) {
                    Fail("a lunar day off its month", content);
                }
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    const weekcal::UserHolidays read = weekcal::ReadUserHolidays(content, kFile);
    const std::vector<std::string_view> lines = LinesOf(content);
    const bool text = size <= weekcal::kMaxUserHolidaysFileSize &&
                      content.find('\0') == std::string_view::npos && WellFormedUtf8(content);
    if (!text) {
        CheckRefusal(read, content, lines.size());
        return 0;
    }
    std::size_t nextError = 0;
    std::size_t nextDay = 0;
    std::size_t nextYearly = 0;
    if (!read.Yearly) Fail("no yearly days", content);
    const std::vector<weekcal::UserYearlyDay>& yearly = read.Yearly->Days();
    for (std::size_t number = 1; number <= lines.size(); ++number) {
        const std::string_view line = lines[number - 1];
        if (Skipped(line)) continue;
        if (nextError < read.Errors.size() &&
            LineOfError(read.Errors[nextError], content) == number) {
            ++nextError;
            continue;
        }
        if (line.starts_with("매년 ") || line.starts_with("음력 ")) {
            if (nextYearly == yearly.size())
                Fail("a line that gives neither day nor error", content);
            CheckYearlyDay(yearly[nextYearly++], line, content);
            continue;
        }
        if (nextDay == read.Days.size()) Fail("a line that gives neither day nor error", content);
        CheckDay(read.Days[nextDay++], line, content);
    }
    if (nextYearly != yearly.size()) Fail("a yearly day of no line", content);
    CheckYearlyExpansion(*read.Yearly, content);
    if (nextError != read.Errors.size()) Fail("an error of no line, or out of order", content);
    if (nextDay != read.Days.size()) Fail("a day of no line", content);
    return 0;
}
