// Fuzz target for the week row: any 32-bit year and clock year, month 1 to
// 12 and week 1 to 5, under the program's own settings. The seven texts
// must equal those of an independent computation on std::chrono's
// calendar, and the error must come exactly when the text of the 1st does
// not read as a date, with the exact message; anything else aborts.
//
// Input layout (FuzzedDataProvider, all from the back): the year (4 bytes,
// little-endian, two's complement), the clock year (4 bytes, likewise),
// then one byte each for the month (1 + byte % 12) and the week
// (1 + byte % 5).

#include <fuzzer/FuzzedDataProvider.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "calendar/WeekRow.h"
#include "runtime/Exceptions.h"
#include "runtime/FormatSettings.h"

namespace {

using weekcal::WeekTexts;

struct Selection {
    std::int32_t Year;
    std::int32_t Month;
    std::int32_t Week;
    std::int32_t ClockYear;
};

[[noreturn]] void Fail(const char* what, const Selection& s) {
    std::fprintf(stderr, "%s\n  year %d month %d week %d clock %d\n", what, s.Year, s.Month, s.Week,
                 s.ClockYear);
    std::abort();
}

// The year whose 1st of the month the text "Y-M-01" names under the
// year-month-day settings with "-", or nothing when it names none: a
// negative year starts with the separator, a year of five or more digits
// leaves a digit over, years 0 to 99 are written with one or two digits
// and move into the clock's hundred years, and the result must lie in
// years 1 to 9999.
std::optional<int> OracleYear(std::int32_t year, std::int32_t clockYear) {
    if (year < 0 || year > 9999) return std::nullopt;
    std::int64_t shown = year;
    if (year <= 99) {
        shown = std::int64_t{clockYear} - 50;
        while (((shown % 100) + 100) % 100 != year) ++shown;
    }
    if (shown < 1 || shown > 9999) return std::nullopt;
    return static_cast<int>(shown);
}

// Sunday to Saturday of the week around the 1st + 7 * (week - 1), on the
// standard library's calendar.
WeekTexts OracleWeek(int year, std::int32_t month, std::int32_t week) {
    using namespace std::chrono;
    const sys_days first{std::chrono::year{year} /
                         std::chrono::month{static_cast<unsigned>(month)} / 1};
    const sys_days reference = first + days{7 * (week - 1)};
    const sys_days sunday = reference - (weekday{reference} - Sunday);
    WeekTexts texts;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        const unsigned day{year_month_day{sunday + days{static_cast<int>(k)}}.day()};
        char text[4];
        std::snprintf(text, sizeof text, "%02u", day);
        texts[k] = text;
    }
    return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    Selection s{};
    s.Year = static_cast<std::int32_t>(input.ConsumeIntegral<std::uint32_t>());
    s.ClockYear = static_cast<std::int32_t>(input.ConsumeIntegral<std::uint32_t>());
    s.Month = input.ConsumeIntegralInRange<std::int32_t>(1, 12);
    s.Week = input.ConsumeIntegralInRange<std::int32_t>(1, 5);

    const std::optional<int> year = OracleYear(s.Year, s.ClockYear);
    try {
        const WeekTexts texts =
            weekcal::WeekRow(s.Year, s.Month, s.Week, weekcal::UserFormatSettings(), s.ClockYear);
        if (!year) Fail("showed a week for a year that does not read as a date", s);
        if (texts != OracleWeek(*year, s.Month, s.Week)) Fail("showed another week", s);
    } catch (const weekcal::EConvertError& error) {
        if (year) Fail("raised EConvertError for a year that reads as a date", s);
        const std::string message = "'" + std::to_string(s.Year) + "-" + std::to_string(s.Month) +
                                    "-01' is not a valid date";
        if (error.Message() != message || error.what() != message) Fail("wrong message", s);
    } catch (...) {
        Fail("raised something other than EConvertError", s);
    }
    return 0;
}
