// The calendar files' reader as a table of small files: what each gives in
// a year, and each bad input named with the rest still read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IcsFixture.h"
#include "RowName.h"

namespace weekcal {
namespace {

// An event every bad-input row keeps beside its bad one: it is still read.
constexpr std::string_view kGoodEvent =
    "BEGIN:VEVENT\nUID:good\nDTSTART;VALUE=DATE:20260501\nSUMMARY:남은 일\nEND:VEVENT\n";

// One case of the table: a file's content, read and expanded under TimeZone for the single year
// Year, must give exactly Days and Errors, each compared as a whole vector, so order and count
// both matter.
struct FileRow {
    std::string Name;
    std::string Content;
    // The string is a POSIX TZ value: "KST-9" is nine hours east of UTC, because POSIX counts the
    // offset with the sign turned round.
    const char* TimeZone;  // TZ while reading and expanding; null: unset
    // Only this year's days are asked for, so the three yearly rows with the same file check 2025,
    // 2026 and 2027 apart: the EXDATE empties 2025, the override moves 2026 to the 15th, and 2027
    // keeps the 14th.
    std::int64_t Year;
    // Dates here are turned into day numbers by Expected. They must come in the reader's order:
    // all-day events before timed ones on a day, and timed ones by start. For example, 08:00 in
    // Asia/Seoul (+0900) under TZ=UTC is 23:00 on 3-9, so 조찬 comes a day before 회의.
    std::vector<ExpectedDay> Days;
    std::vector<std::string> Errors;
};

// Each row is one instantiation of FileTest, and the whole table is read once more by
// WritesNothingToStandardError.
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
    // A summary loses a name's blanks (TrimmedName); one of blanks alone is
    // no summary.
    {"SummaryLosesTheBlanksOfAName",
     Calendar("BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20260217\nSUMMARY:\u3000설날\u3000\n"
              "END:VEVENT\nBEGIN:VEVENT\nUID:b\nDTSTART;VALUE=DATE:20260218\n"
              "SUMMARY:\u3000\u00a0\nEND:VEVENT\n"),
     "UTC",
     2026,
     {{2026, 2, 17, kAnniversary, "설날"}, {2026, 2, 18, kAnniversary, "(제목 없음)"}},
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
    // libical reads these as 91 o'clock and as 30 February.
    {"DtstartAtNoRealHour",
     Calendar(std::string(kGoodEvent) +
              "BEGIN:VEVENT\nUID:x\nDTSTART:20260205T910000\nSUMMARY:없는 시각\nEND:VEVENT\n"),
     "UTC",
     2026,
     {{2026, 5, 1, kAnniversary, "남은 일"}},
     {ErrorLine(18, "event without a valid DTSTART")}},
    {"DtstartOnNoRealDay",
     Calendar(std::string(kGoodEvent) +
              "BEGIN:VEVENT\nUID:x\nDTSTART;VALUE=DATE:20260230\nSUMMARY:없는 날\nEND:VEVENT\n"),
     "UTC",
     2026,
     {{2026, 5, 1, kAnniversary, "남은 일"}},
     {ErrorLine(18, "event without a valid DTSTART")}},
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
    // libical would warn of these on standard error; they close nothing
    // and are left out, and the file is read as without them.
    {"EndsThatCloseNothing",
     "END:VEVENT\r\n" + Calendar(kGoodEvent) + "end:VCALENDAR\r\nEND;X=1:VTODO\r\n \r\n",
     "UTC",
     2026,
     {{2026, 5, 1, kAnniversary, "남은 일"}},
     {}},
    {"WrittenByWeekcal",
     Calendar(kGoodEvent, "-//weekcal//weekcal 1.0//KO"),
     "UTC",
     2026,
     {},
     {ErrorLine(0, "skipped: written by weekcal --ics")}},
};

// No state of its own: the fixture only carries a FileRow per instantiation, reached through
// GetParam.
class FileTest : public testing::TestWithParam<FileRow> {};

TEST_P(FileTest, GivesTheYearsDaysAndNamesWhatItCannotRead) {
    const FileRow& row = GetParam();
    // Set before Read, since both reading the times and expanding them into days go by TZ. It is
    // restored when the test ends, so a row's zone never reaches the next test.
    const ScopedTimeZone zone(row.TimeZone);
    const Reading read = Read(row.Content, row.Year);
    // EXPECT rather than ASSERT, so a row with wrong errors still has its days compared and both
    // mismatches are shown.
    EXPECT_EQ(read.Errors, row.Errors);
    // Only the day, kind and name of each Holiday are compared; ShownOf drops the rest.
    std::vector<Shown> shown = ShownOf(read.Days);
    // This row's 364 days are too many to list, so its table entry holds only the first and last,
    // and the steps between them are checked here.
    if (row.Name == "EndlessDailyFrom1900In9999") {
        // Every day of the year but the one left out, each once.
        ASSERT_EQ(shown.size(), 364u);
        // 9999 is not a leap year, so it has 365 days. Leaving out 9999-01-02 gives 364, which
        // makes the gap from index 0 (Jan 1) to index 1 (Jan 3) two days and every later gap one.
        // A duplicate would show as a gap of 0, a missing day as a gap of 2.
        for (std::size_t i = 1; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].Day - shown[i - 1].Day, i == 1 ? 2 : 1);
        }
        // Cut to the two ends, so the comparison below checks that the run starts on Jan 1 and
        // ends on Dec 31.
        shown = {shown.front(), shown.back()};
    }
    EXPECT_EQ(shown, Expected(row.Days));
}

// RowName<FileRow> names each instantiation; googletest needs these names to be unique and made
// only of letters, digits and underscores, which the rows' Name values keep.
INSTANTIATE_TEST_SUITE_P(Files, FileTest, testing::ValuesIn(kFileRows), RowName<FileRow>);

// Reading never writes to standard error, which is the whole process's:
// every file of the table, the malformed ones included, is read with it
// captured.
TEST(FileTest, WritesNothingToStandardError) {
    // Every row, in one test, each under its own zone. The zone is set before capture, so nothing
    // tzset might print is taken as the reader's.
    for (const FileRow& row : kFileRows) {
        const ScopedTimeZone zone(row.TimeZone);
        // Standard error stays captured until GetCapturedStderr below, so only what Read writes is
        // collected.
        testing::internal::CaptureStderr();
        // The result is discarded here; the other test checks its days and errors, this one only
        // what reading prints.
        Read(row.Content, row.Year);
        // The row's name is streamed into the failure message, so a failing row is named even
        // though every row runs inside this one test.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << row.Name;
    }
}

}  // namespace
}  // namespace weekcal
