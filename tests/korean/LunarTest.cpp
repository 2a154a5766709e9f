#include "korean/Lunar.h"

#include <gtest/gtest.h>
#include <unicode/localpointer.h>
#include <unicode/ucal.h>
#include <unicode/utypes.h>
#include <unicode/uvernum.h>

#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "RowName.h"
#include "calendar/IsoDate.h"

namespace weekcal {

void PrintTo(const LunarDate& date, std::ostream* os) {
    *os << date.Year << (date.Leap ? "-leap " : "-") << date.Month << "-" << date.Day;
}

namespace {

std::string SolarText(DayNumber day) {
    const CivilDate date = CivilFromDayNumber(day);
    return "solar " + std::to_string(date.Year) + "-" + std::to_string(date.Month) + "-" +
           std::to_string(date.Day);
}

// Day number of a date of the Julian calendar, in which the Korea Astronomy
// and Space Science Institute writes solar dates before 1582-10-15: through
// the Julian Day Number, whose day 2415019 is 1899-12-30.
DayNumber DayNumberFromJulian(std::int64_t year, std::int64_t month, std::int64_t day) {
    const std::int64_t a = (14 - month) / 12;
    const std::int64_t y = year + 4800 - a;
    const std::int64_t m = month + 12 * a - 3;
    const std::int64_t julianDay = day + (153 * m + 2) / 5 + 365 * y + y / 4 - 32083;
    return julianDay - 2415019;
}

// The first day of the month after `date`'s: the leap month after its month
// when `leapAfter` is that month, else the next month, or month 1 of the
// next year.
LunarDate FirstOfNextMonth(const LunarDate& date, unsigned leapAfter) {
    if (!date.Leap && leapAfter == date.Month) {
        return {date.Year, date.Month, true, 1};
    }
    if (date.Month == 12) {
        return {date.Year + 1, 1, false, 1};
    }
    return {date.Year, date.Month + 1, false, 1};
}

// Every solar day of the tables has a lunar date that leads back to it, and
// the lunar dates run on without a gap: each day is the next day of the same
// month, or day 1 of the month after a month of 29 or 30 days. The leap
// months met on the way are where the tables put them.
TEST(LunarCalendarTest, EveryDayOfTheTablesRoundTripsAndRunsOn) {
    EXPECT_EQ(kFirstLunarDay, DayNumberFromCivil(1391, 2, 13));
    EXPECT_EQ(kLastLunarDay, DayNumberFromCivil(2200, 12, 31));
    EXPECT_FALSE(LunarFromDayNumber(kFirstLunarDay - 1));
    EXPECT_FALSE(LunarFromDayNumber(kLastLunarDay + 1));

    std::map<std::int64_t, unsigned> leapMonths;  // lunar year -> the month its leap month follows
    std::optional<LunarDate> previous;
    for (DayNumber day = kFirstLunarDay; day <= kLastLunarDay; ++day) {
        const std::optional<LunarDate> lunar = LunarFromDayNumber(day);
        ASSERT_TRUE(lunar) << SolarText(day);
        ASSERT_EQ(DayNumberFromLunar(*lunar), day) << testing::PrintToString(*lunar);
        if (lunar->Leap) {
            ASSERT_TRUE(leapMonths.emplace(lunar->Year, lunar->Month).second ||
                        leapMonths[lunar->Year] == lunar->Month)
                << "two leap months in " << lunar->Year;
        }
        if (previous) {
            const unsigned length =
                LunarMonthLength(previous->Year, previous->Month, previous->Leap);
            if (lunar->Day == 1) {
                ASSERT_TRUE(length == 29 || length == 30) << testing::PrintToString(*previous);
                ASSERT_EQ(previous->Day, length) << testing::PrintToString(*previous);
                const bool leapMonthFollows =
                    !previous->Leap && LunarMonthLength(previous->Year, previous->Month, true) > 0;
                ASSERT_EQ(*lunar,
                          FirstOfNextMonth(*previous, leapMonthFollows ? previous->Month : 0))
                    << testing::PrintToString(*previous);
            } else {
                ASSERT_EQ(*lunar, (LunarDate{previous->Year, previous->Month, previous->Leap,
                                             previous->Day + 1}));
            }
        } else {
            EXPECT_EQ(*lunar, (LunarDate{1391, 1, false, 1}));
        }
        previous = lunar;
    }
    // The last month ends with the tables.
    EXPECT_EQ(*previous, (LunarDate{2200, 11, false, 25}));
    EXPECT_EQ(LunarMonthLength(2200, 11, false), 25u);

    // Leap months as the package korean-lunar-calendar 0.4.0 gives them
    // (setLunarDate(year, month, 1, true) accepts only these) and as the
    // Institute's almanac lists them; none in 2024, 2026, 2027.
    const std::map<std::int64_t, unsigned> kKnownLeapMonths = {
        {2017, 5}, {2020, 4}, {2023, 2}, {2025, 6}, {2028, 5}, {2031, 3}, {2033, 11}, {2050, 3}};
    for (const auto& [year, month] : kKnownLeapMonths) {
        EXPECT_EQ(leapMonths[year], month) << year;
    }
    for (const std::int64_t year : {2018, 2019, 2021, 2022, 2024, 2026, 2027, 2029, 2030, 2032}) {
        EXPECT_EQ(leapMonths.count(year), 0u) << year;
    }
    // 810 lunar years hold 298 leap months (the tables list them): about 7
    // in every 19 years.
    EXPECT_EQ(leapMonths.size(), 298u);
}

struct PublishedDateRow {
    const char* Name;
    DayNumber Solar;
    std::optional<LunarDate> Lunar;
};

void PrintTo(const PublishedDateRow& row, std::ostream* os) {
    *os << row.Name;
}

constexpr DayNumber Civil(std::int64_t year, unsigned month, unsigned day) {
    return DayNumberFromCivil(year, month, day);
}

// Dates as calendars print them: 설날 and 추석, leap months, the ends of the
// tables, and the change from the Julian to the Gregorian calendar, which
// the Institute writes in the Julian calendar before 1582-10-15.
const PublishedDateRow kPublishedDates[] = {
    {"Seollal1990", Civil(1990, 1, 27), LunarDate{1990, 1, false, 1}},
    {"Chuseok1990", Civil(1990, 10, 3), LunarDate{1990, 8, false, 15}},
    {"Seollal2000", Civil(2000, 2, 5), LunarDate{2000, 1, false, 1}},
    {"Chuseok2000", Civil(2000, 9, 12), LunarDate{2000, 8, false, 15}},
    {"Seollal2020", Civil(2020, 1, 25), LunarDate{2020, 1, false, 1}},
    {"Chuseok2020", Civil(2020, 10, 1), LunarDate{2020, 8, false, 15}},
    {"Seollal2023", Civil(2023, 1, 22), LunarDate{2023, 1, false, 1}},
    {"Chuseok2023", Civil(2023, 9, 29), LunarDate{2023, 8, false, 15}},
    {"Seollal2024", Civil(2024, 2, 10), LunarDate{2024, 1, false, 1}},
    {"Chuseok2024", Civil(2024, 9, 17), LunarDate{2024, 8, false, 15}},
    {"Seollal2025", Civil(2025, 1, 29), LunarDate{2025, 1, false, 1}},
    {"Chuseok2025", Civil(2025, 10, 6), LunarDate{2025, 8, false, 15}},
    {"Seollal2026", Civil(2026, 2, 17), LunarDate{2026, 1, false, 1}},
    {"Chuseok2026", Civil(2026, 9, 25), LunarDate{2026, 8, false, 15}},
    {"Seollal2027", Civil(2027, 2, 7), LunarDate{2027, 1, false, 1}},
    {"Chuseok2027", Civil(2027, 9, 15), LunarDate{2027, 8, false, 15}},
    {"Leap4Of2020", Civil(2020, 5, 23), LunarDate{2020, 4, true, 1}},
    {"Leap2Of2023", Civil(2023, 3, 22), LunarDate{2023, 2, true, 1}},
    {"Leap6Of2025", Civil(2025, 7, 25), LunarDate{2025, 6, true, 1}},
    {"Month7Of2025AfterTheLeapMonth", Civil(2025, 8, 23), LunarDate{2025, 7, false, 1}},
    {"Leap5Of2028", Civil(2028, 6, 23), LunarDate{2028, 5, true, 1}},
    {"Leap11Of2033", Civil(2033, 12, 22), LunarDate{2033, 11, true, 1}},
    {"Month2Of2017", Civil(2017, 2, 26), LunarDate{2017, 2, false, 1}},
    {"FirstDay", Civil(1391, 2, 13), LunarDate{1391, 1, false, 1}},
    {"FirstDayAsTheInstituteWritesIt", DayNumberFromJulian(1391, 2, 5),
     LunarDate{1391, 1, false, 1}},
    {"LastPublishedDay", Civil(2050, 12, 31), LunarDate{2050, 11, false, 18}},
    {"FirstComputedDay", Civil(2051, 1, 1), LunarDate{2050, 11, false, 19}},
    {"LastDay", Civil(2200, 12, 31), LunarDate{2200, 11, false, 25}},
    {"JulianOctober4Of1582", DayNumberFromJulian(1582, 10, 4), LunarDate{1582, 9, false, 18}},
    {"GregorianOctober15Of1582", Civil(1582, 10, 15), LunarDate{1582, 9, false, 19}},
    {"DayBeforeTheTables", Civil(1391, 2, 12), std::nullopt},
    {"DayAfterTheTables", Civil(2201, 1, 1), std::nullopt},
};

class LunarPublishedDateTest : public testing::TestWithParam<PublishedDateRow> {};

TEST_P(LunarPublishedDateTest, BothWays) {
    const PublishedDateRow& row = GetParam();
    EXPECT_EQ(LunarFromDayNumber(row.Solar), row.Lunar);
    if (row.Lunar) {
        EXPECT_EQ(DayNumberFromLunar(*row.Lunar), row.Solar);
    }
}

INSTANTIATE_TEST_SUITE_P(Korea, LunarPublishedDateTest, testing::ValuesIn(kPublishedDates),
                         RowName<PublishedDateRow>);

TEST(LunarCalendarTest, JulianDateOf1582October4IsTheDayBeforeGregorianOctober15) {
    EXPECT_EQ(DayNumberFromJulian(1582, 10, 4) + 1, Civil(1582, 10, 15));
}

// The lunar date that ICU's Korean calendar (dangi) gives a solar day: an
// independent computation from the motions of the sun and the moon.
class DangiCalendar {
  public:
    DangiCalendar()
        : calendar_(ucal_open(u"UTC", -1, "ko_KR@calendar=dangi", UCAL_DEFAULT, &status_)) {}

    bool Ok() const { return U_SUCCESS(status_) && calendar_.isValid(); }

    // The day's lunar date, the year counted as the solar year in which it
    // begins: ICU's extended year of dangi counts from 2333 BC (Dangi era).
    LunarDate Of(DayNumber day) {
        const DayNumber kUnixEpoch = DayNumberFromCivil(1970, 1, 1);
        ucal_setMillis(calendar_.getAlias(), static_cast<double>(day - kUnixEpoch) * 86400000.0,
                       &status_);
        return {Field(UCAL_EXTENDED_YEAR) - kDangiEraOffset,
                static_cast<unsigned>(Field(UCAL_MONTH) + 1), Field(UCAL_IS_LEAP_MONTH) != 0,
                static_cast<unsigned>(Field(UCAL_DATE))};
    }

    static constexpr std::int64_t kDangiEraOffset = 2333;

  private:
    std::int64_t Field(UCalendarDateFields field) {
        return ucal_get(calendar_.getAlias(), field, &status_);
    }

    UErrorCode status_ = U_ZERO_ERROR;
    icu::LocalUCalendarPointer calendar_;
};

// Every day from 1900 to the end of the tables agrees with ICU, but for the
// 30 days of lunar 2017 month 2 (solar 2017-02-26 to 2017-03-27). The
// Institute reckons the new moon that begins that month at 23:58 Korean time
// on 02-26, ICU a few minutes later, after midnight: in ICU month 1 has 30
// days instead of 29 and month 2 begins a day later. Those days differ by
// exactly that.
TEST(LunarDangiOracleTest, AgreesWithIcuFrom1900To2050) {
    DangiCalendar dangi;
    ASSERT_TRUE(dangi.Ok());
    ASSERT_EQ(dangi.Of(Civil(2025, 10, 6)), (LunarDate{2025, 8, false, 15}));

    const DayNumber kMonth2Of2017 = Civil(2017, 2, 26);
    const DayNumber kMonth3Of2017 = Civil(2017, 3, 28);
    for (DayNumber day = Civil(1900, 1, 1); day <= Civil(2050, 12, 31); ++day) {
        const std::optional<LunarDate> ours = LunarFromDayNumber(day);
        ASSERT_TRUE(ours) << SolarText(day);
        const LunarDate icu = dangi.Of(day);
        ASSERT_TRUE(dangi.Ok()) << SolarText(day);
        if (day < kMonth2Of2017 || day >= kMonth3Of2017) {
            ASSERT_EQ(icu, *ours) << SolarText(day);
        } else if (day == kMonth2Of2017) {
            EXPECT_EQ(*ours, (LunarDate{2017, 2, false, 1}));
            EXPECT_EQ(icu, (LunarDate{2017, 1, false, 30}));
        } else {
            EXPECT_EQ(ours->Day, static_cast<unsigned>(day - kMonth2Of2017 + 1));
            EXPECT_EQ(icu, (LunarDate{2017, 2, false, ours->Day - 1}));
        }
    }
}

// The days from 2051 to 2200 on which ICU's dangi calendar differs from the
// computed tables, as runs of days: "first day<TAB>days<TAB>ours
// Y-[L]M-D<TAB>icu Y-[L]M-D", the dates those of the run's first day. ICU
// reckons the Sun and the Moon more roughly; docs/korean-days.md explains
// each run by its new moon's distance from midnight or by the leap-month
// rule.
std::string DangiDifferences(DangiCalendar& dangi, DayNumber first, DayNumber last) {
    const auto dateText = [](const LunarDate& date) {
        return std::to_string(date.Year) + "-" + (date.Leap ? "L" : "") +
               std::to_string(date.Month) + "-" + std::to_string(date.Day);
    };
    std::string text;
    std::optional<DayNumber> runStart;
    std::string runDates;
    for (DayNumber day = first; day <= last + 1; ++day) {
        const std::optional<LunarDate> ours = LunarFromDayNumber(day);
        const bool differs = day <= last && ours && !(dangi.Of(day) == *ours);
        if (differs && !runStart) {
            runStart = day;
            runDates = "ours " + dateText(*ours) + "\ticu " + dateText(dangi.Of(day));
        } else if (!differs && runStart) {
            text += IsoDateText(CivilFromDayNumber(*runStart)) + "\t" +
                    std::to_string(day - *runStart) + "\t" + runDates + "\n";
            runStart.reset();
        }
    }
    return text;
}

std::string IcuDifferencesFile() {
    const std::string path = std::string(WEEKCAL_TEST_DATA_DIR) + "/korean/dangi-differences-icu" +
                             std::to_string(U_ICU_VERSION_MAJOR_NUM) + ".tsv";
    std::ifstream file(path);
    std::string text;
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with("#")) text += line + "\n";
    }
    return text;
}

// From 2051 on the tables are computed; ICU differs from them exactly on
// the runs of days listed for its version (Debian 12 has ICU 72, Debian 13
// ICU 76).
TEST(LunarDangiOracleTest, DiffersFromIcuFrom2051To2200OnlyWhereListed) {
    DangiCalendar dangi;
    ASSERT_TRUE(dangi.Ok());
    const std::string listed = IcuDifferencesFile();
    ASSERT_FALSE(listed.empty()) << "no list of differences for ICU " << U_ICU_VERSION;
    EXPECT_EQ(DangiDifferences(dangi, Civil(2051, 1, 1), Civil(2200, 12, 31)), listed);
    ASSERT_TRUE(dangi.Ok());
}

struct MonthLengthRow {
    const char* Name;
    std::int64_t Year;
    unsigned Month;
    bool Leap;
    unsigned Length;
};

void PrintTo(const MonthLengthRow& row, std::ostream* os) {
    *os << row.Name;
}

const MonthLengthRow kMonthLengths[] = {
    {"Long", 2031, 1, false, 30},
    {"Short", 2031, 2, false, 29},
    {"LeapMonth", 2025, 6, true, 29},
    {"MonthBeforeTheLeapMonth", 2025, 6, false, 30},
    {"NoLeapMonthThatYear", 2027, 6, true, 0},
    {"LeapMonthFollowsAnotherMonth", 2028, 6, true, 0},
    {"Month0", 2025, 0, false, 0},
    {"Month13", 2025, 13, false, 0},
    {"FirstMonth", 1391, 1, false, 29},
    {"YearBeforeTheTables", 1390, 12, false, 0},
    {"MonthAcrossTheEndOfThePublishedTables", 2050, 11, false, 30},
    {"LastMonthCutWithTheTables", 2200, 11, false, 25},
    {"MonthAfterTheTables", 2200, 12, false, 0},
    {"YearAfterTheTables", 2201, 1, false, 0},
};

class LunarMonthLengthTest : public testing::TestWithParam<MonthLengthRow> {};

TEST_P(LunarMonthLengthTest, Days) {
    const MonthLengthRow& row = GetParam();
    EXPECT_EQ(LunarMonthLength(row.Year, row.Month, row.Leap), row.Length);
}

INSTANTIATE_TEST_SUITE_P(Korea, LunarMonthLengthTest, testing::ValuesIn(kMonthLengths),
                         RowName<MonthLengthRow>);

struct TextRow {
    const char* Name;
    LunarDate Date;
    std::string Text;
};

void PrintTo(const TextRow& row, std::ostream* os) {
    *os << row.Name;
}

const TextRow kTexts[] = {
    {"Chuseok", {2025, 8, false, 15}, "음력 8월 15일"},
    {"LeapMonth", {2025, 6, true, 1}, "음력 윤6월 1일"},
    {"TwoDigits", {2033, 11, true, 30}, "음력 윤11월 30일"},
};

class LunarTextTest : public testing::TestWithParam<TextRow> {};

TEST_P(LunarTextTest, Text) {
    EXPECT_EQ(LunarDateText(GetParam().Date), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Korea, LunarTextTest, testing::ValuesIn(kTexts), RowName<TextRow>);

const TextRow kErrors[] = {
    {"Exists", {2025, 6, true, 29}, ""},
    {"NoLeapMonthThatYear", {2027, 6, true, 1}, "음력 2027년에는 윤달이 없습니다."},
    {"LeapMonthFollowsAnotherMonth", {2028, 6, true, 1}, "음력 2028년의 윤달은 윤5월입니다."},
    {"Day30OfAShortMonth", {2031, 2, false, 30}, "음력 2031년 2월은 29일까지 있습니다."},
    {"Day31OfALongMonth", {2031, 1, false, 31}, "음력 2031년 1월은 30일까지 있습니다."},
    {"Day30OfAShortLeapMonth", {2025, 6, true, 30}, "음력 2025년 윤6월은 29일까지 있습니다."},
    {"Month0", {2025, 0, false, 1}, "음력 0월은 없습니다."},
    {"Month13", {2025, 13, false, 1}, "음력 13월은 없습니다."},
    {"LeapMonth13", {2025, 13, true, 1}, "음력 윤13월은 없습니다."},
    {"Day0", {2025, 8, false, 0}, "음력 8월 0일은 없습니다."},
    {"Day0OfALeapMonth", {2025, 6, true, 0}, "음력 윤6월 0일은 없습니다."},
    {"YearBeforeTheTables",
     {1390, 12, false, 29},
     "음력 날짜는 1391년 1월 1일부터 2200년 11월 25일까지만 지원합니다."},
    {"YearAfterTheTables",
     {2201, 1, false, 1},
     "음력 날짜는 1391년 1월 1일부터 2200년 11월 25일까지만 지원합니다."},
    {"DayAfterTheTables",
     {2200, 11, false, 26},
     "음력 날짜는 1391년 1월 1일부터 2200년 11월 25일까지만 지원합니다."},
    {"MonthAfterTheTables",
     {2200, 12, false, 1},
     "음력 날짜는 1391년 1월 1일부터 2200년 11월 25일까지만 지원합니다."},
    {"LastDayOfTheTables", {2200, 11, false, 25}, ""},
    {"DayAfterThePublishedTables", {2050, 11, false, 19}, ""},
    {"ComputedLeapMonth", {2128, 9, true, 1}, ""},
    {"FirstDayOfTheTables", {1391, 1, false, 1}, ""},
};

class LunarErrorTest : public testing::TestWithParam<TextRow> {};

TEST_P(LunarErrorTest, Sentence) {
    EXPECT_EQ(LunarDateError(GetParam().Date), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Korea, LunarErrorTest, testing::ValuesIn(kErrors), RowName<TextRow>);

// Every lunar month that can be asked for, existing or not, around and across
// the tables, on the days where a month can begin or end (the last one ends
// on its 25th): an error is given exactly when the date has no solar day.
TEST(LunarCalendarTest, ErrorExactlyWhenTheDateDoesNotExist) {
    for (std::int64_t year = 1389; year <= 2202; ++year) {
        for (unsigned month = 0; month <= 13; ++month) {
            for (const bool leap : {false, true}) {
                for (const unsigned day : {0u, 1u, 25u, 26u, 28u, 29u, 30u, 31u}) {
                    const LunarDate date{year, month, leap, day};
                    const bool exists = DayNumberFromLunar(date).has_value();
                    ASSERT_EQ(LunarDateError(date).empty(), exists) << testing::PrintToString(date);
                    ASSERT_EQ(exists,
                              month >= 1 && day >= 1 && day <= LunarMonthLength(year, month, leap))
                        << testing::PrintToString(date);
                }
            }
        }
    }
}

}  // namespace
}  // namespace weekcal
