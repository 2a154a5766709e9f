#include "ical/IcsExport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "AlmanacFile2026.h"
#include "ChronoOracle.h"
#include "RowName.h"
#include "calendar/IsoDate.h"
#include "ical/ExportedEvents.h"
#include "korean/DaySource.h"
#include "korean/Lunar.h"
#include "korean/YearListing.h"

namespace weekcal {
namespace {

constexpr std::int64_t kStamp = 1'800'000'000;  // 2027-01-15 08:00:00 UTC

// The user's days as a calendar file or the user's yearly lines give them,
// with their origins: a lunar birthday (lunar 8/13, in no leap month) and a
// weekly timed meeting on the Mondays of March.
class UsersSource : public DaySource {
  public:
    void AddDaysOfYear(std::int64_t year, std::vector<Holiday>& days) const override {
        if (const std::optional<DayNumber> birthday = DayNumberFromLunar({year, 8, false, 13})) {
            days.push_back({*birthday, "어머니 생신", DayKind::UserAnniversary, false,
                            "lunar yearly 08-13 어머니 생신"});
        }
        const DayNumber march = DayNumberFromCivil(year, 3, 1);
        for (DayNumber day = march; day < march + 31; ++day) {
            if (DayOfTheWeek(day) == kMonday) {
                days.push_back(
                    {day, "09:30 회의", DayKind::UserEvent, false, "meeting@example.org"});
            }
        }
    }
};

// The public days and everything the user may add: days written by hand
// (no origin), one of them twice, and UsersSource's.
HolidayCalendar UsersCalendar() {
    std::vector<Holiday> byHand{{DayNumberFromCivil(2027, 5, 10), "회사 휴무"},
                                {DayNumberFromCivil(2027, 5, 10), "회사 휴무"},
                                {DayNumberFromCivil(2025, 12, 24), "회사 휴무"}};
    return HolidayCalendar(std::move(byHand), {std::make_shared<UsersSource>()});
}

KindGroups GroupsOf(const std::vector<KindGroup>& groups) {
    KindGroups set;
    for (const KindGroup group : groups) set.Add(group);
    return set;
}

const std::vector<KindGroup> kAllGroups{KindGroup::Holidays,      KindGroup::Mine,
                                        KindGroup::Terms,         KindGroup::Folk,
                                        KindGroup::Anniversaries, KindGroup::Lunar};

// The group of each kind, as the words of "--only" are documented.
KindGroup DocumentedGroup(DayKind kind) {
    const std::map<DayKind, KindGroup> groups{
        {DayKind::Public, KindGroup::Holidays},
        {DayKind::Substitute, KindGroup::Holidays},
        {DayKind::Election, KindGroup::Holidays},
        {DayKind::Declared, KindGroup::Holidays},
        {DayKind::UserDayOff, KindGroup::Mine},
        {DayKind::UserAnniversary, KindGroup::Mine},
        {DayKind::UserEvent, KindGroup::Mine},
        {DayKind::StatutoryAnniversary, KindGroup::Anniversaries},
        {DayKind::SolarTerm, KindGroup::Terms},
        {DayKind::FolkDay, KindGroup::Folk},
        {DayKind::LunarDate, KindGroup::Lunar},
    };
    return groups.at(kind);
}

std::string DateText(DayNumber day) {
    std::string text = IsoDateText(CivilFromDayNumber(day));
    std::erase(text, '-');
    return text;
}

// The kind of each (DTSTART, SUMMARY) of `calendar`'s days in the years
// `first` to `last`.
std::map<std::pair<std::string, std::string>, DayKind> KindsOfDays(const HolidayCalendar& calendar,
                                                                   std::int64_t first,
                                                                   std::int64_t last) {
    std::map<std::pair<std::string, std::string>, DayKind> kinds;
    for (std::int64_t year = first; year <= last; ++year) {
        for (const DayItem& item : DaysOfYear(calendar, year)) {
            kinds[{DateText(item.Day), item.Text}] = item.Kind;
        }
    }
    return kinds;
}

// Everything of 2020 to 2030 exported at once: what every other export of
// those years is compared with.
struct Reference {
    HolidayCalendar Calendar = UsersCalendar();
    std::vector<ExportedEvent> Events =
        ExportedEvents(IcsText(Calendar, {2020, 2030, GroupsOf(kAllGroups), kStamp}));
    std::map<std::pair<std::string, std::string>, DayKind> Kinds =
        KindsOfDays(Calendar, 2020, 2030);

    DayKind KindOf(const ExportedEvent& event) const {
        return Kinds.at({event.Start, event.Summary});
    }
};

const Reference& TheReference() {
    static const Reference reference;
    return reference;
}

using Identity = std::tuple<std::string, std::string, std::string>;  // UID, DTSTART, SUMMARY

std::vector<Identity> Identities(const std::vector<ExportedEvent>& events) {
    std::vector<Identity> identities;
    for (const ExportedEvent& event : events) {
        identities.emplace_back(event.Uid, event.Start, event.Summary);
    }
    return identities;
}

struct RangeRow {
    const char* Name;
    std::int64_t First;
    std::int64_t Last;
    std::vector<KindGroup> Groups;  // empty: the default
};

void PrintTo(const RangeRow& row, std::ostream* os) {
    *os << row.Name;
}

const RangeRow kRangeRows[] = {
    {"OneYear", 2027, 2027, {}},
    {"WholeRange", 2020, 2030, {}},
    {"LaterYears", 2025, 2030, {}},
    {"FirstYear", 2020, 2020, {}},
    {"Holidays", 2027, 2027, {KindGroup::Holidays}},
    {"MineAndTerms", 2026, 2028, {KindGroup::Mine, KindGroup::Terms}},
    {"Lunar", 2027, 2027, {KindGroup::Lunar}},
    {"AnniversariesAndFolk", 2030, 2030, {KindGroup::Anniversaries, KindGroup::Folk}},
    {"Everything", 2021, 2029, kAllGroups},
};

class ExportRangeTest : public testing::TestWithParam<RangeRow> {};

// Any range and any kinds give each day the event, and the UID, that the
// export of everything gives it, and leave out no day of theirs: a
// client that imports both updates the days rather than adding them twice.
TEST_P(ExportRangeTest, GivesEachDayTheSameUidAsEveryOtherExport) {
    const RangeRow& row = GetParam();
    const Reference& reference = TheReference();
    const KindGroups groups =
        row.Groups.empty() ? KindGroups::ExportedByDefault() : GroupsOf(row.Groups);
    std::vector<ExportedEvent> expected;
    for (const ExportedEvent& event : reference.Events) {
        const std::int64_t year = std::stoll(event.Start.substr(0, 4));
        if (year >= row.First && year <= row.Last &&
            groups.Has(DocumentedGroup(reference.KindOf(event)))) {
            expected.push_back(event);
        }
    }
    const std::vector<ExportedEvent> events =
        ExportedEvents(IcsText(reference.Calendar, {row.First, row.Last, groups, kStamp}));
    EXPECT_FALSE(events.empty());
    EXPECT_EQ(Identities(events), Identities(expected));
}

INSTANTIATE_TEST_SUITE_P(Ranges, ExportRangeTest, testing::ValuesIn(kRangeRows), RowName<RangeRow>);

TEST(ExportTest, WithoutOnlyEverythingButTheLunarMonthsIsWritten) {
    const KindGroups groups = KindGroups::ExportedByDefault();
    for (const KindGroup group : kAllGroups) {
        EXPECT_EQ(groups.Has(group), group != KindGroup::Lunar) << WordOf(group);
    }
}

// Each event of one export has a UID of its own, the same day written
// twice by hand and each Monday of a weekly meeting among them.
TEST(ExportTest, UidsOfOneExportAreDistinct) {
    std::set<std::string> uids;
    for (const ExportedEvent& event : TheReference().Events) {
        EXPECT_TRUE(uids.insert(event.Uid).second) << event.Uid << " " << event.Summary;
        EXPECT_TRUE(event.Uid.ends_with("@weekcal")) << event.Uid;
    }
    EXPECT_GT(uids.size(), 1000U);
}

// An all-day event of its date, ending the next day (by the standard
// library's calendar); days off opaque and in the category Holiday, the
// rest transparent. Every kind is among the days of 2020 to 2030.
TEST(ExportTest, EachDayIsAnAllDayEventShapedByItsKind) {
    const Reference& reference = TheReference();
    std::set<DayKind> kinds;
    for (const ExportedEvent& event : reference.Events) {
        const DayKind kind = reference.KindOf(event);
        kinds.insert(kind);
        const int year = std::stoi(event.Start.substr(0, 4));
        const auto month = static_cast<unsigned>(std::stoi(event.Start.substr(4, 2)));
        const auto day = static_cast<unsigned>(std::stoi(event.Start.substr(6, 2)));
        const std::chrono::year_month_day next{OracleDay(year, month, day) + std::chrono::days{1}};
        const std::string nextText = DateText(OracleDayNumber(std::chrono::sys_days{next}));
        EXPECT_EQ(event.End, nextText) << event.Start << " " << event.Summary;
        EXPECT_EQ(event.Duration, "");
        EXPECT_EQ(event.Stamp, "20270115T080000Z");
        const bool dayOff = kind <= DayKind::UserDayOff;
        EXPECT_EQ(event.Transp, dayOff ? "OPAQUE" : "TRANSPARENT") << event.Summary;
        EXPECT_EQ(event.Categories, dayOff ? "Holiday" : "") << event.Summary;
    }
    EXPECT_EQ(kinds.size(), static_cast<std::size_t>(DayKind::LunarDate) + 1);
}

// The export of 2026 with every kind holds the lines of the almanac's
// golden file, one event each, with the solar terms' times: the same days,
// texts and days off.
TEST(ExportTest, HoldsTheAlmanacOf2026) {
    std::multiset<std::tuple<std::string, std::string, bool>> almanac;
    std::istringstream lines(AlmanacFile2026());
    for (std::string line; std::getline(lines, line);) {
        const std::size_t tab = line.find('\t');
        const std::size_t second = line.find('\t', tab + 1);
        std::string date = line.substr(0, tab);
        std::erase(date, '-');
        const std::string kind = line.substr(tab + 1, second - tab - 1);
        almanac.insert({date, line.substr(second + 1), kind == "공휴일" || kind == "내 휴일"});
    }
    std::multiset<std::tuple<std::string, std::string, bool>> exported;
    for (const ExportedEvent& event :
         ExportedEvents(IcsText(HolidayCalendar(), {2026, 2026, GroupsOf(kAllGroups), kStamp}))) {
        exported.insert({event.Start, event.Summary, event.Transp == "OPAQUE"});
    }
    EXPECT_EQ(exported, almanac);
    EXPECT_EQ(exported.count({"20260204", "입춘 05:02", false}), 1U);
}

TEST(ExportTest, IsACalendarOfThisVersion) {
    const std::string text = IcsText(HolidayCalendar(), {2027, 2027, GroupsOf(kAllGroups), 0});
    EXPECT_TRUE(text.starts_with("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//weekcal//weekcal " +
                                 std::string(WEEKCAL_VERSION) + "//KO\r\n"))
        << text.substr(0, 200);
    EXPECT_TRUE(text.ends_with("END:VEVENT\r\nEND:VCALENDAR\r\n"));
    EXPECT_TRUE(IcsProductId().starts_with(kIcsProductIdStart));
}

TEST(ExportTest, AYearWithoutDaysIsAnEmptyCalendar) {
    const std::string text = IcsText(HolidayCalendar(), {1300, 1300, GroupsOf(kAllGroups), 0});
    EXPECT_TRUE(ExportedEvents(text).empty());
    EXPECT_TRUE(text.ends_with("CALSCALE:GREGORIAN\r\nEND:VCALENDAR\r\n")) << text;
}

// The same days and stamp give the same bytes; another stamp changes only
// the DTSTAMP lines.
TEST(ExportTest, SameStampSameBytes) {
    const Reference& reference = TheReference();
    const IcsRequest request{2024, 2027, KindGroups::ExportedByDefault(), kStamp};
    const std::string text = IcsText(reference.Calendar, request);
    EXPECT_EQ(IcsText(UsersCalendar(), request), text);
    IcsRequest later = request;
    later.Stamp = kStamp + 86400 + 61;
    std::string other = IcsText(reference.Calendar, later);
    EXPECT_NE(other, text);
    std::size_t replaced = 0;
    for (std::size_t at = 0; (at = other.find("DTSTAMP:20270116T080101Z", at)) != std::string::npos;
         ++replaced) {
        other.replace(at, 24, "DTSTAMP:20270115T080000Z");
    }
    EXPECT_EQ(other, text);
    EXPECT_EQ(replaced, ExportedEvents(text).size());
}

// The last day that can be written ends by a day's duration, since its
// next day has five digits; the day before it still has its DTEND.
TEST(ExportTest, TheLastDayOfYear9999EndsAfterADay) {
    const HolidayCalendar calendar({{DayNumberFromCivil(9999, 12, 30), "전날"},
                                    {DayNumberFromCivil(9999, 12, 31), "마지막 날"}});
    const std::vector<ExportedEvent> events =
        ExportedEvents(IcsText(calendar, {9999, 9999, GroupsOf({KindGroup::Mine}), kStamp}));
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0].Start, "99991230");
    EXPECT_EQ(events[0].End, "99991231");
    EXPECT_EQ(events[1].Start, "99991231");
    EXPECT_EQ(events[1].End, "");
    EXPECT_EQ(events[1].Duration, "P1D");
}

// libical writes the lines: CRLF, at most 75 octets, folded between
// characters, text escaped, and read back as it was.
TEST(ExportTest, LinesAreFoldedAndTextIsEscaped) {
    std::string longName;
    for (int k = 0; k < 9; ++k) longName += "가나다라마바사아자차";  // 90 characters, 270 octets
    const std::string marks = "쉼표, 쌍반점; 역슬래시\\ 끝";
    const HolidayCalendar calendar(
        {{DayNumberFromCivil(2027, 3, 14), longName}, {DayNumberFromCivil(2027, 3, 15), marks}});
    const std::string text = IcsText(calendar, {2027, 2027, GroupsOf({KindGroup::Mine}), kStamp});
    EXPECT_NE(text.find("SUMMARY:쉼표\\, 쌍반점\\; 역슬래시\\\\ 끝\r\n"), std::string::npos);
    std::size_t folds = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "a line without CRLF at " << start;
        const std::string line = text.substr(start, end - start);
        EXPECT_LE(line.size(), 75U) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        if (line.starts_with(' ')) {
            ++folds;
            // A continuation never starts inside a character.
            EXPECT_NE(static_cast<unsigned char>(line[1]) & 0xC0U, 0x80U) << line;
        }
        start = end + 2;
    }
    EXPECT_GE(folds, 3U);
    const std::vector<ExportedEvent> events = ExportedEvents(text);
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0].Summary, longName);
    EXPECT_EQ(events[1].Summary, marks);
}

}  // namespace
}  // namespace weekcal
