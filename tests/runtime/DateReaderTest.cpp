#include "runtime/DateReader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "ChronoOracle.h"
#include "RowName.h"
#include "runtime/Exceptions.h"
#include "runtime/FormatSettings.h"

namespace weekcal {
namespace {

std::string NotADateMessage(std::string_view text) {
    std::string message = "'";
    message.append(text).append("' is not a valid date");
    return message;
}

// Settings of the rows: the pattern decides the order of the numbers.
struct Settings {
    std::string_view Pattern;
    char Separator;

    TFormatSettings ToFormatSettings() const { return {std::string(Pattern), Separator}; }
};

constexpr Settings kYearFirst{"yyyy-MM-dd", '-'};
constexpr Settings kYearFirstSlash{"yyyy/MM/dd", '/'};
constexpr Settings kDayFirst{"dd/MM/yyyy", '/'};
constexpr Settings kMonthFirst{"M/d/yyyy", '/'};

constexpr std::int32_t kClock = 2025;

struct ValidRow {
    const char* Name;
    std::string_view Text;
    Settings Setting;
    std::int32_t ClockYear;
    int Year;
    unsigned Month;
    unsigned Day;
};

void PrintTo(const ValidRow& row, std::ostream* os) {
    *os << row.Name;
}

const ValidRow kValidRows[] = {
    // Layout: numbers, separators, blanks.
    {"YearMonthDay", "2008-12-01", kYearFirst, kClock, 2008, 12, 1},
    {"UnpaddedMonth", "2008-1-01", kYearFirst, kClock, 2008, 1, 1},
    {"UnpaddedDay", "2008-1-1", kYearFirst, kClock, 2008, 1, 1},
    {"BlanksBeforeNumbers", "  2008- 12-   01", kYearFirst, kClock, 2008, 12, 1},
    {"BlanksBeforeSeparators", "2008  -12 -01", kYearFirst, kClock, 2008, 12, 1},
    {"TrailingBlanks", "2008-12-01   ", kYearFirst, kClock, 2008, 12, 1},
    {"TrailingSeparator", "2008-12-01-", kYearFirst, kClock, 2008, 12, 1},
    {"TrailingSeparatorAmongBlanks", "2008-12-01 - ", kYearFirst, kClock, 2008, 12, 1},
    // Digits: taken while the value is below 1000; leading zeros are free.
    {"FifthDigitAfterLeadingZero", "02008-12-01", kYearFirst, kClock, 2008, 12, 1},
    {"ManyLeadingZeros", "000002008-12-01", kYearFirst, kClock, 2008, 12, 1},
    {"LeadingZerosInMonthAndDay", "2008-012-0001", kYearFirst, kClock, 2008, 12, 1},
    {"FourCharacterYear99", "0099-12-01", kYearFirst, kClock, 99, 12, 1},
    {"ThreeCharacterYear99", "099-12-01", kYearFirst, kClock, 99, 12, 1},
    {"ThreeDigitYear100", "100-3-01", kYearFirst, kClock, 100, 3, 1},
    {"FourCharacterYear1", "0001-1-01", kYearFirst, kClock, 1, 1, 1},
    {"LastDayOfYear9999", "9999-12-31", kYearFirst, kClock, 9999, 12, 31},
    // Years written with one or two characters: [clock - 50, clock + 49].
    {"TwoDigitYear74Clock2025", "74-12-01", kYearFirst, 2025, 2074, 12, 1},
    {"TwoDigitYear75Clock2025", "75-12-01", kYearFirst, 2025, 1975, 12, 1},
    {"OneDigitYear5Clock2025", "5-12-01", kYearFirst, 2025, 2005, 12, 1},
    {"OneDigitYear1Clock2025", "1-1-01", kYearFirst, 2025, 2001, 1, 1},
    {"YearZeroClock1951", "0-1-01", kYearFirst, 1951, 2000, 1, 1},
    {"YearZeroClock2050", "00-1-01", kYearFirst, 2050, 2000, 1, 1},
    {"YearZeroClock1950", "00-1-01", kYearFirst, 1950, 1900, 1, 1},
    {"YearZeroClock2051", "0-1-01", kYearFirst, 2051, 2100, 1, 1},
    {"TwoDigitYearAfterDayFirst", "01/12/08", kDayFirst, 2025, 2008, 12, 1},
    // The Gregorian leap rule and month lengths.
    {"LeapDay2000", "2000-2-29", kYearFirst, kClock, 2000, 2, 29},
    {"LeapDay2008", "2008-2-29", kYearFirst, kClock, 2008, 2, 29},
    {"LastDayOfFebruary1900", "1900-2-28", kYearFirst, kClock, 1900, 2, 28},
    {"LastDayOfApril", "2008-4-30", kYearFirst, kClock, 2008, 4, 30},
    {"LastDayOfDecember", "2008-12-31", kYearFirst, kClock, 2008, 12, 31},
    // Orders from the first of d, m, y (e counts as y) in the pattern.
    {"DayFirst", "01/12/2008", kDayFirst, kClock, 2008, 12, 1},
    {"DayFirstUpperCase", "01.12.2008", {"DD.MM.YYYY", '.'}, kClock, 2008, 12, 1},
    {"MonthFirst", "12/01/2008", kMonthFirst, kClock, 2008, 12, 1},
    {"YearFirstWithSlash", "2008/12/01", kYearFirstSlash, kClock, 2008, 12, 1},
    {"PatternWithoutLettersIsMonthFirst", "12/01/2008", {"//", '/'}, kClock, 2008, 12, 1},
    {"EmptyPatternIsMonthFirst", "12-01-2008", {"", '-'}, kClock, 2008, 12, 1},
    {"EraYearCountsAsYear", "2008/12/01", {"ee/MM/dd", '/'}, kClock, 2008, 12, 1},
    {"UpperCaseEraYearCountsAsYear", "2008/12/01", {"E/M/d", '/'}, kClock, 2008, 12, 1},
    {"LaterLettersDoNotReorder", "2008-12-01", {"yy-dd-MM", '-'}, kClock, 2008, 12, 1},
    // Two numbers: the year is the clock year, the others keep their order.
    {"TwoNumbersYearFirstAreMonthDay", "12-25", kYearFirst, 2025, 2025, 12, 25},
    {"TwoNumbersUseClockYear", "2-29", kYearFirst, 2024, 2024, 2, 29},
    {"TwoNumbersTrailingSeparator", "12-25- ", kYearFirst, 2025, 2025, 12, 25},
    {"TwoNumbersDayFirst", "25/12", kDayFirst, 2025, 2025, 12, 25},
    {"TwoNumbersMonthFirst", "12/25", kMonthFirst, 2025, 2025, 12, 25},
};

class StrToDateValidTest : public testing::TestWithParam<ValidRow> {};

TEST_P(StrToDateValidTest, ReadsTheDate) {
    const ValidRow& row = GetParam();
    EXPECT_EQ(StrToDate(row.Text, row.Setting.ToFormatSettings(), row.ClockYear),
              OracleDateValue(row.Year, row.Month, row.Day));
}

INSTANTIATE_TEST_SUITE_P(Texts, StrToDateValidTest, testing::ValuesIn(kValidRows),
                         RowName<ValidRow>);

struct InvalidRow {
    const char* Name;
    std::string_view Text;
    Settings Setting;
    std::int32_t ClockYear;
};

void PrintTo(const InvalidRow& row, std::ostream* os) {
    *os << row.Name;
}

const InvalidRow kInvalidRows[] = {
    // Layout.
    {"Empty", "", kYearFirst, kClock},
    {"OnlyBlanks", "   ", kYearFirst, kClock},
    {"OneNumber", "2008", kYearFirst, kClock},
    {"OneNumberAndSeparator", "2008-", kYearFirst, kClock},
    {"MissingMiddleNumber", "2008--01", kYearFirst, kClock},
    {"LeadingSeparator", "-12-01", kYearFirst, kClock},
    {"TabBeforeText", "\t2008-12-01", kYearFirst, kClock},
    {"TabBeforeSeparator", "2008\t-12-01", kYearFirst, kClock},
    {"TabAfterText", "2008-12-01\t", kYearFirst, kClock},
    {"TwoTrailingSeparators", "2008-12-01--", kYearFirst, kClock},
    {"TwoTrailingSeparatorsApart", "2008-12-01 - -", kYearFirst, kClock},
    {"FourNumbers", "2008-12-01-1", kYearFirst, kClock},
    {"LetterLeftOver", "2008-12-01x", kYearFirst, kClock},
    {"NumberLeftOverAfterBlank", "2008-12-01 1", kYearFirst, kClock},
    {"BlankInsideNumber", "20 08-12-01", kYearFirst, kClock},
    {"BlanksKeptInMessage", " 2008-13-01 ", kYearFirst, kClock},
    {"OtherSeparator", "2008/12/01", kYearFirst, kClock},
    {"DashTextUnderSlashSettings", "2008-12-01", kYearFirstSlash, kClock},
    {"KoreanText", "2008년 12월 01일", kYearFirst, kClock},
    {"KoreanTextUnderSlashSettings", "2008년 12월 01일", kYearFirstSlash, kClock},
    // The message quotes the whole text, past a NUL byte too.
    {"NulByteKeptInMessage", std::string_view("2008-12\0-01", 11), kYearFirst, kClock},
    // Digits and signs.
    {"FifthSignificantDigit", "20081-12-01", kYearFirst, kClock},
    {"FifthSignificantDigitOfDay", "2008-12-10001", kYearFirst, kClock},
    {"Year10000", "10000-1-01", kYearFirst, kClock},
    {"NegativeYear", "-1-12-01", kYearFirst, kClock},
    {"PlusSign", "+2008-12-01", kYearFirst, kClock},
    {"ThreeCharacterYearZero", "000-1-01", kYearFirst, kClock},
    {"FourCharacterYearZero", "0000-1-01", kYearFirst, kClock},
    // A two-digit year moved out of years 1 to 9999.
    {"TwoDigitYearMovedPast9999", "20-1-01", kYearFirst, 9990},
    {"TwoDigitYearMovedBeforeYear1", "90-1-01", kYearFirst, 30},
    // Month and day ranges, leap rule.
    {"MonthZero", "2008-0-01", kYearFirst, kClock},
    {"Month13", "2008-13-01", kYearFirst, kClock},
    {"DayZero", "2008-12-0", kYearFirst, kClock},
    {"Day32", "2008-12-32", kYearFirst, kClock},
    {"April31", "2008-4-31", kYearFirst, kClock},
    {"LeapDay1900", "1900-2-29", kYearFirst, kClock},
    {"LeapDay2100", "2100-2-29", kYearFirst, kClock},
    {"LeapDay2009", "2009-2-29", kYearFirst, kClock},
    {"February30In2000", "2000-2-30", kYearFirst, kClock},
    {"TwoNumbersLeapDayInCommonClockYear", "2-29", kYearFirst, 2025},
    // Orders: the same text means another date, or none.
    {"YearFirstTextUnderDayFirst", "2008/12/01", kDayFirst, kClock},
    {"YearFirstTextUnderMonthFirst", "2008/12/01", kMonthFirst, kClock},
    {"DayFirstTextUnderYearFirst", "25-12-2008", kYearFirst, kClock},
    {"DayFirstTextUnderMonthFirst", "25/12/2008", kMonthFirst, kClock},
    {"TwoNumbersDayMonthUnderYearFirst", "25-12", kYearFirst, kClock},
    {"TwoNumbersYearMonthUnderYearFirst", "2008-12", kYearFirst, kClock},
};

class StrToDateInvalidTest : public testing::TestWithParam<InvalidRow> {};

TEST_P(StrToDateInvalidTest, RaisesConvertErrorQuotingTheText) {
    const InvalidRow& row = GetParam();
    try {
        const TDateTime value = StrToDate(row.Text, row.Setting.ToFormatSettings(), row.ClockYear);
        FAIL() << "read date value " << value;
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), NotADateMessage(row.Text));
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, StrToDateInvalidTest, testing::ValuesIn(kInvalidRows),
                         RowName<InvalidRow>);

// The message written out in full, so the table's helper cannot hide a
// change of wording; the error is also an Exception for the error box.
TEST(StrToDate, MessageWordingIsFixed) {
    try {
        StrToDate("2008-13-01", kYearFirst.ToFormatSettings(), kClock);
        FAIL() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "'2008-13-01' is not a valid date");
        EXPECT_NE(dynamic_cast<const EConvertError*>(&error), nullptr);
    }
}

// The program's own settings read year-month-day texts with "-".
TEST(UserFormatSettings, ReadsYearFirstDashTexts) {
    const TFormatSettings settings = UserFormatSettings();
    EXPECT_EQ(StrToDate("2008-12-01", settings, kClock), OracleDateValue(2008, 12, 1));
    EXPECT_THROW(StrToDate("12/01/2008", settings, kClock), EConvertError);
}

// Every written year 0 to 99 with one and two characters lands in the
// hundred years around the clock year, for clocks on both sides of a century.
TEST(StrToDate, TwoDigitYearsFollowTheClockWindow) {
    for (const std::int32_t clockYear : {1960, 1999, 2000, 2025, 2050}) {
        for (int written = 0; written <= 99; ++written) {
            int expectedYear = clockYear - 50;
            while ((expectedYear - written) % 100 != 0) ++expectedYear;
            const std::string twoCharacters =
                std::string(written < 10 ? 1 : 0, '0') + std::to_string(written);
            for (const std::string& yearText : {std::to_string(written), twoCharacters}) {
                ASSERT_EQ(StrToDate(yearText + "-3-01", kYearFirst.ToFormatSettings(), clockYear),
                          OracleDateValue(expectedYear, 3, 1))
                    << yearText << " with clock " << clockYear;
            }
        }
    }
}

}  // namespace
}  // namespace weekcal
