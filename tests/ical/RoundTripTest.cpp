// An export read back by weekcal's own reader of calendar files: what one
// writes, the other reads as the same days.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ical/CalendarFileDays.h"
#include "ical/IcsExport.h"
#include "ical/IcsReader.h"
#include "korean/UserHolidays.h"
#include "korean/YearListing.h"

namespace weekcal {
namespace {

constexpr std::int64_t kStamp = 1'800'000'000;  // 2027-01-15 08:00:00 UTC

// A day as the round trip keeps it: its date, its text and whether it is a
// day off. Every exported day is all-day, so a timed event or a solar term
// comes back as an all-day anniversary with the same text.
using KeptDay = std::tuple<DayNumber, std::string, DayKind>;

std::vector<KeptDay> Sorted(std::vector<KeptDay> days) {
    std::sort(days.begin(), days.end());
    return days;
}

// `text` with its PRODID line replaced, as another program that imported
// the file and wrote it out again would leave it.
std::string AsAnotherProgramsFile(std::string text) {
    const std::size_t start = text.find("PRODID:");
    const std::size_t end = text.find("\r\n", start);
    return text.replace(start, end - start, "PRODID:-//Example//Another Calendar//EN");
}

TEST(RoundTripTest, EveryExportedDayComesBackOnItsDateWithItsTextAndKind) {
    const UserHolidays user = ReadUserHolidays(
        "2026-12-24\t회사 휴무\n"
        "매년 05-01\t창립기념일\t휴일\n"
        "매년 1998-03-14\t결혼기념일\n"
        "음력 1950-08-13\t어머니 생신\n"
        "음력 1957-윤08-01\t할아버지 생신\n",
        "holidays.tsv");
    ASSERT_EQ(user.Errors, std::vector<std::string>());
    const HolidayCalendar calendar(user.Days, {user.Yearly});
    const KindGroups kinds = KindGroups::ExportedByDefault();

    CalendarFile file = ReadCalendarText(
        AsAnotherProgramsFile(IcsText(calendar, {2025, 2027, kinds, kStamp})), "imported.ics");
    ASSERT_EQ(file.Errors, std::vector<std::string>());
    std::vector<CalendarFile> files;
    files.push_back(std::move(file));
    const CalendarFileDays readBack(std::move(files));

    for (std::int64_t year = 2025; year <= 2027; ++year) {
        SCOPED_TRACE(year);
        std::vector<KeptDay> exported;
        for (const DayItem& item : DaysOfYear(calendar, year)) {
            if (!kinds.Holds(item.Kind)) continue;
            exported.emplace_back(
                item.Day, item.Text,
                IsDayOff(item.Kind) ? DayKind::UserDayOff : DayKind::UserAnniversary);
        }
        std::vector<Holiday> days;
        readBack.AddDaysOfYear(year, days);
        std::vector<KeptDay> read;
        for (const Holiday& day : days) read.emplace_back(day.Day, day.Name, day.Kind);
        EXPECT_FALSE(exported.empty());
        EXPECT_EQ(Sorted(read), Sorted(exported));
    }
}

TEST(RoundTripTest, WeekcalsOwnExportIsSkippedWithANote) {
    const CalendarFile file = ReadCalendarText(
        IcsText(HolidayCalendar(), {2026, 2026, KindGroups::ExportedByDefault(), kStamp}),
        "weekcal-2026.ics");
    EXPECT_TRUE(file.Events.empty());
    EXPECT_EQ(file.Errors, std::vector<std::string>{
                               "weekcal: weekcal-2026.ics: skipped: written by weekcal --ics\n"});
}

}  // namespace
}  // namespace weekcal
