// WCAG 2's relative luminance and contrast ratio against published figures:
// the luminance coefficients of the pure primaries, the mid grey of sRGB, and
// the contrast ratios that WCAG contrast checkers print for well-known pairs.

#include "runtime/Contrast.h"

#include <gtest/gtest.h>

#include <ostream>

#include "RowName.h"

namespace weekcal {
namespace {

// A colour as the 8-bit hex triple #rrggbb.
SrgbColour Hex(unsigned rgb) {
    return {double((rgb >> 16) & 0xff) / 255, double((rgb >> 8) & 0xff) / 255,
            double(rgb & 0xff) / 255};
}

struct LuminanceRow {
    const char* Name;
    unsigned Colour;
    double Luminance;  // as published, to four decimals
};

void PrintTo(const LuminanceRow& row, std::ostream* os) {
    *os << row.Name;
}

const LuminanceRow kLuminanceRows[] = {
    {"Black", 0x000000, 0.0},
    {"White", 0xffffff, 1.0},
    {"Red", 0xff0000, 0.2126},
    {"Green", 0x00ff00, 0.7152},
    {"Blue", 0x0000ff, 0.0722},
    {"MidGrey808080", 0x808080, 0.2159},
    // Below the sRGB curve's knee a channel is linear: 10 / 255 / 12.92.
    {"DarkGrey0A0A0A", 0x0a0a0a, 0.0030},
};

class RelativeLuminanceTest : public testing::TestWithParam<LuminanceRow> {};

TEST_P(RelativeLuminanceTest, MatchesThePublishedValue) {
    const LuminanceRow& row = GetParam();
    EXPECT_NEAR(RelativeLuminance(Hex(row.Colour)), row.Luminance, 0.00005);
}

INSTANTIATE_TEST_SUITE_P(Wcag, RelativeLuminanceTest, testing::ValuesIn(kLuminanceRows),
                         RowName<LuminanceRow>);

struct ContrastRow {
    const char* Name;
    unsigned Text;
    unsigned Background;
    double Ratio;  // as contrast checkers print it, to two decimals
};

void PrintTo(const ContrastRow& row, std::ostream* os) {
    *os << row.Name;
}

const ContrastRow kContrastRows[] = {
    {"BlackOnWhite", 0x000000, 0xffffff, 21.0},
    {"WhiteOnBlack", 0xffffff, 0x000000, 21.0},
    {"SameGrey", 0x777777, 0x777777, 1.0},
    // The lightest grey that passes AA on white, and the next one that fails.
    {"Grey767676OnWhite", 0x767676, 0xffffff, 4.54},
    {"Grey777777OnWhite", 0x777777, 0xffffff, 4.48},
    {"RedOnWhite", 0xff0000, 0xffffff, 4.00},
    {"BlueOnWhite", 0x0000ff, 0xffffff, 8.59},
    {"GreenOnBlack", 0x00ff00, 0x000000, 15.30},
    {"MidGreyOnWhite", 0x808080, 0xffffff, 3.95},
    {"YellowOnWhite", 0xffff00, 0xffffff, 1.07},
};

class ContrastRatioTest : public testing::TestWithParam<ContrastRow> {};

TEST_P(ContrastRatioTest, MatchesThePublishedRatioInEitherOrder) {
    const ContrastRow& row = GetParam();
    EXPECT_NEAR(ContrastRatio(Hex(row.Text), Hex(row.Background)), row.Ratio, 0.005);
    EXPECT_DOUBLE_EQ(ContrastRatio(Hex(row.Text), Hex(row.Background)),
                     ContrastRatio(Hex(row.Background), Hex(row.Text)));
}

INSTANTIATE_TEST_SUITE_P(Wcag, ContrastRatioTest, testing::ValuesIn(kContrastRows),
                         RowName<ContrastRow>);

// The level AA threshold lies between the two greys above.
TEST(TextContrastTest, PassesTheLightestAaGreyAndFailsTheNext) {
    EXPECT_GE(ContrastRatio(Hex(0x767676), Hex(0xffffff)), kTextContrast);
    EXPECT_LT(ContrastRatio(Hex(0x777777), Hex(0xffffff)), kTextContrast);
}

}  // namespace
}  // namespace weekcal
