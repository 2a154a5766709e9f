#include "CommandLine.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace weekcal {

namespace {

// Qt's options that take the next argument as their value, in Qt 6.4 and
// 6.8 (QGuiApplication, QApplication and the X platform). Qt reads each
// with one dash or two.
constexpr std::array<std::string_view, 16> kQtOptionsWithValue{"platform",
                                                               "platformpluginpath",
                                                               "platformtheme",
                                                               "plugin",
                                                               "qwindowgeometry",
                                                               "geometry",
                                                               "qwindowtitle",
                                                               "title",
                                                               "qwindowicon",
                                                               "icon",
                                                               "session",
                                                               "style",
                                                               "stylesheet",
                                                               "display",
                                                               "name",
                                                               "visual"};

bool IsQtOptionWithValue(std::string_view argument) {
    if (argument.starts_with("--")) argument.remove_prefix(1);
    if (!argument.starts_with('-')) return false;
    argument.remove_prefix(1);
    return std::find(kQtOptionsWithValue.begin(), kQtOptionsWithValue.end(), argument) !=
           kQtOptionsWithValue.end();
}

}  // namespace

CommandLine ReadCommandLine(std::span<const std::string_view> arguments) {
    CommandLine commandLine;
    if (!arguments.empty()) commandLine.QtArguments.push_back(0);
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            commandLine.Do = CommandLine::Action::Help;
            return commandLine;
        }
        if (argument == "--version") {
            commandLine.Do = CommandLine::Action::Version;
            return commandLine;
        }
        commandLine.QtArguments.push_back(i);
        if (IsQtOptionWithValue(argument) && i + 1 < arguments.size()) {
            commandLine.QtArguments.push_back(++i);
        }
    }
    return commandLine;
}

std::string HelpText() {
    return "Usage: weekcal [OPTION]... [QT-OPTION]...\n"
           "Show one week of a chosen month, under Korean day names.\n"
           "\n"
           "Options:\n"
           "  -h, --help                show this help and exit\n"
           "      --version             show the version and exit\n"
           "\n"
           "Qt's options, common to all Qt programs, work too; among them:\n"
           "  -platform NAME            the platform plugin: xcb (X), wayland, offscreen...\n"
           "  -display DISPLAY          the X display to open, in place of $DISPLAY\n"
           "  -style STYLE              the widget style, such as fusion\n"
           "  -stylesheet FILE          a Qt style sheet for the window\n"
           "  -qwindowgeometry GEOMETRY the window's size and place, such as 500x200+0+0\n"
           "  -qwindowtitle TITLE       the window's caption, in place of Form1\n"
           "\n"
           "Exit status: 0 when the window is closed, 1 when no display can be opened.\n";
}

std::string VersionText() {
    return std::string("weekcal ") + WEEKCAL_VERSION + "\n";
}

int AnswerWithoutWindow(const CommandLine& commandLine, std::FILE* out, std::FILE* err) {
    const std::string text =
        commandLine.Do == CommandLine::Action::Help ? HelpText() : VersionText();
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    if (std::fflush(out) == 0 && written) return 0;
    const std::string reason = errno != 0 ? std::strerror(errno) : "output error";
    std::fputs(("weekcal: write error: " + reason + "\n").c_str(), err);
    return 1;
}

}  // namespace weekcal
