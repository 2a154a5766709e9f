#pragma once

// The UIDs of exported events. A UID is made from what a day is, never
// from its text or its date: its group of kinds, its origin
// (DayItem::Origin: a rule, a data row, a line of the user's file, a
// calendar file's event), its year, and its place among that year's days
// of the same group and origin. So the same day has the same UID in every
// export that holds it, whatever the range of years or the kinds chosen,
// and a client that imports an export again updates its events rather
// than adding them twice.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "korean/KindGroups.h"
#include "korean/YearListing.h"

namespace weekcal {

// The 64-bit FNV-1a hash of `bytes` (Fowler, Noll and Vo; offset basis
// 14695981039346656037, prime 1099511628211).
std::uint64_t Fnv1a64(std::string_view bytes);

// The UID of the `occurrence`-th (from 0) day of `group` and `origin` in
// solar year `year`: 16 lowercase hexadecimal digits and "@weekcal".
std::string EventUid(KindGroup group, std::string_view origin, std::int64_t year,
                     std::size_t occurrence);

// The UIDs of `days`, the days of solar year `year` in DaysOfYear's order
// (any of them left out by whole groups of kinds): one for each, in the
// same order. A day without an origin (one written by hand) is known by
// its text.
std::vector<std::string> EventUidsOfYear(const std::vector<DayItem>& days, std::int64_t year);

}  // namespace weekcal
