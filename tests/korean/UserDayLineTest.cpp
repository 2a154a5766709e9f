// Tests of the line 내 날 추가 writes for each choice, of the reasons a
// name is refused, by the file reader's own rules, and of the blanks a
// name loses at its ends, the same for the line and the reader.

#include "korean/UserDayLine.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "RowName.h"
#include "korean/UserFileRules.h"
#include "korean/UserHolidays.h"

namespace weekcal {
namespace {

struct LineRow {
    const char* Name;
    UserDayChoice Choice;
    std::string Line;
};

void PrintTo(const LineRow& row, std::ostream* os) {
    *os << row.Name;
}

// 추석 2026 is 2026-09-25 (음력 8월 15일), so 2026-09-23 is 음력 8월 13일;
// 2025-07-25 is 음력 윤6월 1일, in the leap month of 2025.
const LineRow kLineRows[] = {
    {"OnceSolarDayOff", {{2026, 12, 24}, false, false, true, "회사 휴무"}, "2026-12-24\t회사 휴무"},
    {"OnceSolarNotADayOff",
     {{2026, 12, 26}, false, false, false, "송년회"},
     "2026-12-26\t송년회\t기념일"},
    {"OnceLunarIsItsSolarDate",
     {{2026, 9, 23}, true, false, true, "가족 모임"},
     "2026-09-23\t가족 모임"},
    {"OnceLunarNotADayOff",
     {{2026, 9, 23}, true, false, false, "가족 모임"},
     "2026-09-23\t가족 모임\t기념일"},
    {"YearlySolar",
     {{1998, 3, 14}, false, true, false, "결혼기념일"},
     "매년 1998-03-14\t결혼기념일"},
    {"YearlySolarDayOff",
     {{2026, 5, 1}, false, true, true, "창립기념일"},
     "매년 2026-05-01\t창립기념일\t휴일"},
    {"YearlySolarFebruary29", {{2024, 2, 29}, false, true, false, "윤일"}, "매년 2024-02-29\t윤일"},
    {"YearlyLunar",
     {{2026, 9, 23}, true, true, false, "어머니 생신"},
     "음력 2026-08-13\t어머니 생신"},
    {"YearlyLunarDayOff",
     {{2026, 9, 23}, true, true, true, "어머니 생신"},
     "음력 2026-08-13\t어머니 생신\t휴일"},
    {"YearlyLunarLeapMonth",
     {{2025, 7, 25}, true, true, false, "할아버지 생신"},
     "음력 2025-윤06-01\t할아버지 생신"},
    {"YearlyLunarNewYear", {{2026, 2, 17}, true, true, false, "설"}, "음력 2026-01-01\t설"},
    {"OldYear", {{1391, 2, 13}, true, true, false, "첫날"}, "음력 1391-01-01\t첫날"},
    {"BlanksAroundTheNameDropped",
     {{2026, 12, 24}, false, false, true, " \t회사 휴무 \t"},
     "2026-12-24\t회사 휴무"},
    {"YearFourDigits", {{100, 1, 1}, false, false, true, "옛날"}, "0100-01-01\t옛날"},
};

class UserDayLineTest : public testing::TestWithParam<LineRow> {};

TEST_P(UserDayLineTest, WritesTheLineOfEachChoice) {
    const UserDayLineText line = UserDayLine(GetParam().Choice);
    EXPECT_EQ(line.Line, GetParam().Line);
    EXPECT_EQ(line.Reason, "");
}

INSTANTIATE_TEST_SUITE_P(Choices, UserDayLineTest, testing::ValuesIn(kLineRows), RowName<LineRow>);

// A one-off day's line reads back, through the file's reader, as the day
// chosen with its name: the reader is the line's oracle.
TEST(UserDayLineReadBackTest, AOneOffLineReadsAsTheDayChosen) {
    const UserDayChoice choice{{2026, 9, 23}, true, false, true, "가족 모임"};
    const UserHolidays read = ReadUserHolidays(UserDayLine(choice).Line + "\n", "f");
    ASSERT_EQ(read.Days.size(), 1u);
    EXPECT_TRUE(read.Errors.empty());
    EXPECT_EQ(read.Days[0].Day, DayNumberFromCivil(2026, 9, 23));
    EXPECT_EQ(read.Days[0].Name, "가족 모임");
}

struct NameRow {
    const char* Name;
    std::string Typed;
    std::string Reason;
};

void PrintTo(const NameRow& row, std::ostream* os) {
    *os << row.Name;
}

std::string Hangul(int count) {
    std::string text;
    for (int k = 0; k < count; ++k) text += "가";
    return text;
}

// The reader's rules, each with the dialog's sentence; the same names
// are bad lines for the reader.
const NameRow kNameRows[] = {
    {"Empty", "", "이름을 적어야 합니다."},
    {"OnlyBlanks", " \t ", "이름을 적어야 합니다."},
    {"HundredCharacters", Hangul(100), ""},
    {"HundredAndOneCharacters", Hangul(101), "이름은 100자까지 적을 수 있습니다."},
    {"TabInside", "a\tb", "이름에 제어 문자(U+0009)를 쓸 수 없습니다."},
    {"Escape", "a\x1b[31m", "이름에 제어 문자(U+001B)를 쓸 수 없습니다."},
    {"Delete", "a\x7f", "이름에 제어 문자(U+007F)를 쓸 수 없습니다."},
    {"C1NextLine", "a\xc2\x85z", "이름에 제어 문자(U+0085)를 쓸 수 없습니다."},
    {"NotUtf8", "a\xff", "이름이 UTF-8 글자가 아닙니다."},
    {"Hangul", "어머니 생신", ""},
};

class UserDayNameTest : public testing::TestWithParam<NameRow> {};

TEST_P(UserDayNameTest, RefusesWhatTheReaderRefuses) {
    const NameRow& row = GetParam();
    EXPECT_EQ(UserDayNameReason(row.Typed), row.Reason);
    const UserDayLineText line = UserDayLine({{2026, 12, 24}, false, false, true, row.Typed});
    EXPECT_EQ(line.Reason, row.Reason);
    EXPECT_EQ(line.Line.empty(), !row.Reason.empty());
    if (row.Reason.empty() || row.Typed.find('\t') != std::string::npos) return;
    // The reader refuses the same name in a line of its own.
    const UserHolidays read = ReadUserHolidays("2026-12-24\t" + row.Typed + "\n", "f");
    EXPECT_TRUE(read.Days.empty());
    EXPECT_EQ(read.Errors.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Names, UserDayNameTest, testing::ValuesIn(kNameRows), RowName<NameRow>);

struct BlankRow {
    const char* Name;
    std::string Typed;
    std::string Kept;  // empty: no name is left
};

void PrintTo(const BlankRow& row, std::ostream* os) {
    *os << row.Name;
}

// Names with blanks at their ends, as typed and as kept.
const BlankRow kBlankRows[] = {
    {"IdeographicSpaceAlone", "\u3000", ""},
    {"IdeographicSpacesAround", "\u3000\u3000설날\u3000", "설날"},
    {"IdeographicSpaceInsideKept", "\u3000설\u3000날\u3000", "설\u3000날"},
    {"SpacesAlone", "   ", ""},
    {"SpacesAround", "  회사 휴무  ", "회사 휴무"},
    {"TabsAround", "\t회사 휴무\t", "회사 휴무"},
    {"TabsAndIdeographicSpacesAround", "\t\u3000회사 휴무\u3000\t", "회사 휴무"},
    {"NoBreakSpacesAround", "\u00a0회사 휴무\u00a0", "회사 휴무"},
    {"EverySortOfBlankAlone", " \t\u00a0\u1680\u2000\u200a\u202f\u205f\u3000", ""},
    {"ZeroWidthSpaceIsNoBlank", "\u200b설날", "\u200b설날"},
    {"NoBlanks", "설날", "설날"},
};

class NameBlanksTest : public testing::TestWithParam<BlankRow> {};

// The dialog's reason, the line written and the file's reader keep the
// same name, or all find none.
TEST_P(NameBlanksTest, AreDroppedAlikeByTheLineAndTheReader) {
    const BlankRow& row = GetParam();
    EXPECT_EQ(TrimmedName(row.Typed), row.Kept);
    const UserDayLineText line = UserDayLine({{2026, 12, 24}, false, false, true, row.Typed});
    const UserHolidays read = ReadUserHolidays("2026-12-24\t" + row.Typed + "\n", "f");
    if (row.Kept.empty()) {
        EXPECT_EQ(UserDayNameReason(row.Typed), "이름을 적어야 합니다.");
        EXPECT_EQ(line.Reason, "이름을 적어야 합니다.");
        EXPECT_EQ(line.Line, "");
        EXPECT_TRUE(read.Days.empty());
        ASSERT_EQ(read.Errors.size(), 1u);
        EXPECT_TRUE(read.Errors[0].ends_with(":1: empty name\n")) << read.Errors[0];
        return;
    }
    EXPECT_EQ(UserDayNameReason(row.Typed), "");
    EXPECT_EQ(line.Line, "2026-12-24\t" + row.Kept);
    EXPECT_TRUE(read.Errors.empty());
    ASSERT_EQ(read.Days.size(), 1u);
    EXPECT_EQ(read.Days[0].Name, row.Kept);
}

INSTANTIATE_TEST_SUITE_P(Names, NameBlanksTest, testing::ValuesIn(kBlankRows), RowName<BlankRow>);

// Every code point, on both ends of a name, is dropped exactly when ICU
// calls it a space separator (Zs) or it is a tab; a byte that is not UTF-8
// is kept.
TEST(TrimmedNameTest, DropsTabsAndTheSpaceSeparatorsOfUnicodeAlone) {
    std::vector<std::uint32_t> wrong;
    for (UChar32 c = 0; c <= 0x10ffff; ++c) {
        if (c >= 0xd800 && c <= 0xdfff) continue;  // surrogates, no characters
        std::string character;
        icu::UnicodeString(c).toUTF8String(character);
        const std::string name = character + "가" + character;
        const bool blank = c == '\t' || u_charType(c) == U_SPACE_SEPARATOR;
        if (TrimmedName(name) != (blank ? "가" : name))
            wrong.push_back(static_cast<std::uint32_t>(c));
    }
    EXPECT_EQ(wrong, std::vector<std::uint32_t>());
    EXPECT_EQ(TrimmedName(" \xff가\xc3 "), "\xff가\xc3");
}

// A yearly lunar day needs a lunar date: a solar day outside the lunar
// tables has none.
TEST(UserDayLineTest, ALunarDayOutsideTheTablesHasNoLine) {
    const UserDayLineText line = UserDayLine({{1300, 1, 1}, true, true, false, "옛날"});
    EXPECT_EQ(line.Line, "");
    EXPECT_EQ(line.Reason, "이 날에는 음력 날짜가 없습니다.");
}

}  // namespace
}  // namespace weekcal
