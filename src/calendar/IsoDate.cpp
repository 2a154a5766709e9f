// Reading dates written as text: YYYY-MM-DD, and the numbers of a typed date.

#include "IsoDate.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "calendar/DateSelection.h"
#include "runtime/Text.h"

namespace weekcal {

namespace {

constexpr std::array<std::string_view, 12> kMonthNames{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// Takes the digits at the front of `text`, at least one and at most
// `maxDigits`; their value, at most 10^9 (more digits count as that).
std::optional<std::int64_t> TakeNumber(std::string_view& text, std::size_t maxDigits) {
    const std::optional<DigitRun> digits = TakeDigits(text, maxDigits);
    if (!digits) return std::nullopt;
    return digits->Value;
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

// Takes `separator` and the blanks after it.
bool TakeSeparator(std::string_view& text, char separator) {
    if (!text.starts_with(separator)) return false;
    text = TrimmedFront(text.substr(1), kBlanksAndLineEnds);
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
            return Invalid(quoted, std::string(EnglishMonthName(monthNumber)) + " " +
                                       std::to_string(*year) + " has " +
                                       std::to_string(DaysInMonth(*year, monthNumber)) + " days");
        }
        case DateFault::None:
            break;
    }
    return {CivilDate{*year, static_cast<unsigned>(*month), static_cast<unsigned>(*day)}, {}};
}

std::string_view EnglishMonthName(unsigned month) {
    return kMonthNames[month - 1];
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

std::optional<DateFields> ReadDateFields(std::string_view text) {
    const std::string_view trimmed = Trimmed(text, kBlanksAndLineEnds);
    if (std::optional<DateFields> fields = EightDigits(trimmed)) return fields;
    return Separated(trimmed);
}

}  // namespace weekcal
