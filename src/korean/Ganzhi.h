#pragma once

// The sexagenary names (간지) of days, lunar years and lunar months, as the
// Korea Astronomy and Space Science Institute's converter gives them: each
// is one of 60 names, a heavenly stem (갑을병정무기경신임계) paired with an
// earthly branch (자축인묘진사오미신유술해), index 0 갑자 to 59 계해.

#include <cstdint>
#include <optional>
#include <string>

#include "korean/Lunar.h"
#include "runtime/DateTime.h"

namespace weekcal {

inline constexpr int kGanzhiCount = 60;

// The Julian day number of day 0 of the date value, 30 December 1899.
inline constexpr std::int64_t kJulianDayOfDayZero = 2415019;

// A day's index (일진): (Julian day number + 49) mod 60. Defined for every
// day number: the sum is taken mod 60 first, so it cannot overflow.
constexpr int DayGanzhiIndex(DayNumber day) {
    constexpr std::int64_t kShift = FloorMod(kJulianDayOfDayZero + 49, kGanzhiCount);
    return static_cast<int>(FloorMod(FloorMod(day, kGanzhiCount) + kShift, kGanzhiCount));
}

// A lunar year's index (세차): (year - 4) mod 60, for every year.
constexpr int YearGanzhiIndex(std::int64_t lunarYear) {
    return static_cast<int>(FloorMod(FloorMod(lunarYear, kGanzhiCount) + 56, kGanzhiCount));
}

// The index of non-leap month `month` (1 to 12) of lunar year `lunarYear`
// (월건): (12 (y mod 5) + month + 1) mod 60 for the year's index y, so
// that month 1 of a year whose stem is 갑 or 기 is 병인. Leap months have
// none.
constexpr int MonthGanzhiIndex(std::int64_t lunarYear, unsigned month) {
    const int year = YearGanzhiIndex(lunarYear);
    return static_cast<int>((12 * (year % 5) + static_cast<int>(month) + 1) % kGanzhiCount);
}

// The stem of an index, 0 (갑) to 9 (계); 6 is 경.
constexpr int GanzhiStem(int index) {
    return index % 10;
}

inline constexpr int kStemGyeong = 6;  // 경 (庚)

// "갑자" to "계해"; index: 0 to 59.
std::string GanzhiName(int index);

// The names a Korean almanac gives a day, one line: "병오년 정유월 임인일"
// with its lunar date's year and month (2026-09-25); in a leap month the
// month is left out, "을사년 을미일"; without a lunar date only the day's,
// "임인일".
std::string GanzhiText(DayNumber day, const std::optional<LunarDate>& lunar);

static_assert(DayGanzhiIndex(DayNumberFromCivil(2000, 1, 1)) == 54);   // 무오
static_assert(DayGanzhiIndex(DayNumberFromCivil(2025, 10, 6)) == 44);  // 무신
static_assert(DayGanzhiIndex(DayNumberFromCivil(2027, 2, 7)) == 53);   // 정사
static_assert(YearGanzhiIndex(2026) == 42);                            // 병오
static_assert(MonthGanzhiIndex(2026, 8) == 33);                        // 정유
static_assert(MonthGanzhiIndex(1984, 1) == 2);                         // 갑자년 병인월

}  // namespace weekcal
