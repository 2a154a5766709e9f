#pragma once

// Small helpers that every reader of text and every error line uses:
// digits, blanks at the ends of a text, and a text written so that it can
// stand in a terminal line without breaking or recolouring it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace weekcal {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The blanks that Trimmed removes. The user's file is split into lines
// first, so before a comment only spaces and tabs are blanks (a name's are
// those of TrimmedName, in korean/UserFileRules.h); a date pasted into a
// field may bring a line end at either end.
inline constexpr std::string_view kSpacesAndTabs = " \t";
inline constexpr std::string_view kBlanksAndLineEnds = " \t\n\r";

// `text` without the characters of `blanks` at its front.
constexpr std::string_view TrimmedFront(std::string_view text, std::string_view blanks) {
    const std::size_t first = text.find_first_not_of(blanks);
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

// `text` without the characters of `blanks` at either end.
constexpr std::string_view Trimmed(std::string_view text, std::string_view blanks) {
    const std::string_view front = TrimmedFront(text, blanks);
    return front.substr(0, front.find_last_not_of(blanks) + 1);
}

// The largest value TakeDigits gives: more digits count as this.
inline constexpr std::int64_t kMostDigitsValue = 1'000'000'000;

// A run of digits as read: its value and how many digits it had, leading
// zeros included.
struct DigitRun {
    std::int64_t Value;  // at most kMostDigitsValue
    std::size_t Length;
};

// Takes the digits at the front of `text`: at most `maxDigits` of them,
// and none more once the value read so far is `stopAt` or above. None,
// with `text` as it was, when no digit comes first.
constexpr std::optional<DigitRun> TakeDigits(
    std::string_view& text, std::size_t maxDigits = std::string_view::npos,
    std::int64_t stopAt = std::numeric_limits<std::int64_t>::max()) {
    std::size_t length = 0;
    std::int64_t value = 0;
    while (length < text.size() && length < maxDigits && value < stopAt && IsDigit(text[length])) {
        value = std::min(value * 10 + (text[length] - '0'), kMostDigitsValue);
        ++length;
    }
    if (length == 0) return std::nullopt;
    text.remove_prefix(length);
    return DigitRun{value, length};
}

// `text` with each control character written as a C escape ("\n", "\t",
// "\x1b"; the two bytes of a C1 control character in UTF-8 as
// "\xc2\x9b"), so that it never breaks or recolours the line it is shown
// in. Every other byte stays as it is.
std::string Escaped(std::string_view text);

// The 1-based number of the line that holds text[offset] (lines end in
// '\n'); `offset` may be text.size().
std::size_t LineNumberAt(std::string_view text, std::size_t offset);

// Escaped(text) between single quotes.
std::string Quoted(std::string_view text);

}  // namespace weekcal
