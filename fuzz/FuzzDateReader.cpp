// Fuzz target for the date text reader: any bytes as the text, under any
// short-date pattern, any separator and any clock year. Every input must
// give either the date that an independent reading of the text names, or
// EConvertError with the exact message; anything else aborts.
//
// Input layout (FuzzedDataProvider): the pattern (a string of at most 32
// bytes, ended by a backslash and another character) and then the text
// from the front; the clock year (4 bytes, little-endian) and the separator
// (1 byte) from the back.

#include <fuzzer/FuzzedDataProvider.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/DateReader.h"
#include "runtime/DateTime.h"
#include "runtime/Exceptions.h"
#include "runtime/FormatSettings.h"

namespace {

using weekcal::TDateTime;
using weekcal::TFormatSettings;

[[noreturn]] void Fail(const char* what, std::string_view text, const TFormatSettings& settings,
                       std::int32_t clockYear) {
    std::fprintf(stderr, "%s\n  text \"%.*s\" pattern \"%s\" separator %d clock %d\n", what,
                 static_cast<int>(text.size()), text.data(), settings.ShortDateFormat.c_str(),
                 settings.DateSeparator, clockYear);
    std::abort();
}

enum class Order { DayMonthYear, MonthDayYear, YearMonthDay };

// The first of d, m, y (either case; e counts as y) decides; none gives
// month-day-year.
Order OrderOfPattern(std::string_view pattern) {
    for (const char c : pattern) {
        if (c == 'd' || c == 'D') return Order::DayMonthYear;
        if (c == 'm' || c == 'M') return Order::MonthDayYear;
        if (c == 'y' || c == 'Y' || c == 'e' || c == 'E') return Order::YearMonthDay;
    }
    return Order::MonthDayYear;
}

struct Written {
    std::int64_t Value;
    std::size_t Length;  // characters, leading zeros included
};

// The numbers of a date text, read by the rules of the reader's contract:
// blanks skipped before every number and separator, digits taken while the
// value is below 1000, two or three numbers, one trailing separator.
std::optional<std::vector<Written>> NumbersOf(std::string_view text, char separator) {
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && text[i] == ' ') ++i;
    };
    const auto number = [&]() -> std::optional<Written> {
        skipBlanks();
        const std::size_t start = i;
        std::int64_t value = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 1000; ++i) {
            value = 10 * value + (text[i] - '0');
        }
        if (i == start) return std::nullopt;
        return Written{value, i - start};
    };
    const auto separatorNext = [&] {
        skipBlanks();
        if (i < text.size() && text[i] == separator) {
            ++i;
            return true;
        }
        return false;
    };

    std::vector<Written> numbers;
    for (int k = 0; k < 3; ++k) {
        const std::optional<Written> n = number();
        if (!n) {
            // Only a third number may be missing, after a trailing separator.
            if (k < 2) return std::nullopt;
            break;
        }
        numbers.push_back(*n);
        if (!separatorNext()) {
            if (k == 0) return std::nullopt;
            break;
        }
    }
    skipBlanks();
    if (i != text.size()) return std::nullopt;
    return numbers;
}

// The date value the reader must return for `text`, computed with
// std::chrono's civil calendar, or nothing when the text is no date.
std::optional<TDateTime> OracleDate(std::string_view text, const TFormatSettings& settings,
                                    std::int32_t clockYear) {
    const auto numbers = NumbersOf(text, settings.DateSeparator);
    if (!numbers) return std::nullopt;
    const Order order = OrderOfPattern(settings.ShortDateFormat);
    const bool hasYear = numbers->size() == 3;
    Written year{}, month{}, day{};
    if (!hasYear) {
        month = (*numbers)[order == Order::DayMonthYear ? 1 : 0];
        day = (*numbers)[order == Order::DayMonthYear ? 0 : 1];
    } else if (order == Order::DayMonthYear) {
        day = (*numbers)[0], month = (*numbers)[1], year = (*numbers)[2];
    } else if (order == Order::MonthDayYear) {
        month = (*numbers)[0], day = (*numbers)[1], year = (*numbers)[2];
    } else {
        year = (*numbers)[0], month = (*numbers)[1], day = (*numbers)[2];
    }

    std::int64_t fullYear = clockYear;
    if (hasYear && year.Length > 2) {
        fullYear = year.Value;
    } else if (hasYear) {
        // The one year from clockYear - 50 to clockYear + 49 ending in the
        // same two digits.
        fullYear = std::int64_t{clockYear} - 50;
        while (((fullYear % 100) + 100) % 100 != year.Value) ++fullYear;
    }
    if (fullYear < 1 || fullYear > 9999 || month.Value < 1 || month.Value > 12 || day.Value < 1 ||
        day.Value > 31) {
        return std::nullopt;
    }
    using namespace std::chrono;
    const year_month_day date{std::chrono::year{static_cast<int>(fullYear)},
                              std::chrono::month{static_cast<unsigned>(month.Value)},
                              std::chrono::day{static_cast<unsigned>(day.Value)}};
    if (!date.ok()) return std::nullopt;
    const sys_days dateZero{std::chrono::year{1899} / December / 30};
    return static_cast<TDateTime>((sys_days{date} - dateZero).count());
}

// A number as decimal digits, zero-padded on the left to `width`.
std::string Padded(std::int64_t number, std::size_t width) {
    std::string digits = std::to_string(number);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

// The date of `value` written back as four-digit year, month and day in the
// pattern's order with its separator. Built as a std::string, so that any
// separator byte, NUL included, stays in the text.
std::string WrittenBack(TDateTime value, const TFormatSettings& settings) {
    using namespace std::chrono;
    const sys_days dateZero{std::chrono::year{1899} / December / 30};
    const year_month_day date{dateZero + days{static_cast<std::int64_t>(value)}};
    const std::string y = Padded(int{date.year()}, 4);
    const std::string m = Padded(unsigned{date.month()}, 2);
    const std::string d = Padded(unsigned{date.day()}, 2);
    const char s = settings.DateSeparator;
    switch (OrderOfPattern(settings.ShortDateFormat)) {
        case Order::DayMonthYear:
            return d + s + m + s + y;
        case Order::MonthDayYear:
            return m + s + d + s + y;
        case Order::YearMonthDay:
            break;
    }
    return y + s + m + s + d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto clockYear = static_cast<std::int32_t>(input.ConsumeIntegral<std::uint32_t>());
    const auto separator = static_cast<char>(input.ConsumeIntegral<unsigned char>());
    const TFormatSettings settings{input.ConsumeRandomLengthString(32), separator};
    const std::string text = input.ConsumeRemainingBytesAsString();

    const std::optional<TDateTime> expected = OracleDate(text, settings, clockYear);
    TDateTime value = 0;
    try {
        value = weekcal::StrToDate(text, settings, clockYear);
    } catch (const weekcal::EConvertError& error) {
        if (expected) Fail("raised EConvertError for a date", text, settings, clockYear);
        // what() is a C string: it ends at a NUL byte of the text.
        const std::string message = "'" + text + "' is not a valid date";
        if (error.Message() != message || std::string_view(error.what()) != message.c_str()) {
            Fail("wrong message", text, settings, clockYear);
        }
        return 0;
    } catch (...) {
        Fail("raised something other than EConvertError", text, settings, clockYear);
    }
    if (!expected) Fail("read a date from a text that names none", text, settings, clockYear);
    if (value != *expected)
        Fail("read another date than the text names", text, settings, clockYear);

    // The value is a day of years 1 to 9999 on both calendars, and the
    // date written back in the pattern's order reads as the same value
    // (blanks and digits cannot stand as separators of a written-back date).
    const auto days = static_cast<weekcal::DayNumber>(value);
    const weekcal::CivilDate civil = weekcal::CivilFromDayNumber(days);
    using namespace std::chrono;
    const year_month_day date{sys_days{std::chrono::year{1899} / December / 30} +
                              std::chrono::days{days}};
    if (civil.Year < 1 || civil.Year > 9999 || civil.Year != int{date.year()} ||
        civil.Month != unsigned{date.month()} || civil.Day != unsigned{date.day()}) {
        Fail("civil date of the value disagrees with std::chrono", text, settings, clockYear);
    }
    if (separator != ' ' && (separator < '0' || separator > '9')) {
        const std::string back = WrittenBack(value, settings);
        TDateTime again = 0;
        try {
            again = weekcal::StrToDate(back, settings, clockYear);
        } catch (const weekcal::EConvertError&) {
            Fail("date written back does not read as a date", back, settings, clockYear);
        }
        if (again != value) Fail("date written back reads as another", back, settings, clockYear);
    }
    return 0;
}
