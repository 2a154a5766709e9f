// Tests of appending a line to a small text file and of making one: every
// byte kept, the file's own line ends, links written through, the mode
// kept, and nothing changed or left behind when it cannot be written.

#include "runtime/FileAppend.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "RowName.h"
#include "TestFolder.h"

namespace weekcal {
namespace {

namespace fs = std::filesystem;
using Outcome = FileWriteResult::Outcome;

// The names in `folder`, hidden ones too.
std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

unsigned ModeOf(const fs::path& path) {
    struct stat status = {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

const ContentRefusal kTakeAll = [](std::string_view) { return std::string(); };

struct AppendRow {
    const char* Name;
    std::optional<std::string_view> Before;  // none: no file
    std::string_view After;
};

void PrintTo(const AppendRow& row, std::ostream* os) {
    *os << row.Name;
}

// The line "L" appended to each file: its bytes kept, a missing final line
// end added in the file's own kind, CRLF when its first line ends so.
const AppendRow kAppendRows[] = {
    {"NoFile", std::nullopt, "L\n"},
    {"Empty", "", "L\n"},
    {"LfEnds", "a\nb\n", "a\nb\nL\n"},
    {"LfWithoutFinalEnd", "a\nb", "a\nb\nL\n"},
    {"CrlfEnds", "a\r\nb\r\n", "a\r\nb\r\nL\r\n"},
    {"CrlfWithoutFinalEnd", "a\r\n# c", "a\r\n# c\r\nL\r\n"},
    {"CrlfCutAfterItsCr", "a\r\nb\r", "a\r\nb\r\nL\r\n"},
    {"OneLineWithoutEnd", "# only", "# only\nL\n"},
    {"FirstLineDecides", "a\nb\r\n", "a\nb\r\nL\n"},
    {"CommentsBlanksAndBadLinesKept", "\xef\xbb\xbf# c\n\n  \t\nnot a day\n2026-02-30\tx\n",
     "\xef\xbb\xbf# c\n\n  \t\nnot a day\n2026-02-30\tx\nL\n"},
};

class AppendLineTest : public testing::TestWithParam<AppendRow> {};

TEST_P(AppendLineTest, KeepsEveryByteAndTheLineEnds) {
    const AppendRow& row = GetParam();
    const TestFolder folder;
    const fs::path file = folder / "sub/holidays.tsv";
    if (row.Before) Write(file, *row.Before);
    const FileWriteResult result = AppendLine(file.string(), "L", 1024, kTakeAll);
    EXPECT_EQ(result.Result, Outcome::Written);
    EXPECT_EQ(result.Reason, "");
    EXPECT_EQ(Read(file), std::string(row.After));
    EXPECT_EQ(Entries(file.parent_path()), std::vector<std::string>{"holidays.tsv"});
}

INSTANTIATE_TEST_SUITE_P(Files, AppendLineTest, testing::ValuesIn(kAppendRows), RowName<AppendRow>);

// The written file keeps the old one's permission bits; a new one gets
// 0666 less the umask.
TEST(AppendLineModeTest, KeepsTheModeAndGivesANewFileTheUmasks) {
    const TestFolder folder;
    const fs::path kept = folder / "kept.tsv";
    Write(kept, "a\n");
    ::chmod(kept.c_str(), 0640);
    ASSERT_EQ(AppendLine(kept.string(), "L", 1024, kTakeAll).Result, Outcome::Written);
    EXPECT_EQ(ModeOf(kept), 0640u);
    const mode_t old = ::umask(027);
    const FileWriteResult made = AppendLine((folder / "new.tsv").string(), "L", 1024, kTakeAll);
    ::umask(old);
    ASSERT_EQ(made.Result, Outcome::Written);
    EXPECT_EQ(ModeOf(folder / "new.tsv"), 0640u);
}

struct LinkRow {
    const char* Name;
    std::vector<std::pair<std::string, std::string>> Links;  // link, what it names
    std::string Target;                                      // the file written
};

void PrintTo(const LinkRow& row, std::ostream* os) {
    *os << row.Name;
}

// A link, relative or absolute ("{}" stands for the folder), or a chain of
// them, is written through to the file it names, which is made when
// missing; every link stays a link.
const LinkRow kLinkRows[] = {
    {"Relative", {{"holidays.tsv", "other/days.tsv"}}, "other/days.tsv"},
    {"Absolute", {{"holidays.tsv", "{}/other/days.tsv"}}, "other/days.tsv"},
    {"Chain",
     {{"holidays.tsv", "a.tsv"}, {"a.tsv", "other/b.tsv"}, {"other/b.tsv", "c.tsv"}},
     "other/c.tsv"},
    {"ToUp", {{"sub/holidays.tsv", "../days.tsv"}}, "days.tsv"},
};

class AppendThroughLinkTest : public testing::TestWithParam<LinkRow> {};

TEST_P(AppendThroughLinkTest, WritesTheTargetAndKeepsTheLinks) {
    const LinkRow& row = GetParam();
    for (const bool targetExists : {true, false}) {
        const TestFolder folder;
        fs::create_directories(folder / "other");
        fs::create_directories(folder / "sub");
        for (auto [link, named] : row.Links) {
            if (named.starts_with("{}")) named = folder.Path().string() + named.substr(2);
            fs::create_symlink(named, folder / link);
        }
        if (targetExists) Write(folder / row.Target, "a\n");
        const FileWriteResult result =
            AppendLine((folder / row.Links.front().first).string(), "L", 1024, kTakeAll);
        EXPECT_EQ(result.Result, Outcome::Written) << result.Reason;
        EXPECT_EQ(Read(folder / row.Target), targetExists ? "a\nL\n" : "L\n");
        for (const auto& [link, named] : row.Links) EXPECT_TRUE(fs::is_symlink(folder / link));
    }
}

INSTANTIATE_TEST_SUITE_P(Links, AppendThroughLinkTest, testing::ValuesIn(kLinkRows),
                         RowName<LinkRow>);

// A refused content is neither written nor changed, and the refusal is
// the reason; the refusal sees the whole content, up to the limit and one
// byte more.
TEST(AppendLineRefusalTest, ARefusedFileIsNotWritten) {
    const TestFolder folder;
    const fs::path file = folder / "days.tsv";
    Write(file, "12345");
    std::string seen;
    const FileWriteResult result =
        AppendLine(file.string(), "L", 3, [&seen](std::string_view content) {
            seen = content;
            return std::string("too large");
        });
    EXPECT_EQ(result.Result, Outcome::Refused);
    EXPECT_EQ(result.Reason, "too large");
    EXPECT_EQ(seen, "1234");
    EXPECT_EQ(Read(file), "12345");
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"days.tsv"});
}

// What cannot be written is named with the reason, and nothing changes.
TEST(AppendLineFailureTest, NamesWhatCannotBeWritten) {
    const TestFolder folder;
    Write(folder / "file", "x");
    const FileWriteResult underAFile =
        AppendLine((folder / "file/weekcal/days.tsv").string(), "L", 1024, kTakeAll);
    EXPECT_EQ(underAFile.Result, Outcome::Failed);
    EXPECT_EQ(underAFile.File, (folder / "file/weekcal").string());
    EXPECT_EQ(underAFile.Reason, "Not a directory");
    EXPECT_EQ(Read(folder / "file"), "x");

    fs::create_directories(folder / "dir.tsv");
    const FileWriteResult aFolder = AppendLine((folder / "dir.tsv").string(), "L", 1024, kTakeAll);
    EXPECT_EQ(aFolder.Result, Outcome::Failed);
    EXPECT_EQ(aFolder.Reason, "Is a directory");

    ASSERT_EQ(::mkfifo((folder / "pipe.tsv").c_str(), 0600), 0);
    const FileWriteResult aPipe = AppendLine((folder / "pipe.tsv").string(), "L", 1024, kTakeAll);
    EXPECT_EQ(aPipe.Result, Outcome::Failed);
    EXPECT_EQ(aPipe.Reason, "not a regular file");

    fs::create_symlink("loop.tsv", folder / "loop.tsv");
    const FileWriteResult aLoop = AppendLine((folder / "loop.tsv").string(), "L", 1024, kTakeAll);
    EXPECT_EQ(aLoop.Result, Outcome::Failed);
    EXPECT_EQ(aLoop.File, (folder / "loop.tsv").string());
    EXPECT_EQ(aLoop.Reason, "Too many levels of symbolic links");
    EXPECT_EQ(Entries(folder.Path()),
              (std::vector<std::string>{"dir.tsv", "file", "loop.tsv", "pipe.tsv"}));
}

// Where others may not write, neither may the program: a read-only file
// in a writable folder is not replaced, and a read-only folder takes no
// file. Root writes there all the same, so the test needs another user.
TEST(AppendLineFailureTest, ReadOnlyFileAndFolder) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes where others cannot";
    const TestFolder folder;
    const fs::path file = folder / "days.tsv";
    Write(file, "a\n");
    ::chmod(file.c_str(), 0444);
    const FileWriteResult readOnlyFile = AppendLine(file.string(), "L", 1024, kTakeAll);
    EXPECT_EQ(readOnlyFile.Result, Outcome::Failed);
    EXPECT_EQ(readOnlyFile.Reason, "Permission denied");
    ::chmod(file.c_str(), 0644);
    ::chmod(folder.Path().c_str(), 0555);
    const FileWriteResult readOnlyFolder = AppendLine(file.string(), "L", 1024, kTakeAll);
    EXPECT_EQ(readOnlyFolder.Result, Outcome::Failed);
    EXPECT_EQ(readOnlyFolder.File, file.string());
    EXPECT_EQ(readOnlyFolder.Reason, "Permission denied");
    EXPECT_EQ(Read(file), "a\n");
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"days.tsv"});
}

// A file is made with its folder, through a link too; anything already
// there is left as it is.
TEST(CreateFileIfMissingTest, MakesOnlyWhatIsMissing) {
    const TestFolder folder;
    const fs::path file = folder / "a/b/days.tsv";
    EXPECT_EQ(CreateFileIfMissing(file.string(), "# h\n").Result, Outcome::Written);
    EXPECT_EQ(Read(file), "# h\n");
    EXPECT_EQ(CreateFileIfMissing(file.string(), "# other\n").Result, Outcome::Unchanged);
    EXPECT_EQ(Read(file), "# h\n");
    fs::create_symlink("a/b/made.tsv", folder / "link.tsv");
    EXPECT_EQ(CreateFileIfMissing((folder / "link.tsv").string(), "# l\n").Result,
              Outcome::Written);
    EXPECT_TRUE(fs::is_symlink(folder / "link.tsv"));
    EXPECT_EQ(Read(folder / "a/b/made.tsv"), "# l\n");
    EXPECT_EQ(Entries(folder / "a/b"), (std::vector<std::string>{"days.tsv", "made.tsv"}));
}

}  // namespace
}  // namespace weekcal
