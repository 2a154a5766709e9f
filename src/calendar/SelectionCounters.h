#pragma once

// The three selection counters, year, month and week of the month, with
// their ranges, wrap rules and captions. A step changes the value by one;
// a result past one end of the range becomes the other end. A wrap never
// carries into another counter.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace weekcal {

struct SelectionCounter {
    std::int32_t Low;
    std::int32_t High;
    std::string_view CaptionFormat;  // one "%d" or "%<width>d", see Format
};

// The year has no bound of its own: it wraps at the ends of the 32-bit
// range, like the signed counter it is.
inline constexpr SelectionCounter kYearCounter{std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max(), "%4d년"};
inline constexpr SelectionCounter kMonthCounter{1, 12, "%2d월"};
inline constexpr SelectionCounter kWeekCounter{1, 5, "%d주"};

enum class Step : int { Pre = -1, Next = +1 };

// The value after one step of `value` (within counter.Low to counter.High).
constexpr std::int32_t Stepped(const SelectionCounter& counter, std::int32_t value, Step step) {
    const std::int64_t next = std::int64_t{value} + static_cast<int>(step);
    if (next < counter.Low) return counter.High;
    if (next > counter.High) return counter.Low;
    return static_cast<std::int32_t>(next);
}

// The caption that shows `value`: "2008년", " 1월", "5주".
std::string Caption(const SelectionCounter& counter, std::int32_t value);

static_assert(Stepped(kMonthCounter, 1, Step::Pre) == 12);
static_assert(Stepped(kMonthCounter, 12, Step::Next) == 1);
static_assert(Stepped(kWeekCounter, 5, Step::Next) == 1);
static_assert(Stepped(kYearCounter, std::numeric_limits<std::int32_t>::max(), Step::Next) ==
              std::numeric_limits<std::int32_t>::min());

}  // namespace weekcal
