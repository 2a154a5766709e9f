// Suggestions for a mistaken argument: the option it plainly means.

#include "cli/Suggestions.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "cli/QtOptions.h"
#include "runtime/Text.h"

namespace weekcal {

namespace {

struct OwnOption {
    std::string_view Name;  // without its dashes
    bool TakesValue;
};

// weekcal's own long options.
constexpr auto kOwnOptions = std::to_array<OwnOption>({
    {"date", true},
    {"today", false},
    {"holidays", true},
    {"almanac", true},
    {"ics", true},
    {"only", true},
    {"help", false},
    {"version", false},
});

// The optimal string alignment distance of `a` and `b`: the fewest
// insertions, deletions, substitutions and swaps of neighbours that turn
// one into the other. Both are at most kMaxSuggestedLength long.
constexpr std::size_t kMaxSuggestedLength = 24;
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::array<std::array<std::size_t, kMaxSuggestedLength + 1>, kMaxSuggestedLength + 1> d{};
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[a.size()][b.size()];
}

// The nearest of the known names offered to Consider, to a typed name:
// within one typing slip of a name of up to five letters or two of a
// longer one, letters compared without case; the first offered among
// equally near names.
class NearestName {
  public:
    explicit NearestName(std::string_view typed) : typed_(typed) {
        for (char& c : typed_) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
    }

    // Offers `known`, to be suggested as `prefix` and `known`.
    void Consider(std::string_view known, std::string_view prefix) {
        if (typed_.size() < 2 || typed_.size() > kMaxSuggestedLength) return;
        const std::size_t allowed = known.size() <= 5 ? 1 : 2;
        const std::size_t lengths =
            std::max(known.size(), typed_.size()) - std::min(known.size(), typed_.size());
        if (lengths > allowed) return;  // more slips than allowed in the lengths alone
        const std::size_t distance = EditDistance(typed_, known);
        if (distance <= allowed && distance < bestDistance_) {
            bestDistance_ = distance;
            best_ = std::string(prefix) + std::string(known);
        }
    }

    const std::optional<std::string>& Best() const { return best_; }

  private:
    std::string typed_;
    std::optional<std::string> best_;
    std::size_t bestDistance_ = kMaxSuggestedLength;
};

// The known name nearest to the name of `argument`, with its dashes; see
// SuggestedOption.
std::optional<std::string> NearestOption(std::string_view argument) {
    std::string_view typed =
        argument.substr(std::min(argument.find_first_not_of('-'), argument.size()));
    NearestName nearest(typed.substr(0, typed.find('=')));
    for (const OwnOption& own : kOwnOptions) nearest.Consider(own.Name, "--");
    for (const QtOptionName& qt : KnownQtOptions()) nearest.Consider(qt.Name, "-");
    return nearest.Best();
}

// weekcal's option and its value, when `argument` is an option of
// weekcal's that takes a value with the value written right after it
// ("--holidays2026", "--date2026-08-30"): "--holidays 2026".
std::optional<std::string> GluedValue(std::string_view argument) {
    for (const OwnOption& own : kOwnOptions) {
        if (!own.TakesValue) continue;
        const std::string option = "--" + std::string(own.Name);
        if (!argument.starts_with(option)) continue;
        const std::string_view value = argument.substr(option.size());
        if (!value.empty() && IsDigit(value.front()) &&
            value.find_first_not_of("0123456789-") == std::string_view::npos) {
            return option + " " + std::string(value);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> SuggestedOption(std::string_view argument) {
    if (std::optional<std::string> glued = GluedValue(argument)) return glued;
    return NearestOption(argument);
}

std::optional<std::string> SuggestedWord(std::string_view word,
                                         std::span<const std::string_view> known) {
    NearestName nearest(word);
    for (const std::string_view name : known) nearest.Consider(name, "");
    return nearest.Best();
}

bool LooksLikeADate(std::string_view argument) {
    int groups = 0;
    bool inDigits = false;
    for (const char c : argument) {
        if (IsDigit(c)) {
            if (!inDigits) ++groups;
            inDigits = true;
        } else if (c == '-' && inDigits) {
            inDigits = false;
        } else {
            return false;
        }
    }
    return groups == 3 && inDigits;
}

}  // namespace weekcal
