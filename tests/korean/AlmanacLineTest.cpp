// The line a Korean wall calendar prints under a day's number: the first
// of the day's holiday, its solar term, its folk day and its lunar date.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "ChronoOracle.h"
#include "RowName.h"
#include "korean/KoreanWeek.h"

namespace weekcal {
namespace {

// A solar term on a day: only its name shows in the line.
SolarTermDay Term(std::size_t term) {
    return {term, 0, 0};
}

Holiday Public(const char* name) {
    return {0, name, DayKind::Public};
}

Holiday Substitute(const char* name) {
    return {0, name, DayKind::Substitute};
}

Holiday UsersDay(const char* name) {
    return {0, name, DayKind::UserDayOff};
}

Holiday UsersAnniversary(const char* name) {
    return {0, name, DayKind::UserAnniversary};
}

Holiday UsersEvent(const char* name) {
    return {0, name, DayKind::UserEvent};
}

LunarDate Lunar(unsigned month, unsigned day, bool leap = false) {
    return {2026, month, leap, day};
}

// Each kind of line, and the day that has several kinds: the first kind in
// the order holiday, user's day, solar term, folk day, lunar date.
struct FixtureCase {
    const char* Name;
    KoreanDay Day;
    const char* Line;
};

const FixtureCase kFixtureCases[] = {
    {"PublicHoliday", {{Public("추석")}, Lunar(8, 15), DayInk::Red, std::nullopt, {}}, "추석"},
    {"HolidayBeforeTermFolkDayAndLunar",
     {{Public("어린이날")}, Lunar(4, 5), DayInk::Red, Term(8), {"단오"}},
     "어린이날"},
    {"SubstituteDay",
     {{Substitute("대체공휴일(추석)")}, Lunar(8, 18), DayInk::Red, std::nullopt, {}},
     "대체공휴일"},
    {"SubstituteDayOfTwoHolidays",
     {{Substitute("대체공휴일(부처님 오신 날·어린이날)")},
      Lunar(4, 10),
      DayInk::Red,
      std::nullopt,
      {}},
     "대체공휴일"},
    {"UsersDay",
     {{UsersDay("회사 휴무")}, Lunar(11, 16), DayInk::Plain, std::nullopt, {}},
     "회사 휴무"},
    // The user's day is no substitute day, whatever its name.
    {"UsersDayNamedLikeASubstituteDay",
     {{UsersDay("대체공휴일(회사)")}, Lunar(11, 16), DayInk::Red, std::nullopt, {}},
     "대체공휴일(회사)"},
    {"UsersDayBeforeTerm",
     {{UsersDay("회사 휴무")}, Lunar(11, 3), DayInk::Red, Term(23), {}},
     "회사 휴무"},
    {"UsersDayAfterThePublicHoliday",
     {{Public("기독탄신일"), UsersDay("회사 휴무")}, Lunar(11, 17), DayInk::Red, std::nullopt, {}},
     "기독탄신일"},
    {"UsersAnniversary",
     {{UsersAnniversary("어머니 생신")}, Lunar(8, 13), DayInk::Plain, Term(17), {}},
     "어머니 생신"},
    // The line tells whole days: a timed event is left to the descriptions.
    {"TimedEventBeforeAnAnniversary",
     {{UsersEvent("09:30 회의"), UsersAnniversary("어머니 생신")},
      Lunar(8, 13),
      DayInk::Plain,
      std::nullopt,
      {}},
     "어머니 생신"},
    {"TimedEventAlone",
     {{UsersEvent("09:30 회의")}, Lunar(8, 13), DayInk::Plain, Term(17), {}},
     "추분"},
    // A timed event of the user's calendars never names the day.
    {"TimedEventBeforeTerm",
     {{Holiday{0, "09:30 회의", DayKind::UserEvent}}, Lunar(12, 17), DayInk::Plain, Term(2), {}},
     "입춘"},
    {"TimedEventBeforeAnniversary",
     {{Holiday{0, "09:30 회의", DayKind::UserEvent},
       Holiday{0, "식목일", DayKind::StatutoryAnniversary}},
      Lunar(2, 18),
      DayInk::Plain,
      std::nullopt,
      {}},
     "식목일"},
    {"TimedEventOnly",
     {{Holiday{0, "09:30 회의", DayKind::UserEvent}},
      Lunar(8, 15),
      DayInk::Plain,
      std::nullopt,
      {}},
     "8.15"},
    {"SolarTerm", {{}, Lunar(12, 17), DayInk::Plain, Term(2), {}}, "입춘"},
    {"SolarTermBeforeFolkDay", {{}, Lunar(6, 1), DayInk::Plain, Term(14), {"말복"}}, "입추"},
    {"FolkDay", {{}, Lunar(5, 5), DayInk::Plain, std::nullopt, {"단오"}}, "단오"},
    {"FirstOfTwoFolkDays",
     {{}, Lunar(7, 7), DayInk::Plain, std::nullopt, {"칠석", "말복"}},
     "칠석"},
    {"FolkDayWithoutLunarDate", {{}, std::nullopt, DayInk::Plain, std::nullopt, {"한식"}}, "한식"},
    {"LunarDate", {{}, Lunar(8, 15), DayInk::Plain, std::nullopt, {}}, "8.15"},
    {"FirstDayOfALunarMonth", {{}, Lunar(8, 1), DayInk::Blue, std::nullopt, {}}, "8.1"},
    {"TwelfthMonth", {{}, Lunar(12, 30), DayInk::Plain, std::nullopt, {}}, "12.30"},
    {"LeapMonth", {{}, Lunar(6, 1, true), DayInk::Plain, std::nullopt, {}}, "윤6.1"},
    {"LastDayOfALeapMonth", {{}, Lunar(6, 29, true), DayInk::Plain, std::nullopt, {}}, "윤6.29"},
    {"Nothing", {{}, std::nullopt, DayInk::Red, std::nullopt, {}}, ""},
};

class AlmanacLineFixtureTest : public testing::TestWithParam<FixtureCase> {};

TEST_P(AlmanacLineFixtureTest, ShowsTheFirstKindTheDayHas) {
    EXPECT_EQ(AlmanacLine(GetParam().Day), GetParam().Line);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AlmanacLineFixtureTest, testing::ValuesIn(kFixtureCases),
                         RowName<FixtureCase>);

// Days as the window gets them, from KoreanWeek: the public holidays by
// the rules of their year, the lunar table, and the user's own days.
struct DatedCase {
    const char* Name;
    int Year;
    unsigned Month;
    unsigned Day;
    std::vector<Holiday> UserDays;
    const char* Line;
};

const std::vector<DatedCase> kDatedCases = {
    // 어린이날 and 부처님 오신 날 on one day: the first, as the official
    // calendar lists them.
    {"TwoHolidays", 2025, 5, 5, {}, "어린이날"},
    {"Chuseok", 2026, 9, 25, {}, "추석"},
    {"DayBeforeChuseok", 2026, 9, 24, {}, "추석 전날"},
    // 추석 전날 fell on Sunday 2025-10-05: its substitute day is 2025-10-08.
    {"SubstituteForChuseok", 2025, 10, 8, {}, "대체공휴일"},
    {"UsersDayBesideAHoliday",
     2026,
     12,
     25,
     {{OracleDayNumber(2026, 12, 25), "회사 휴무"}},
     "기독탄신일"},
    {"UsersDayAlone", 2026, 12, 24, {{OracleDayNumber(2026, 12, 24), "회사 휴무"}}, "회사 휴무"},
    {"UsersDayNamedLikeASubstituteDay",
     2026,
     12,
     24,
     {{OracleDayNumber(2026, 12, 24), "대체공휴일(회사)"}},
     "대체공휴일(회사)"},
    // KASI's table: 2025 has a leap sixth month from 2025-07-25.
    {"FirstDayOfALeapMonth", 2025, 7, 25, {}, "윤6.1"},
    // Past every lunar table and computation: no line.
    {"PastTheLunarRange", 2300, 7, 2, {}, ""},
};

class AlmanacLineDatedTest : public testing::TestWithParam<DatedCase> {};

TEST_P(AlmanacLineDatedTest, ShowsTheDaysLine) {
    const DatedCase& row = GetParam();
    const std::chrono::sys_days day = OracleDay(row.Year, row.Month, row.Day);
    const std::chrono::sys_days sunday = day - (std::chrono::weekday{day} - std::chrono::Sunday);
    WeekDays days{};
    for (std::size_t k = 0; k < days.size(); ++k) {
        days[k] = OracleDayNumber(sunday + std::chrono::days{static_cast<int>(k)});
    }
    const std::size_t column = static_cast<std::size_t>((day - sunday).count());
    const KoreanWeekDays week = KoreanWeek(days, HolidayCalendar(row.UserDays));
    EXPECT_EQ(AlmanacLine(week[column]), row.Line);
}

INSTANTIATE_TEST_SUITE_P(Days, AlmanacLineDatedTest, testing::ValuesIn(kDatedCases),
                         RowName<DatedCase>);

}  // namespace
}  // namespace weekcal
