#include "calendar/IsoDate.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <string_view>

#include "RowName.h"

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

TEST(QuotedTest, EscapesEveryControlCharacterAndNothingElse) {
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        const std::string quoted = Quoted(std::string_view(&c, 1));
        if (byte >= 0x20 && byte != 0x7f) {
            EXPECT_EQ(quoted, std::string("'") + c + "'") << byte;
        } else {
            EXPECT_EQ(quoted.front(), '\'') << byte;
            EXPECT_EQ(quoted[1], '\\') << byte;
            for (const char shown : quoted) {
                EXPECT_TRUE(shown >= 0x20 && shown < 0x7f) << byte;
            }
        }
    }
    EXPECT_EQ(Quoted("a\tb\nc\x7f"), "'a\\tb\\nc\\x7f'");
    EXPECT_EQ(Quoted("2026년"), "'2026년'");
}

// U+0080 to U+009F are control characters too: in UTF-8 each is C2 and a
// byte 80 to 9F, and a terminal may take U+009B as the start of an escape
// sequence. The characters around them stay as they are.
TEST(QuotedTest, EscapesControlCharactersOfUtf8) {
    EXPECT_EQ(Quoted("a\xc2\x9b"
                     "31mb"),
              "'a\\xc2\\x9b31mb'");
    EXPECT_EQ(Quoted("\xc2\x80\xc2\x9f"), "'\\xc2\\x80\\xc2\\x9f'");
    EXPECT_EQ(Quoted("\xc2\xa0\xc2\xa9\xc3\x9b"), "'\xc2\xa0\xc2\xa9\xc3\x9b'");  // NBSP, ©, Û
    EXPECT_EQ(Quoted("\xc2"), "'\xc2'");
}

}  // namespace
}  // namespace weekcal
