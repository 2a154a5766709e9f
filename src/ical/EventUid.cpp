// The UIDs of exported events, from the days' origins.

#include "ical/EventUid.h"

#include <map>
#include <utility>

namespace weekcal {

std::uint64_t Fnv1a64(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

std::string EventUid(KindGroup group, std::string_view origin, std::int64_t year,
                     std::size_t occurrence) {
    // The fields are joined by a byte no origin holds, so that no two
    // different lists of fields give the same text.
    const std::string key = std::string(WordOf(group)) + '\x1f' + std::string(origin) + '\x1f' +
                            std::to_string(year) + '\x1f' + std::to_string(occurrence);
    std::uint64_t hash = Fnv1a64(key);
    std::string uid(16, '0');
    for (auto digit = uid.rbegin(); digit != uid.rend(); ++digit, hash >>= 4) {
        *digit = "0123456789abcdef"[hash & 0xf];
    }
    return uid + "@weekcal";
}

std::vector<std::string> EventUidsOfYear(const std::vector<DayItem>& days, std::int64_t year) {
    std::map<std::pair<KindGroup, std::string>, std::size_t> seen;
    std::vector<std::string> uids;
    uids.reserve(days.size());
    for (const DayItem& day : days) {
        const KindGroup group = GroupOf(day.Kind);
        std::string origin = day.Origin.empty() ? "text " + day.Text : day.Origin;
        const std::size_t occurrence = seen[{group, origin}]++;
        uids.push_back(EventUid(group, origin, year, occurrence));
    }
    return uids;
}

}  // namespace weekcal
