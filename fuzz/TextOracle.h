#pragma once

// The fuzz target's own reading of a text file, independent of the
// program's: well-formed UTF-8 by the Unicode standard's table, code
// points, control characters, lines and the blanks around a field.

#include <cstddef>
#include <string_view>
#include <vector>

namespace fuzz_text {

// Well-formed UTF-8 by Table 3-7 of the Unicode standard: the ranges each
// byte of a sequence may take, by its first byte.
inline bool WellFormedUtf8(std::string_view text) {
    struct Range {
        unsigned char Low, High;
    };
    std::size_t i = 0;
    const auto in = [&](std::size_t k, Range range) {
        if (i + k >= text.size()) return false;
        const auto byte = static_cast<unsigned char>(text[i + k]);
        return byte >= range.Low && byte <= range.High;
    };
    constexpr Range kTail{0x80, 0xbf};
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        if (lead <= 0x7f) {
            length = 1;
        } else if (lead >= 0xc2 && lead <= 0xdf) {
            length = in(1, kTail) ? 2 : 0;
        } else if (lead == 0xe0) {
            length = in(1, {0xa0, 0xbf}) && in(2, kTail) ? 3 : 0;
        } else if ((lead >= 0xe1 && lead <= 0xec) || lead == 0xee || lead == 0xef) {
            length = in(1, kTail) && in(2, kTail) ? 3 : 0;
        } else if (lead == 0xed) {
            length = in(1, {0x80, 0x9f}) && in(2, kTail) ? 3 : 0;
        } else if (lead == 0xf0) {
            length = in(1, {0x90, 0xbf}) && in(2, kTail) && in(3, kTail) ? 4 : 0;
        } else if (lead >= 0xf1 && lead <= 0xf3) {
            length = in(1, kTail) && in(2, kTail) && in(3, kTail) ? 4 : 0;
        } else if (lead == 0xf4) {
            length = in(1, {0x80, 0x8f}) && in(2, kTail) && in(3, kTail) ? 4 : 0;
        }
        if (length == 0) return false;
        i += length;
    }
    return true;
}

// Calls `visit` with each code point of well-formed UTF-8.
template <typename Visit>
void ForEachCodePoint(std::string_view text, Visit visit) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        char32_t value = length == 1 ? lead : lead & (0x7fu >> length);
        for (std::size_t k = 1; k < length; ++k) {
            value = (value << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3fu);
        }
        visit(value);
        i += length;
    }
}

inline std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    ForEachCodePoint(text, [&](char32_t) { ++count; });
    return count;
}

inline bool HasControlCharacter(std::string_view text) {
    bool found = false;
    ForEachCodePoint(text,
                     [&](char32_t c) { found = found || c < 0x20 || (c >= 0x7f && c <= 0x9f); });
    return found;
}

// The lines of the content after any byte order mark, without their line
// ends ("\n", or "\r\n").
inline std::vector<std::string_view> LinesOf(std::string_view content) {
    if (content.starts_with("\xef\xbb\xbf")) content.remove_prefix(3);
    std::vector<std::string_view> lines;
    while (!content.empty()) {
        const std::size_t end = content.find('\n');
        std::string_view line = content.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        content = end == std::string_view::npos ? std::string_view{} : content.substr(end + 1);
    }
    return lines;
}

inline bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

inline bool Skipped(std::string_view line) {
    for (const char c : line) {
        if (!IsBlank(c)) return c == '#';
    }
    return true;
}

// The blanks around a name, in UTF-8: tab and the characters of Unicode's
// general category Zs (space separators), from the Unicode Character
// Database.
inline constexpr std::string_view kNameBlanks[] = {"\t",           " ",
                                                   "\xc2\xa0",     "\xe1\x9a\x80",
                                                   "\xe2\x80\x80", "\xe2\x80\x81",
                                                   "\xe2\x80\x82", "\xe2\x80\x83",
                                                   "\xe2\x80\x84", "\xe2\x80\x85",
                                                   "\xe2\x80\x86", "\xe2\x80\x87",
                                                   "\xe2\x80\x88", "\xe2\x80\x89",
                                                   "\xe2\x80\x8a", "\xe2\x80\xaf",
                                                   "\xe2\x81\x9f", "\xe3\x80\x80"};

// The length of the name blank that `text` (well-formed UTF-8) starts with,
// or ends with; 0 when none.
inline std::size_t NameBlankAt(std::string_view text, bool atFront) {
    for (const std::string_view blank : kNameBlanks) {
        if (atFront ? text.starts_with(blank) : text.ends_with(blank)) return blank.size();
    }
    return 0;
}

// `text` (well-formed UTF-8) without name blanks at either end.
inline std::string_view TrimmedName(std::string_view text) {
    while (const std::size_t length = NameBlankAt(text, true)) text.remove_prefix(length);
    while (const std::size_t length = NameBlankAt(text, false)) text.remove_suffix(length);
    return text;
}

}  // namespace fuzz_text
