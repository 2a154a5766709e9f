#pragma once

// The date of a line of the user's holiday file: a day once, a solar day
// every year (매년) or a lunar day every year (음력), as written before the
// line's first tab, and the canonical text of it that names the line's day
// for good (Holiday::Origin).
//
//     2026-12-24           once, on that day
//     매년 1998-03-14      every year from 1998 (solar)
//     매년 05-01           every year
//     음력 1950-08-13      every year from lunar 1950, on lunar 8월 13일
//     음력 1957-윤08-01    every year from lunar 1957, in the leap month 8
//     음력 03-30           every year
//     음력 윤06-01         every year, in the leap month 6 when there is one

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace weekcal {

enum class UserDateRepeat {
    Once,         // the solar day Year-Month-Day
    SolarYearly,  // Month-Day of every solar year from Year (or of every year)
    LunarYearly,  // lunar Month-Day of every lunar year from Year (or of every year)
};

struct UserDate {
    UserDateRepeat Repeat = UserDateRepeat::Once;
    // The year the day is first kept (a lunar year for a lunar day); always
    // there for a day once, none for a yearly day kept every year.
    std::optional<std::int64_t> Year;
    unsigned Month = 1;  // 1 to 12
    bool Leap = false;   // a lunar day of the leap month (윤달) after Month
    unsigned Day = 1;    // 1 to 31 (solar), 1 to 30 (lunar)

    friend bool operator==(const UserDate&, const UserDate&) = default;
};

// The date read from a line's date field, or why the field is no date, as
// a phrase without a final stop: "invalid date '02-30': February has 29
// days at most", "invalid lunar date '2027-윤05-01': lunar year 2027 has no
// leap month".
struct UserDateReading {
    std::optional<UserDate> Date;
    std::string Error;
};

// Reads a line's date field (the text before its first tab):
// - YYYY-MM-DD, as ReadIsoDate reads it: a day once;
// - 매년, one or more spaces, then YYYY-MM-DD or MM-DD: a solar yearly day;
//   MM-DD may be 02-29;
// - 음력, one or more spaces, then YYYY-MM-DD, YYYY-윤MM-DD, MM-DD or
//   윤MM-DD: a lunar yearly day. With its year, the date must exist in that
//   lunar year, within the lunar calendar's years; without one, the month
//   is 1 to 12 and the day 1 to 30.
// The year in one or more digits, the month and the day in one or two.
UserDateReading ReadUserDate(std::string_view field);

// The date as a canonical line writes it: "2026-12-24", "매년 05-01",
// "매년 1998-03-14", "음력 1957-윤08-01", "음력 03-30"; the year in four
// digits at least, the month and day in two.
std::string UserDateText(const UserDate& date);

// What a line's day is made from, the same for the same line however it is
// spaced and whether it is marked 휴일 or 기념일: its date's canonical text,
// a tab and its name: "매년 05-01\t창립기념일". The exported calendars build
// their events' UIDs from it and the year.
std::string UserDayOrigin(const UserDate& date, std::string_view name);

}  // namespace weekcal
