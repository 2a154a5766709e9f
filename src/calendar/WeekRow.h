#pragma once

// The week row: the day of the month of each day of one week of a chosen
// month, Sunday first.
//
// Week N of month M of year Y is the Sunday-to-Saturday week around the
// reference day R = (1st of the month) + 7 * (N - 1): week 1 lies around the
// 1st, week 5 around the 29th, and in a month shorter than 29 days week 5
// runs on into the next month. The 1st is found by reading the text
// "<Y>-<M>-01" (unpadded) with the date text reader, so a year outside what
// the reader accepts raises EConvertError naming that text.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/DateTime.h"
#include "runtime/FormatSettings.h"

namespace weekcal {

using WeekDays = std::array<DayNumber, 7>;     // Sunday to Saturday
using WeekTexts = std::array<std::string, 7>;  // Sunday to Saturday, "01" to "31"

// The short Korean day names, Sunday to Saturday: the table's headings.
inline constexpr std::array<std::string_view, 7> kDayNames{"일", "월", "화", "수",
                                                           "목", "금", "토"};

// "<year>-<month>-01" with neither number padded: 2008 and 1 give "2008-1-01".
std::string FirstOfMonthText(std::int32_t year, std::int32_t month);

// The Sunday on or before `reference`.
constexpr DayNumber SundayOnOrBefore(DayNumber reference) {
    return reference - DayOfTheWeek(reference) % kSunday;
}

// The seven days of week `week` (1 to 5) of month `month` (1 to 12) of
// `year`, under `settings` and the clock year of the two-digit-year rule.
// Raises EConvertError ("'<text>' is not a valid date") when the text of the
// 1st does not read as a date; nothing is returned then.
WeekDays WeekOf(std::int32_t year, std::int32_t month, std::int32_t week,
                const TFormatSettings& settings, std::int32_t clockYear);

// The "dd" texts of the seven days of WeekOf, with its contract.
WeekTexts WeekRow(std::int32_t year, std::int32_t month, std::int32_t week,
                  const TFormatSettings& settings, std::int32_t clockYear);

// A day written out in full, in Korean: "2008년 11월 30일 일요일". Numbers
// are unpadded; the year is the proleptic Gregorian one (0 is the year
// before year 1), since week 1 of January of year 1 starts in it.
std::string FullDateText(DayNumber day);

// What a screen reader reads of a day's cell: the day in full, followed by
// ", 오늘" when it is `today`: "2026년 12월 16일 수요일, 오늘".
std::string DayDescription(DayNumber day, DayNumber today);

// A week as one short Korean phrase, from its first to its last day: the
// first day in full, and of the last day only what differs, then the
// weekday: "2008년 12월 7일 일요일부터 13일 토요일까지", "2008년 11월 30일
// 일요일부터 12월 6일 토요일까지", "2008년 12월 28일 일요일부터 2009년 1월 3일
// 토요일까지". Screen readers speak it when the row changes.
std::string WeekSpanText(const WeekDays& days);

static_assert(SundayOnOrBefore(DayNumberFromCivil(2008, 12, 1)) ==
              DayNumberFromCivil(2008, 11, 30));
static_assert(SundayOnOrBefore(DayNumberFromCivil(2008, 6, 1)) == DayNumberFromCivil(2008, 6, 1));
static_assert(SundayOnOrBefore(DayNumberFromCivil(2008, 11, 29)) ==
              DayNumberFromCivil(2008, 11, 23));

}  // namespace weekcal
