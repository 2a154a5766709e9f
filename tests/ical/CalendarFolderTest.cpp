// The calendar files of a folder: which are read, in what order, and a
// link to another program's calendar.

#include "ical/CalendarFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ChronoOracle.h"

namespace weekcal {
namespace {

namespace fs = std::filesystem;

std::string OneDay(std::string_view date, std::string_view summary) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VEVENT\r\nUID:" +
           std::string(summary) + "\r\nDTSTART;VALUE=DATE:" + std::string(date) +
           "\r\nSUMMARY:" + std::string(summary) + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

class CalendarFolderTest : public testing::Test {
  protected:
    void SetUp() override {
        root_ =
            fs::temp_directory_path() /
            ("weekcal-ics-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "weekcal");
        fs::create_directories(root_ / "desktop");
    }
    void TearDown() override { fs::remove_all(root_); }

    void Write(const fs::path& path, const std::string& content) {
        std::ofstream(path, std::ios::binary) << content;
    }

    fs::path root_;
};

TEST_F(CalendarFolderTest, ReadsTheIcsFilesInNameOrderAndALinkToAnotherCalendar) {
    const fs::path folder = root_ / "weekcal";
    Write(folder / "b.ics", OneDay("20260502", "둘"));
    Write(folder / "a.ics", OneDay("20260502", "하나"));
    Write(folder / ".hidden.ics", OneDay("20260502", "숨김"));
    Write(folder / "notes.txt", OneDay("20260502", "메모"));
    Write(folder / "broken.ics", "not a calendar\n");
    Write(root_ / "desktop" / "calendar.ics", OneDay("20260502", "셋"));
    fs::create_symlink(root_ / "desktop" / "calendar.ics", folder / "c.ics");
    fs::create_symlink(root_ / "desktop" / "gone.ics", folder / "d.ics");

    const CalendarFiles files = LoadCalendarFiles(folder.string());
    EXPECT_EQ(files.Errors, (std::vector<std::string>{
                                "weekcal: " + (folder / "broken.ics").string() +
                                    ": not an iCalendar file (or a BEGIN line without its END)\n",
                                "weekcal: " + (folder / "d.ics").string() +
                                    ": no such file (a broken link?)\n"}));
    std::vector<Holiday> days;
    files.Days->AddDaysOfYear(2026, days);
    std::vector<std::string> names;
    for (const Holiday& day : days) {
        EXPECT_EQ(day.Day, OracleDayNumber(2026, 5, 2));
        names.push_back(day.Name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"하나", "둘", "셋"}));
}

TEST_F(CalendarFolderTest, AMissingFolderGivesNoDaysAndNoError) {
    const CalendarFiles files = LoadCalendarFiles((root_ / "none").string());
    EXPECT_TRUE(files.Errors.empty());
    std::vector<Holiday> days;
    files.Days->AddDaysOfYear(2026, days);
    EXPECT_TRUE(days.empty());
}

}  // namespace
}  // namespace weekcal
