#include "korean/KoreanWeek.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "ChronoOracle.h"
#include "RowName.h"
#include "SolarTermOracle.h"

namespace weekcal {
namespace {

// The seven days from the Sunday `year`-`month`-`day`, counted by
// std::chrono.
WeekDays WeekFrom(int year, unsigned month, unsigned day) {
    const std::chrono::sys_days sunday = OracleDay(year, month, day);
    EXPECT_EQ(std::chrono::weekday{sunday}, std::chrono::Sunday);
    WeekDays days{};
    for (std::size_t k = 0; k < days.size(); ++k) {
        days[k] = OracleDayNumber(sunday + std::chrono::days{static_cast<int>(k)});
    }
    return days;
}

// Every day of a span of years gets its colour by its weekday, counted by
// std::chrono, and by whether it has a holiday: red for Sundays and
// holidays, blue for other Saturdays; and the holidays (its days off among
// its anniversaries), lunar date and solar term of its own day.
TEST(KoreanWeekTest, InkFollowsTheWeekdayAndTheHolidays) {
    const HolidayCalendar holidays;
    for (std::chrono::sys_days sunday = OracleDay(2023, 12, 31); sunday < OracleDay(2027, 1, 1);
         sunday += std::chrono::weeks{1}) {
        const std::chrono::year_month_day first{sunday};
        const WeekDays days =
            WeekFrom(static_cast<int>(first.year()), static_cast<unsigned>(first.month()),
                     static_cast<unsigned>(first.day()));
        const KoreanWeekDays week = KoreanWeek(days, holidays);
        for (std::size_t k = 0; k < days.size(); ++k) {
            const std::chrono::weekday weekday{sunday + std::chrono::days{static_cast<int>(k)}};
            const bool holiday = !holidays.NamesOf(days[k]).empty();
            const DayInk expected = holiday || weekday == std::chrono::Sunday ? DayInk::Red
                                    : weekday == std::chrono::Saturday        ? DayInk::Blue
                                                                              : DayInk::Plain;
            EXPECT_EQ(week[k].Ink, expected) << days[k];
            std::vector<std::string> names;
            for (const Holiday& day : week[k].Holidays) {
                if (IsDayOff(day.Kind)) names.push_back(day.Name);
            }
            EXPECT_EQ(names, holidays.NamesOf(days[k])) << days[k];
            EXPECT_EQ(week[k].Lunar, LunarFromDayNumber(days[k])) << days[k];
            EXPECT_EQ(week[k].Term, SolarTermOn(days[k])) << days[k];
        }
    }
}

struct WeekRowCase {
    const char* Name;
    int Year;
    unsigned Month;
    unsigned Sunday;
    std::vector<Holiday> UserDays;
    std::string_view Spoken;  // WeekHolidaysText
};

void PrintTo(const WeekRowCase& row, std::ostream* os) {
    *os << row.Name;
}

// What follows a spoken result: the week's holidays, each month named once.
const WeekRowCase kWeekRows[] = {
    {"Chuseok2026", 2026, 9, 20, {}, "9월 24일 추석 전날, 25일 추석, 26일 추석 다음 날"},
    {"TwoHolidaysOnADay2025",
     2025,
     5,
     4,
     {},
     "5월 5일 어린이날, 부처님 오신 날, 6일 대체공휴일(부처님 오신 날)"},
    {"NewYearAcrossTheYearsEnd", 2008, 12, 28, {}, "1월 1일 공휴일"},
    {"NoHolidays", 2026, 12, 6, {}, ""},
    {"UserDaysAcrossTheMonthsEnd",
     2026,
     9,
     27,
     {{OracleDayNumber(2026, 9, 30), "창립기념일"}, {OracleDayNumber(2026, 10, 1), "휴무"}},
     "9월 30일 창립기념일, 10월 1일 휴무, 3일 개천절"},
    {"BeforeTheFirstHolidayYear", 1948, 8, 15, {}, ""},
    // The user's anniversaries are named after a day's days off; a timed
    // event, and a day with only one, are not.
    {"UsersAnniversaries",
     2026,
     9,
     20,
     {{OracleDayNumber(2026, 9, 22), "결혼기념일", DayKind::UserAnniversary},
      {OracleDayNumber(2026, 9, 23), "09:30 회의", DayKind::UserEvent},
      {OracleDayNumber(2026, 9, 25), "어머니 생신", DayKind::UserAnniversary},
      {OracleDayNumber(2026, 9, 25), "10:00 성묘", DayKind::UserEvent}},
     "9월 22일 결혼기념일, 24일 추석 전날, 25일 추석, 어머니 생신, 26일 추석 다음 날"},
    // 국군의 날 (10월 1일) is a statutory anniversary, and stays unsaid.
    {"StatutoryAnniversaryUnsaid", 2025, 9, 28, {}, "10월 3일 개천절"},
    // Only a public holiday named by its date is said as "공휴일".
    {"UsersDayNamedByADate",
     2026,
     12,
     20,
     {{OracleDayNumber(2026, 12, 24), "12월 24일"}},
     "12월 24일 12월 24일, 25일 기독탄신일"},
};

class WeekHolidaysTextTest : public testing::TestWithParam<WeekRowCase> {};

TEST_P(WeekHolidaysTextTest, NamesTheWeeksHolidays) {
    const WeekRowCase& row = GetParam();
    const HolidayCalendar holidays(row.UserDays);
    const WeekDays days = WeekFrom(row.Year, row.Month, row.Sunday);
    EXPECT_EQ(WeekHolidaysText(days, KoreanWeek(days, holidays)), row.Spoken);
}

INSTANTIATE_TEST_SUITE_P(Weeks, WeekHolidaysTextTest, testing::ValuesIn(kWeekRows),
                         RowName<WeekRowCase>);

struct DayTextCase {
    const char* Name;
    int Year;
    unsigned Month;
    unsigned Day;
    bool Today;
    std::string_view Description;
    std::string_view ToolTip;
    std::vector<Holiday> UserDays = {};
};

void PrintTo(const DayTextCase& row, std::ostream* os) {
    *os << row.Name;
}

// What a day's cell tells: its date, today, its holidays, its solar term,
// its folk days, its lunar date and, in the tooltip only, its sexagenary
// names.
const DayTextCase kDayRows[] = {
    // 군인가족의 날, the fourth Friday of September, after the holiday.
    {"Chuseok", 2026, 9, 25, false, "2026년 9월 25일 금요일, 추석, 군인가족의 날, 음력 8월 15일",
     "2026년 9월 25일 금요일\n추석\n군인가족의 날\n음력 8월 15일\n병오년 정유월 임인일"},
    {"TodayAndTwoHolidaysAndASolarTerm", 2025, 5, 5, true,
     "2025년 5월 5일 월요일, 오늘, 어린이날, 부처님 오신 날, 입하, 음력 4월 8일",
     "2025년 5월 5일 월요일\n어린이날\n부처님 오신 날\n입하 14:57\n음력 4월 8일\n"
     "을사년 신사월 갑술일"},
    {"Ipchun", 2026, 2, 4, false, "2026년 2월 4일 수요일, 입춘, 음력 12월 17일",
     "2026년 2월 4일 수요일\n입춘 05:02\n음력 12월 17일\n을사년 기축월 기유일"},
    // Two anniversaries before the folk day: 선원의 날 (the third Friday of
    // June) and 씨름의 날 (단오), in the order of their rows.
    {"Dano", 2026, 6, 19, false, "2026년 6월 19일 금요일, 선원의 날, 씨름의 날, 단오, 음력 5월 5일",
     "2026년 6월 19일 금요일\n선원의 날\n씨름의 날\n단오\n음력 5월 5일\n병오년 갑오월 갑자일"},
    {"LeapMonth", 2025, 7, 25, false, "2025년 7월 25일 금요일, 음력 윤6월 1일",
     "2025년 7월 25일 금요일\n음력 윤6월 1일\n을사년 을미일"},
    {"HolidayNamedByItsDate", 2026, 1, 1, false, "2026년 1월 1일 목요일, 공휴일, 음력 11월 13일",
     "2026년 1월 1일 목요일\n1월 1일\n음력 11월 13일\n을사년 무자월 을해일"},
    {"BeforeTheSolarTerms", 1911, 6, 22, false, "1911년 6월 22일 목요일, 음력 5월 26일",
     "1911년 6월 22일 목요일\n음력 5월 26일\n신해년 갑오월 계해일"},
    {"PastTheLunarCalendar", 2201, 1, 1, false, "2201년 1월 1일 목요일, 공휴일",
     "2201년 1월 1일 목요일\n1월 1일\n임진일"},
    {"BeforeTheLunarTables", 1000, 3, 1, false, "1000년 3월 1일 토요일",
     "1000년 3월 1일 토요일\n을미일"},
    {"UsersDayNamedByADate",
     2026,
     12,
     24,
     false,
     "2026년 12월 24일 목요일, 12월 24일, 음력 11월 16일",
     "2026년 12월 24일 목요일\n12월 24일\n음력 11월 16일\n병오년 경자월 임신일",
     {{OracleDayNumber(2026, 12, 24), "12월 24일"}}},
};

class KoreanDayTextTest : public testing::TestWithParam<DayTextCase> {};

TEST_P(KoreanDayTextTest, TellsTheDayAsAKoreanCalendarDoes) {
    const DayTextCase& row = GetParam();
    const DayNumber day = OracleDayNumber(row.Year, row.Month, row.Day);
    WeekDays week{};
    const DayNumber sunday = day - (DayOfTheWeek(day) % kSunday);
    for (std::size_t k = 0; k < week.size(); ++k) week[k] = sunday + static_cast<DayNumber>(k);
    const KoreanDay korean =
        KoreanWeek(week, HolidayCalendar(row.UserDays))[static_cast<std::size_t>(day - sunday)];
    EXPECT_EQ(KoreanDayDescription(day, row.Today ? day : day + 1, korean), row.Description);
    EXPECT_EQ(KoreanDayToolTip(day, korean), row.ToolTip);
}

INSTANTIATE_TEST_SUITE_P(Days, KoreanDayTextTest, testing::ValuesIn(kDayRows),
                         RowName<DayTextCase>);

struct LunarTypedCase {
    const char* Name;
    std::string_view Text;
    bool Leap;
    std::optional<CivilDate> Solar;
    std::string_view Reason;
};

void PrintTo(const LunarTypedCase& row, std::ostream* os) {
    *os << row.Name;
}

// A lunar date typed into the go-to-date field, in every form the field
// takes, and the reasons of one that does not exist.
const LunarTypedCase kLunarTypedRows[] = {
    {"Chuseok2025", "2025-08-15", false, CivilDate{2025, 10, 6}, ""},
    {"Seollal2026EightDigits", "20260101", false, CivilDate{2026, 2, 17}, ""},
    {"LeapMonthKoreanDots", "2025. 6. 1.", true, CivilDate{2025, 7, 25}, ""},
    {"Day30OfMonth2", "2027-2-30", false, CivilDate{2027, 4, 6}, ""},
    {"FirstDayOfTheTables", "1391-01-01", false, CivilDate{1391, 2, 13}, ""},
    {"NoLeapMonthThatYear", "2027-01-01", true, std::nullopt, "음력 2027년에는 윤달이 없습니다."},
    {"AnotherLeapMonth", "2028-04-01", true, std::nullopt, "음력 2028년의 윤달은 윤5월입니다."},
    {"Day30OfAShortMonth", "2031-02-30", false, std::nullopt,
     "음력 2031년 2월은 29일까지 있습니다."},
    {"Month13", "2025-13-01", false, std::nullopt, "음력 13월은 없습니다."},
    {"PastTheTables", "2201-01-01", false, std::nullopt,
     "음력 날짜는 1391년 1월 1일부터 2200년 11월 25일까지만 지원합니다."},
    {"NotADate", "추석", false, std::nullopt, "날짜는 2031-02-28처럼 연-월-일로 적습니다."},
};

class ReadTypedLunarDateTest : public testing::TestWithParam<LunarTypedCase> {};

TEST_P(ReadTypedLunarDateTest, GivesTheSolarDayOrWhyNot) {
    const LunarTypedCase& row = GetParam();
    const TypedDateReading reading = ReadTypedLunarDate(row.Text, row.Leap);
    EXPECT_EQ(reading.Date, row.Solar);
    EXPECT_EQ(reading.Reason, row.Reason);
}

INSTANTIATE_TEST_SUITE_P(TypedTexts, ReadTypedLunarDateTest, testing::ValuesIn(kLunarTypedRows),
                         RowName<LunarTypedCase>);

// The lunar text of a solar day, read back as a lunar date, gives the same
// day: on every day of a few years, leap months among them.
TEST(LunarTextOfTest, ReadsBackAsTheSameDay) {
    for (std::chrono::sys_days day = OracleDay(2023, 1, 1); day < OracleDay(2026, 1, 1);
         day += std::chrono::days{1}) {
        const std::chrono::year_month_day date{day};
        const CivilDate civil{static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                              static_cast<unsigned>(date.day())};
        const std::optional<TypedLunarText> lunar = LunarTextOf(civil);
        ASSERT_TRUE(lunar.has_value());
        EXPECT_EQ(ReadTypedLunarDate(lunar->Text, lunar->Leap).Date, civil) << lunar->Text;
    }
    EXPECT_FALSE(LunarTextOf({2201, 1, 1}).has_value());
}

}  // namespace
}  // namespace weekcal
