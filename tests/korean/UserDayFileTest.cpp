// Tests of the user's file as the window uses it: what the dialog says of
// its state, a line added to it by the reader's refusals, the file made
// with a header that reads as no days, and the file read again only when
// it has changed.

#include "korean/UserDayFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "RowName.h"
#include "TestFolder.h"

namespace weekcal {
namespace {

namespace fs = std::filesystem;

const std::string kRefused = "weekcal이 읽지 않는 파일이어서 날을 더할 수 없습니다. ";

struct StateRow {
    const char* Name;
    std::optional<std::string> Content;  // none: no file
    std::string Text;
    bool Refused;
};

void PrintTo(const StateRow& row, std::ostream* os) {
    *os << row.Name;
}

const StateRow kStateRows[] = {
    {"NoFile", std::nullopt, "", false},
    {"EveryLineRead", "# c\n2026-12-24\t회사 휴무\n", "", false},
    {"TwoBadLines", "2026-02-30\tx\nno tab\n2026-12-24\t회사 휴무\n",
     "파일에서 읽지 못하는 줄이 2개 있습니다. 내 날 파일 열기로 고칠 수 있습니다.", false},
    {"TooLarge", std::string(kMaxUserHolidaysFileSize + 1, '#'),
     kRefused + "파일이 1 MiB보다 큽니다.", true},
    {"NulByte", std::string("# a\n# b\n#\0", 10),
     kRefused + "3번째 줄에 NUL 바이트가 있어 텍스트 파일이 아닙니다.", true},
    {"NotUtf8", "# \xc3\n", kRefused + "1번째 줄이 UTF-8이 아니어서 텍스트 파일이 아닙니다.", true},
};

class UserFileStateTest : public testing::TestWithParam<StateRow> {};

// The state is said as it is; a refused file is not written to, and
// every other file gets the line.
TEST_P(UserFileStateTest, SaysTheStateAndAddsOnlyWhereTheReaderReads) {
    const StateRow& row = GetParam();
    const TestFolder folder;
    const fs::path file = folder / "holidays.tsv";
    if (row.Content) Write(file, *row.Content);
    bool refused = !row.Refused;
    EXPECT_EQ(UserFileStateText(file.string(), refused), row.Text);
    EXPECT_EQ(refused, row.Refused);
    const FileWriteResult added = AddUserDayLine(file.string(), "2026-12-25\t성탄 모임");
    if (row.Refused) {
        EXPECT_EQ(added.Result, FileWriteResult::Outcome::Refused);
        EXPECT_EQ(added.Reason, row.Text);
        EXPECT_EQ(Read(file), row.Content);
    } else {
        EXPECT_EQ(added.Result, FileWriteResult::Outcome::Written);
        EXPECT_EQ(Read(file), row.Content.value_or("") + "2026-12-25\t성탄 모임\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Files, UserFileStateTest, testing::ValuesIn(kStateRows),
                         RowName<StateRow>);

TEST(UserFileStateTest, NoFolderNoDays) {
    bool refused = false;
    EXPECT_EQ(UserFileStateText("", refused), "설정 폴더가 없어 내 날을 더할 수 없습니다.");
    EXPECT_TRUE(refused);
}

// The header a new file starts with is comments alone: no days, no bad
// lines.
TEST(CreateUserFileTest, TheHeaderReadsAsNoDays) {
    const TestFolder folder;
    const fs::path file = folder / "weekcal/holidays.tsv";
    EXPECT_EQ(CreateUserFile(file.string()).Result, FileWriteResult::Outcome::Written);
    EXPECT_EQ(Read(file), std::string(kUserFileHeader));
    const UserHolidays read = ReadUserHolidays(kUserFileHeader, "f");
    EXPECT_TRUE(read.Days.empty());
    EXPECT_TRUE(read.Errors.empty());
}

// A change is found when the file's content changes, and only then,
// whatever its time says.
TEST(UserFileWatchTest, FindsOnlyAChangedContent) {
    const TestFolder folder;
    const std::string file = (folder / "holidays.tsv").string();
    UserFileWatch watch;
    EXPECT_TRUE(watch.Changed(file));  // the first look, at no file
    EXPECT_FALSE(watch.Changed(file));

    Write(file, "2026-12-24\ta\nbad\n");
    EXPECT_TRUE(watch.Changed(file));
    EXPECT_FALSE(watch.Changed(file));
    // The same bytes written again: a new time, the same content.
    Write(file, "2026-12-24\ta\nbad\n");
    EXPECT_FALSE(watch.Changed(file));
    // The same size, another content, within the same second.
    Write(file, "2026-12-25\ta\nbad\n");
    EXPECT_TRUE(watch.Changed(file));

    fs::remove(file);
    EXPECT_TRUE(watch.Changed(file));
    EXPECT_FALSE(watch.Changed(file));
    // Another file is a change, even when both are missing.
    EXPECT_TRUE(watch.Changed((folder / "other.tsv").string()));
}

}  // namespace
}  // namespace weekcal
