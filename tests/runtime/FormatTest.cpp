#include "runtime/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "RowName.h"

namespace weekcal {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct IntToStrRow {
    const char* Name;
    std::int32_t Value;
    std::string_view Expected;
};

void PrintTo(const IntToStrRow& row, std::ostream* os) {
    *os << row.Name;
}

const IntToStrRow kIntToStrRows[] = {
    {"Zero", 0, "0"},
    {"MinusOne", -1, "-1"},
    {"Year2008", 2008, "2008"},
    {"Int32Min", kMin, "-2147483648"},
    {"Int32Max", kMax, "2147483647"},
};

class IntToStrTest : public testing::TestWithParam<IntToStrRow> {};

TEST_P(IntToStrTest, WritesPlainDecimal) {
    EXPECT_EQ(IntToStr(GetParam().Value), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Values, IntToStrTest, testing::ValuesIn(kIntToStrRows),
                         RowName<IntToStrRow>);

struct FormatRow {
    const char* Name;
    std::string_view Pattern;
    std::int32_t Value;
    std::string_view Expected;
};

void PrintTo(const FormatRow& row, std::ostream* os) {
    *os << row.Name;
}

const FormatRow kFormatRows[] = {
    {"PlainZero", "%d", 0, "0"},
    {"PlainInt32Min", "%d", kMin, "-2147483648"},
    {"PlainInt32Max", "%d", kMax, "2147483647"},
    {"WidthExactlyFilled", "%4d", 2008, "2008"},
    {"WidthPadsWithBlanks", "%4d", 999, " 999"},
    {"MinusCountsTowardWidth", "%4d", -5, "  -5"},
    {"NegativeExactlyFilled", "%4d", -999, "-999"},
    {"WiderNegativeWrittenWhole", "%4d", -1000, "-1000"},
    {"WiderNumberWrittenWhole", "%4d", 10000, "10000"},
    {"WidthOneIsNoPadding", "%1d", 7, "7"},
    {"LeadingZeroInWidthStillPadsWithBlanks", "%05d", 7, "    7"},
    {"TwoDigitWidth", "%12d", kMin, " -2147483648"},
    {"TextAroundIsCopied", "x%3dy", 5, "x  5y"},
    {"MultibyteTextIsCopied", "%2d월", 1, " 1월"},
    {"DoublePercentWritesPercent", "%d%%", 50, "50%"},
    {"DoublePercentBeforeConversion", "%%%d", 3, "%3"},
};

class FormatTest : public testing::TestWithParam<FormatRow> {};

TEST_P(FormatTest, WritesValueIntoPattern) {
    EXPECT_EQ(Format(GetParam().Pattern, GetParam().Value), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Patterns, FormatTest, testing::ValuesIn(kFormatRows), RowName<FormatRow>);

struct BadPatternRow {
    const char* Name;
    std::string_view Pattern;
};

void PrintTo(const BadPatternRow& row, std::ostream* os) {
    *os << row.Name;
}

// Patterns without exactly one "%d" / "%<width>d" conversion.
const BadPatternRow kBadPatternRows[] = {
    {"Empty", ""},
    {"NoConversion", "year"},
    {"OnlyEscapedPercent", "%%d"},
    {"TwoConversions", "%d%d"},
    {"TwoConversionsApart", "%4d - %2d"},
    {"LonePercent", "%"},
    {"PercentAtEnd", "%d%"},
    {"WidthWithoutType", "%4"},
    {"StringConversion", "%s"},
    {"HexConversion", "%x"},
    {"LengthModifier", "%ld"},
    {"LeftAlignFlag", "%-4d"},
    {"PlusFlag", "%+d"},
};

class BadPatternTest : public testing::TestWithParam<BadPatternRow> {};

TEST_P(BadPatternTest, ThrowsInvalidArgumentNamingThePattern) {
    const std::string_view pattern = GetParam().Pattern;
    try {
        const std::string result = Format(pattern, 1);
        FAIL() << "wrote '" << result << "'";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "bad integer format pattern: " + std::string(pattern));
    }
}

INSTANTIATE_TEST_SUITE_P(Patterns, BadPatternTest, testing::ValuesIn(kBadPatternRows),
                         RowName<BadPatternRow>);

}  // namespace
}  // namespace weekcal
