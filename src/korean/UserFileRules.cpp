// What the user's file of days accepts as a whole and as a day's name.

#include "korean/UserFileRules.h"

#include <algorithm>
#include <optional>

#include "runtime/Utf8.h"

namespace weekcal {

namespace {

// The C0 and C1 control characters and DEL.
constexpr bool IsControl(char32_t c) {
    // Below 0x20 includes tab and line ends, so a tab inside a trimmed name is refused. 0x7f to
    // 0x9f is DEL and the C1 range.
    return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}

// A blank at either end of a name: tab, or a space separator (Zs).
constexpr bool IsNameBlank(char32_t c) {
    return c == '\t' || c == ' ' || c == 0xa0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200a) ||
           c == 0x202f || c == 0x205f || c == 0x3000;
}

// The 1-based number of the line that holds text[offset].
std::size_t LineOf(std::string_view text, std::size_t offset) {
    const auto newlines =
        std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n');
    return static_cast<std::size_t>(newlines) + 1;
}

}  // namespace

FileRefusalReading RefusalOf(std::string_view content) {
    // Checked before any scan; Line stays 0 for it.
    if (content.size() > kMaxUserHolidaysFileSize) return {FileRefusal::TooLarge, 0};
    // Checked on its own and before the UTF-8 scan, so a file with both faults reports the NUL.
    if (const std::size_t nul = content.find('\0'); nul != std::string_view::npos) {
        return {FileRefusal::NulByte, LineOf(content, nul)};
    }
    if (const std::size_t bad = FirstInvalidUtf8(content); bad != std::string_view::npos) {
        return {FileRefusal::InvalidUtf8, LineOf(content, bad)};
    }
    return {};
}

std::string RefusalText(const FileRefusalReading& reading) {
    switch (reading.Refusal) {
        case FileRefusal::None:
            break;
        case FileRefusal::TooLarge:
            return "larger than 1 MiB";
        case FileRefusal::NulByte:
            return "not a text file: NUL byte on line " + std::to_string(reading.Line);
        case FileRefusal::InvalidUtf8:
            return "not a text file: invalid UTF-8 on line " + std::to_string(reading.Line);
    }
    return {};
}

std::string_view TrimmedName(std::string_view name) {
    std::size_t first = name.size();  // where the first character that is no blank starts
    std::size_t end = 0;              // where the last one ends
    // An undecodable byte is stepped over one byte at a time and counts as no blank, so it stays
    // in the name. A blank skips the update of first and end. For "\tab\t", first becomes 1 and
    // end 3, giving "ab".
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t start = i;
        const std::optional<char32_t> c = NextCodePoint(name, i);
        if (!c) {
            ++i;  // a byte that is not UTF-8
        } else if (IsNameBlank(*c)) {
            continue;
        }
        first = std::min(first, start);
        end = i;
    }
    // An empty or all-blank name leaves first at size and end at 0, so the result is empty.
    return first < end ? name.substr(first, end - first) : std::string_view{};
}

NameCheck CheckHolidayName(std::string_view name) {
    if (name.empty()) return {NameFault::Empty, 0};
    std::size_t characters = 0;
    std::optional<char32_t> control;
    // Counts one character per code point. The loop goes on after a control character is found, so
    // the length is always counted and TooLong takes precedence over Control.
    for (std::size_t i = 0; i < name.size(); ++characters) {
        const std::optional<char32_t> c = NextCodePoint(name, i);
        // Invalid UTF-8 ends the check at once, before length or control characters are judged.
        if (!c) return {NameFault::InvalidUtf8, 0};
        if (!control && IsControl(*c)) control = *c;
    }
    if (characters > kMaxHolidayNameLength) return {NameFault::TooLong, 0};
    if (control) return {NameFault::Control, *control};
    return {};
}

std::string NameFaultText(const NameCheck& check) {
    switch (check.Fault) {
        case NameFault::None:
            break;
        case NameFault::Empty:
            return "empty name";
        case NameFault::InvalidUtf8:
            return "name is not valid UTF-8";
        case NameFault::TooLong:
            return "name longer than " + std::to_string(kMaxHolidayNameLength) + " characters";
        case NameFault::Control:
            return "control character " + CodePointText(check.Control) + " in the name";
    }
    return {};
}

std::string CodePointText(char32_t c) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string text = "U+";
    // Four hex digits up to U+FFFF, six above. For 0x1B the shifts are 12, 8, 4 and 0, giving
    // "U+001B".
    const int digits = c > 0xffff ? 6 : 4;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
        text += kHex[(c >> shift) & 0xfu];
    }
    return text;
}

std::string DayNameError(std::string_view name) {
    return NameFaultText(CheckHolidayName(name));
}

}  // namespace weekcal
