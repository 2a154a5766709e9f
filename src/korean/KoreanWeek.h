#pragma once

// A shown week as a Korean calendar reads it: each day's holidays, its
// lunar date and the colour of its number, and the texts that tell them.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/WeekRow.h"
#include "korean/HolidayCalendar.h"
#include "korean/Lunar.h"
#include "korean/SolarTerms.h"

namespace weekcal {

// The colour a Korean calendar prints a day's number in: Sundays and
// holidays red, Saturdays blue, other days plain.
enum class DayInk { Plain, Red, Blue };

struct KoreanDay {
    // The days off and anniversaries, in the order of their kinds, as
    // HolidayCalendar::OfYear gives them.
    std::vector<Holiday> Holidays;
    std::optional<LunarDate> Lunar;  // none outside the lunar tables
    DayInk Ink = DayInk::Plain;
    std::optional<SolarTermDay> Term;   // the solar term whose instant falls on the day
    std::vector<std::string> FolkDays;  // the folk days (잡절): "단오", "초복"
};

using KoreanWeekDays = std::array<KoreanDay, 7>;  // Sunday to Saturday

// The Korean days of `days`, with the holidays of `holidays`. Computes each
// solar year's holidays, solar terms and folk days once, however many of
// the days fall in it.
KoreanWeekDays KoreanWeek(const WeekDays& days, const HolidayCalendar& holidays);

// Whether one of the day's holidays is a day off (IsDayOff): an
// anniversary alone is not.
bool HasDayOff(const KoreanDay& korean);

// What a screen reader reads of a day's cell: the day in full, ", 오늘"
// when it is `today`, then each holiday's and anniversary's name, the solar term's name, each
// folk day's name and the lunar date, each after ", ":
// "2026년 9월 25일 금요일, 추석, 음력 8월 15일",
// "2026년 6월 19일 금요일, 단오, 음력 5월 5일". A holiday named by its own
// date (Holiday::NamedByItsDate) is said as "공휴일": "2026년 1월 1일
// 목요일, 공휴일, 음력 11월 13일".
std::string KoreanDayDescription(DayNumber day, DayNumber today, const KoreanDay& korean);

// A day cell's tooltip, one item a line: the day in full, each holiday's
// and anniversary's name, the solar term with its time ("입춘 05:02"), each folk day's name,
// the lunar date, and the day's sexagenary names (GanzhiText):
// "2026년 9월 25일 금요일\n추석\n음력 8월 15일\n병오년 정유월 임인일".
std::string KoreanDayToolTip(DayNumber day, const KoreanDay& korean);

// The short line a Korean wall calendar prints under a day's number: the
// first that the day has of its first holiday or anniversary (a timed
// event, DayKind::UserEvent, is left out), in the order of kinds (a substitute day
// (DayKind::Substitute) "대체공휴일(추석)" reads "대체공휴일"; 식목일 comes before 청명), its solar
// term's name, its first folk day, and its lunar date as "8.15" ("윤6.1" in a leap month); empty
// when it has none of these.
std::string AlmanacLine(const KoreanDay& korean);

// The week's days off and the user's anniversaries, as they follow the
// week in a spoken result: each such day with its month (left out where it
// is the previous such day's month) and its names, the days off first,
// e.g. "9월 24일 추석 전날, 25일 추석, 26일 추석 다음 날", "5월 5일 어린이날,
// 부처님 오신 날", "9월 22일 어머니 생신"; a holiday named by its own date is
// said as "1월 1일 공휴일". The user's timed events and the statutory
// anniversaries, terms and folk days are left out. Empty for a week
// without any of these.
std::string WeekHolidaysText(const WeekDays& days, const KoreanWeekDays& korean);

}  // namespace weekcal
