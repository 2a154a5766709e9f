/*
 * Tests reading weekcal's command line. ReadCommandLine turns an argument list into a CommandLine:
 * the action to take, the date to open on, the indexes of the arguments handed on to Qt, the years
 * and kinds of an export, and the error text when the list is wrong. Each table below is a
 * parameterized suite whose rows go through Read, which puts the program's name in front, so index
 * 0 is always that name. StartDate then joins an open command line with a given today's date. The
 * HelpText tests check that every option and example the help text shows is read as the help says.
 */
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

// Builds the argument list the program itself would see, with "weekcal" in front, so that a row's
// k-th argument sits at index k + 1 of QtArguments. In AmongQtOptions, "-platform offscreen" is at
// 1 and 2, "--date 2026-08-30" at 3 and 4, and "-style fusion" at 5 and 6, which gives {0, 1, 2,
// 5, 6}.
CommandLine Read(const std::vector<std::string_view>& arguments) {
    std::vector<std::string_view> withName{"weekcal"};
    withName.insert(withName.end(), arguments.begin(), arguments.end());
    // The arguments reach ReadCommandLine as string_views into the caller's strings; no copy is
    // made here.
    return ReadCommandLine(withName);
}

// One argument list with all it should give: the action, the kind of start, the date, and the Qt
// indexes.
struct CommandLineRow {
    const char* Name;
    std::vector<std::string_view> Arguments;  // after the program's name
    // The action the whole list asks for; a later --help still wins over an earlier --date, as
    // HelpAfterADate shows.
    Action Do;
    Start OpenOn;
    // Rows without a readable --date expect kNoDate; HelpAfterADate keeps its date even though its
    // action is Help.
    CivilDate Date;                        // for Start::Date
    // A list of just {0} means only the program's name reaches Qt. The test compares this only for
    // Action::Open, so the other rows leave it empty.
    std::vector<std::size_t> QtArguments;  // for Action::Open
};

// Lets gtest print just the row's name in failure messages, not its vectors and dates.
void PrintTo(const CommandLineRow& row, std::ostream* os) {
    *os << row.Name;
}

// A value-initialised date, the Date expected whenever no date was read: no --date, --today, or an
// error or --help that comes before it.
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

// Fixture with no state; each test takes its row from GetParam.
class CommandLineTest : public testing::TestWithParam<CommandLineRow> {};

// Reads each row's arguments and checks every field the row gives.
TEST_P(CommandLineTest, ReadsWhatItAsksFor) {
    const CommandLineRow& row = GetParam();
    const CommandLine commandLine = Read(row.Arguments);
    EXPECT_EQ(commandLine.Do, row.Do);
    EXPECT_EQ(commandLine.OpenOn, row.OpenOn);
    EXPECT_EQ(commandLine.Date, row.Date);
    // Qt indexes matter only when the window opens, so they go unchecked for Help, Version and
    // Fail.
    if (row.Do == Action::Open) {
        EXPECT_EQ(commandLine.QtArguments, row.QtArguments);
    }
    // The error text is empty exactly when the action is not Fail, and it is streamed so a
    // mismatch shows it. ErrorBeforeHelp fails on "x" before --help is reached, while
    // HelpBeforeAnError stops at --help and never reads the bad date.
    EXPECT_EQ(commandLine.Error.empty(), row.Do != Action::Fail) << commandLine.Error;
}

// RowName<CommandLineRow> is passed as gtest's name generator, so each instance is named after its
// row.
INSTANTIATE_TEST_SUITE_P(ArgumentLists, CommandLineTest, testing::ValuesIn(kCommandLineRows),
                         RowName<CommandLineRow>);

// An argument list that asks for a listing (--holidays or --almanac), with the year it should
// read.
struct ListingRow {
    const char* Name;
    std::vector<std::string_view> Arguments;
    // Expected to be Action::Holidays or Action::Almanac.
    Action Do;
    // Compared with CommandLine::Year, which must hold the value the leading zeros were dropped
    // from: "0100" gives 100.
    std::int64_t Year;
};

// Prints only the row's name in failure messages.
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

// Fixture with no state for the listing rows.
class ListingOptionTest : public testing::TestWithParam<ListingRow> {};

// A listing must not choose a start date or leave an error behind, whatever Qt options sit around
// it.
TEST_P(ListingOptionTest, ListsTheYearAskedFor) {
    const ListingRow& row = GetParam();
    const CommandLine commandLine = Read(row.Arguments);
    // Streams the error so a row that fails to read shows why.
    EXPECT_EQ(commandLine.Do, row.Do) << commandLine.Error;
    EXPECT_EQ(commandLine.Year, row.Year);
    EXPECT_EQ(commandLine.OpenOn, Start::Usual);
    EXPECT_EQ(commandLine.Error, "");
}

INSTANTIATE_TEST_SUITE_P(ArgumentLists, ListingOptionTest, testing::ValuesIn(kListingRows),
                         RowName<ListingRow>);

// An argument list for --ics, with the first and last year it should read and the kinds --only
// should select.
struct IcsRow {
    const char* Name;
    std::vector<std::string_view> Arguments;
    // Compared with CommandLine::Year; for a single year First and Last are equal.
    std::int64_t First;
    // Compared with CommandLine::LastYear.
    std::int64_t Last;
    std::vector<KindGroup> Only;  // as "--only" chose them; none without it
};

// Prints only the row's name in failure messages.
void PrintTo(const IcsRow& row, std::ostream* os) {
    *os << row.Name;
}

// "--ics" takes a year or a range of at most 1,000 years, and "--only"
// its kinds, on either side of it and as often as wished.
const IcsRow kIcsRows[] = {
    {"IcsOneYear", {"--ics", "2027"}, 2027, 2027, {}},
    {"IcsOneYearWithEquals", {"--ics=2027"}, 2027, 2027, {}},
    {"IcsRange", {"--ics", "2027-2126"}, 2027, 2126, {}},
    {"IcsRangeWithEquals", {"--ics=2020-2030"}, 2020, 2030, {}},
    {"IcsRangeOfOneYear", {"--ics", "2027-2027"}, 2027, 2027, {}},
    {"IcsFirstShownYears", {"--ics", "0100-1099"}, 100, 1099, {}},
    {"IcsLastShownYears", {"--ics", "9000-9999"}, 9000, 9999, {}},
    {"IcsMine", {"--ics", "2027-2126", "--only=mine"}, 2027, 2126, {KindGroup::Mine}},
    {"IcsOnlyBeforeIcs", {"--only", "terms", "--ics", "2027"}, 2027, 2027, {KindGroup::Terms}},
    {"IcsEveryWord",
     {"--ics=2027", "--only=holidays,mine,terms,folk,anniversaries,lunar"},
     2027,
     2027,
     {KindGroup::Holidays, KindGroup::Mine, KindGroup::Terms, KindGroup::Folk,
      KindGroup::Anniversaries, KindGroup::Lunar}},
    {"IcsOnlyTwiceAddsUp",
     {"--only=lunar", "--ics", "2027", "--only", "folk,lunar"},
     2027,
     2027,
     {KindGroup::Lunar, KindGroup::Folk}},
    {"IcsAmongQtOptions", {"-platform", "offscreen", "--ics", "2027", "-reverse"}, 2027, 2027, {}},
};

// Fixture with no state for the export rows.
class IcsOptionTest : public testing::TestWithParam<IcsRow> {};

// Each row must be read as an export of its years with its kinds, and must not set a start date.
TEST_P(IcsOptionTest, ExportsTheYearsAndKindsAskedFor) {
    const IcsRow& row = GetParam();
    const CommandLine commandLine = Read(row.Arguments);
    EXPECT_EQ(commandLine.Do, Action::Ics) << commandLine.Error;
    EXPECT_EQ(commandLine.Year, row.First);
    EXPECT_EQ(commandLine.LastYear, row.Last);
    // Builds the expected KindGroups by adding each of the row's groups; with no --only none are
    // added. In IcsOnlyTwiceAddsUp lunar is named in both --only options but listed once here.
    KindGroups only;
    for (const KindGroup group : row.Only) only.Add(group);
    // KindGroups is compared with == inside EXPECT_TRUE rather than EXPECT_EQ.
    EXPECT_TRUE(commandLine.Only == only);
    EXPECT_EQ(commandLine.OpenOn, Start::Usual);
}

INSTANTIATE_TEST_SUITE_P(ArgumentLists, IcsOptionTest, testing::ValuesIn(kIcsRows),
                         RowName<IcsRow>);

// The options that Qt's documentation lists for QGuiApplication,
// QApplication and the X platform, with whether they take a value: each
// reaches Qt with one dash or two, and its value with it.
TEST(QtOptionsTest, EveryDocumentedOptionReachesQtWithItsValue) {
    // Each documented Qt option paired with whether it takes a value; the reader must pass these
    // through rather than treat them as weekcal's own.
    const std::pair<std::string_view, bool> documented[] = {
        {"platform", true},     {"platformpluginpath", true}, {"platformtheme", true},
        {"plugin", true},       {"qwindowgeometry", true},    {"qwindowicon", true},
        {"qwindowtitle", true}, {"reverse", false},           {"session", true},
        {"style", true},        {"stylesheet", true},         {"widgetcount", false},
        {"display", true},      {"geometry", true},
    };
    // Tries each option with both "-" and "--" in front.
    for (const auto& [name, takesValue] : documented) {
        for (const std::string_view dashes : {"-", "--"}) {
            const std::string option = std::string(dashes) + std::string(name);
            std::vector<std::string_view> arguments{option};
            if (takesValue) arguments.push_back("--today");  // a value, whatever it looks like
            // A value that looks like --today must be taken as the option's value, so the start
            // stays Usual instead of Today.
            const CommandLine commandLine = Read(arguments);
            EXPECT_EQ(commandLine.Do, Action::Open) << option << commandLine.Error;
            EXPECT_EQ(commandLine.OpenOn, Start::Usual) << option;
            // With a value, the option and its value are indexes 1 and 2 after the name at 0;
            // without one, only index 1.
            const std::vector<std::size_t> expected =
                takesValue ? std::vector<std::size_t>{0, 1, 2} : std::vector<std::size_t>{0, 1};
            EXPECT_EQ(commandLine.QtArguments, expected) << option;
        }
    }
    // With "=", the value is part of the same argument, so only index 1 goes to Qt. -qmljsdebugger
    // is accepted in this form even though it is not in the list above.
    for (const std::string_view withEquals :
         {"-style=fusion", "--style=fusion", "-stylesheet=a.qss", "-qmljsdebugger=port:1234"}) {
        EXPECT_EQ(Read({withEquals}).QtArguments, (std::vector<std::size_t>{0, 1})) << withEquals;
    }
}

// One wrong argument list and the exact error text it should produce.
struct ErrorRow {
    const char* Name;
    std::vector<std::string_view> Arguments;
    std::string_view Error;  // the first line
    // Rows that leave it out are dates or years that were read but cannot be shown or exported;
    // they get no pointer to --help.
    bool TryHelp = false;    // whether kTryHelpLine follows
};

// Prints only the row's name in failure messages.
void PrintTo(const ErrorRow& row, std::ostream* os) {
    *os << row.Name;
}

// The second line appended to the error of a row whose TryHelp is true.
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
     "weekcal: give only one of --holidays, --almanac, --ics, --date and --today\n",
     true},
    {"DateAndHolidays",
     {"--date=2026-08-30", "--holidays=2026"},
     "weekcal: give only one of --holidays, --almanac, --ics, --date and --today\n",
     true},
    {"HolidaysAndToday",
     {"--holidays=2026", "--today"},
     "weekcal: give only one of --holidays, --almanac, --ics, --date and --today\n",
     true},
    {"TodayAndHolidays",
     {"--today", "--holidays", "2026"},
     "weekcal: give only one of --holidays, --almanac, --ics, --date and --today\n",
     true},
    {"TwoHolidays",
     {"--holidays", "2025", "--holidays", "2026"},
     "weekcal: give only one of --holidays, --almanac, --ics, --date and --today\n",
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
     "weekcal: give only one of --holidays, --almanac, --ics, --date and --today\n",
     true},
    {"HolidaysAndAlmanac",
     {"--holidays=2026", "--almanac=2026"},
     "weekcal: give only one of --holidays, --almanac, --ics, --date and --today\n",
     true},
    {"AlmanacAndDate",
     {"--almanac", "2026", "--date=2026-08-30"},
     "weekcal: give only one of --holidays, --almanac, --ics, --date and --today\n",
     true},
    {"TodayAndAlmanac",
     {"--today", "--almanac=2026"},
     "weekcal: give only one of --holidays, --almanac, --ics, --date and --today\n",
     true},
    {"TwoAlmanacs",
     {"--almanac=2025", "--almanac=2026"},
     "weekcal: give only one of --holidays, --almanac, --ics, --date and --today\n",
     true},
    {"TypoOfAlmanac",
     {"--almanc", "2026"},
     "weekcal: unrecognized option '--almanc'; did you mean '--almanac'?\n",
     true},
    {"AlmanacWithTheYearGluedOn",
     {"--almanac2026"},
     "weekcal: unrecognized option '--almanac2026'; did you mean '--almanac 2026'?\n",
     true},
    {"IcsYear99",
     {"--ics", "99"},
     "weekcal: cannot export year 99: years below 100 are read as two-digit years; weekcal "
     "shows years 100 to 9999\n"},
    {"IcsLastYear10000",
     {"--ics=9990-10000"},
     "weekcal: cannot export year 10000: weekcal shows years 100 to 9999\n"},
    {"IcsFirstYearPastAnyInteger",
     {"--ics", "99999999999999999999-2027"},
     "weekcal: cannot export year 99999999999999999999: weekcal shows years 100 to 9999\n"},
    {"IcsFirstAfterLast",
     {"--ics", "2030-2020"},
     "weekcal: cannot export years 2030-2020: the first year comes after the last\n"},
    {"IcsTooManyYears",
     {"--ics=2000-3000"},
     "weekcal: cannot export years 2000-3000: that is 1001 years; weekcal exports at most 1000 "
     "at a time\n"},
    {"IcsNotANumber",
     {"--ics", "내년"},
     "weekcal: invalid year '내년': write a year, or the first and the last joined by '-', in "
     "digits, as in --ics 2027 or --ics 2027-2126\n",
     true},
    {"IcsOpenRange",
     {"--ics=2027-"},
     "weekcal: invalid year '2027-': write a year, or the first and the last joined by '-', in "
     "digits, as in --ics 2027 or --ics 2027-2126\n",
     true},
    {"IcsThreeYears",
     {"--ics", "2027-2028-2029"},
     "weekcal: invalid year '2027-2028-2029': write a year, or the first and the last joined by "
     "'-', in digits, as in --ics 2027 or --ics 2027-2126\n",
     true},
    {"IcsDate",
     {"--ics=2027-01-01"},
     "weekcal: invalid year '2027-01-01': write a year, or the first and the last joined by '-', "
     "in digits, as in --ics 2027 or --ics 2027-2126\n",
     true},
    {"IcsMissingYear", {"--ics"}, "weekcal: option '--ics' needs a year, as in --ics 2027\n", true},
    {"IcsNegativeYearLooksLikeAnOption",
     {"--ics", "-2027"},
     "weekcal: option '--ics' needs a year, as in --ics 2027\n",
     true},
    {"IcsAndAlmanac",
     {"--ics", "2027", "--almanac", "2027"},
     "weekcal: give only one of --holidays, --almanac, --ics, --date and --today\n",
     true},
    {"TodayAndIcs",
     {"--today", "--ics=2027"},
     "weekcal: give only one of --holidays, --almanac, --ics, --date and --today\n",
     true},
    {"IcsAndDate",
     {"--ics=2027", "--date", "2027-01-01"},
     "weekcal: give only one of --holidays, --almanac, --ics, --date and --today\n",
     true},
    {"IcsWithTheYearsGluedOn",
     {"--ics2027-2126"},
     "weekcal: unrecognized option '--ics2027-2126'; did you mean '--ics 2027-2126'?\n",
     true},
    {"TypoOfIcs",
     {"--icss", "2027"},
     "weekcal: unrecognized option '--icss'; did you mean '--ics'?\n",
     true},
    {"OnlyWithoutIcs",
     {"--only=mine"},
     "weekcal: option '--only' chooses what --ics writes; give it with --ics\n",
     true},
    {"OnlyWithAlmanac",
     {"--almanac", "2027", "--only=terms"},
     "weekcal: option '--only' chooses what --ics writes; give it with --ics\n",
     true},
    {"OnlyMissingKinds",
     {"--ics", "2027", "--only"},
     "weekcal: option '--only' needs kinds, as in --only=mine,terms\n",
     true},
    {"OnlyEmpty",
     {"--ics", "2027", "--only="},
     "weekcal: invalid kind '' for --only: write holidays, mine, terms, folk, anniversaries or "
     "lunar, several joined by commas\n",
     true},
    {"OnlyEmptyWordBetweenCommas",
     {"--ics", "2027", "--only=mine,,terms"},
     "weekcal: invalid kind '' for --only: write holidays, mine, terms, folk, anniversaries or "
     "lunar, several joined by commas\n",
     true},
    {"OnlySpaceAfterComma",
     {"--ics", "2027", "--only=mine, terms"},
     "weekcal: invalid kind ' terms' for --only; did you mean 'terms'?\n",
     true},
    {"OnlySingularOfHolidays",
     {"--ics", "2027", "--only=holiday"},
     "weekcal: invalid kind 'holiday' for --only; did you mean 'holidays'?\n",
     true},
    {"OnlyCapitalWord",
     {"--ics", "2027", "--only=Mine"},
     "weekcal: invalid kind 'Mine' for --only; did you mean 'mine'?\n",
     true},
    {"OnlyKoreanWord",
     {"--ics", "2027", "--only=절기"},
     "weekcal: invalid kind '절기' for --only: write holidays, mine, terms, folk, anniversaries or "
     "lunar, several joined by commas\n",
     true},
    {"OnlyControlCharacters",
     {"--ics", "2027", "--only=\x1b[2J"},
     "weekcal: invalid kind '\\x1b[2J' for --only: write holidays, mine, terms, folk, "
     "anniversaries or lunar, several joined by commas\n",
     true},
    {"TypoOfOnly",
     {"--ics", "2027", "--onyl=mine"},
     "weekcal: unrecognized option '--onyl=mine'; did you mean '--only'?\n",
     true},
    {"DateGluedOn",
     {"--date2026-08-30"},
     "weekcal: unrecognized option '--date2026-08-30'; did you mean '--date 2026-08-30'?\n",
     true},
};

// Fixture with no state for the error rows.
class CommandLineErrorTest : public testing::TestWithParam<ErrorRow> {};

// Every row must fail, and its Error must be its first line followed by kTry or nothing.
// UnknownOption gives "weekcal: unrecognized option '--bogus'\n" then kTry; Year99 gives its one
// line alone.
TEST_P(CommandLineErrorTest, FailsWithItsLines) {
    const ErrorRow& row = GetParam();
    const CommandLine commandLine = Read(row.Arguments);
    EXPECT_EQ(commandLine.Do, Action::Fail);
    EXPECT_EQ(commandLine.Error, std::string(row.Error) + std::string(row.TryHelp ? kTry : ""));
}

// Named after each row through RowName<ErrorRow>.
INSTANTIATE_TEST_SUITE_P(ArgumentLists, CommandLineErrorTest, testing::ValuesIn(kErrorRows),
                         RowName<ErrorRow>);

// A command line, the clock's date, and the start StartDate should give for them.
struct StartRow {
    const char* Name;
    std::vector<std::string_view> Arguments;
    // Passed to StartDate as today's date; it matters only for --today.
    CivilDate Today;
    // nullopt when the window opens with no particular date, or when today's date cannot be shown.
    std::optional<CivilDate> Date;
    // Empty when StartDate succeeds; otherwise the full line, ending in "\n", with no kTry line.
    std::string_view Error;
};

// Prints only the row's name in failure messages.
void PrintTo(const StartRow& row, std::ostream* os) {
    *os << row.Name;
}

// The clock's date used by every row that does not test the ends of the shown years.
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

// Fixture with no state for the start rows.
class StartDateTest : public testing::TestWithParam<StartRow> {};

// StartDate is only asked about lists that open the window, so a row that does not read as Open
// stops here rather than checking a meaningless start.
TEST_P(StartDateTest, OpensOnTheDateAskedFor) {
    const StartRow& row = GetParam();
    const CommandLine commandLine = Read(row.Arguments);
    ASSERT_EQ(commandLine.Do, Action::Open);
    // The result holds an optional date and an error text. With no option the date stays nullopt
    // even under a clock of year 50; with --today a clock of {99, 12, 31} gives the error quoting
    // '0099-12-31', the year padded to four digits, and {-5, 3, 1} quotes '-0005-03-01'.
    const IsoDateReading start = StartDate(commandLine, row.Today);
    EXPECT_EQ(start.Date, row.Date);
    EXPECT_EQ(start.Error, row.Error);
}

// Named after each row through RowName<StartRow>.
INSTANTIATE_TEST_SUITE_P(ArgumentLists, StartDateTest, testing::ValuesIn(kStartRows),
                         RowName<StartRow>);

// Every option --help shows is one the command line reads as weekcal's
// own, and its example opens where it says.
TEST(HelpTextTest, NamesEveryOptionThatIsRead) {
    // The help text is built once and searched for each line below.
    const std::string help = HelpText();
    // Each pair is the start of an option's line in the help, as it appears after a newline, and
    // an argument list using that option. Both -h and --help are checked against the same line,
    // and --ics against both of its forms.
    const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> options{
        {"  -h, --help ", {"-h"}},
        {"  -h, --help ", {"--help"}},
        {"      --version ", {"--version"}},
        {"      --date YYYY-MM-DD ", {"--date", "2026-08-30"}},
        {"      --today ", {"--today"}},
        {"      --holidays YEAR ", {"--holidays", "2026"}},
        {"      --almanac YEAR ", {"--almanac", "2026"}},
        {"      --ics YEAR, --ics FIRST-LAST\n", {"--ics", "2027"}},
        {"      --ics YEAR, --ics FIRST-LAST\n", {"--ics", "2027-2126"}},
        {"      --only=KIND[,KIND]... ", {"--ics", "2027", "--only=mine"}},
    };
    // The line must appear right after a newline, so the match is the start of a line and not text
    // inside another line.
    for (const auto& [shown, arguments] : options) {
        EXPECT_NE(help.find("\n" + std::string(shown)), std::string::npos) << shown;
        // Only the program's name may reach Qt, which shows the reader took every argument as
        // weekcal's own. This holds even for Help, whose Qt indexes the table tests leave
        // unchecked.
        EXPECT_EQ(Read(arguments).QtArguments, std::vector<std::size_t>{0}) << shown;
    }
}

// Reads the help's own example, finds the week selection of its date, and builds the place the
// help should name from the counters' captions.
TEST(HelpTextTest, ExampleOpensWhereItSays) {
    const CommandLine commandLine = Read({"--date", "2026-08-30"});
    // SelectionOfDate gives the year, month and week to select, and the column of the date within
    // that week.
    const WeekSelection selection = SelectionOfDate(commandLine.Date);
    // Drops the leading spaces of a caption so the pieces can be joined with single spaces.
    const auto trimmed = [](std::string text) { return text.substr(text.find_first_not_of(' ')); };
    const std::string where = trimmed(Caption(kYearCounter, selection.Year)) + " " +
                              trimmed(Caption(kMonthCounter, selection.Month)) + " " +
                              trimmed(Caption(kWeekCounter, selection.Week)) + ", on its " +
                              (selection.Column == 1 ? "Sunday" : "?");
    // The whole sentence must match, from "weekcal --date 2026-08-30 opens on " to the final
    // ".\n".
    EXPECT_NE(HelpText().find("weekcal --date 2026-08-30 opens on " + where + ".\n"),
              std::string::npos)
        << where;
}

// The export's example in --help is a command line that exports what it
// says: the user's own days of the next 100 years.
TEST(HelpTextTest, ExportExampleExportsWhatItSays) {
    // The export example is checked as text, including its line break, and then read as a command
    // line.
    const std::string help = HelpText();
    // The search is for the literal text, with "\n" where the help breaks the line after "own".
    EXPECT_NE(help.find("Example: weekcal --ics 2027-2126 --only=mine > my-days.ics writes your "
                        "own\ndays of the next 100 years"),
              std::string::npos);
    const CommandLine commandLine = Read({"--ics", "2027-2126", "--only=mine"});
    EXPECT_EQ(commandLine.Do, Action::Ics);
    // 2126 - 2027 + 1 = 100 years, the count the example's text claims.
    EXPECT_EQ(commandLine.LastYear - commandLine.Year + 1, 100);
    // The expected kinds are just Mine, the one group named by --only=mine.
    KindGroups mine;
    mine.Add(KindGroup::Mine);
    EXPECT_TRUE(commandLine.Only == mine);
}

}  // namespace
}  // namespace weekcal
