#include "IsoDate.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "calendar/DateSelection.h"

namespace weekcal {

namespace {

constexpr std::array<std::string_view, 12> kMonthNames{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Takes the digits at the front of `text`, at least one and at most
// `maxDigits`; their value, at most 10^9 (more digits count as that).
std::optional<std::int64_t> TakeNumber(std::string_view& text, std::size_t maxDigits) {
    std::size_t length = 0;
    std::int64_t value = 0;
    while (length < text.size() && length < maxDigits && IsDigit(text[length])) {
        value = std::min<std::int64_t>(value * 10 + (text[length] - '0'), 1'000'000'000);
        ++length;
    }
    if (length == 0) return std::nullopt;
    text.remove_prefix(length);
    return value;
}

bool TakeDash(std::string_view& text) {
    if (!text.starts_with('-')) return false;
    text.remove_prefix(1);
    return true;
}

// `value` in at least `width` digits, with leading zeros after any sign.
std::string ZeroPadded(std::int64_t value, std::size_t width) {
    std::string digits = std::to_string(value);
    const std::size_t sign = value < 0 ? 1 : 0;
    digits.insert(sign, width - std::min(width, digits.size() - sign), '0');
    return digits;
}

IsoDateReading Invalid(const std::string& quoted, const std::string& reason) {
    return {std::nullopt, "invalid date " + quoted + ": " + reason};
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

void SkipBlanks(std::string_view& text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
}

// Takes `separator` and the blanks after it.
bool TakeSeparator(std::string_view& text, char separator) {
    if (!text.starts_with(separator)) return false;
    text.remove_prefix(1);
    SkipBlanks(text);
    return true;
}

// "YYYYMMDD".
std::optional<DateFields> EightDigits(std::string_view text) {
    if (text.size() != 8 || !std::all_of(text.begin(), text.end(), IsDigit)) return std::nullopt;
    std::string_view rest = text;
    const std::int64_t year = *TakeNumber(rest, 4);
    const std::int64_t month = *TakeNumber(rest, 2);
    return DateFields{year, month, *TakeNumber(rest, 2)};
}

std::optional<DateFields> Separated(std::string_view text) {
    std::string_view rest = text;
    const std::optional<std::int64_t> year = TakeNumber(rest, std::string_view::npos);
    if (!year || rest.empty()) return std::nullopt;
    const char separator = rest.front();
    if (separator != '-' && separator != '/' && separator != '.') return std::nullopt;
    if (!TakeSeparator(rest, separator)) return std::nullopt;
    const std::optional<std::int64_t> month = TakeNumber(rest, 2);
    if (!month || !TakeSeparator(rest, separator)) return std::nullopt;
    const std::optional<std::int64_t> day = TakeNumber(rest, 2);
    if (!day) return std::nullopt;
    if (separator == '.' && rest == ".") rest.remove_prefix(1);
    if (!rest.empty()) return std::nullopt;
    return DateFields{*year, *month, *day};
}

}  // namespace

std::string YearError(std::int64_t year) {
    const std::string range = "weekcal shows years 100 to 9999";
    if (year < kFirstShownYear) return "years below 100 are read as two-digit years; " + range;
    if (year > kLastShownYear) return range;
    return {};
}

DateFault SolarDateFault(std::int64_t year, std::int64_t month, std::int64_t day) {
    if (year < kFirstShownYear) return DateFault::YearBeforeShown;
    if (year > kLastShownYear) return DateFault::YearAfterShown;
    if (month < 1 || month > 12) return DateFault::NoSuchMonth;
    if (day < 1) return DateFault::NoDayZero;
    if (day > DaysInMonth(year, static_cast<unsigned>(month))) return DateFault::PastMonthEnd;
    return DateFault::None;
}

IsoDateReading ReadIsoDate(std::string_view text) {
    const std::string quoted = Quoted(text);
    std::string_view rest = text;
    const std::optional<std::int64_t> year = TakeNumber(rest, std::string_view::npos);
    const bool dash1 = year && TakeDash(rest);
    const std::optional<std::int64_t> month = dash1 ? TakeNumber(rest, 2) : std::nullopt;
    const bool dash2 = month && TakeDash(rest);
    const std::optional<std::int64_t> day = dash2 ? TakeNumber(rest, 2) : std::nullopt;
    if (!day || !rest.empty()) return Invalid(quoted, "write it as YYYY-MM-DD");
    switch (SolarDateFault(*year, *month, *day)) {
        case DateFault::YearBeforeShown:
        case DateFault::YearAfterShown:
            return {std::nullopt, "cannot show " + quoted + ": " + YearError(*year)};
        case DateFault::NoSuchMonth:
            return Invalid(quoted, "there is no month " + std::to_string(*month));
        case DateFault::NoDayZero:
            return Invalid(quoted, "there is no day 0");
        case DateFault::PastMonthEnd: {
            const auto monthNumber = static_cast<unsigned>(*month);
            return Invalid(quoted, std::string(kMonthNames[monthNumber - 1]) + " " +
                                       std::to_string(*year) + " has " +
                                       std::to_string(DaysInMonth(*year, monthNumber)) + " days");
        }
        case DateFault::None:
            break;
    }
    return {CivilDate{*year, static_cast<unsigned>(*month), static_cast<unsigned>(*day)}, {}};
}

std::string IsoDateText(const CivilDate& date) {
    return ZeroPadded(date.Year, 4) + "-" + ZeroPadded(date.Month, 2) + "-" +
           ZeroPadded(date.Day, 2);
}

std::string TodayError(const CivilDate& today) {
    const std::string error = YearError(today.Year);
    if (error.empty()) return {};
    return "cannot show today's date '" + IsoDateText(today) + "': " + error;
}

std::string Quoted(std::string_view text) {
    constexpr std::string_view kHex = "0123456789abcdef";
    const auto escaped = [&](unsigned char byte) {
        return std::string{'\\', 'x', kHex[byte >> 4], kHex[byte & 0xf]};
    };
    std::string quoted = "'";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        const auto next = static_cast<unsigned char>(i + 1 < text.size() ? text[i + 1] : 0);
        if (byte == 0xc2 && next >= 0x80 && next <= 0x9f) {
            // A C1 control character (U+0080 to U+009F) in UTF-8: a terminal
            // may act on it as on ESC and a letter.
            quoted += escaped(byte) + escaped(next);
            ++i;
        } else if (byte >= 0x20 && byte != 0x7f) {
            quoted += c;
        } else if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\t') {
            quoted += "\\t";
        } else {
            quoted += escaped(byte);
        }
    }
    return quoted + "'";
}

std::optional<DateFields> ReadDateFields(std::string_view text) {
    const std::string_view trimmed = Trimmed(text);
    if (std::optional<DateFields> fields = EightDigits(trimmed)) return fields;
    return Separated(trimmed);
}

std::string TypedDateFormReason() {
    return "날짜는 2031-02-28처럼 연-월-일로 적습니다.";
}

TypedDateReading ReadTypedSolarDate(std::string_view text) {
    const std::optional<DateFields> fields = ReadDateFields(text);
    if (!fields) return {std::nullopt, TypedDateFormReason()};
    const auto [year, month, day] = *fields;
    const std::string shown = "weekcal은 100년부터 9999년까지 보여 줍니다.";
    switch (SolarDateFault(year, month, day)) {
        case DateFault::YearBeforeShown:
            return {std::nullopt, shown + " 99년까지는 두 자리 연도로 읽힙니다."};
        case DateFault::YearAfterShown:
            return {std::nullopt, shown};
        case DateFault::NoSuchMonth:
            return {std::nullopt, std::to_string(month) + "월은 없습니다."};
        case DateFault::NoDayZero:
            return {std::nullopt, "0일은 없습니다."};
        case DateFault::PastMonthEnd: {
            const auto monthNumber = static_cast<unsigned>(month);
            return {std::nullopt, std::to_string(year) + "년 " + std::to_string(month) + "월은 " +
                                      std::to_string(DaysInMonth(year, monthNumber)) +
                                      "일까지 있습니다."};
        }
        case DateFault::None:
            break;
    }
    return {CivilDate{year, static_cast<unsigned>(month), static_cast<unsigned>(day)}, {}};
}

}  // namespace weekcal
