// The words of the groups of kinds of day.

#include "korean/KindGroups.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace weekcal {

namespace {

// Indexed by KindGroup.
constexpr std::array<std::string_view, 6> kWords{"holidays", "mine",          "terms",
                                                 "folk",     "anniversaries", "lunar"};

static_assert(static_cast<std::size_t>(KindGroup::Lunar) + 1 == kWords.size());

}  // namespace

std::span<const std::string_view> KindGroupWords() {
    return kWords;
}

std::string_view WordOf(KindGroup group) {
    return kWords[static_cast<std::size_t>(group)];
}

std::optional<KindGroup> GroupOfWord(std::string_view word) {
    const auto found = std::find(kWords.begin(), kWords.end(), word);
    if (found == kWords.end()) return std::nullopt;
    return static_cast<KindGroup>(found - kWords.begin());
}

}  // namespace weekcal
