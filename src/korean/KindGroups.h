#pragma once

// The groups of kinds of day that an exported calendar is chosen by, the
// words "--only" names them with, and a set of them:
//
//   holidays       공휴일: the public holidays of every sub-kind
//   mine           내 휴일, 내 기념일, 내 일정: the user's own days
//   terms          절기: the solar terms
//   folk           잡절: the folk days
//   anniversaries  기념일: the statutory anniversaries
//   lunar          음력: the first day of each lunar month

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "korean/DayKind.h"

namespace weekcal {

enum class KindGroup { Holidays, Mine, Terms, Folk, Anniversaries, Lunar };

// The group `kind` belongs to.
constexpr KindGroup GroupOf(DayKind kind) {
    switch (kind) {
        case DayKind::Public:
        case DayKind::Substitute:
        case DayKind::Election:
        case DayKind::Declared:
            return KindGroup::Holidays;
        case DayKind::UserDayOff:
        case DayKind::UserAnniversary:
        case DayKind::UserEvent:
            return KindGroup::Mine;
        case DayKind::StatutoryAnniversary:
            return KindGroup::Anniversaries;
        case DayKind::SolarTerm:
            return KindGroup::Terms;
        case DayKind::FolkDay:
            return KindGroup::Folk;
        case DayKind::LunarDate:
            return KindGroup::Lunar;
    }
    return KindGroup::Holidays;
}

// The words of the groups, in the order of the list above.
std::span<const std::string_view> KindGroupWords();

// The word of `group`: "holidays", "mine"...
std::string_view WordOf(KindGroup group);

// The group `word` names, exactly as KindGroupWords writes it; none for
// any other text.
std::optional<KindGroup> GroupOfWord(std::string_view word);

// A set of groups of kinds.
class KindGroups {
  public:
    constexpr KindGroups() = default;

    // What an export writes when no group is chosen: everything but the
    // first days of the lunar months, which would fill a calendar.
    static constexpr KindGroups ExportedByDefault() {
        KindGroups groups;
        for (const KindGroup group : {KindGroup::Holidays, KindGroup::Mine, KindGroup::Terms,
                                      KindGroup::Folk, KindGroup::Anniversaries}) {
            groups.Add(group);
        }
        return groups;
    }

    constexpr void Add(KindGroup group) { bits_ |= Bit(group); }
    constexpr bool Has(KindGroup group) const { return (bits_ & Bit(group)) != 0; }
    constexpr bool Holds(DayKind kind) const { return Has(GroupOf(kind)); }
    constexpr bool Empty() const { return bits_ == 0; }

    friend constexpr bool operator==(KindGroups, KindGroups) = default;

  private:
    static constexpr unsigned Bit(KindGroup group) { return 1U << static_cast<unsigned>(group); }

    unsigned bits_ = 0;
};

static_assert(!KindGroups::ExportedByDefault().Has(KindGroup::Lunar));
static_assert(KindGroups::ExportedByDefault().Holds(DayKind::UserEvent));

}  // namespace weekcal
