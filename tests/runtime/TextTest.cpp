// Tests of writing a text for a terminal line: every control character
// as an escape, every other byte as it is.

#include "runtime/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace weekcal {
namespace {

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
