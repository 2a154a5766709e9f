// The calendar files' reader as a table of small files: what each gives in
// a year, and each bad input named with the rest still read.

#include "ical/IcsReader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ChronoOracle.h"
#include "RowName.h"
#include "ical/CalendarFileDays.h"
#include "korean/Lunar.h"

namespace weekcal {
namespace {

constexpr std::string_view kFile = "/home/u/.config/weekcal/cal.ics";

// The zone the timed events name: Korea's, without summer time.
constexpr std::string_view kSeoulZone =
    "BEGIN:VTIMEZONE\r\nTZID:Asia/Seoul\r\nBEGIN:STANDARD\r\nDTSTART:19700101T000000\r\n"
    "TZOFFSETFROM:+0900\r\nTZOFFSETTO:+0900\r\nTZNAME:KST\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";

// A calendar file of `events` (lines ending in "\n", written here with
// CRLF as RFC 5545 has it), with a VTIMEZONE for Asia/Seoul.
std::string Calendar(std::string_view events, std::string_view prodId = "-//test//test//EN") {
    std::string file = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:" + std::string(prodId) + "\r\n";
    file += kSeoulZone;
    for (const char c : events) {
        if (c == '\n') file += '\r';
        file += c;
    }
    return file + "END:VCALENDAR\r\n";
}

// An event every bad-input row keeps beside its bad one: it is still read.
constexpr std::string_view kGoodEvent =
    "BEGIN:VEVENT\nUID:good\nDTSTART;VALUE=DATE:20260501\nSUMMARY:남은 일\nEND:VEVENT\n";

// Sets TZ (or unsets it, for /etc/localtime) for the life of the object.
class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        if (zone != nullptr) {
            setenv("TZ", zone, 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ~ScopedTimeZone() {
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

  private:
    std::optional<std::string> old_;
};

struct ExpectedDay {
    int Year;
    unsigned Month;
    unsigned Day;
    DayKind Kind;
    std::string Name;
};

struct Shown {
    DayNumber Day;
    DayKind Kind;
    std::string Name;
    friend bool operator==(const Shown&, const Shown&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Shown& shown) {
        const CivilDate date = CivilFromDayNumber(shown.Day);
        return out << date.Year << '-' << date.Month << '-' << date.Day << ' '
                   << static_cast<int>(shown.Kind) << ' ' << shown.Name;
    }
};

std::vector<Shown> Expected(const std::vector<ExpectedDay>& days) {
    std::vector<Shown> shown;
    for (const ExpectedDay& day : days) {
        shown.push_back({OracleDayNumber(day.Year, day.Month, day.Day), day.Kind, day.Name});
    }
    return shown;
}

// What the file's content gives in `year`: the days, and the error lines.
struct Reading {
    std::vector<Holiday> Days;
    std::vector<std::string> Errors;
};
Reading Read(const std::string& content, std::int64_t year) {
    CalendarFile file = ReadCalendarText(content, kFile);
    Reading reading{{}, file.Errors};
    std::vector<CalendarFile> files;
    files.push_back(std::move(file));
    CalendarFileDays(std::move(files)).AddDaysOfYear(year, reading.Days);
    return reading;
}

std::vector<Shown> ShownOf(const std::vector<Holiday>& days) {
    std::vector<Shown> shown;
    for (const Holiday& day : days) shown.push_back({day.Day, day.Kind, day.Name});
    return shown;
}

// "weekcal: FILE:LINE: reason\n"; LINE 0 for a line of the whole file.
std::string ErrorLine(int line, std::string_view reason) {
    return "weekcal: " + std::string(kFile) + (line > 0 ? ":" + std::to_string(line) : "") + ": " +
           std::string(reason) + "\n";
}

constexpr DayKind kAnniversary = DayKind::UserAnniversary;
constexpr DayKind kDayOff = DayKind::UserDayOff;
constexpr DayKind kTimed = DayKind::UserEvent;

struct FileRow {
    std::string Name;
    std::string Content;
    const char* TimeZone;  // TZ while reading and expanding; null: unset
    std::int64_t Year;
    std::vector<ExpectedDay> Days;
    std::vector<std::string> Errors;
};

const std::vector<FileRow> kFileRows = {
    {"AllDayOverThreeDays",
     Calendar("BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20260302\nDTEND;VALUE=DATE:20260305\n"
              "SUMMARY:  여행 \nEND:VEVENT\n"),
     "UTC",
     2026,
     {{2026, 3, 2, kAnniversary, "여행"},
      {2026, 3, 3, kAnniversary, "여행"},
      {2026, 3, 4, kAnniversary, "여행"}},
     {}},
    {"AllDayAcrossNewYearInTheLaterYear",
     Calendar("BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20261231\nDURATION:P2D\n"
              "SUMMARY:해맞이\nEND:VEVENT\n"),
     "UTC",
     2027,
     {{2027, 1, 1, kAnniversary, "해맞이"}},
     {}},
    {"AllDayHolidayCategoryIsADayOff",
     Calendar("BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20260415\nCATEGORIES:Work,휴일\n"
              "SUMMARY:회사 휴무\nEND:VEVENT\nBEGIN:VEVENT\nUID:b\nDTSTART;VALUE=DATE:20260416\n"
              "CATEGORIES:HOLIDAY\nSUMMARY:창립기념일\nEND:VEVENT\n"),
     "UTC",
     2026,
     {{2026, 4, 15, kDayOff, "회사 휴무"}, {2026, 4, 16, kDayOff, "창립기념일"}},
     {}},
    {"TimedByTzidUnderUtc",
     Calendar("BEGIN:VEVENT\nUID:a\nDTSTART;TZID=Asia/Seoul:20260310T093000\n"
              "DTEND;TZID=Asia/Seoul:20260310T103000\nSUMMARY:회의\nEND:VEVENT\n"
              "BEGIN:VEVENT\nUID:b\nDTSTART;TZID=Asia/Seoul:20260310T080000\n"
              "SUMMARY:조찬\nEND:VEVENT\n"),
     "UTC",
     2026,
     {{2026, 3, 9, kTimed, "23:00 조찬"}, {2026, 3, 10, kTimed, "00:30 회의"}},
     {}},
    {"TimedInUtcUnderKoreanTime",
     Calendar("BEGIN:VEVENT\nUID:a\nDTSTART:20261231T153000Z\nSUMMARY:자정 반\nEND:VEVENT\n"),
     "KST-9",
     2027,
     {{2027, 1, 1, kTimed, "00:30 자정 반"}},
     {}},
    {"FloatingTimeIsLocal",
     Calendar("BEGIN:VEVENT\nUID:a\nDTSTART:20260310T093000\nSUMMARY:회의\nEND:VEVENT\n"),
     "KST-9",
     2026,
     {{2026, 3, 10, kTimed, "09:30 회의"}},
     {}},
    {"TimedSortedByStartOnTheirDay",
     Calendar("BEGIN:VEVENT\nUID:a\nDTSTART:20260310T140000\nSUMMARY:오후\nEND:VEVENT\n"
              "BEGIN:VEVENT\nUID:b\nDTSTART:20260310T090000\nSUMMARY:오전\nEND:VEVENT\n"
              "BEGIN:VEVENT\nUID:c\nDTSTART;VALUE=DATE:20260310\nSUMMARY:하루\nEND:VEVENT\n"),
     "UTC",
     2026,
     {{2026, 3, 10, kAnniversary, "하루"},
      {2026, 3, 10, kTimed, "09:00 오전"},
      {2026, 3, 10, kTimed, "14:00 오후"}},
     {}},
    // A yearly day from 2020 with 2025 left out and 2026 moved a day on.
    {"YearlyWithExdateAndOverrideInTheExcludedYear",
     Calendar("BEGIN:VEVENT\nUID:y\nDTSTART;VALUE=DATE:20200314\nRRULE:FREQ=YEARLY\n"
              "EXDATE;VALUE=DATE:20250314\nSUMMARY:결혼기념일\nEND:VEVENT\n"
              "BEGIN:VEVENT\nUID:y\nRECURRENCE-ID;VALUE=DATE:20260314\n"
              "DTSTART;VALUE=DATE:20260315\nSUMMARY:결혼기념일 (하루 늦게)\nEND:VEVENT\n"),
     "UTC",
     2025,
     {},
     {}},
    {"YearlyWithExdateAndOverrideInTheMovedYear",
     Calendar("BEGIN:VEVENT\nUID:y\nDTSTART;VALUE=DATE:20200314\nRRULE:FREQ=YEARLY\n"
              "EXDATE;VALUE=DATE:20250314\nSUMMARY:결혼기념일\nEND:VEVENT\n"
              "BEGIN:VEVENT\nUID:y\nRECURRENCE-ID;VALUE=DATE:20260314\n"
              "DTSTART;VALUE=DATE:20260315\nSUMMARY:결혼기념일 (하루 늦게)\nEND:VEVENT\n"),
     "UTC",
     2026,
     {{2026, 3, 15, kAnniversary, "결혼기념일 (하루 늦게)"}},
     {}},
    {"YearlyWithExdateAndOverrideInAnotherYear",
     Calendar("BEGIN:VEVENT\nUID:y\nDTSTART;VALUE=DATE:20200314\nRRULE:FREQ=YEARLY\n"
              "EXDATE;VALUE=DATE:20250314\nSUMMARY:결혼기념일\nEND:VEVENT\n"
              "BEGIN:VEVENT\nUID:y\nRECURRENCE-ID;VALUE=DATE:20260314\n"
              "DTSTART;VALUE=DATE:20260315\nSUMMARY:결혼기념일 (하루 늦게)\nEND:VEVENT\n"),
     "UTC",
     2027,
     {{2027, 3, 14, kAnniversary, "결혼기념일"}},
     {}},
    {"CancelledOccurrenceAndRdate",
     Calendar("BEGIN:VEVENT\nUID:m\nDTSTART:20260105T190000\nRRULE:FREQ=MONTHLY;COUNT=3\n"
              "RDATE:20260320T190000\nSUMMARY:모임\nEND:VEVENT\n"
              "BEGIN:VEVENT\nUID:m\nRECURRENCE-ID:20260205T190000\nDTSTART:20260205T190000\n"
              "STATUS:CANCELLED\nSUMMARY:모임\nEND:VEVENT\n"),
     "UTC",
     2026,
     {{2026, 1, 5, kTimed, "19:00 모임"},
      {2026, 3, 5, kTimed, "19:00 모임"},
      {2026, 3, 20, kTimed, "19:00 모임"}},
     {}},
    {"CancelledEventIsLeftOut",
     Calendar("BEGIN:VEVENT\nUID:c\nDTSTART;VALUE=DATE:20260501\nSTATUS:CANCELLED\n"
              "SUMMARY:취소\nEND:VEVENT\n"),
     "UTC",
     2026,
     {},
     {}},
    // 음력 2월 1일 by KASI's calendar; ICU's dangi calendar says 2017-02-27.
    {"DangiSecondMonthFirstDayIn2017",
     Calendar("BEGIN:VEVENT\nUID:d\nDTSTART;VALUE=DATE:20170226\n"
              "RRULE:RSCALE=DANGI;FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=1\nSUMMARY:음력 생일\n"
              "END:VEVENT\n"),
     "UTC",
     2017,
     {{2017, 2, 26, kAnniversary, "음력 생일"}},
     {}},
    {"EndlessDailyFrom1900In9999",
     Calendar("BEGIN:VEVENT\nUID:e\nDTSTART;VALUE=DATE:19000101\nRRULE:FREQ=DAILY\n"
              "EXDATE;VALUE=DATE:99990102\nSUMMARY:매일\nEND:VEVENT\n"),
     "UTC",
     9999,
     {{9999, 1, 1, kAnniversary, "매일"}, {9999, 12, 31, kAnniversary, "매일"}},
     {}},
    {"LargerThan16MiB",
     Calendar(std::string(kGoodEvent) + "X-PAD:" + std::string(kMaxCalendarFileSize, 'x') + "\n"),
     "UTC",
     2026,
     {},
     {ErrorLine(0, "larger than 16 MiB")}},
    {"NotUtf8",
     Calendar(std::string(kGoodEvent) +
              "BEGIN:VEVENT\nUID:x\nDTSTART;VALUE=DATE:20260502\nSUMMARY:\xff\nEND:VEVENT\n"),
     "UTC",
     2026,
     {},
     {ErrorLine(0, "not a text file: invalid UTF-8 on line 21")}},
    {"NotICalendar",
     "2026-05-01\t남은 일\n",
     "UTC",
     2026,
     {},
     {ErrorLine(0, "not an iCalendar file (or a BEGIN line without its END)")}},
    {"BrokenDtstart",
     Calendar(std::string(kGoodEvent) +
              "BEGIN:VEVENT\nUID:x\nDTSTART:2026050\nSUMMARY:깨진 날\nEND:VEVENT\n"),
     "UTC",
     2026,
     {{2026, 5, 1, kAnniversary, "남은 일"}},
     {ErrorLine(18,
                "Can't parse as DATE-TIME value in DTSTART property. Removing entire "
                "property: 2026050")}},
    {"EventWithoutDtstart",
     Calendar(std::string(kGoodEvent) + "BEGIN:VEVENT\nUID:x\nSUMMARY:날 없음\nEND:VEVENT\n"),
     "UTC",
     2026,
     {{2026, 5, 1, kAnniversary, "남은 일"}},
     {ErrorLine(18, "event without DTSTART")}},
    {"RruleLibicalCannotRead",
     Calendar(std::string(kGoodEvent) +
              "BEGIN:VEVENT\nUID:x\nDTSTART;VALUE=DATE:20260502\nRRULE:FREQ=SOMETIMES\n"
              "SUMMARY:가끔\nEND:VEVENT\n"),
     "UTC",
     2026,
     {{2026, 5, 1, kAnniversary, "남은 일"}},
     {ErrorLine(18,
                "Can't parse as RECUR value in RRULE property. Removing entire property: "
                "FREQ=SOMETIMES")}},
    {"RruleLibicalRefuses",
     Calendar(std::string(kGoodEvent) +
              "BEGIN:VEVENT\nUID:x\nDTSTART;VALUE=DATE:20260502\n"
              "RRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30\nSUMMARY:없는 날\nEND:VEVENT\n"),
     "UTC",
     2026,
     {{2026, 5, 1, kAnniversary, "남은 일"}},
     {ErrorLine(18,
                "RRULE refused by libical: MALFORMEDDATA: An input string was not "
                "correctly formed or a component has missing or extra properties")}},
    {"ChineseCalendarRule",
     Calendar(std::string(kGoodEvent) +
              "BEGIN:VEVENT\nUID:x\nDTSTART;VALUE=DATE:20260502\n"
              "RRULE:RSCALE=CHINESE;FREQ=YEARLY\nSUMMARY:중국 음력\nEND:VEVENT\n"),
     "UTC",
     2026,
     {{2026, 5, 1, kAnniversary, "남은 일"}},
     {ErrorLine(18,
                "RSCALE=CHINESE is not supported (only DANGI, the Korean lunar calendar, "
                "and GREGORIAN)")}},
    {"SummaryWithALineBreak",
     Calendar(std::string(kGoodEvent) +
              "BEGIN:VEVENT\nUID:x\nDTSTART;VALUE=DATE:20260502\nSUMMARY:첫 줄\\n둘째 줄\n"
              "END:VEVENT\n"),
     "UTC",
     2026,
     {{2026, 5, 1, kAnniversary, "남은 일"}},
     {ErrorLine(18, "control character U+000A in the name")}},
    {"WrittenByWeekcal",
     Calendar(kGoodEvent, "-//weekcal//weekcal 1.0//KO"),
     "UTC",
     2026,
     {},
     {ErrorLine(0, "skipped: written by weekcal --ics")}},
};

class FileTest : public testing::TestWithParam<FileRow> {};

TEST_P(FileTest, GivesTheYearsDaysAndNamesWhatItCannotRead) {
    const FileRow& row = GetParam();
    const ScopedTimeZone zone(row.TimeZone);
    const Reading read = Read(row.Content, row.Year);
    EXPECT_EQ(read.Errors, row.Errors);
    std::vector<Shown> shown = ShownOf(read.Days);
    if (row.Name == "EndlessDailyFrom1900In9999") {
        // Every day of the year but the one left out, each once.
        ASSERT_EQ(shown.size(), 364u);
        for (std::size_t i = 1; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].Day - shown[i - 1].Day, i == 1 ? 2 : 1);
        }
        shown = {shown.front(), shown.back()};
    }
    EXPECT_EQ(shown, Expected(row.Days));
}

INSTANTIATE_TEST_SUITE_P(Files, FileTest, testing::ValuesIn(kFileRows), RowName<FileRow>);

// Endless rules far past libical's reach (2582) keep their weekdays and
// their phase: every Monday of 9999 by std::chrono's weekdays, and every
// third day from 1900-01-01 in 3000 by counting days.
struct FarRow {
    std::string Name;
    std::string Rule;
    std::int64_t Year;
    unsigned Interval;  // days between occurrences: 7 for the Mondays
};

const std::vector<FarRow> kFarRows = {
    {"MondaysIn9999", "FREQ=WEEKLY;BYDAY=MO", 9999, 7},
    {"EveryThirdDayIn3000", "FREQ=DAILY;INTERVAL=3", 3000, 3},
    {"EveryThirdDayIn9998", "FREQ=DAILY;INTERVAL=3", 9998, 3},
};

class FarYearTest : public testing::TestWithParam<FarRow> {};

TEST_P(FarYearTest, KeepsWeekdaysAndPhase) {
    const FarRow& row = GetParam();
    const ScopedTimeZone zone("UTC");
    const Reading read =
        Read(Calendar("BEGIN:VEVENT\nUID:f\nDTSTART:19000101T093000\nRRULE:" + row.Rule +
                      "\nSUMMARY:먼 날\nEND:VEVENT\n"),
             row.Year);
    ASSERT_TRUE(read.Errors.empty());
    const DayNumber start = OracleDayNumber(1900, 1, 1);  // a Monday
    std::vector<DayNumber> expected;
    for (DayNumber day = OracleDayNumber(static_cast<int>(row.Year), 1, 1);
         day <= OracleDayNumber(static_cast<int>(row.Year), 12, 31); ++day) {
        const std::chrono::weekday weekday{kOracleDateZero + std::chrono::days{day}};
        const bool falls =
            row.Interval == 7 ? weekday == std::chrono::Monday : (day - start) % row.Interval == 0;
        if (falls) expected.push_back(day);
    }
    std::vector<DayNumber> shown;
    for (const Holiday& day : read.Days) {
        EXPECT_EQ(day.Name, "09:30 먼 날");
        shown.push_back(day.Day);
    }
    EXPECT_EQ(shown, expected);
}

INSTANTIATE_TEST_SUITE_P(Rules, FarYearTest, testing::ValuesIn(kFarRows), RowName<FarRow>);

// A timed event in UTC with TZ unset is shown by /etc/localtime, as
// localtime_r reads it for the instant std::chrono counts.
TEST(IcsReaderTest, TimedEventWithoutTzFollowsTheSystemZone) {
    const ScopedTimeZone zone(nullptr);
    const Reading read =
        Read(Calendar("BEGIN:VEVENT\nUID:a\nDTSTART:20260310T233000Z\nSUMMARY:회의\nEND:VEVENT\n"),
             2026);
    const std::chrono::sys_seconds instant =
        OracleDay(2026, 3, 10) + std::chrono::hours{23} + std::chrono::minutes{30};
    const std::time_t seconds = instant.time_since_epoch().count();
    std::tm local{};
    ASSERT_NE(localtime_r(&seconds, &local), nullptr);
    char name[32];
    std::snprintf(name, sizeof name, "%02d:%02d 회의", local.tm_hour, local.tm_min);
    const DayNumber day =
        OracleDayNumber(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                        static_cast<unsigned>(local.tm_mday));
    EXPECT_EQ(ShownOf(read.Days), (std::vector<Shown>{{day, kTimed, name}}));
}

}  // namespace
}  // namespace weekcal
