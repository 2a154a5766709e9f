// Tests of the display check on a command line as main.cpp hands it over:
// the arguments that the command-line reader passes on to Qt, read for
// Qt's platform choice. A value of one of Qt's options that looks like an
// option is only a value, for the reader and for the display check alike.

#include "cli/DisplayCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "RowName.h"
#include "cli/CommandLine.h"

namespace weekcal {
namespace {

struct DisplayRow {
    const char* Name;
    std::vector<std::string_view> Arguments;  // after the program's name
    const char* QtQpaPlatform;                // null when not set
    std::vector<std::string_view> Set;        // the display variables that are set
    PlatformChoice Choice;
    std::string Missing;  // what MissingDisplay says; empty when a display can open
};

void PrintTo(const DisplayRow& row, std::ostream* os) {
    *os << row.Name;
}

constexpr const char* kUnset = nullptr;
const std::string kNeitherSet = "DISPLAY and WAYLAND_DISPLAY are not set";

const DisplayRow kDisplayRows[] = {
    {"TitleLooksLikePlatform",
     {"-qwindowtitle", "-platform", "-style", "fusion"},
     kUnset,
     {},
     {"", false},
     kNeitherSet},
    {"TitleLooksLikeDisplay",
     {"-qwindowtitle", "-display", "-qwindowgeometry", "100x100+0+0"},
     kUnset,
     {},
     {"", false},
     kNeitherSet},
    {"TitleLooksLikeDisplayWithTwoDashes",
     {"--qwindowtitle", "--display", "--platform", "xcb"},
     kUnset,
     {"WAYLAND_DISPLAY"},
     {"xcb", false},
     "DISPLAY is not set"},
    {"TitleLooksLikePlatformOverTheVariable",
     {"-qwindowtitle", "-platform", "-stylesheet", "offscreen"},
     "xcb",
     {},
     {"xcb", false},
     "DISPLAY is not set"},
    {"TitleAfterThePlatformLooksLikeAnother",
     {"-platform", "xcb", "-qwindowtitle", "-platform", "-reverse"},
     kUnset,
     {},
     {"xcb", false},
     "DISPLAY is not set"},
    {"IconLooksLikePlatformBeforeTheRealOne",
     {"-style=fusion", "-qwindowicon", "-platform", "-platform", "wayland"},
     kUnset,
     {"DISPLAY"},
     {"wayland", false},
     "WAYLAND_DISPLAY is not set"},
    {"TitleLooksLikePlatformBeforeOffscreen",
     {"-qwindowtitle", "--platform", "--platform", "offscreen"},
     kUnset,
     {},
     {"offscreen", false},
     ""},
    {"DisplayAfterATitle",
     {"-qwindowtitle", "-display", "-display", ":3", "-platform", "xcb"},
     kUnset,
     {},
     {"xcb", true},
     ""},
};

class DisplayCheckTest : public testing::TestWithParam<DisplayRow> {};

TEST_P(DisplayCheckTest, ReadsQtsArgumentsAsQtDoes) {
    const DisplayRow& row = GetParam();
    std::vector<std::string_view> arguments{"weekcal"};
    arguments.insert(arguments.end(), row.Arguments.begin(), row.Arguments.end());
    const CommandLine commandLine = ReadCommandLine(arguments);
    ASSERT_EQ(commandLine.Do, CommandLine::Action::Open) << commandLine.Error;
    // Every argument goes to Qt, as main.cpp passes them on.
    ASSERT_EQ(commandLine.QtArguments.size(), arguments.size());
    std::vector<std::string> qtArguments;
    for (const std::size_t index : commandLine.QtArguments) {
        qtArguments.emplace_back(arguments[index]);
    }
    std::vector<const char*> argv;
    for (const std::string& argument : qtArguments) argv.push_back(argument.c_str());
    argv.push_back(nullptr);

    const PlatformChoice choice =
        ReadPlatformChoice(static_cast<int>(qtArguments.size()), argv.data(), row.QtQpaPlatform);
    EXPECT_EQ(choice.Platforms, row.Choice.Platforms);
    EXPECT_EQ(choice.DisplayArgument, row.Choice.DisplayArgument);
    const auto isSet = [&](const char* name) {
        return std::find(row.Set.begin(), row.Set.end(), std::string_view(name)) != row.Set.end();
    };
    EXPECT_EQ(MissingDisplay(choice, isSet), row.Missing);
}

INSTANTIATE_TEST_SUITE_P(ArgumentLists, DisplayCheckTest, testing::ValuesIn(kDisplayRows),
                         RowName<DisplayRow>);

}  // namespace
}  // namespace weekcal
