#include "cli/CommandLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "RowName.h"
#include "calendar/DateSelection.h"
#include "calendar/SelectionCounters.h"
#include "cli/HelpText.h"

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
    {"QtFlags",
     {"-reverse", "--widgetcount", "-nograb"},
     Action::Open,
     Start::Usual,
     kNoDate,
     {0, 1, 2, 3}},
    {"QtValuesAfterEquals",
     {"-style=fusion", "--stylesheet=a.qss", "-qmljsdebugger=port:1234"},
     Action::Open,
     Start::Usual,
     kNoDate,
     {0, 1, 2, 3}},
    {"EndOfOptionsAlone", {"--today", "--"}, Action::Open, Start::Today, kNoDate, {0}},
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
    {"HelpAfterHolidays",
     {"--holidays", "2026", "--help"},
     Action::Help,
     Start::Usual,
     kNoDate,
     {}},
    {"VersionBeforeHolidays",
     {"--version", "--holidays"},
     Action::Version,
     Start::Usual,
     kNoDate,
     {}},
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

struct ListingRow {
    const char* Name;
    std::vector<std::string_view> Arguments;
    Action Do;
    std::int64_t Year;
};

void PrintTo(const ListingRow& row, std::ostream* os) {
    *os << row.Name;
}

// "--holidays YEAR" lists a year's holidays, and "--almanac YEAR" its
// almanac, whatever Qt's options beside them.
const ListingRow kListingRows[] = {
    {"Holidays", {"--holidays", "2026"}, Action::Holidays, 2026},
    {"HolidaysWithEquals", {"--holidays=2025"}, Action::Holidays, 2025},
    {"HolidaysFirstShownYear", {"--holidays", "0100"}, Action::Holidays, 100},
    {"HolidaysLastShownYear", {"--holidays=9999"}, Action::Holidays, 9999},
    {"HolidaysAmongQtOptions",
     {"-platform", "offscreen", "--holidays", "2026", "-reverse"},
     Action::Holidays,
     2026},
    {"HolidaysBeforeEndOfOptions", {"--holidays", "1949", "--"}, Action::Holidays, 1949},
    {"Almanac", {"--almanac", "2026"}, Action::Almanac, 2026},
    {"AlmanacWithEquals", {"--almanac=2025"}, Action::Almanac, 2025},
    {"AlmanacFirstShownYear", {"--almanac=100"}, Action::Almanac, 100},
    {"AlmanacLastShownYear", {"--almanac", "9999"}, Action::Almanac, 9999},
    {"AlmanacAmongQtOptions",
     {"-style", "fusion", "--almanac", "2200", "-qwindowtitle", "--holidays"},
     Action::Almanac,
     2200},
};

class ListingOptionTest : public testing::TestWithParam<ListingRow> {};

TEST_P(ListingOptionTest, ListsTheYearAskedFor) {
    const ListingRow& row = GetParam();
    const CommandLine commandLine = Read(row.Arguments);
    EXPECT_EQ(commandLine.Do, row.Do) << commandLine.Error;
    EXPECT_EQ(commandLine.Year, row.Year);
    EXPECT_EQ(commandLine.OpenOn, Start::Usual);
    EXPECT_EQ(commandLine.Error, "");
}

INSTANTIATE_TEST_SUITE_P(ArgumentLists, ListingOptionTest, testing::ValuesIn(kListingRows),
                         RowName<ListingRow>);

// The options that Qt's documentation lists for QGuiApplication,
// QApplication and the X platform, with whether they take a value: each
// reaches Qt with one dash or two, and its value with it.
TEST(QtOptionsTest, EveryDocumentedOptionReachesQtWithItsValue) {
    const std::pair<std::string_view, bool> documented[] = {
        {"platform", true},     {"platformpluginpath", true}, {"platformtheme", true},
        {"plugin", true},       {"qwindowgeometry", true},    {"qwindowicon", true},
        {"qwindowtitle", true}, {"reverse", false},           {"session", true},
        {"style", true},        {"stylesheet", true},         {"widgetcount", false},
        {"display", true},      {"geometry", true},
    };
    for (const auto& [name, takesValue] : documented) {
        for (const std::string_view dashes : {"-", "--"}) {
            const std::string option = std::string(dashes) + std::string(name);
            std::vector<std::string_view> arguments{option};
            if (takesValue) arguments.push_back("--today");  // a value, whatever it looks like
            const CommandLine commandLine = Read(arguments);
            EXPECT_EQ(commandLine.Do, Action::Open) << option << commandLine.Error;
            EXPECT_EQ(commandLine.OpenOn, Start::Usual) << option;
            const std::vector<std::size_t> expected =
                takesValue ? std::vector<std::size_t>{0, 1, 2} : std::vector<std::size_t>{0, 1};
            EXPECT_EQ(commandLine.QtArguments, expected) << option;
        }
    }
    for (const std::string_view withEquals :
         {"-style=fusion", "--style=fusion", "-stylesheet=a.qss", "-qmljsdebugger=port:1234"}) {
        EXPECT_EQ(Read({withEquals}).QtArguments, (std::vector<std::size_t>{0, 1})) << withEquals;
    }
}

struct ErrorRow {
    const char* Name;
    std::vector<std::string_view> Arguments;
    std::string_view Error;  // the first line
    bool TryHelp = false;    // whether kTryHelpLine follows
};

void PrintTo(const ErrorRow& row, std::ostream* os) {
    *os << row.Name;
}

constexpr std::string_view kTry = "Try 'weekcal --help' for more information.\n";

// Each way a command line can be wrong, with its lines: a date that cannot
// be shown in one line (the reasons are ReadIsoDate's), a command line
// written wrongly in two, the second pointing to --help. The first of
// several mistakes counts.
const ErrorRow kErrorRows[] = {
    {"NotADate",
     {"--date", "tomorrow"},
     "weekcal: invalid date 'tomorrow': write it as YYYY-MM-DD\n"},
    {"February30AfterEquals",
     {"--date=2026-02-30"},
     "weekcal: invalid date '2026-02-30': February 2026 has 28 days\n"},
    {"Year99",
     {"--date", "0099-12-31"},
     "weekcal: cannot show '0099-12-31': years below 100 are read as two-digit years; weekcal "
     "shows years 100 to 9999\n"},
    {"EmptyAfterEquals", {"--date="}, "weekcal: invalid date '': write it as YYYY-MM-DD\n"},
    {"DateAndToday",
     {"--date", "2026-08-30", "--today"},
     "weekcal: give only one of --date and --today\n",
     true},
    {"TodayAndDate",
     {"--today", "--date=2026-08-30"},
     "weekcal: give only one of --date and --today\n",
     true},
    {"TwoDates",
     {"--date", "2026-08-30", "--date", "2026-08-31"},
     "weekcal: give only one of --date and --today\n",
     true},
    {"MissingDate",
     {"--date"},
     "weekcal: option '--date' needs a date, as in --date 2026-08-30\n",
     true},
    {"OptionInPlaceOfTheDate",
     {"--date", "--today"},
     "weekcal: option '--date' needs a date, as in --date 2026-08-30\n",
     true},
    {"TodayWithAValue", {"--today=2026-08-30"}, "weekcal: option '--today' takes no value\n", true},
    {"UnknownOption", {"--bogus"}, "weekcal: unrecognized option '--bogus'\n", true},
    {"UnknownShortOption", {"-x"}, "weekcal: unrecognized option '-x'\n", true},
    {"UnknownAfterGoodOnes",
     {"-platform", "xcb", "--today", "--verbose"},
     "weekcal: unrecognized option '--verbose'\n",
     true},
    {"TypoOfDate",
     {"--data", "2026-01-01"},
     "weekcal: unrecognized option '--data'; did you mean '--date'?\n",
     true},
    {"TypoOfDateWithEquals",
     {"--dat=2026-01-01"},
     "weekcal: unrecognized option '--dat=2026-01-01'; did you mean '--date'?\n",
     true},
    {"TypoOfToday",
     {"--tody"},
     "weekcal: unrecognized option '--tody'; did you mean '--today'?\n",
     true},
    {"SwappedLettersOfVersion",
     {"--verison"},
     "weekcal: unrecognized option '--verison'; did you mean '--version'?\n",
     true},
    {"OneDashToday",
     {"-today"},
     "weekcal: unrecognized option '-today'; did you mean '--today'?\n",
     true},
    {"OneDashHelp",
     {"-help"},
     "weekcal: unrecognized option '-help'; did you mean '--help'?\n",
     true},
    {"CapitalDate",
     {"--DATE", "2026-01-01"},
     "weekcal: unrecognized option '--DATE'; did you mean '--date'?\n",
     true},
    {"PluralOfVersion",
     {"--versions"},
     "weekcal: unrecognized option '--versions'; did you mean '--version'?\n",
     true},
    {"TypoOfQtsPlatform",
     {"-platfrom", "offscreen"},
     "weekcal: unrecognized option '-platfrom'; did you mean '-platform'?\n",
     true},
    {"QtOptionWithEqualsItDoesNotRead",
     {"--platform=offscreen"},
     "weekcal: unrecognized option '--platform=offscreen'; did you mean '-platform'?\n",
     true},
    {"FarFromAnyOption", {"--frobnicate"}, "weekcal: unrecognized option '--frobnicate'\n", true},
    {"BareDate",
     {"2026-12-16"},
     "weekcal: unexpected argument '2026-12-16'; to open on a date, write --date 2026-12-16\n",
     true},
    {"BareDateAfterQtOption",
     {"-reverse", "2026-8-3"},
     "weekcal: unexpected argument '2026-8-3'; to open on a date, write --date 2026-8-3\n",
     true},
    {"BareWord", {"hello"}, "weekcal: unexpected argument 'hello'\n", true},
    {"BareNumber", {"2026"}, "weekcal: unexpected argument '2026'\n", true},
    {"DateAfterItsValue",
     {"--date", "2026-08-30", "2026-08-31"},
     "weekcal: unexpected argument '2026-08-31'; to open on a date, write --date 2026-08-31\n",
     true},
    {"Dash", {"-"}, "weekcal: unexpected argument '-'\n", true},
    {"Empty", {""}, "weekcal: unexpected argument ''\n", true},
    {"ControlCharacters",
     {"--\x1b[31mred"},
     "weekcal: unrecognized option '--\\x1b[31mred'\n",
     true},
    {"AfterEndOfOptions", {"--", "--help"}, "weekcal: unexpected argument '--help'\n", true},
    {"SecondEndOfOptions", {"--", "--"}, "weekcal: unexpected argument '--'\n", true},
    {"QtOptionWithoutItsValue",
     {"--today", "-platform"},
     "weekcal: option '-platform' needs a value\n",
     true},
    {"QtOptionWithTwoDashesWithoutItsValue",
     {"--qwindowtitle"},
     "weekcal: option '--qwindowtitle' needs a value\n",
     true},
    {"HolidaysYear99",
     {"--holidays", "99"},
     "weekcal: cannot show year 99: years below 100 are read as two-digit years; weekcal shows "
     "years 100 to 9999\n"},
    {"HolidaysYear0",
     {"--holidays=0"},
     "weekcal: cannot show year 0: years below 100 are read "
     "as two-digit years; weekcal shows years 100 to 9999\n"},
    {"HolidaysYear10000",
     {"--holidays", "10000"},
     "weekcal: cannot show year 10000: weekcal shows years 100 to 9999\n"},
    {"HolidaysYearPastAnyInteger",
     {"--holidays=99999999999999999999"},
     "weekcal: cannot show year 99999999999999999999: weekcal shows years 100 to 9999\n"},
    {"HolidaysNotANumber",
     {"--holidays", "abc"},
     "weekcal: invalid year 'abc': write it in digits, as in --holidays 2026\n",
     true},
    {"HolidaysSignedYear",
     {"--holidays=+2026"},
     "weekcal: invalid year '+2026': write it in digits, as in --holidays 2026\n",
     true},
    {"HolidaysDate",
     {"--holidays", "2026-01-01"},
     "weekcal: invalid year '2026-01-01': write it in digits, as in --holidays 2026\n",
     true},
    {"HolidaysEmptyAfterEquals",
     {"--holidays="},
     "weekcal: invalid year '': write it in digits, as in --holidays 2026\n",
     true},
    {"HolidaysControlCharacters",
     {"--holidays=\x1b[2J"},
     "weekcal: invalid year '\\x1b[2J': write it in digits, as in --holidays 2026\n",
     true},
    {"HolidaysMissingYear",
     {"--holidays"},
     "weekcal: option '--holidays' needs a year, as in --holidays 2026\n",
     true},
    {"HolidaysOptionInPlaceOfTheYear",
     {"--holidays", "--today"},
     "weekcal: option '--holidays' needs a year, as in --holidays 2026\n",
     true},
    {"HolidaysAndDate",
     {"--holidays", "2026", "--date", "2026-08-30"},
     "weekcal: give only one of --holidays, --almanac, --date and --today\n",
     true},
    {"DateAndHolidays",
     {"--date=2026-08-30", "--holidays=2026"},
     "weekcal: give only one of --holidays, --almanac, --date and --today\n",
     true},
    {"HolidaysAndToday",
     {"--holidays=2026", "--today"},
     "weekcal: give only one of --holidays, --almanac, --date and --today\n",
     true},
    {"TodayAndHolidays",
     {"--today", "--holidays", "2026"},
     "weekcal: give only one of --holidays, --almanac, --date and --today\n",
     true},
    {"TwoHolidays",
     {"--holidays", "2025", "--holidays", "2026"},
     "weekcal: give only one of --holidays, --almanac, --date and --today\n",
     true},
    {"TypoOfHolidays",
     {"--holiday", "2026"},
     "weekcal: unrecognized option '--holiday'; did you mean '--holidays'?\n",
     true},
    {"HolidaysWithTheYearGluedOn",
     {"--holidays2026"},
     "weekcal: unrecognized option '--holidays2026'; did you mean '--holidays 2026'?\n",
     true},
    {"AlmanacYear99",
     {"--almanac", "99"},
     "weekcal: cannot show year 99: years below 100 are read as two-digit years; weekcal shows "
     "years 100 to 9999\n",
     false},
    {"AlmanacYear10000",
     {"--almanac=10000"},
     "weekcal: cannot show year 10000: weekcal shows years 100 to 9999\n",
     false},
    {"AlmanacNotANumber",
     {"--almanac", "병오"},
     "weekcal: invalid year '병오': write it in digits, as in --almanac 2026\n",
     true},
    {"AlmanacEmptyAfterEquals",
     {"--almanac="},
     "weekcal: invalid year '': write it in digits, as in --almanac 2026\n",
     true},
    {"AlmanacMissingYear",
     {"--almanac"},
     "weekcal: option '--almanac' needs a year, as in --almanac 2026\n",
     true},
    {"AlmanacOptionInPlaceOfTheYear",
     {"--almanac", "--holidays", "2026"},
     "weekcal: option '--almanac' needs a year, as in --almanac 2026\n",
     true},
    {"AlmanacAndHolidays",
     {"--almanac", "2026", "--holidays", "2026"},
     "weekcal: give only one of --holidays, --almanac, --date and --today\n",
     true},
    {"HolidaysAndAlmanac",
     {"--holidays=2026", "--almanac=2026"},
     "weekcal: give only one of --holidays, --almanac, --date and --today\n",
     true},
    {"AlmanacAndDate",
     {"--almanac", "2026", "--date=2026-08-30"},
     "weekcal: give only one of --holidays, --almanac, --date and --today\n",
     true},
    {"TodayAndAlmanac",
     {"--today", "--almanac=2026"},
     "weekcal: give only one of --holidays, --almanac, --date and --today\n",
     true},
    {"TwoAlmanacs",
     {"--almanac=2025", "--almanac=2026"},
     "weekcal: give only one of --holidays, --almanac, --date and --today\n",
     true},
    {"TypoOfAlmanac",
     {"--almanc", "2026"},
     "weekcal: unrecognized option '--almanc'; did you mean '--almanac'?\n",
     true},
    {"AlmanacWithTheYearGluedOn",
     {"--almanac2026"},
     "weekcal: unrecognized option '--almanac2026'; did you mean '--almanac 2026'?\n",
     true},
    {"DateGluedOn",
     {"--date2026-08-30"},
     "weekcal: unrecognized option '--date2026-08-30'; did you mean '--date 2026-08-30'?\n",
     true},
};

class CommandLineErrorTest : public testing::TestWithParam<ErrorRow> {};

TEST_P(CommandLineErrorTest, FailsWithItsLines) {
    const ErrorRow& row = GetParam();
    const CommandLine commandLine = Read(row.Arguments);
    EXPECT_EQ(commandLine.Do, Action::Fail);
    EXPECT_EQ(commandLine.Error, std::string(row.Error) + std::string(row.TryHelp ? kTry : ""));
}

INSTANTIATE_TEST_SUITE_P(ArgumentLists, CommandLineErrorTest, testing::ValuesIn(kErrorRows),
                         RowName<ErrorRow>);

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
    const IsoDateReading start = StartDate(commandLine, row.Today);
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
        {"  -h, --help ", {"-h"}},
        {"  -h, --help ", {"--help"}},
        {"      --version ", {"--version"}},
        {"      --date YYYY-MM-DD ", {"--date", "2026-08-30"}},
        {"      --today ", {"--today"}},
        {"      --holidays YEAR ", {"--holidays", "2026"}},
        {"      --almanac YEAR ", {"--almanac", "2026"}},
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

// The public holidays of 2025 and 2026 as the official calendar (월력요항)
// publishes them, in full.
constexpr std::string_view kHolidays2025 =
    "2025-01-01\t1월 1일\n"
    "2025-01-27\t임시공휴일\n"
    "2025-01-28\t설날 전날\n"
    "2025-01-29\t설날\n"
    "2025-01-30\t설날 다음 날\n"
    "2025-03-01\t3ㆍ1절\n"
    "2025-03-03\t대체공휴일(3ㆍ1절)\n"
    "2025-05-05\t어린이날\n"
    "2025-05-05\t부처님 오신 날\n"
    "2025-05-06\t대체공휴일(부처님 오신 날)\n"
    "2025-06-03\t임시공휴일(대통령선거)\n"
    "2025-06-06\t현충일\n"
    "2025-08-15\t광복절\n"
    "2025-10-03\t개천절\n"
    "2025-10-05\t추석 전날\n"
    "2025-10-06\t추석\n"
    "2025-10-07\t추석 다음 날\n"
    "2025-10-08\t대체공휴일(추석)\n"
    "2025-10-09\t한글날\n"
    "2025-12-25\t기독탄신일\n";

constexpr std::string_view kHolidays2026 =
    "2026-01-01\t1월 1일\n"
    "2026-02-16\t설날 전날\n"
    "2026-02-17\t설날\n"
    "2026-02-18\t설날 다음 날\n"
    "2026-03-01\t3ㆍ1절\n"
    "2026-03-02\t대체공휴일(3ㆍ1절)\n"
    "2026-05-01\t노동절\n"
    "2026-05-05\t어린이날\n"
    "2026-05-24\t부처님 오신 날\n"
    "2026-05-25\t대체공휴일(부처님 오신 날)\n"
    "2026-06-03\t전국동시지방선거\n"
    "2026-06-06\t현충일\n"
    "2026-07-17\t제헌절\n"
    "2026-08-15\t광복절\n"
    "2026-08-17\t대체공휴일(광복절)\n"
    "2026-09-24\t추석 전날\n"
    "2026-09-25\t추석\n"
    "2026-09-26\t추석 다음 날\n"
    "2026-10-03\t개천절\n"
    "2026-10-05\t대체공휴일(개천절)\n"
    "2026-10-09\t한글날\n"
    "2026-12-25\t기독탄신일\n";

TEST(HolidaysTextTest, ListsThePublishedHolidaysOfAYear) {
    const HolidayCalendar calendar;
    EXPECT_EQ(HolidaysText(calendar, 2025), kHolidays2025);
    EXPECT_EQ(HolidaysText(calendar, 2026), kHolidays2026);
}

// The user's days of the year join the list by date, after the public
// holidays of their day; those of other years stay out.
TEST(HolidaysTextTest, ListsTheUsersOwnDaysAmongThem) {
    const std::vector<Holiday> userDays{
        {DayNumberFromCivil(2026, 12, 24), "회사 휴무"},
        {DayNumberFromCivil(2026, 6, 3), "창립기념일"},
        {DayNumberFromCivil(2025, 12, 31), "종무식"},
        {DayNumberFromCivil(2027, 1, 1), "시무식"},
    };
    std::string expected(kHolidays2026);
    const auto insertAfter = [&](std::string_view line, std::string_view added) {
        expected.insert(expected.find(line) + line.size(), added);
    };
    insertAfter("2026-06-03\t전국동시지방선거\n", "2026-06-03\t창립기념일\n");
    insertAfter("2026-10-09\t한글날\n", "2026-12-24\t회사 휴무\n");
    EXPECT_EQ(HolidaysText(HolidayCalendar(userDays), 2026), expected);
}

TEST(HolidaysTextTest, YearWithoutHolidaysListsNothing) {
    EXPECT_EQ(HolidaysText(HolidayCalendar(), 1900), "");
    EXPECT_EQ(HolidaysText(HolidayCalendar({{DayNumberFromCivil(1900, 5, 1), "휴무"}}), 1900),
              "1900-05-01\t휴무\n");
}

// The almanac of 2026 in full, kept in almanac-2026.tsv beside this test
// and checked by hand when it was written: the holidays as kHolidays2026
// has them; 입춘 at 05:02 as KASI publishes it; the equinoxes and
// solstices at the times astronomers give in UTC (춘분 14:46, 하지 08:24,
// 추분 00:05, 동지 20:50 on 21 December), nine hours on; each lunar month
// on the Korean day of its new moon; 한식, 초복, 중복 and 말복 as KASI
// publishes them; 정월대보름, 단오 and 칠석 on lunar 1/15, 5/5 and 7/7.
std::string AlmanacFile2026() {
    std::ifstream file(std::string(WEEKCAL_TEST_DATA_DIR) + "/cli/almanac-2026.tsv",
                       std::ios::binary);
    EXPECT_TRUE(file.is_open());
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(AlmanacTextTest, GivesTheWholeYear2026) {
    const std::string almanac = AlmanacText({}, 2026);
    EXPECT_EQ(almanac, AlmanacFile2026());
    for (const std::string_view line : {
             "2026-02-04\t절기\t입춘 05:02\n",
             "2026-02-17\t공휴일\t설날\n2026-02-17\t음력\t음력 1월 1일\n",
             "2026-03-03\t잡절\t정월대보름\n",
             "2026-04-06\t잡절\t한식\n",
             "2026-06-19\t잡절\t단오\n",
             "2026-07-15\t잡절\t초복\n",
             "2026-07-25\t잡절\t중복\n",
             "2026-08-14\t잡절\t말복\n",
             "2026-09-25\t공휴일\t추석\n",
         }) {
        EXPECT_NE(almanac.find(line), std::string::npos) << line;
    }
    // Every public holiday of the year is there, in --holidays' order.
    std::string holidays;
    std::istringstream lines(almanac);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t kind = line.find('\t');
        if (line.substr(kind + 1).starts_with("공휴일\t")) {
            holidays += line.substr(0, kind) + line.substr(line.find('\t', kind + 1)) + "\n";
        }
    }
    EXPECT_EQ(holidays, kHolidays2026);
}

// The user's own days of the year follow the public holidays of their day
// and come before its solar term, folk days and lunar month, in their own
// order; those of other years stay out.
TEST(AlmanacTextTest, PutsTheUsersDaysAfterThePublicHolidays) {
    const std::vector<Holiday> userDays{
        {DayNumberFromCivil(2026, 2, 17), "회사 휴무"},
        {DayNumberFromCivil(2026, 2, 4), "창립기념일"},
        {DayNumberFromCivil(2026, 2, 17), "가족 모임"},
        {DayNumberFromCivil(2027, 2, 4), "다음 해"},
    };
    const std::string almanac = AlmanacText(userDays, 2026);
    EXPECT_NE(almanac.find("2026-02-04\t내 휴일\t창립기념일\n2026-02-04\t절기\t입춘 05:02\n"),
              std::string::npos);
    EXPECT_NE(almanac.find("2026-02-17\t공휴일\t설날\n2026-02-17\t내 휴일\t회사 휴무\n"
                           "2026-02-17\t내 휴일\t가족 모임\n2026-02-17\t음력\t음력 1월 1일\n"),
              std::string::npos);
    EXPECT_EQ(almanac.find("다음 해"), std::string::npos);
}

struct AlmanacYearRow {
    const char* Name;
    std::int64_t Year;
    std::vector<std::string_view> Kinds;  // the kinds its lines have, in order of first use
    std::string_view FirstLine;
};

void PrintTo(const AlmanacYearRow& row, std::ostream* os) {
    *os << row.Name;
}

// What years at the edges of each kind's range have: the lunar calendar
// from solar 1391-02-13, the solar terms, 한식 and the 복날 from 1912, the
// public holidays from 1949; nothing at all before 1391.
const AlmanacYearRow kAlmanacYearRows[] = {
    {"Year150", 150, {}, ""},
    {"Year1300", 1300, {}, ""},
    {"Year1390", 1390, {}, ""},
    {"FirstLunarYear", 1391, {"음력", "잡절"}, "1391-02-13\t음력\t음력 1월 1일"},
    {"BeforeTheSolarTerms", 1911, {"음력", "잡절"}, "1911-01-01\t음력\t음력 12월 1일"},
    {"FirstYearOfTheSolarTerms", 1912, {"절기", "음력", "잡절"}, "1912-01-07\t절기\t소한 01:07"},
    {"BeforeTheHolidays", 1948, {"절기", "음력", "잡절"}, ""},
    {"FirstHolidayYear", 1949, {"공휴일", "절기", "음력", "잡절"}, "1949-01-01\t공휴일\t1월 1일"},
    {"PastTheAlmanac", 2201, {"공휴일"}, "2201-01-01\t공휴일\t1월 1일"},
    {"LastShownYear", 9999, {"공휴일"}, "9999-01-01\t공휴일\t1월 1일"},
};

class AlmanacYearTest : public testing::TestWithParam<AlmanacYearRow> {};

TEST_P(AlmanacYearTest, HasTheKindsOfItsYear) {
    const AlmanacYearRow& row = GetParam();
    const std::string almanac = AlmanacText({}, row.Year);
    std::vector<std::string> kinds;
    std::string previous;
    std::istringstream lines(almanac);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t tab = line.find('\t');
        const std::string kind = line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1);
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
        EXPECT_TRUE(line.starts_with(IsoDateText({row.Year, 1, 1}).substr(0, 5))) << line;
        EXPECT_LE(previous.substr(0, 10), line.substr(0, 10)) << line;
        previous = line;
    }
    EXPECT_EQ(kinds, std::vector<std::string>(row.Kinds.begin(), row.Kinds.end()));
    EXPECT_TRUE(almanac.starts_with(row.FirstLine)) << almanac.substr(0, almanac.find('\n'));
}

INSTANTIATE_TEST_SUITE_P(Years, AlmanacYearTest, testing::ValuesIn(kAlmanacYearRows),
                         RowName<AlmanacYearRow>);

// Every year of the solar terms has its 24 terms and 12 or 13 first days of
// lunar months, and every line's date lies in the year asked for.
TEST(AlmanacTextTest, EveryYearHasItsTermsAndMonths) {
    for (std::int64_t year = 1912; year <= 2200; ++year) {
        const std::string almanac = AlmanacText({}, year);
        std::size_t terms = 0;
        std::size_t months = 0;
        std::istringstream lines(almanac);
        for (std::string line; std::getline(lines, line);) {
            ASSERT_EQ(line.substr(0, 5), IsoDateText({year, 1, 1}).substr(0, 5)) << line;
            terms += line.find("\t절기\t") != std::string::npos;
            months += line.find("\t음력\t") != std::string::npos;
        }
        EXPECT_EQ(terms, 24u) << year;
        EXPECT_TRUE(months == 12 || months == 13) << year;
    }
}

}  // namespace
}  // namespace weekcal
