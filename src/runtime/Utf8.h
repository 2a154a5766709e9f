#pragma once

// Reading UTF-8: one code point at a time, and where a text stops being
// well-formed UTF-8.

#include <cstddef>
#include <optional>
#include <string_view>

namespace weekcal {

// The code point that starts at text[i], moving `i` past it; none when the
// bytes there are not well-formed UTF-8 (overlong forms, surrogates and
// values past U+10FFFF included), and then `i` stays. `i` must lie before
// the text's end.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& i);

// Where the first byte lies that does not belong to well-formed UTF-8;
// npos when all do.
std::size_t FirstInvalidUtf8(std::string_view text);

}  // namespace weekcal
