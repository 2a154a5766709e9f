#include "calendar/IsoDate.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "RowName.h"
#include "calendar/DateFieldReasons.h"

namespace weekcal {
namespace {

// Every date of the form that exists in years 100 to 9999 is read, and no
// other: checked against DaysInMonth's independent twin, std::chrono.
TEST(ReadIsoDateTest, ReadsExactlyTheDatesThatExist) {
    for (const int year : {100, 1900, 2000, 2024, 2026, 9999}) {
        for (unsigned month = 1; month <= 12; ++month) {
            for (unsigned day = 1; day <= 32; ++day) {
                const std::string text =
                    std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day);
                const bool exists = std::chrono::year_month_day{
                    std::chrono::year{year}, std::chrono::month{month},
                    std::chrono::day{
                        day}}.ok();
                const IsoDateReading date = ReadIsoDate(text);
                EXPECT_EQ(date.Date.has_value(), exists) << text;
                EXPECT_EQ(date.Error.empty(), exists) << text;
                if (exists) {
                    EXPECT_EQ(date.Date, (CivilDate{year, month, day})) << text;
                }
            }
        }
    }
}

struct DateErrorRow {
    const char* Name;
    std::string_view Text;
    std::string_view Error;
};

void PrintTo(const DateErrorRow& row, std::ostream* os) {
    *os << row.Name;
}

// Each way a date text can be wrong, with what is said of it.
const DateErrorRow kDateErrorRows[] = {
    {"NotADate", "tomorrow", "invalid date 'tomorrow': write it as YYYY-MM-DD"},
    {"Slashes", "2026/08/30", "invalid date '2026/08/30': write it as YYYY-MM-DD"},
    {"DayFirst", "30-08-2026", "invalid date '30-08-2026': write it as YYYY-MM-DD"},
    {"ThreeDigitMonth", "2026-008-30", "invalid date '2026-008-30': write it as YYYY-MM-DD"},
    {"Trailing", "2026-08-30T00:00", "invalid date '2026-08-30T00:00': write it as YYYY-MM-DD"},
    {"Signed", "+2026-08-30", "invalid date '+2026-08-30': write it as YYYY-MM-DD"},
    {"Spaces", " 2026-08-30", "invalid date ' 2026-08-30': write it as YYYY-MM-DD"},
    {"Empty", "", "invalid date '': write it as YYYY-MM-DD"},
    {"ControlCharacters", "2026-08-30\n\x1b[2J",
     "invalid date '2026-08-30\\n\\x1b[2J': write it as YYYY-MM-DD"},
    {"February30", "2026-02-30", "invalid date '2026-02-30': February 2026 has 28 days"},
    {"February29OfACommonYear", "1900-02-29",
     "invalid date '1900-02-29': February 1900 has 28 days"},
    {"April31", "2026-04-31", "invalid date '2026-04-31': April 2026 has 30 days"},
    {"Day0", "2026-08-00", "invalid date '2026-08-00': there is no day 0"},
    {"Month13", "2026-13-01", "invalid date '2026-13-01': there is no month 13"},
    {"Month0", "2026-0-01", "invalid date '2026-0-01': there is no month 0"},
    {"Year99", "0099-12-31",
     "cannot show '0099-12-31': years below 100 are read as two-digit years; weekcal shows "
     "years 100 to 9999"},
    {"TwoDigitYear", "26-08-30",
     "cannot show '26-08-30': years below 100 are read as two-digit years; weekcal shows years "
     "100 to 9999"},
    {"Year0", "0000-01-01",
     "cannot show '0000-01-01': years below 100 are read as two-digit years; weekcal shows "
     "years 100 to 9999"},
    {"Year10000", "10000-01-01", "cannot show '10000-01-01': weekcal shows years 100 to 9999"},
    {"YearPastAnyInteger", "99999999999999999999999-01-01",
     "cannot show '99999999999999999999999-01-01': weekcal shows years 100 to 9999"},
};

class DateErrorTest : public testing::TestWithParam<DateErrorRow> {};

TEST_P(DateErrorTest, SaysWhatIsWrong) {
    const DateErrorRow& row = GetParam();
    const IsoDateReading date = ReadIsoDate(row.Text);
    EXPECT_FALSE(date.Date.has_value());
    EXPECT_EQ(date.Error, row.Error);
}

INSTANTIATE_TEST_SUITE_P(DateTexts, DateErrorTest, testing::ValuesIn(kDateErrorRows),
                         RowName<DateErrorRow>);

// Every way of typing a date is read as the same date, for every date that
// exists in years 100 to 9999 and no other: checked against std::chrono.
TEST(ReadTypedSolarDateTest, ReadsExactlyTheDatesThatExistInEveryForm) {
    for (const int year : {100, 1900, 2000, 2024, 2031, 9999}) {
        for (unsigned month = 1; month <= 12; ++month) {
            for (unsigned day = 1; day <= 32; ++day) {
                const bool exists = std::chrono::year_month_day{
                    std::chrono::year{year}, std::chrono::month{month},
                    std::chrono::day{
                        day}}.ok();
                const std::string y = std::to_string(year);
                const std::string m = std::to_string(month);
                const std::string d = std::to_string(day);
                const std::string mm = (month < 10 ? "0" : "") + m;
                const std::string dd = (day < 10 ? "0" : "") + d;
                for (const std::string& text :
                     {y + "-" + mm + "-" + dd, y + "-" + m + "-" + d,
                      (year < 1000 ? "0" : "") + y + mm + dd, y + "/" + m + "/" + dd,
                      y + ". " + m + ". " + d + ".", " " + y + "-" + mm + "-" + dd + "\n"}) {
                    const TypedDateReading date = ReadTypedSolarDate(text);
                    EXPECT_EQ(date.Date.has_value(), exists) << text;
                    EXPECT_EQ(date.Reason.empty(), exists) << text;
                    if (exists) {
                        EXPECT_EQ(date.Date, (CivilDate{year, month, day})) << text;
                    }
                }
            }
        }
    }
}

struct FieldsRow {
    const char* Name;
    std::string_view Text;
    std::optional<DateFields> Fields;
};

void PrintTo(const FieldsRow& row, std::ostream* os) {
    *os << row.Name;
}

// The forms a typed date may take, and texts near them that are none.
const FieldsRow kFieldsRows[] = {
    {"Dashes", "2031-02-28", DateFields{2031, 2, 28}},
    {"OneDigitMonthAndDay", "2031-2-8", DateFields{2031, 2, 8}},
    {"EightDigits", "20310228", DateFields{2031, 2, 28}},
    {"Slashes", "2031/02/28", DateFields{2031, 2, 28}},
    {"KoreanDots", "2031. 2. 28.", DateFields{2031, 2, 28}},
    {"DotsWithoutBlanks", "2031.2.28", DateFields{2031, 2, 28}},
    {"PastedWithLineEnd", "\t2031-02-28\r\n", DateFields{2031, 2, 28}},
    {"NumbersOutOfRangeKept", "2031-13-00", DateFields{2031, 13, 0}},
    {"EightDigitsOutOfRangeKept", "20311332", DateFields{2031, 13, 32}},
    {"LongYear", "10000-01-01", DateFields{10000, 1, 1}},
    {"Empty", "", std::nullopt},
    {"Blanks", "   ", std::nullopt},
    {"SevenDigits", "2031228", std::nullopt},
    {"NineDigits", "203102280", std::nullopt},
    {"MixedSeparators", "2031-02/28", std::nullopt},
    {"ThreeDigitMonth", "2031-002-28", std::nullopt},
    {"TwoNumbers", "2031-02", std::nullopt},
    {"TrailingDash", "2031-02-28-", std::nullopt},
    {"TrailingDotAfterDashes", "2031-02-28.", std::nullopt},
    {"BlankBeforeSeparator", "2031 -02-28", std::nullopt},
    {"Letters", "tomorrow", std::nullopt},
    {"KoreanWords", "2031년 2월 28일", std::nullopt},
    {"Signed", "-2031-02-28", std::nullopt},
};

class ReadDateFieldsTest : public testing::TestWithParam<FieldsRow> {};

TEST_P(ReadDateFieldsTest, TakesTheFormsPeopleType) {
    EXPECT_EQ(ReadDateFields(GetParam().Text), GetParam().Fields);
}

INSTANTIATE_TEST_SUITE_P(TypedTexts, ReadDateFieldsTest, testing::ValuesIn(kFieldsRows),
                         RowName<FieldsRow>);

// Each fault of a typed date, with the Korean sentence the dialog shows.
const DateErrorRow kTypedReasonRows[] = {
    {"NotADate", "tomorrow", "날짜는 2031-02-28처럼 연-월-일로 적습니다."},
    {"Empty", "", "날짜는 2031-02-28처럼 연-월-일로 적습니다."},
    {"February30", "2031-02-30", "2031년 2월은 28일까지 있습니다."},
    {"LeapDayOfACommonCentury", "19000229", "1900년 2월은 28일까지 있습니다."},
    {"April31", "2026-4-31", "2026년 4월은 30일까지 있습니다."},
    {"Month13", "2031-13-01", "13월은 없습니다."},
    {"Month0", "2031-0-01", "0월은 없습니다."},
    {"Day0", "2031-02-00", "0일은 없습니다."},
    {"Year99", "0099-12-31",
     "weekcal은 100년부터 9999년까지 보여 줍니다. 99년까지는 두 자리 연도로 읽힙니다."},
    {"Year10000", "10000-01-01", "weekcal은 100년부터 9999년까지 보여 줍니다."},
    {"YearPastAnyInteger", "99999999999999999999999-01-01",
     "weekcal은 100년부터 9999년까지 보여 줍니다."},
};

class TypedReasonTest : public testing::TestWithParam<DateErrorRow> {};

TEST_P(TypedReasonTest, SaysWhatIsWrongInKorean) {
    const TypedDateReading date = ReadTypedSolarDate(GetParam().Text);
    EXPECT_FALSE(date.Date.has_value());
    EXPECT_EQ(date.Reason, GetParam().Error);
}

INSTANTIATE_TEST_SUITE_P(TypedTexts, TypedReasonTest, testing::ValuesIn(kTypedReasonRows),
                         RowName<DateErrorRow>);

// The field and the command line refuse the same dates: a text that
// ReadIsoDate refuses for its numbers, the field refuses too, and a text
// it reads, the field reads as the same date.
TEST(ReadTypedSolarDateTest, AgreesWithTheCommandLineOnEveryIsoText) {
    for (const DateErrorRow& row : kDateErrorRows) {
        if (row.Error.ends_with("write it as YYYY-MM-DD")) continue;
        EXPECT_FALSE(ReadTypedSolarDate(row.Text).Date.has_value()) << row.Name;
    }
    for (const std::string_view text : {"0100-01-01", "9999-12-31", "2000-02-29", "2031-2-28"}) {
        EXPECT_EQ(ReadTypedSolarDate(text).Date, ReadIsoDate(text).Date) << text;
    }
}

struct TodayRow {
    const char* Name;
    CivilDate Today;
    std::string_view Error;
};

void PrintTo(const TodayRow& row, std::ostream* os) {
    *os << row.Name;
}

// Today's date at the ends of the shown years and past them.
const TodayRow kTodayRows[] = {
    {"Today", {2026, 12, 16}, ""},
    {"FirstShownDay", {100, 1, 1}, ""},
    {"LastShownDay", {9999, 12, 31}, ""},
    {"BeforeYear100",
     {99, 12, 31},
     "cannot show today's date '0099-12-31': years below 100 are read as two-digit years; "
     "weekcal shows years 100 to 9999"},
    {"BeforeYear1",
     {-5, 3, 1},
     "cannot show today's date '-0005-03-01': years below 100 are read as two-digit years; "
     "weekcal shows years 100 to 9999"},
    {"AfterYear9999",
     {10000, 1, 1},
     "cannot show today's date '10000-01-01': weekcal shows years 100 to 9999"},
};

class TodayErrorTest : public testing::TestWithParam<TodayRow> {};

TEST_P(TodayErrorTest, ShowsTheShownYearsOnly) {
    EXPECT_EQ(TodayError(GetParam().Today), GetParam().Error);
}

INSTANTIATE_TEST_SUITE_P(Clocks, TodayErrorTest, testing::ValuesIn(kTodayRows), RowName<TodayRow>);

}  // namespace
}  // namespace weekcal
