#include "calendar/CommandLine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "RowName.h"
#include "calendar/SelectionCounters.h"

namespace weekcal {
namespace {

using Action = CommandLine::Action;
using Start = CommandLine::Start;

CommandLine Read(const std::vector<std::string_view>& arguments) {
    std::vector<std::string_view> withName{"weekcal"};
    withName.insert(withName.end(), arguments.begin(), arguments.end());
    return ReadCommandLine(withName);
}

struct CommandLineRow {
    const char* Name;
    std::vector<std::string_view> Arguments;  // after the program's name
    Action Do;
    Start OpenOn;
    CivilDate Date;                        // for Start::Date
    std::vector<std::size_t> QtArguments;  // for Action::Open
};

void PrintTo(const CommandLineRow& row, std::ostream* os) {
    *os << row.Name;
}

constexpr CivilDate kNoDate{};

// What each argument list asks for, and which arguments Qt gets: weekcal's
// own options never, Qt's options with their values always, whatever they
// look like.
const CommandLineRow kCommandLineRows[] = {
    {"Nothing", {}, Action::Open, Start::Usual, kNoDate, {0}},
    {"Date", {"--date", "2026-08-30"}, Action::Open, Start::Date, {2026, 8, 30}, {0}},
    {"DateWithEquals", {"--date=2023-12-31"}, Action::Open, Start::Date, {2023, 12, 31}, {0}},
    {"OneDigitMonthAndDay", {"--date=2026-8-3"}, Action::Open, Start::Date, {2026, 8, 3}, {0}},
    {"LeadingZerosOfTheYear",
     {"--date", "0100-01-01"},
     Action::Open,
     Start::Date,
     {100, 1, 1},
     {0}},
    {"LastShownDay", {"--date", "9999-12-31"}, Action::Open, Start::Date, {9999, 12, 31}, {0}},
    {"LeapDay", {"--date", "2000-02-29"}, Action::Open, Start::Date, {2000, 2, 29}, {0}},
    {"Today", {"--today"}, Action::Open, Start::Today, kNoDate, {0}},
    {"AmongQtOptions",
     {"-platform", "offscreen", "--date", "2026-08-30", "-style", "fusion"},
     Action::Open,
     Start::Date,
     {2026, 8, 30},
     {0, 1, 2, 5, 6}},
    {"QtValueLooksLikeAnOption",
     {"-qwindowtitle", "--today", "--platform", "--date"},
     Action::Open,
     Start::Usual,
     kNoDate,
     {0, 1, 2, 3, 4}},
    {"QtOptionWithoutItsValue",
     {"--today", "-platform"},
     Action::Open,
     Start::Today,
     kNoDate,
     {0, 2}},
    {"UnknownArgumentsGoToQt",
     {"-reverse", "x", "--dates", "-today"},
     Action::Open,
     Start::Usual,
     kNoDate,
     {0, 1, 2, 3, 4}},
    {"Help", {"--help"}, Action::Help, Start::Usual, kNoDate, {}},
    {"ShortHelp", {"-h"}, Action::Help, Start::Usual, kNoDate, {}},
    {"Version", {"--version"}, Action::Version, Start::Usual, kNoDate, {}},
    {"HelpAfterADate",
     {"--date", "2026-08-30", "--help"},
     Action::Help,
     Start::Date,
     {2026, 8, 30},
     {}},
    {"HelpBeforeAnError", {"--help", "--date", "x"}, Action::Help, Start::Usual, kNoDate, {}},
    {"ErrorBeforeHelp", {"--date", "x", "--help"}, Action::Fail, Start::Usual, kNoDate, {}},
};

class CommandLineTest : public testing::TestWithParam<CommandLineRow> {};

TEST_P(CommandLineTest, ReadsWhatItAsksFor) {
    const CommandLineRow& row = GetParam();
    const CommandLine commandLine = Read(row.Arguments);
    EXPECT_EQ(commandLine.Do, row.Do);
    EXPECT_EQ(commandLine.OpenOn, row.OpenOn);
    EXPECT_EQ(commandLine.Date, row.Date);
    if (row.Do == Action::Open) {
        EXPECT_EQ(commandLine.QtArguments, row.QtArguments);
    }
    EXPECT_EQ(commandLine.Error.empty(), row.Do != Action::Fail) << commandLine.Error;
}

INSTANTIATE_TEST_SUITE_P(ArgumentLists, CommandLineTest, testing::ValuesIn(kCommandLineRows),
                         RowName<CommandLineRow>);

struct ErrorRow {
    const char* Name;
    std::vector<std::string_view> Arguments;
    std::string_view Error;
};

void PrintTo(const ErrorRow& row, std::ostream* os) {
    *os << row.Name;
}

// Each way a command line can be wrong, with its one line.
const ErrorRow kErrorRows[] = {
    {"NotADate",
     {"--date", "tomorrow"},
     "weekcal: invalid date 'tomorrow': write it as YYYY-MM-DD\n"},
    {"Slashes",
     {"--date", "2026/08/30"},
     "weekcal: invalid date '2026/08/30': write it as YYYY-MM-DD\n"},
    {"DayFirst",
     {"--date", "30-08-2026"},
     "weekcal: invalid date '30-08-2026': write it as YYYY-MM-DD\n"},
    {"ThreeDigitMonth",
     {"--date", "2026-008-30"},
     "weekcal: invalid date '2026-008-30': write it as YYYY-MM-DD\n"},
    {"Trailing",
     {"--date", "2026-08-30T00:00"},
     "weekcal: invalid date '2026-08-30T00:00': write it as YYYY-MM-DD\n"},
    {"Signed",
     {"--date", "+2026-08-30"},
     "weekcal: invalid date '+2026-08-30': write it as YYYY-MM-DD\n"},
    {"Spaces",
     {"--date", " 2026-08-30"},
     "weekcal: invalid date ' 2026-08-30': write it as YYYY-MM-DD\n"},
    {"EmptyAfterEquals", {"--date="}, "weekcal: invalid date '': write it as YYYY-MM-DD\n"},
    {"February30",
     {"--date", "2026-02-30"},
     "weekcal: invalid date '2026-02-30': February 2026 has 28 days\n"},
    {"February29OfACommonYear",
     {"--date", "1900-02-29"},
     "weekcal: invalid date '1900-02-29': February 1900 has 28 days\n"},
    {"April31",
     {"--date", "2026-04-31"},
     "weekcal: invalid date '2026-04-31': April 2026 has 30 days\n"},
    {"Day0", {"--date", "2026-08-00"}, "weekcal: invalid date '2026-08-00': there is no day 0\n"},
    {"Month13",
     {"--date", "2026-13-01"},
     "weekcal: invalid date '2026-13-01': there is no month 13\n"},
    {"Month0", {"--date", "2026-0-01"}, "weekcal: invalid date '2026-0-01': there is no month 0\n"},
    {"Year99",
     {"--date", "0099-12-31"},
     "weekcal: cannot show '0099-12-31': years below 100 are read as two-digit years; weekcal "
     "shows years 100 to 9999\n"},
    {"TwoDigitYear",
     {"--date", "26-08-30"},
     "weekcal: cannot show '26-08-30': years below 100 are read as two-digit years; weekcal "
     "shows years 100 to 9999\n"},
    {"Year0",
     {"--date", "0000-01-01"},
     "weekcal: cannot show '0000-01-01': years below 100 are read as two-digit years; weekcal "
     "shows years 100 to 9999\n"},
    {"Year10000",
     {"--date", "10000-01-01"},
     "weekcal: cannot show '10000-01-01': weekcal shows years 100 to 9999\n"},
    {"YearPastAnyInteger",
     {"--date", "99999999999999999999999-01-01"},
     "weekcal: cannot show '99999999999999999999999-01-01': weekcal shows years 100 to 9999\n"},
    {"DateAndToday",
     {"--date", "2026-08-30", "--today"},
     "weekcal: give only one of --date and --today\n"},
    {"TodayAndDate",
     {"--today", "--date=2026-08-30"},
     "weekcal: give only one of --date and --today\n"},
    {"TwoDates",
     {"--date", "2026-08-30", "--date", "2026-08-31"},
     "weekcal: give only one of --date and --today\n"},
    {"MissingDate", {"--date"}, "weekcal: option '--date' needs a date, as in --date 2026-08-30\n"},
    {"OptionInPlaceOfTheDate",
     {"--date", "--today"},
     "weekcal: option '--date' needs a date, as in --date 2026-08-30\n"},
    {"TodayWithAValue", {"--today=2026-08-30"}, "weekcal: option '--today' takes no value\n"},
};

class CommandLineErrorTest : public testing::TestWithParam<ErrorRow> {};

TEST_P(CommandLineErrorTest, FailsWithOneLine) {
    const ErrorRow& row = GetParam();
    const CommandLine commandLine = Read(row.Arguments);
    EXPECT_EQ(commandLine.Do, Action::Fail);
    EXPECT_EQ(commandLine.Error, row.Error);
}

INSTANTIATE_TEST_SUITE_P(ArgumentLists, CommandLineErrorTest, testing::ValuesIn(kErrorRows),
                         RowName<ErrorRow>);

// Every date of the form that exists in years 100 to 9999 is read, and no
// other: checked against DaysInMonth's independent twin, std::chrono.
TEST(ReadDateArgumentTest, ReadsExactlyTheDatesThatExist) {
    for (const int year : {100, 1900, 2000, 2024, 2026, 9999}) {
        for (unsigned month = 1; month <= 12; ++month) {
            for (unsigned day = 1; day <= 32; ++day) {
                const std::string text =
                    std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day);
                const bool exists = std::chrono::year_month_day{
                    std::chrono::year{year}, std::chrono::month{month},
                    std::chrono::day{
                        day}}.ok();
                const DateArgument date = ReadDateArgument(text);
                EXPECT_EQ(date.Date.has_value(), exists) << text;
                if (exists) {
                    EXPECT_EQ(date.Date, (CivilDate{year, month, day})) << text;
                }
            }
        }
    }
}

struct StartRow {
    const char* Name;
    std::vector<std::string_view> Arguments;
    CivilDate Today;
    std::optional<CivilDate> Date;
    std::string_view Error;
};

void PrintTo(const StartRow& row, std::ostream* os) {
    *os << row.Name;
}

constexpr CivilDate kToday{2026, 12, 16};

// The date the window opens on, and today's date outside the shown years.
const StartRow kStartRows[] = {
    {"Usual", {}, kToday, std::nullopt, ""},
    {"UsualWhateverTheClock", {}, {50, 1, 1}, std::nullopt, ""},
    {"Date", {"--date", "2023-12-31"}, kToday, CivilDate{2023, 12, 31}, ""},
    {"Today", {"--today"}, kToday, kToday, ""},
    {"TodayFirstShownDay", {"--today"}, {100, 1, 1}, CivilDate{100, 1, 1}, ""},
    {"TodayLastShownDay", {"--today"}, {9999, 12, 31}, CivilDate{9999, 12, 31}, ""},
    {"TodayBeforeYear100",
     {"--today"},
     {99, 12, 31},
     std::nullopt,
     "weekcal: cannot show today's date '0099-12-31': years below 100 are read as two-digit "
     "years; weekcal shows years 100 to 9999\n"},
    {"TodayBeforeYear1",
     {"--today"},
     {-5, 3, 1},
     std::nullopt,
     "weekcal: cannot show today's date '-0005-03-01': years below 100 are read as two-digit "
     "years; weekcal shows years 100 to 9999\n"},
    {"TodayAfterYear9999",
     {"--today"},
     {10000, 1, 1},
     std::nullopt,
     "weekcal: cannot show today's date '10000-01-01': weekcal shows years 100 to 9999\n"},
};

class StartDateTest : public testing::TestWithParam<StartRow> {};

TEST_P(StartDateTest, OpensOnTheDateAskedFor) {
    const StartRow& row = GetParam();
    const CommandLine commandLine = Read(row.Arguments);
    ASSERT_EQ(commandLine.Do, Action::Open);
    const DateArgument start = StartDate(commandLine, row.Today);
    EXPECT_EQ(start.Date, row.Date);
    EXPECT_EQ(start.Error, row.Error);
}

INSTANTIATE_TEST_SUITE_P(ArgumentLists, StartDateTest, testing::ValuesIn(kStartRows),
                         RowName<StartRow>);

// Every option --help shows is one the command line reads as weekcal's
// own, and its example opens where it says.
TEST(HelpTextTest, NamesEveryOptionThatIsRead) {
    const std::string help = HelpText();
    const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> options{
        {"  -h, --help ", {"-h"}},           {"  -h, --help ", {"--help"}},
        {"      --version ", {"--version"}}, {"      --date YYYY-MM-DD ", {"--date", "2026-08-30"}},
        {"      --today ", {"--today"}},
    };
    for (const auto& [shown, arguments] : options) {
        EXPECT_NE(help.find("\n" + std::string(shown)), std::string::npos) << shown;
        EXPECT_EQ(Read(arguments).QtArguments, std::vector<std::size_t>{0}) << shown;
    }
}

TEST(HelpTextTest, ExampleOpensWhereItSays) {
    const CommandLine commandLine = Read({"--date", "2026-08-30"});
    const WeekSelection selection = SelectionOfDate(commandLine.Date);
    const auto trimmed = [](std::string text) { return text.substr(text.find_first_not_of(' ')); };
    const std::string where = trimmed(Caption(kYearCounter, selection.Year)) + " " +
                              trimmed(Caption(kMonthCounter, selection.Month)) + " " +
                              trimmed(Caption(kWeekCounter, selection.Week)) + ", on its " +
                              (selection.Column == 1 ? "Sunday" : "?");
    EXPECT_NE(HelpText().find("weekcal --date 2026-08-30 opens on " + where + ".\n"),
              std::string::npos)
        << where;
}

}  // namespace
}  // namespace weekcal
