// Qt's own command-line options and how each is recognised.

#include "cli/QtOptions.h"

#include <array>

namespace weekcal {

namespace {

// The command-line options that Qt 6.4 and 6.8 read for a widget program
// on Linux: those that the documentation of QGuiApplication, QApplication
// and the X platform lists, and the few more that QCoreApplication,
// QGuiApplication, QApplication and the xcb platform plugin also take out
// of the arguments (title, icon, name, visual, nograb, dograb, testability:
// read off the strings of Qt's libraries). Qt reads each with one dash or
// two; "style", "stylesheet" and "qmljsdebugger" also as "-NAME=VALUE".
constexpr auto kQtOptions = std::to_array<QtOptionName>({
    {"platform", QtOption::WithValue},
    {"platformpluginpath", QtOption::WithValue},
    {"platformtheme", QtOption::WithValue},
    {"plugin", QtOption::WithValue},
    {"qmljsdebugger", QtOption::WithValue},
    {"qwindowgeometry", QtOption::WithValue},
    {"qwindowicon", QtOption::WithValue},
    {"qwindowtitle", QtOption::WithValue},
    {"reverse", QtOption::Flag},
    {"session", QtOption::WithValue},
    {"style", QtOption::WithValue},
    {"stylesheet", QtOption::WithValue},
    {"widgetcount", QtOption::Flag},
    {"testability", QtOption::Flag},
    {"display", QtOption::WithValue},
    {"geometry", QtOption::WithValue},
    {"title", QtOption::WithValue},
    {"icon", QtOption::WithValue},
    {"name", QtOption::WithValue},
    {"visual", QtOption::WithValue},
    {"nograb", QtOption::Flag},
    {"dograb", QtOption::Flag},
});

// The options of Qt's that also take their value after "=".
constexpr auto kQtOptionsWithEquals =
    std::to_array<std::string_view>({"style=", "stylesheet=", "qmljsdebugger="});

}  // namespace

std::span<const QtOptionName> KnownQtOptions() {
    return kQtOptions;
}

std::string_view QtOptionWord(std::string_view argument) {
    if (argument.starts_with("--")) argument.remove_prefix(1);
    if (!argument.starts_with('-')) return {};
    return argument.substr(1);
}

QtOption IsQtOption(std::string_view argument) {
    const std::string_view word = QtOptionWord(argument);
    if (word.empty()) return QtOption::None;
    for (const QtOptionName& option : kQtOptions) {
        if (option.Name == word) return option.Kind;
    }
    for (const std::string_view prefix : kQtOptionsWithEquals) {
        if (word.starts_with(prefix)) return QtOption::Flag;
    }
    return QtOption::None;
}

}  // namespace weekcal
