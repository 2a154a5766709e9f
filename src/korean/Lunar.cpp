// The Korean lunar calendar (음력) from its tables: solar to lunar and back.

#include "korean/Lunar.h"

#include <cstddef>
#include <iterator>
#include <utility>

#include "calendar/IsoDate.h"
#include "korean/AlmanacTableLayout.h"

namespace weekcal {

namespace {

// The lunar calendar at compile time. The public functions below are these,
// so that the known facts can be pinned by static_assert.
constexpr DayNumber kFirstDay = DayNumberFromCivil(kFirstPublishedLunarYear, 2, 13);
constexpr DayNumber kLastDay = DayNumberFromCivil(kLastLunarYear, 12, 31);

// One word per lunar year, laid out as AlmanacTableLayout.h says. The
// published tables of 1391 to 2050 (LunarTable.inc, which names their
// source) give the years to 2049; the years from 2050 on are computed from
// the Sun and the Moon by the same rules (ComputedLunarTable.inc, made by
// tools/almanac/), and agree with the published lunar 2050 on every day the
// tables have (checked below).
constexpr std::uint32_t kPublishedWords[] = {
#include "korean/LunarTable.inc"
};
constexpr std::uint32_t kComputedWords[] = {
#include "korean/ComputedLunarTable.inc"
};
constexpr std::int64_t kFirstYear = kFirstPublishedLunarYear;
constexpr std::int64_t kFirstComputedYear = kFirstCarriedComputedLunarYear;
constexpr std::int64_t kLastYear = kLastLunarYear;
static_assert(kFirstYear + static_cast<std::int64_t>(std::size(kPublishedWords)) - 1 ==
              kLastPublishedLunarYear);
static_assert(kFirstComputedYear + static_cast<std::int64_t>(std::size(kComputedWords)) - 1 ==
              kLastYear);

// The published tables end at lunar 2050-11-18: of lunar 2050 they give
// the new year, the leap month and the lengths of months 1 to 10 with the
// leap month (bits 0 to 10), which fix every day to solar 2050-12-31.
constexpr std::uint32_t kPublishedBitsOf2050 = ~EncodeLunarYear({(1u << 11) | (1u << 12), 0, 0});
static_assert(((kPublishedWords[std::size(kPublishedWords) - 1] ^ kComputedWords[0]) &
               kPublishedBitsOf2050) == 0);

struct LunarYear {
    DayNumber NewYear;         // the solar day of lunar 1 January
    unsigned LeapAfter;        // the month the leap month follows; 0 when none
    unsigned MonthCount;       // 12, or 13 with the leap month
    std::uint32_t LongMonths;  // bit i: the i-th month of the year has 30 days
};

constexpr bool InTables(std::int64_t year) {
    return year >= kFirstYear && year <= kLastYear;
}

// year: InTables(year).
constexpr LunarYear YearOf(std::int64_t year) {
    const std::uint32_t word =
        year < kFirstComputedYear
            ? kPublishedWords[static_cast<std::size_t>(year - kFirstYear)]
            : kComputedWords[static_cast<std::size_t>(year - kFirstComputedYear)];
    const LunarYearFields fields = DecodeLunarYear(word);
    return {DayNumberFromCivil(year, 1, 1) + fields.NewYearOffset, fields.LeapAfter,
            fields.LeapAfter == 0 ? 12u : 13u, fields.LongMonths};
}

// Days of the index-th month of the year (0 first, the leap month counted in
// its place), as the tables give it, before any cut at kLastDay.
constexpr unsigned FullLength(const LunarYear& year, unsigned index) {
    return (year.LongMonths >> index) & 1u ? 30u : 29u;
}

// A month's first solar day and its days up to kLastDay; Length 0 when the
// tables have no such month.
struct MonthSpan {
    DayNumber First;
    unsigned Length;
};

constexpr MonthSpan SpanOf(std::int64_t year, unsigned month, bool leap) {
    if (!InTables(year) || month < 1 || month > 12) {
        return {0, 0};
    }
    const LunarYear info = YearOf(year);
    if (leap && info.LeapAfter != month) {
        return {0, 0};
    }
    const bool afterLeap = leap || (info.LeapAfter != 0 && month > info.LeapAfter);
    const unsigned index = month - 1 + (afterLeap ? 1u : 0u);
    DayNumber first = info.NewYear;
    for (unsigned i = 0; i < index; ++i) {
        first += FullLength(info, i);
    }
    if (first > kLastDay) {
        return {first, 0};
    }
    const DayNumber left = kLastDay - first + 1;
    const unsigned full = FullLength(info, index);
    return {first, left < full ? static_cast<unsigned>(left) : full};
}

constexpr std::optional<LunarDate> LunarOf(DayNumber day) {
    if (day < kFirstDay || day > kLastDay) {
        return std::nullopt;
    }
    // Lunar new year falls in January or February, so the day belongs to the
    // lunar year of its solar year or to the one before.
    std::int64_t year = CivilFromDayNumber(day).Year;
    if (day < YearOf(year).NewYear) {
        --year;
    }
    const LunarYear info = YearOf(year);
    auto offset = static_cast<unsigned>(day - info.NewYear);
    for (unsigned index = 0; index < info.MonthCount; ++index) {
        const unsigned length = FullLength(info, index);
        if (offset < length) {
            const bool pastLeap = info.LeapAfter != 0 && index >= info.LeapAfter;
            const unsigned month = index + 1 - (pastLeap ? 1u : 0u);
            return LunarDate{year, month, info.LeapAfter != 0 && index == info.LeapAfter,
                             offset + 1};
        }
        offset -= length;
    }
    return std::nullopt;  // not reached: the years of the table meet end to end
}

constexpr std::optional<DayNumber> DayOf(const LunarDate& date) {
    const MonthSpan span = SpanOf(date.Year, date.Month, date.Leap);
    if (date.Day < 1 || date.Day > span.Length) {
        return std::nullopt;
    }
    return span.First + date.Day - 1;
}

// Each year of the table ends the day before the next begins, and the first
// and the last day are where the tables begin and end.
constexpr bool TableIsContinuous() {
    for (std::int64_t year = kFirstYear; year < kLastYear; ++year) {
        const LunarYear info = YearOf(year);
        DayNumber end = info.NewYear;
        for (unsigned index = 0; index < info.MonthCount; ++index) {
            end += FullLength(info, index);
        }
        if (end != YearOf(year + 1).NewYear) {
            return false;
        }
    }
    return YearOf(kFirstYear).NewYear == kFirstDay;
}

static_assert(TableIsContinuous());
static_assert(LunarOf(kFirstDay) == LunarDate{1391, 1, false, 1});
static_assert(LunarOf(DayNumberFromCivil(2050, 12, 31)) == LunarDate{2050, 11, false, 18});
static_assert(!LunarOf(kFirstDay - 1) && !LunarOf(kLastDay + 1));
// 설날 and 추석 of 2025 and 2026.
static_assert(LunarOf(DayNumberFromCivil(2025, 1, 29)) == LunarDate{2025, 1, false, 1});
static_assert(LunarOf(DayNumberFromCivil(2025, 10, 6)) == LunarDate{2025, 8, false, 15});
static_assert(DayOf({2026, 1, false, 1}) == DayNumberFromCivil(2026, 2, 17));
static_assert(DayOf({2026, 8, false, 15}) == DayNumberFromCivil(2026, 9, 25));
// 윤6월 of 2025 begins on solar 2025-07-25; 2027 has no leap month.
static_assert(DayOf({2025, 6, true, 1}) == DayNumberFromCivil(2025, 7, 25));
static_assert(!DayOf({2027, 6, true, 1}));
// The last month is cut at kLastDay.
static_assert(LunarOf(kLastDay)->Day ==
              SpanOf(2200, LunarOf(kLastDay)->Month, LunarOf(kLastDay)->Leap).Length);

std::string MonthText(unsigned month, bool leap) {
    return (leap ? "윤" : "") + std::to_string(month) + "월";
}

// Why a lunar date outside the tables is refused; it names their last day.
std::string OutsideSentence() {
    constexpr LunarDate kLast = *LunarOf(kLastDay);
    return "음력 날짜는 1391년 1월 1일부터 " + std::to_string(kLast.Year) + "년 " +
           MonthText(kLast.Month, kLast.Leap) + " " + std::to_string(kLast.Day) +
           "일까지만 지원합니다.";
}

}  // namespace

const DayNumber kFirstLunarDay = kFirstDay;
const DayNumber kLastLunarDay = kLastDay;

std::optional<LunarDate> LunarFromDayNumber(DayNumber day) {
    return LunarOf(day);
}

std::optional<DayNumber> DayNumberFromLunar(const LunarDate& date) {
    return DayOf(date);
}

unsigned LunarMonthLength(std::int64_t year, unsigned month, bool leap) {
    return SpanOf(year, month, leap).Length;
}

std::string LunarDateError(const LunarDate& date) {
    const std::string month = MonthText(date.Month, date.Leap);
    if (date.Month < 1 || date.Month > 12) {
        return "음력 " + month + "은 없습니다.";
    }
    if (date.Day == 0) {
        return "음력 " + month + " 0일은 없습니다.";
    }
    static const std::string kOutside = OutsideSentence();
    if (!InTables(date.Year)) {
        return kOutside;
    }
    const std::string year = "음력 " + std::to_string(date.Year) + "년";
    const unsigned leapAfter = YearOf(date.Year).LeapAfter;
    if (date.Leap && leapAfter == 0) {
        return year + "에는 윤달이 없습니다.";
    }
    if (date.Leap && leapAfter != date.Month) {
        return year + "의 윤달은 " + MonthText(leapAfter, true) + "입니다.";
    }
    const MonthSpan span = SpanOf(date.Year, date.Month, date.Leap);
    if (span.Length == 0 || span.First + date.Day - 1 > kLastDay) {
        return kOutside;
    }
    if (date.Day > span.Length) {
        return year + " " + month + "은 " + std::to_string(span.Length) + "일까지 있습니다.";
    }
    return {};
}

std::string LunarDateText(const LunarDate& date) {
    return "음력 " + MonthText(date.Month, date.Leap) + " " + std::to_string(date.Day) + "일";
}

TypedDateReading ReadTypedLunarDate(std::string_view text, bool leap) {
    const std::optional<DateFields> fields = ReadDateFields(text);
    if (!fields) return {std::nullopt, TypedDateFormReason()};
    // Month and day have at most two digits; the year is checked against
    // the tables by LunarDateError.
    const LunarDate lunar{fields->Year, static_cast<unsigned>(fields->Month), leap,
                          static_cast<unsigned>(fields->Day)};
    if (std::string error = LunarDateError(lunar); !error.empty()) {
        return {std::nullopt, std::move(error)};
    }
    return {CivilFromDayNumber(*DayNumberFromLunar(lunar)), {}};
}

std::optional<TypedLunarText> LunarTextOf(const CivilDate& date) {
    const std::optional<LunarDate> lunar =
        LunarFromDayNumber(DayNumberFromCivil(date.Year, date.Month, date.Day));
    if (!lunar) return std::nullopt;
    return TypedLunarText{IsoDateText({lunar->Year, lunar->Month, lunar->Day}), lunar->Leap};
}

}  // namespace weekcal
