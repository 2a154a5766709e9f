// Small text helpers: digits, trimming and terminal escaping.

#include "runtime/Text.h"

namespace weekcal {

namespace {

static_assert(Trimmed(" \t2031-2-28\r\n", kBlanksAndLineEnds) == "2031-2-28");
static_assert(Trimmed(" \t설날\r", kSpacesAndTabs) == "설날\r");
static_assert(Trimmed(" \t ", kSpacesAndTabs).empty());

constexpr std::optional<DigitRun> DigitsOf(std::string_view text, std::size_t maxDigits,
                                           std::int64_t stopAt) {
    return TakeDigits(text, maxDigits, stopAt);
}
static_assert(DigitsOf("0028x", 2, 10000)->Value == 0 && DigitsOf("0028x", 9, 10000)->Length == 4);
static_assert(DigitsOf("12345", 9, 1000)->Value == 1234);
static_assert(DigitsOf("99999999999", 99, std::numeric_limits<std::int64_t>::max())->Value ==
              kMostDigitsValue);
static_assert(!DigitsOf("-1", 9, 1000));

// "\x1b".
std::string HexEscape(unsigned char byte) {
    constexpr std::string_view kHex = "0123456789abcdef";
    return std::string{'\\', 'x', kHex[byte >> 4], kHex[byte & 0xf]};
}

}  // namespace

std::string Escaped(std::string_view text) {
    std::string escaped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        const auto next = static_cast<unsigned char>(i + 1 < text.size() ? text[i + 1] : 0);
        if (byte == 0xc2 && next >= 0x80 && next <= 0x9f) {
            // A C1 control character (U+0080 to U+009F) in UTF-8: a terminal
            // may act on it as on ESC and a letter.
            escaped += HexEscape(byte) + HexEscape(next);
            ++i;
        } else if (byte >= 0x20 && byte != 0x7f) {
            escaped += c;
        } else if (c == '\n') {
            escaped += "\\n";
        } else if (c == '\t') {
            escaped += "\\t";
        } else {
            escaped += HexEscape(byte);
        }
    }
    return escaped;
}

std::string Quoted(std::string_view text) {
    return "'" + Escaped(text) + "'";
}

std::size_t LineNumberAt(std::string_view text, std::size_t offset) {
    const auto newlines =
        std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n');
    return static_cast<std::size_t>(newlines) + 1;
}

}  // namespace weekcal
