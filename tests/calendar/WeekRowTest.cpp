#include "calendar/WeekRow.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

#include "ChronoOracle.h"
#include "RowName.h"
#include "runtime/Exceptions.h"
#include "runtime/FormatSettings.h"

namespace weekcal {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kClock = 2026;

// The week row computed with the standard library's calendar alone: the
// first of the month, on by whole weeks to the reference day, back to the
// Sunday on or before it, then the day of the month of seven days.
WeekTexts OracleWeekRow(int year, unsigned month, int week) {
    using namespace std::chrono;
    const sys_days first{std::chrono::year{year} / std::chrono::month{month} / 1d};
    const sys_days reference = first + days{7 * (week - 1)};
    const sys_days sunday = reference - (weekday{reference} - Sunday);
    WeekTexts texts;
    for (int k = 0; k < 7; ++k) {
        const year_month_day date{sunday + days{k}};
        char text[3];
        std::snprintf(text, sizeof text, "%02u", unsigned{date.day()});
        texts[static_cast<std::size_t>(k)] = text;
    }
    return texts;
}

struct WeekRowRow {
    const char* Name;
    std::int32_t Year;
    std::int32_t Month;
    std::int32_t Week;
    WeekTexts Expected;
};

void PrintTo(const WeekRowRow& row, std::ostream* os) {
    *os << row.Name;
}

// Weeks that start in the previous month, end in the next one, fill a
// month exactly (February 2009 starts on a Sunday and has 28 days), and
// the week 5 of a 28-day month that lies wholly in the next month.
const WeekRowRow kWeekRowRows[] = {
    {"December2008Week1", 2008, 12, 1, {"30", "01", "02", "03", "04", "05", "06"}},
    {"December2008Week5", 2008, 12, 5, {"28", "29", "30", "31", "01", "02", "03"}},
    {"June2008Week1", 2008, 6, 1, {"01", "02", "03", "04", "05", "06", "07"}},
    {"June2008Week5", 2008, 6, 5, {"29", "30", "01", "02", "03", "04", "05"}},
    {"November2008Week1", 2008, 11, 1, {"26", "27", "28", "29", "30", "31", "01"}},
    {"February2009Week4", 2009, 2, 4, {"22", "23", "24", "25", "26", "27", "28"}},
    {"February2009Week5", 2009, 2, 5, {"01", "02", "03", "04", "05", "06", "07"}},
    {"February2010Week5", 2010, 2, 5, {"28", "01", "02", "03", "04", "05", "06"}},
    {"February2008Week5", 2008, 2, 5, {"24", "25", "26", "27", "28", "29", "01"}},
    {"December9999Week5", 9999, 12, 5, {"26", "27", "28", "29", "30", "31", "01"}},
    {"January2008Week1", 2008, 1, 1, {"30", "31", "01", "02", "03", "04", "05"}},
};

class WeekRowTest : public testing::TestWithParam<WeekRowRow> {};

TEST_P(WeekRowTest, ShowsSundayToSaturday) {
    const WeekRowRow& row = GetParam();
    EXPECT_EQ(WeekRow(row.Year, row.Month, row.Week, UserFormatSettings(), kClock), row.Expected);
}

INSTANTIATE_TEST_SUITE_P(Weeks, WeekRowTest, testing::ValuesIn(kWeekRowRows), RowName<WeekRowRow>);

struct FirstOfMonthRow {
    const char* Name;
    std::int32_t Year;
    std::int32_t Month;
    std::string_view Expected;
};

void PrintTo(const FirstOfMonthRow& row, std::ostream* os) {
    *os << row.Name;
}

const FirstOfMonthRow kFirstOfMonthRows[] = {
    {"January2008", 2008, 1, "2008-1-01"},      {"December2008", 2008, 12, "2008-12-01"},
    {"OneDigitYear", 5, 3, "5-3-01"},           {"NegativeYear", -1, 12, "-1-12-01"},
    {"Year10000", 10000, 12, "10000-12-01"},    {"Int32Min", kMin, 1, "-2147483648-1-01"},
    {"Int32Max", kMax, 12, "2147483647-12-01"},
};

class FirstOfMonthTextTest : public testing::TestWithParam<FirstOfMonthRow> {};

TEST_P(FirstOfMonthTextTest, WritesUnpaddedNumbers) {
    const FirstOfMonthRow& row = GetParam();
    EXPECT_EQ(FirstOfMonthText(row.Year, row.Month), row.Expected);
}

INSTANTIATE_TEST_SUITE_P(Months, FirstOfMonthTextTest, testing::ValuesIn(kFirstOfMonthRows),
                         RowName<FirstOfMonthRow>);

struct WeekRowErrorRow {
    const char* Name;
    std::int32_t Year;
    std::int32_t Month;
    std::string_view Pattern;
    char Separator;
    std::string_view Message;
};

void PrintTo(const WeekRowErrorRow& row, std::ostream* os) {
    *os << row.Name;
}

// Years the reader does not accept, and settings under which the text of
// the first of the month is not a year-first date with "-".
const WeekRowErrorRow kWeekRowErrorRows[] = {
    {"YearMinus1", -1, 12, "yyyy-MM-dd", '-', "'-1-12-01' is not a valid date"},
    {"Year10000", 10000, 12, "yyyy-MM-dd", '-', "'10000-12-01' is not a valid date"},
    {"YearInt32Min", kMin, 1, "yyyy-MM-dd", '-', "'-2147483648-1-01' is not a valid date"},
    {"YearInt32Max", kMax, 12, "yyyy-MM-dd", '-', "'2147483647-12-01' is not a valid date"},
    {"SlashSettings", 2008, 12, "yyyy/MM/dd", '/', "'2008-12-01' is not a valid date"},
    {"DayFirstSettings", 2008, 12, "dd-MM-yyyy", '-', "'2008-12-01' is not a valid date"},
    {"MonthFirstSettings", 2008, 12, "M-d-yyyy", '-', "'2008-12-01' is not a valid date"},
};

class WeekRowErrorTest : public testing::TestWithParam<WeekRowErrorRow> {};

TEST_P(WeekRowErrorTest, RaisesConvertErrorNamingTheText) {
    const WeekRowErrorRow& row = GetParam();
    const TFormatSettings settings{std::string(row.Pattern), row.Separator};
    for (std::int32_t week = 1; week <= 5; ++week) {
        try {
            const WeekTexts texts = WeekRow(row.Year, row.Month, week, settings, kClock);
            FAIL() << "week " << week << " gave " << testing::PrintToString(texts);
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), row.Message) << "week " << week;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Selections, WeekRowErrorTest, testing::ValuesIn(kWeekRowErrorRows),
                         RowName<WeekRowErrorRow>);

// Every selection whose year is written with three or four digits, each
// checked against the standard library's calendar.
TEST(WeekRowExhaustive, EveryYear100To9999AgreesWithStdChrono) {
    const TFormatSettings settings = UserFormatSettings();
    for (std::int32_t year = 100; year <= 9999; ++year) {
        for (std::int32_t month = 1; month <= 12; ++month) {
            for (std::int32_t week = 1; week <= 5; ++week) {
                ASSERT_EQ(WeekRow(year, month, week, settings, kClock),
                          OracleWeekRow(year, static_cast<unsigned>(month), week))
                    << year << '-' << month << " week " << week;
            }
        }
    }
}

// The year among clockYear - 50 to clockYear + 49 that ends in the same two
// digits as `written`, found by looking at each of them.
int OracleWindowYear(int written, std::int32_t clockYear) {
    for (int year = clockYear - 50; year <= clockYear + 49; ++year) {
        if (year % 100 == written) return year;
    }
    ADD_FAILURE() << "no year for " << written << " with clock " << clockYear;
    return 0;
}

// Years 0 to 99 are written with one or two digits, so they show the week
// of the year that the clock's hundred-year window gives them.
TEST(WeekRowExhaustive, YearsBelow100FollowTheClockWindow) {
    const TFormatSettings settings = UserFormatSettings();
    for (const std::int32_t clockYear : {2025, 1960}) {
        for (std::int32_t year = 0; year <= 99; ++year) {
            const int shownYear = OracleWindowYear(year, clockYear);
            for (std::int32_t month = 1; month <= 12; ++month) {
                for (std::int32_t week = 1; week <= 5; ++week) {
                    ASSERT_EQ(WeekRow(year, month, week, settings, clockYear),
                              OracleWeekRow(shownYear, static_cast<unsigned>(month), week))
                        << year << '-' << month << " week " << week << " clock " << clockYear;
                }
            }
        }
    }
}

struct FullDateRow {
    const char* Name;
    int Year;
    unsigned Month;
    unsigned Day;
    std::string_view Expected;
};

void PrintTo(const FullDateRow& row, std::ostream* os) {
    *os << row.Name;
}

// Days a week row can show, from the Sunday before year 1 to the Saturday
// after year 9999, each with the weekday the calendar gives it.
const FullDateRow kFullDateRows[] = {
    {"SundayBeforeDecember2008", 2008, 11, 30, "2008년 11월 30일 일요일"},
    {"TuesdayNewYear2008", 2008, 1, 1, "2008년 1월 1일 화요일"},
    {"SaturdayOfFirstWeek", 2008, 12, 6, "2008년 12월 6일 토요일"},
    {"LeapDayFriday", 2008, 2, 29, "2008년 2월 29일 금요일"},
    {"DateZeroSaturday", 1899, 12, 30, "1899년 12월 30일 토요일"},
    {"FirstDayOfYear1Monday", 1, 1, 1, "1년 1월 1일 월요일"},
    {"SundayBeforeYear1", 0, 12, 31, "0년 12월 31일 일요일"},
    {"SaturdayAfterYear9999", 10000, 1, 1, "10000년 1월 1일 토요일"},
    {"Thursday", 2026, 12, 17, "2026년 12월 17일 목요일"},
    {"Wednesday", 2026, 12, 16, "2026년 12월 16일 수요일"},
};

class FullDateTextTest : public testing::TestWithParam<FullDateRow> {};

TEST_P(FullDateTextTest, WritesYearMonthDayAndWeekday) {
    const FullDateRow& row = GetParam();
    EXPECT_EQ(FullDateText(OracleDayNumber(row.Year, row.Month, row.Day)), row.Expected);
}

INSTANTIATE_TEST_SUITE_P(Days, FullDateTextTest, testing::ValuesIn(kFullDateRows),
                         RowName<FullDateRow>);

struct WeekSpanRow {
    const char* Name;
    int Year;  // of the Sunday
    unsigned Month;
    unsigned Day;
    std::string_view Expected;
};

void PrintTo(const WeekSpanRow& row, std::ostream* os) {
    *os << row.Name;
}

// Weeks within a month, across a month's end, across a year's end, and
// around the ends of the years a row can show.
const WeekSpanRow kWeekSpanRows[] = {
    {"WithinAMonth", 2008, 12, 7, "2008년 12월 7일 일요일부터 13일 토요일까지"},
    {"AcrossAMonth", 2008, 11, 30, "2008년 11월 30일 일요일부터 12월 6일 토요일까지"},
    {"AcrossLeapDay", 2008, 2, 24, "2008년 2월 24일 일요일부터 3월 1일 토요일까지"},
    {"AcrossAYear", 2008, 12, 28, "2008년 12월 28일 일요일부터 2009년 1월 3일 토요일까지"},
    {"FromYear0", 0, 12, 31, "0년 12월 31일 일요일부터 1년 1월 6일 토요일까지"},
    {"IntoYear10000", 9999, 12, 26, "9999년 12월 26일 일요일부터 10000년 1월 1일 토요일까지"},
};

class WeekSpanTextTest : public testing::TestWithParam<WeekSpanRow> {};

WeekDays WeekFrom(DayNumber sunday) {
    WeekDays days{};
    for (std::size_t k = 0; k < days.size(); ++k) days[k] = sunday + static_cast<DayNumber>(k);
    return days;
}

TEST_P(WeekSpanTextTest, WritesTheFirstDayInFullAndOfTheLastWhatDiffers) {
    const WeekSpanRow& row = GetParam();
    EXPECT_EQ(WeekSpanText(WeekFrom(OracleDayNumber(row.Year, row.Month, row.Day))), row.Expected);
}

INSTANTIATE_TEST_SUITE_P(Weeks, WeekSpanTextTest, testing::ValuesIn(kWeekSpanRows),
                         RowName<WeekSpanRow>);

// Every week from the Sunday before year 1 to the one before year 10000:
// both ends name the days the standard library's calendar gives, and the
// last day names its year and month exactly when they differ from the
// first day's.
TEST(WeekSpanTextExhaustive, EveryWeekOfYears1To9999AgreesWithStdChrono) {
    using namespace std::chrono;
    const auto text = [](const year_month_day& date, bool withYear, bool withMonth,
                         std::string_view weekday) {
        std::string out;
        if (withYear) out += std::to_string(int{date.year()}) + "년 ";
        if (withMonth) out += std::to_string(unsigned{date.month()}) + "월 ";
        return out + std::to_string(unsigned{date.day()}) + "일 " + std::string(weekday);
    };
    const sys_days last = OracleDay(9999, 12, 31);
    for (sys_days sunday = OracleDay(0, 12, 31); sunday <= last; sunday += weeks{1}) {
        const year_month_day first{sunday};
        const year_month_day saturday{sunday + days{6}};
        const bool newYear = saturday.year() != first.year();
        const bool newMonth = newYear || saturday.month() != first.month();
        const std::string expected = text(first, true, true, "일요일") + "부터 " +
                                     text(saturday, newYear, newMonth, "토요일") + "까지";
        ASSERT_EQ(WeekSpanText(WeekFrom(OracleDayNumber(sunday))), expected)
            << int{first.year()} << '-' << unsigned{first.month()} << '-' << unsigned{first.day()};
    }
}

// The days behind a row run from the Sunday the calendar gives to the
// Saturday after it, so each cell's full date names the day the cell shows.
TEST(WeekOf, RunsSundayToSaturdayAroundTheReferenceDay) {
    const WeekDays days = WeekOf(2008, 12, 1, UserFormatSettings(), kClock);
    for (std::size_t k = 0; k < days.size(); ++k) {
        EXPECT_EQ(days[k], OracleDayNumber(2008, 11, 30) + static_cast<DayNumber>(k)) << k;
    }
    EXPECT_EQ(FullDateText(days.front()), "2008년 11월 30일 일요일");
    EXPECT_EQ(FullDateText(days.back()), "2008년 12월 6일 토요일");
}

}  // namespace
}  // namespace weekcal
