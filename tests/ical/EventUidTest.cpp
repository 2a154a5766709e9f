#include "ical/EventUid.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <unordered_set>
#include <vector>

#include "RowName.h"
#include "ical/ExportedEvents.h"
#include "ical/IcsExport.h"

namespace weekcal {
namespace {

struct HashRow {
    const char* Name;
    std::string_view Bytes;
    std::uint64_t Hash;
};

void PrintTo(const HashRow& row, std::ostream* os) {
    *os << row.Name;
}

// The published test vectors of FNV-1a 64 (Fowler, Noll and Vo's
// reference code, test_fnv.c).
const HashRow kHashRows[] = {
    {"Empty", "", 0xcbf29ce484222325ULL},
    {"A", "a", 0xaf63dc4c8601ec8cULL},
    {"Foobar", "foobar", 0x85944171f73967e8ULL},
};

class Fnv1aTest : public testing::TestWithParam<HashRow> {};

TEST_P(Fnv1aTest, GivesThePublishedHash) {
    EXPECT_EQ(Fnv1a64(GetParam().Bytes), GetParam().Hash);
}

INSTANTIATE_TEST_SUITE_P(Vectors, Fnv1aTest, testing::ValuesIn(kHashRows), RowName<HashRow>);

// A day's UID never changes from one run or version to the next, or a
// client that imported an earlier export would hold its days twice. These
// are the UIDs weekcal has written for 추석 and 입춘 of 2027.
TEST(EventUidTest, StaysWhatItWasWritten) {
    KindGroups every;
    for (const KindGroup group : {KindGroup::Holidays, KindGroup::Terms}) every.Add(group);
    std::string chuseok;
    std::string ipchun;
    for (const ExportedEvent& event :
         ExportedEvents(IcsText(HolidayCalendar(), {2027, 2027, every, 0}))) {
        if (event.Summary == "추석") chuseok = event.Uid;
        if (event.Summary.starts_with("입춘 ")) ipchun = event.Uid;
    }
    EXPECT_EQ(chuseok, EventUid(KindGroup::Holidays, "rule lunar 08-15", 2027, 0));
    EXPECT_EQ(chuseok, "0257d067e54d20ed@weekcal");
    EXPECT_EQ(ipchun, "48ed9f3695ecbef4@weekcal");
}

// The UID is of what the day is, not of its text: a day renamed keeps it.
// Its year, its place among days of one origin and its group each count.
TEST(EventUidTest, IsOfTheOriginYearPlaceAndGroup) {
    const DayNumber day = DayNumberFromCivil(2027, 5, 10);
    const std::vector<DayItem> renamed{
        {day, DayKind::UserAnniversary, "결혼기념일", "yearly 05-10"},
        {day, DayKind::UserDayOff, "결혼 기념일 휴가", "yearly 05-10"},
    };
    const std::vector<std::string> uids = EventUidsOfYear({renamed[0]}, 2027);
    EXPECT_EQ(EventUidsOfYear({renamed[1]}, 2027), uids);
    EXPECT_NE(EventUidsOfYear({renamed[0]}, 2028), uids);
    EXPECT_NE(EventUidsOfYear(renamed, 2027)[1], uids[0]);
    const DayItem term{day, DayKind::SolarTerm, "결혼기념일", "yearly 05-10"};
    EXPECT_NE(EventUidsOfYear({term}, 2027), uids);
}

// Days written by hand have no origin and are known by their text.
TEST(EventUidTest, DaysWithoutOriginAreKnownByTheirText) {
    const DayNumber day = DayNumberFromCivil(2027, 5, 10);
    const DayItem company{day, DayKind::UserDayOff, "회사 휴무"};
    const DayItem other{day + 1, DayKind::UserDayOff, "회사 휴무"};
    const DayItem renamed{day, DayKind::UserDayOff, "창립기념일"};
    EXPECT_EQ(EventUidsOfYear({company}, 2027), EventUidsOfYear({other}, 2027));
    EXPECT_NE(EventUidsOfYear({company}, 2027), EventUidsOfYear({renamed}, 2027));
}

// No two days of the years with Korean days, 1391 to 2300, and of the last
// years share a UID.
TEST(EventUidTest, NoTwoDaysShareOne) {
    const HolidayCalendar calendar;
    std::unordered_set<std::string> uids;
    std::size_t days = 0;
    for (std::int64_t year = 1391; year <= 9999; year = year == 2300 ? 9990 : year + 1) {
        const std::vector<DayItem> items = DaysOfYear(calendar, year);
        for (const std::string& uid : EventUidsOfYear(items, year)) {
            EXPECT_TRUE(uids.insert(uid).second) << uid << " in " << year;
        }
        days += items.size();
    }
    EXPECT_EQ(uids.size(), days);
}

}  // namespace
}  // namespace weekcal
