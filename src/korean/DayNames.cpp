// What a name of one of the user's days may be.

#include "korean/DayNames.h"

#include <optional>

#include "runtime/Utf8.h"

namespace weekcal {

namespace {

// The C0 and C1 control characters and DEL.
constexpr bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}

// "U+001B".
std::string CodePointText(char32_t c) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string text = "U+";
    const int digits = c > 0xffff ? 6 : 4;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
        text += kHex[(c >> shift) & 0xfu];
    }
    return text;
}

}  // namespace

std::string DayNameError(std::string_view name) {
    if (name.empty()) return "empty name";
    std::size_t characters = 0;
    std::optional<char32_t> control;
    for (std::size_t i = 0; i < name.size(); ++characters) {
        const std::optional<char32_t> c = NextCodePoint(name, i);
        if (!c) return "name is not valid UTF-8";
        if (!control && IsControl(*c)) control = *c;
    }
    if (characters > kMaxHolidayNameLength) {
        return "name longer than " + std::to_string(kMaxHolidayNameLength) + " characters";
    }
    if (control) return "control character " + CodePointText(*control) + " in the name";
    return {};
}

}  // namespace weekcal
