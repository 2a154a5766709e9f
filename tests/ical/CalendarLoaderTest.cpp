// The one loader of the user's calendar: every source read, in order, with
// what cannot be read named and the rest used, beside the public days.

#include "ical/CalendarLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ChronoOracle.h"
#include "TestFolder.h"

namespace weekcal {
namespace {

constexpr std::string_view kEvents =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n"
    "BEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20260502\r\nSUMMARY:모임\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:b\r\nSUMMARY:날짜 없음\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";

// The names of the user's days on `day` of 2026 in `reading`, in the
// calendar's order.
std::vector<std::string> NamesOn(const CalendarReading& reading, unsigned month, unsigned day) {
    std::vector<std::string> names;
    for (const Holiday& item : reading.Calendar.OfYear(2026)) {
        const bool users =
            item.Kind == DayKind::UserDayOff || item.Kind == DayKind::UserAnniversary;
        if (users && item.Day == OracleDayNumber(2026, month, day)) names.push_back(item.Name);
    }
    return names;
}

TEST(CalendarLoaderTest, ReadsEverySourceAndNamesWhatItCannotReadInOrder) {
    const TestFolder folder;
    Write(folder / "holidays.tsv", "2026-05-02\t소풍\n2026-13-01\t없는 날\n매년 05-21\t생일\n");
    Write(folder / "family.ics", std::string(kEvents));
    const std::string path = folder.Path().string();
    const CalendarReading reading =
        LoadCalendar({path + "/holidays.tsv", path, std::time_t{1'800'000'000}});

    EXPECT_EQ(reading.Errors,
              (std::vector<std::string>{
                  "weekcal: " + path +
                      "/holidays.tsv:2: invalid date '2026-13-01': there is no month 13\n",
                  "weekcal: " + path + "/family.ics:9: event without DTSTART\n"}));
    // The user's file's day first, then the calendar file's.
    EXPECT_EQ(NamesOn(reading, 5, 2), (std::vector<std::string>{"소풍", "모임"}));
    EXPECT_EQ(NamesOn(reading, 5, 21), std::vector<std::string>{"생일"});
    // The public days are there beside them.
    EXPECT_EQ(reading.Calendar.NamesOf(OracleDayNumber(2026, 5, 5)),
              std::vector<std::string>{"어린이날"});
    EXPECT_EQ(reading.ReadAt, std::time_t{1'800'000'000});
}

TEST(CalendarLoaderTest, NoSourcesGiveThePublicDaysOnly) {
    const TestFolder folder;
    const std::string path = folder.Path().string();
    for (const CalendarSources& sources :
         {CalendarSources{}, CalendarSources{path + "/holidays.tsv", path + "/none", 0}}) {
        const CalendarReading reading = LoadCalendar(sources);
        EXPECT_TRUE(reading.Errors.empty());
        EXPECT_EQ(reading.Calendar.OfYear(2026), HolidayCalendar().OfYear(2026));
    }
}

}  // namespace
}  // namespace weekcal
