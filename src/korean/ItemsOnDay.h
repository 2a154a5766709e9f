#pragma once

// The search for what falls on one day among a year's dated items: its
// holidays, its solar term, its folk days.

#include <algorithm>
#include <span>
#include <vector>

#include "runtime/DateTime.h"

namespace weekcal {

// The items of `byDay` (sorted by their member Day) that fall on `day`, in
// their order; a view into `byDay`.
template <class Item>
std::span<const Item> ItemsOnDay(const std::vector<Item>& byDay, DayNumber day) {
    const auto first = std::partition_point(byDay.begin(), byDay.end(),
                                            [day](const Item& item) { return item.Day < day; });
    const auto last = std::partition_point(first, byDay.end(),
                                           [day](const Item& item) { return item.Day == day; });
    return {first, last};
}

}  // namespace weekcal
