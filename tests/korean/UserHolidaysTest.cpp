/*
 * Checks the reading of the user's own days off from three sides. ReadUserHolidays turns file
 * content into days and error lines, and UserHolidaysPath picks where the file lies from two
 * environment values. LoadUserHolidays reads real files made in a folder for each test. Tables
 * pair each content or environment with what must come out, and parameterized suites run one test
 * per row. Expected days and error texts are rebuilt from plain parts by Days, LineError and
 * FileError, so their exact form is fixed in one place.
 */
#include "korean/UserHolidays.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "ChronoOracle.h"
#include "RowName.h"

namespace weekcal {
namespace {

using namespace std::string_view_literals;

// Only a name used in messages: ReadUserHolidays is given the content itself, so nothing is read
// from this path.
constexpr std::string_view kFile = "/home/u/.config/weekcal/holidays.tsv";

// One expected day as a row writes it; Month and Day are unsigned to match the %02u format in
// OriginOf.
struct ExpectedDay {
    int Year;
    unsigned Month;
    unsigned Day;
    std::string Name;
};

// "2026-06-03\t지방선거": a day's date written in full, a tab and its name.
std::string OriginOf(const ExpectedDay& day) {
    // 16 bytes hold the longest date the rows use, '9999-12-31' and its terminator; snprintf cuts
    // anything longer rather than writing past the buffer.
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02u-%02u", day.Year, day.Month, day.Day);
    // The origin is rebuilt with leading zeros and the trimmed name, so the row '2026-5-1' with
    // name '근로자의 날' still expects the origin '2026-05-01\t근로자의 날'.
    return std::string(date) + "\t" + day.Name;
}

// The days expected, with their day numbers counted by std::chrono: the
// user's days off, each made from its line.
std::vector<Holiday> Days(const std::vector<ExpectedDay>& days) {
    std::vector<Holiday> holidays;
    for (const ExpectedDay& day : days) {
        // Every day in these rows is expected as DayKind::UserDayOff with the flag false, so a
        // reader that gave a file line another kind would fail the comparison.
        holidays.push_back({OracleDayNumber(day.Year, day.Month, day.Day), day.Name,
                            DayKind::UserDayOff, false, OriginOf(day)});
    }
    return holidays;
}

// "weekcal: FILE:LINE: reason\n" for kFile.
std::string LineError(int line, std::string_view reason) {
    return "weekcal: " + std::string(kFile) + ":" + std::to_string(line) + ": " +
           std::string(reason) + "\n";
}

// "weekcal: FILE: reason\n" for kFile.
std::string FileError(std::string_view reason) {
    // For refusals of the whole content, whose prefix has no line number; a line may still be
    // named inside the reason.
    return "weekcal: " + std::string(kFile) + ": " + std::string(reason) + "\n";
}

// One table row: Name names the test, Content goes to ReadUserHolidays, and Days and Errors are
// what it must return, errors in line order.
struct ContentRow {
    const char* Name;
    std::string_view Content;
    std::vector<ExpectedDay> Days;
    std::vector<std::string> Errors;
};

// Lets gtest print a failing row by its name instead of its content, which may hold control
// characters and invalid UTF-8.
void PrintTo(const ContentRow& row, std::ostream* os) {
    *os << row.Name;
}

std::string Repeated(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

// 100 copies of a three-byte character: 300 bytes pass while 101 characters fail, so the limit is
// counted in characters, not bytes.
const std::string kHundredHangul = Repeated("가", 100);
const std::string kLine100 = "2026-12-24\t" + kHundredHangul + "\n";
const std::string kLine101 = "2026-12-24\t" + kHundredHangul + "가\n";

const std::string kInvalidDateReason = "invalid date '2031-02-30': February 2031 has 28 days";

// What each file content gives: the good lines' days in the file's order,
// and one error line for each bad line; content that is not text is
// refused whole.
const ContentRow kContentRows[] = {
    {"Empty", "", {}, {}},
    {"OneDay", "2026-06-03\t지방선거\n", {{2026, 6, 3, "지방선거"}}, {}},
    {"NoFinalLineEnd", "2026-06-03\t지방선거", {{2026, 6, 3, "지방선거"}}, {}},
    {"WindowsLineEnds",
     "2026-06-03\t지방선거\r\n2026-10-02\t임시공휴일\r\n",
     {{2026, 6, 3, "지방선거"}, {2026, 10, 2, "임시공휴일"}},
     {}},
    {"CommentsAndBlankLines",
     "# my days\n\n   # indented comment\n \t \r\n2026-12-24\t회사 휴무\n#2026-01-01\tcomment\n",
     {{2026, 12, 24, "회사 휴무"}},
     {}},
    {"BlanksAroundTheName", "2026-12-24\t  회사 휴무 \t\n", {{2026, 12, 24, "회사 휴무"}}, {}},
    {"SeveralTabsBeforeTheName",
     "2026-12-24\t\t\t창립기념일\n",
     {{2026, 12, 24, "창립기념일"}},
     {}},
    {"OneDigitMonthAndDay", "2026-5-1\t근로자의 날\n", {{2026, 5, 1, "근로자의 날"}}, {}},
    {"FirstAndLastShownDays",
     "0100-01-01\t처음\n9999-12-31\t끝\n",
     {{100, 1, 1, "처음"}, {9999, 12, 31, "끝"}},
     {}},
    {"LeapDay", "2028-02-29\t윤일\n", {{2028, 2, 29, "윤일"}}, {}},
    {"ByteOrderMark",
     "\xef\xbb\xbf"
     "2026-06-03\t지방선거\n",
     {{2026, 6, 3, "지방선거"}},
     {}},
    {"SameDayTwiceKeepsBoth",
     "2026-06-03\t지방선거\n2026-06-03\t휴무\n",
     {{2026, 6, 3, "지방선거"}, {2026, 6, 3, "휴무"}},
     {}},
    {"HundredCharacters", kLine100, {{2026, 12, 24, kHundredHangul}}, {}},
    {"NoTab", "2026-06-03 지방선거\n", {}, {LineError(1, "expected YYYY-MM-DD, a tab and a name")}},
    {"DateAlone", "2026-06-03\n", {}, {LineError(1, "expected YYYY-MM-DD, a tab and a name")}},
    {"February30", "2031-02-30\t설\n", {}, {LineError(1, kInvalidDateReason)}},
    {"Slashes",
     "2026/06/03\t지방선거\n",
     {},
     {LineError(1, "invalid date '2026/06/03': write it as YYYY-MM-DD")}},
    {"BlankBeforeTheDate",
     " 2026-06-03\t지방선거\n",
     {},
     {LineError(1, "invalid date ' 2026-06-03': write it as YYYY-MM-DD")}},
    {"Year99",
     "0099-12-31\t옛날\n",
     {},
     {LineError(1,
                "cannot show '0099-12-31': years below 100 are read as two-digit years; "
                "weekcal shows years 100 to 9999")}},
    {"Year10000",
     "10000-01-01\t먼 훗날\n",
     {},
     {LineError(1, "cannot show '10000-01-01': weekcal shows years 100 to 9999")}},
    {"ControlCharacterInTheDate",
     "2026-06-0\x1b[2J3\t지방선거\n",
     {},
     {LineError(1, "invalid date '2026-06-0\\x1b[2J3': write it as YYYY-MM-DD")}},
    {"C1ControlCharacterInTheDate",
     "2026-06-0\xc2\x9b"
     "31\t\n",
     {},
     {LineError(1, "invalid date '2026-06-0\\xc2\\x9b31': write it as YYYY-MM-DD")}},
    {"EmptyName", "2026-06-03\t\n", {}, {LineError(1, "empty name")}},
    {"BlankName", "2026-06-03\t  \t \r\n", {}, {LineError(1, "empty name")}},
    // The mark is read after the name's blanks: a day off named 지방선거.
    {"IdeographicSpacesAroundTheNameAndItsMark",
     "2026-06-03\t\u3000지방선거\u3000\t\u3000휴일\u3000\n",
     {{2026, 6, 3, "지방선거"}},
     {}},
    {"NameTooLong", kLine101, {}, {LineError(1, "name longer than 100 characters")}},
    {"EscapeInTheName",
     "2026-06-03\t\x1b[31m빨강\n",
     {},
     {LineError(1, "control character U+001B in the name")}},
    {"TabInsideTheName",
     "2026-06-03\t설\t날\n",
     {},
     {LineError(1, "control character U+0009 in the name")}},
    {"CarriageReturnInsideTheName",
     "2026-06-03\t설\r날\r\n",
     {},
     {LineError(1, "control character U+000D in the name")}},
    {"DeleteInTheName",
     "2026-06-03\t설\x7f\n",
     {},
     {LineError(1, "control character U+007F in the name")}},
    {"C1ControlInTheName",
     "2026-06-03\t설\xc2\x9b"
     "31m\n",
     {},
     {LineError(1, "control character U+009B in the name")}},
    {"BadLinesAmongGoodOnes",
     "# 2031\n2031-01-01\t신정\n\n2031-02-30\t설\n2031 03 01\t삼일절\n2031-03-01\t삼일절\n",
     {{2031, 1, 1, "신정"}, {2031, 3, 1, "삼일절"}},
     {LineError(4, kInvalidDateReason),
      LineError(5, "invalid date '2031 03 01': write it as YYYY-MM-DD")}},
    {"LineNumbersAfterAByteOrderMark",
     "\xef\xbb\xbf# days\r\nnot a day\r\n",
     {},
     {LineError(2, "expected YYYY-MM-DD, a tab and a name")}},
    {"NulByte",
     "2026-06-03\t지방선거\n2026-06-04\t\0\n"sv,
     {},
     {FileError("not a text file: NUL byte on line 2")}},
    {"InvalidByte",
     "2026-06-03\t지방선거\n\n2026-06-04\t\xff\n",
     {},
     {FileError("not a text file: invalid UTF-8 on line 3")}},
    {"Latin1",
     "2026-06-03\tF\xea"
     "te\n",
     {},
     {FileError("not a text file: invalid UTF-8 on line 1")}},
    {"OverlongSlash",
     "2026-06-03\t\xc0\xaf\n",
     {},
     {FileError("not a text file: invalid UTF-8 on line 1")}},
    {"Surrogate",
     "2026-06-03\t\xed\xa0\x80\n",
     {},
     {FileError("not a text file: invalid UTF-8 on line 1")}},
    {"PastU10FFFF",
     "2026-06-03\t\xf4\x90\x80\x80\n",
     {},
     {FileError("not a text file: invalid UTF-8 on line 1")}},
    {"CutSequenceAtTheEnd",
     "2026-06-03\t지방선거\n2026-06-04\t\xea\xb0",
     {},
     {FileError("not a text file: invalid UTF-8 on line 2")}},
};

class UserHolidaysContentTest : public testing::TestWithParam<ContentRow> {};

// Days are compared in the file's order, so two days on one date must both stay and a reordering
// fails.
TEST_P(UserHolidaysContentTest, GivesTheDaysOfTheGoodLinesAndOneErrorForEachBadOne) {
    const ContentRow& row = GetParam();
    const UserHolidays read = ReadUserHolidays(row.Content, kFile);
    EXPECT_EQ(read.Days, Days(row.Days));
    EXPECT_EQ(read.Errors, row.Errors);
}

INSTANTIATE_TEST_SUITE_P(Contents, UserHolidaysContentTest, testing::ValuesIn(kContentRows),
                         RowName<ContentRow>);

// Every character of the four UTF-8 lengths may stand in a name, and the
// names come back byte for byte.
TEST(UserHolidaysTest, KeepsNamesOfEveryLengthOfCharacter) {
    // One character each of one, two, three and four bytes, the last a character beyond the Basic
    // Multilingual Plane.
    const std::string name = "A\xc3\xa9\xea\xb0\x80\xf0\x9f\x8e\x89";  // A é 가 🎉
    const UserHolidays read = ReadUserHolidays("2026-01-01\t" + name + "\n", kFile);
    EXPECT_EQ(read.Days, Days({{2026, 1, 1, name}}));
    EXPECT_TRUE(read.Errors.empty());
}

// Content up to 1 MiB is read; one byte more and none of it is.
TEST(UserHolidaysTest, RefusesContentLargerThanOneMebibyte) {
    const std::string line = "2026-06-03\t지방선거\n";
    // Built to exactly kMaxUserHolidaysFileSize: one long comment line of '#', then a good line;
    // the ASSERT below checks that this size is 1024 * 1024.
    std::string content(kMaxUserHolidaysFileSize - line.size(), '#');
    // The last '#' becomes a line end so the good line starts a line of its own.
    content[content.size() - 1] = '\n';
    content += line;
    ASSERT_EQ(content.size(), std::size_t{1024 * 1024});
    EXPECT_EQ(ReadUserHolidays(content, kFile).Days, Days({{2026, 6, 3, "지방선거"}}));
    // One byte past the limit refuses the whole content, the good line included.
    content += "\n";
    const UserHolidays refused = ReadUserHolidays(content, kFile);
    EXPECT_TRUE(refused.Days.empty());
    EXPECT_EQ(refused.Errors, std::vector<std::string>{FileError("larger than 1 MiB")});
}

// The file's name is shown as given, but a control character in it does
// not reach the terminal.
TEST(UserHolidaysTest, WritesControlCharactersOfTheFileNameAsEscapes) {
    // The content 'x' only serves to produce a line error; the newline and escape of the path come
    // back as the text '\n' and '\x1b'.
    const UserHolidays read = ReadUserHolidays("x\n", "/tmp/a\nb\x1b.tsv");
    EXPECT_EQ(read.Errors, std::vector<std::string>{
                               "weekcal: /tmp/a\\nb\\x1b.tsv:1: expected YYYY-MM-DD, a tab and a "
                               "name\n"});
}

// XdgConfigHome and Home stand for the two environment values, null meaning unset; an empty Path
// means no file is looked for.
struct PathRow {
    const char* Name;
    const char* XdgConfigHome;  // null: unset
    const char* Home;
    std::string_view Path;
};

void PrintTo(const PathRow& row, std::ostream* os) {
    *os << row.Name;
}

// Where the file lies: XDG_CONFIG_HOME when it is an absolute path, else
// ~/.config; nowhere without an absolute home.
const PathRow kPathRows[] = {
    {"ConfigHome", "/srv/cfg", "/home/u", "/srv/cfg/weekcal/holidays.tsv"},
    {"ConfigHomeWithSlash", "/srv/cfg/", "/home/u", "/srv/cfg/weekcal/holidays.tsv"},
    {"ConfigHomeIsRoot", "/", "/home/u", "/weekcal/holidays.tsv"},
    {"ConfigHomeUnset", nullptr, "/home/u", "/home/u/.config/weekcal/holidays.tsv"},
    {"ConfigHomeEmpty", "", "/home/u", "/home/u/.config/weekcal/holidays.tsv"},
    {"ConfigHomeRelative", "cfg", "/home/u", "/home/u/.config/weekcal/holidays.tsv"},
    {"HomeWithSlash", nullptr, "/home/u/", "/home/u/.config/weekcal/holidays.tsv"},
    {"HomeIsRoot", nullptr, "/", "/.config/weekcal/holidays.tsv"},
    {"ConfigHomeWithoutHome", "/srv/cfg", nullptr, "/srv/cfg/weekcal/holidays.tsv"},
    {"NeitherSet", nullptr, nullptr, ""},
    {"HomeEmpty", "", "", ""},
    {"HomeRelative", nullptr, "home/u", ""},
};

class UserHolidaysPathTest : public testing::TestWithParam<PathRow> {};

TEST_P(UserHolidaysPathTest, FollowsTheBaseDirectoryRules) {
    const PathRow& row = GetParam();
    // UserHolidaysPath takes the values as arguments, so rows need not set the process
    // environment.
    EXPECT_EQ(UserHolidaysPath(row.XdgConfigHome, row.Home), row.Path);
}

INSTANTIATE_TEST_SUITE_P(Environments, UserHolidaysPathTest, testing::ValuesIn(kPathRows),
                         RowName<PathRow>);

// The loader on real files, in a folder of the test's own.
class LoadUserHolidaysTest : public testing::Test {
  protected:
    // The folder name joins the process id and the test's name, so tests and parallel runs do not
    // share a folder; remove_all first clears anything already at that name.
    void SetUp() override {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  ("weekcal-user-holidays-" + std::to_string(getpid()) + "-" + test->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    // Owner rights come back before removal, since the permission test leaves the file with none;
    // the error_code overload keeps this from throwing when no file is there.
    void TearDown() override {
        std::filesystem::permissions(folder_ / "holidays.tsv", std::filesystem::perms::owner_all,
                                     ignored_);
        std::filesystem::remove_all(folder_);
    }

    std::string Write(std::string_view content) const {
        // Binary mode writes the bytes as given, so '\r\n' and NUL stay; the temporary stream is
        // closed at the end of the statement, before the path is returned.
        std::ofstream(Path(), std::ios::binary) << content;
        return Path();
    }
    std::string Path() const { return (folder_ / "holidays.tsv").string(); }

    // Refusals of the whole file name it without a line number.
    static std::vector<std::string> Refusal(const std::string& path, std::string_view reason) {
        return {"weekcal: " + path + ": " + std::string(reason) + "\n"};
    }

  private:
    std::filesystem::path folder_;
    std::error_code ignored_;
};

TEST_F(LoadUserHolidaysTest, ReadsTheGoodLinesAndNamesTheFileInErrors) {
    const std::string path = Write("2026-06-03\t지방선거\n2026-06-31\t휴무\n");
    const UserHolidays read = LoadUserHolidays(path);
    EXPECT_EQ(read.Days, Days({{2026, 6, 3, "지방선거"}}));
    EXPECT_EQ(read.Errors,
              std::vector<std::string>{"weekcal: " + path +
                                       ":2: invalid date '2026-06-31': June 2026 has 30 days\n"});
}

TEST_F(LoadUserHolidaysTest, MissingFileIsNoError) {
    const UserHolidays read = LoadUserHolidays(Path());
    EXPECT_TRUE(read.Days.empty());
    EXPECT_TRUE(read.Errors.empty());
    // Neither a missing file, a missing folder, nor the empty path that UserHolidaysPath gives
    // without a home counts as an error.
    const UserHolidays noFolder = LoadUserHolidays(Path() + "/none/holidays.tsv");
    EXPECT_TRUE(noFolder.Days.empty());
    EXPECT_TRUE(noFolder.Errors.empty());
    EXPECT_TRUE(LoadUserHolidays("").Errors.empty());
}

TEST_F(LoadUserHolidaysTest, RefusesAFileLargerThanOneMebibyte) {
    // One byte over the limit, all line ends: blank lines alone would be no error, so only the
    // size is refused.
    const std::string path = Write(std::string(kMaxUserHolidaysFileSize + 1, '\n'));
    const UserHolidays read = LoadUserHolidays(path);
    EXPECT_TRUE(read.Days.empty());
    EXPECT_EQ(read.Errors, Refusal(path, "larger than 1 MiB"));
}

TEST_F(LoadUserHolidaysTest, RefusesAFileThatIsNotText) {
    const std::string nul = Write("2026-06-03\t\0\n"sv);
    EXPECT_EQ(LoadUserHolidays(nul).Errors, Refusal(nul, "not a text file: NUL byte on line 1"));
    const std::string latin1 = Write(
        "# d\xeas\n2026-06-03\tF\xea"
        "te\n");
    const UserHolidays read = LoadUserHolidays(latin1);
    EXPECT_TRUE(read.Days.empty());
    EXPECT_EQ(read.Errors, Refusal(latin1, "not a text file: invalid UTF-8 on line 1"));
}

TEST_F(LoadUserHolidaysTest, RefusesADirectory) {
    std::filesystem::create_directory(Path());
    // The reason here, like 'Permission denied' below, is the system's own message for the
    // failure.
    EXPECT_EQ(LoadUserHolidays(Path()).Errors, Refusal(Path(), "Is a directory"));
}

// A pipe is refused without opening it: opening one waits for a writer.
TEST_F(LoadUserHolidaysTest, RefusesAPipe) {
    // 0600 lets only the owner read and write; the rest of the test means nothing without the
    // pipe, so its creation is asserted.
    ASSERT_EQ(mkfifo(Path().c_str(), 0600), 0);
    EXPECT_EQ(LoadUserHolidays(Path()).Errors, Refusal(Path(), "not a regular file"));
}

TEST_F(LoadUserHolidaysTest, RefusesAFileItMayNotRead) {
    // Root reads every file whatever its permissions, so there is nothing
    // to refuse.
    if (geteuid() == 0) GTEST_SKIP() << "running as root, which may read every file";
    const std::string path = Write("2026-06-03\t지방선거\n");
    // perms::none takes every right away from the file; TearDown gives them back so the folder can
    // be removed.
    std::filesystem::permissions(path, std::filesystem::perms::none);
    const UserHolidays read = LoadUserHolidays(path);
    EXPECT_TRUE(read.Days.empty());
    EXPECT_EQ(read.Errors, Refusal(path, "Permission denied"));
}

}  // namespace
}  // namespace weekcal
