// Integer texts: IntToStr, and Format for the patterns of the captions.

#include "Format.h"

#include <stdexcept>

#include "runtime/Text.h"

namespace weekcal {

std::string IntToStr(std::int32_t value) {
    return std::to_string(value);
}

namespace {

[[noreturn]] void RejectPattern(std::string_view pattern) {
    throw std::invalid_argument("bad integer format pattern: " + std::string(pattern));
}

}  // namespace

std::string Format(std::string_view pattern, std::int32_t value) {
    std::string result;
    bool converted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            result += pattern[i];
            continue;
        }
        ++i;
        if (i < pattern.size() && pattern[i] == '%') {
            result += '%';
            continue;
        }
        std::size_t width = 0;
        for (; i < pattern.size() && IsDigit(pattern[i]); ++i) {
            width = width * 10 + static_cast<std::size_t>(pattern[i] - '0');
            if (width > 64) RejectPattern(pattern);
        }
        if (i == pattern.size() || pattern[i] != 'd' || converted) RejectPattern(pattern);
        const std::string digits = IntToStr(value);
        if (digits.size() < width) result.append(width - digits.size(), ' ');
        result += digits;
        converted = true;
    }
    if (!converted) RejectPattern(pattern);
    return result;
}

}  // namespace weekcal
