#include "CommandLine.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>

#include "korean/UserHolidays.h"
#include "korean/YearListing.h"

namespace weekcal {

namespace {

struct QtOptionName {
    std::string_view Name;  // without its dash
    QtOption Kind;
};

// The command-line options that Qt 6.4 and 6.8 read for a widget program
// on Linux: those that the documentation of QGuiApplication, QApplication
// and the X platform lists, and the few more that QCoreApplication,
// QGuiApplication, QApplication and the xcb platform plugin also take out
// of the arguments (title, icon, name, visual, nograb, dograb, testability:
// read off the strings of Qt's libraries). Qt reads each with one dash or
// two; "style", "stylesheet" and "qmljsdebugger" also as "-NAME=VALUE".
constexpr std::array<QtOptionName, 22> kQtOptions{{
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
}};

// The options of Qt's that also take their value after "=".
constexpr std::array<std::string_view, 3> kQtOptionsWithEquals{
    "style=", "stylesheet=", "qmljsdebugger="};

// weekcal's own long options, for suggestions.
constexpr std::array<std::string_view, 6> kOwnOptions{"date",    "today", "holidays",
                                                      "almanac", "help",  "version"};

// The refusal of a second choice among --holidays, --almanac, --date and
// --today.
constexpr std::string_view kOnlyOneChoice =
    "give only one of --holidays, --almanac, --date and --today";

// weekcal's options that list a year without a window.
constexpr std::string_view kHolidaysOption = "--holidays";
constexpr std::string_view kAlmanacOption = "--almanac";

std::string ErrorLine(const std::string& text) {
    return "weekcal: " + text + "\n";
}

CommandLine Failed(CommandLine commandLine, std::string error) {
    commandLine.Do = CommandLine::Action::Fail;
    commandLine.Error = std::move(error);
    return commandLine;
}

// A mistake in how the command line is written: its line and the pointer
// to --help.
CommandLine Misused(CommandLine commandLine, const std::string& text) {
    return Failed(std::move(commandLine), ErrorLine(text) + std::string(kTryHelpLine));
}

// The optimal string alignment distance of `a` and `b`: the fewest
// insertions, deletions, substitutions and swaps of neighbours that turn
// one into the other. Both are at most kMaxSuggestedLength long.
constexpr std::size_t kMaxSuggestedLength = 24;
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::array<std::array<std::size_t, kMaxSuggestedLength + 1>, kMaxSuggestedLength + 1> d{};
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[a.size()][b.size()];
}

// The option that an unknown option `argument` plainly means, written as
// it is to be typed ("--date", "-platform"), or nothing: the known name
// nearest to the argument's name (dashes and any "=value" left out,
// letters compared without case), if it lies within one typing slip of a
// name of up to five letters or two of a longer one; among equally near
// names, weekcal's own come first.
std::optional<std::string> SuggestedOption(std::string_view argument) {
    std::string_view typed =
        argument.substr(std::min(argument.find_first_not_of('-'), argument.size()));
    typed = typed.substr(0, typed.find('='));
    if (typed.size() < 2 || typed.size() > kMaxSuggestedLength) return std::nullopt;
    std::string name(typed);
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    std::optional<std::string> best;
    std::size_t bestDistance = kMaxSuggestedLength;
    const auto consider = [&](std::string_view known, std::string_view dashes) {
        const std::size_t allowed = known.size() <= 5 ? 1 : 2;
        const std::size_t lengths =
            std::max(known.size(), name.size()) - std::min(known.size(), name.size());
        if (lengths > allowed) return;  // more slips than allowed in the lengths alone
        const std::size_t distance = EditDistance(name, known);
        if (distance <= allowed && distance < bestDistance) {
            bestDistance = distance;
            best = std::string(dashes) + std::string(known);
        }
    };
    for (const std::string_view own : kOwnOptions) consider(own, "--");
    for (const QtOptionName& qt : kQtOptions) consider(qt.Name, "-");
    return best;
}

// Whether `argument` has the shape of a date, digits-digits-digits: a date
// given without "--date".
bool LooksLikeADate(std::string_view argument) {
    int groups = 0;
    bool inDigits = false;
    for (const char c : argument) {
        if (c >= '0' && c <= '9') {
            if (!inDigits) ++groups;
            inDigits = true;
        } else if (c == '-' && inDigits) {
            inDigits = false;
        } else {
            return false;
        }
    }
    return groups == 3 && inDigits;
}

// weekcal's option and its value, when `argument` is an option of
// weekcal's that takes a value with the value written right after it
// ("--holidays2026", "--date2026-08-30"): "--holidays 2026".
std::optional<std::string> GluedValue(std::string_view argument) {
    for (const std::string_view option :
         {kHolidaysOption, kAlmanacOption, std::string_view("--date")}) {
        if (!argument.starts_with(option)) continue;
        const std::string_view value = argument.substr(option.size());
        if (!value.empty() && value.front() >= '0' && value.front() <= '9' &&
            value.find_first_not_of("0123456789-") == std::string_view::npos) {
            return std::string(option) + " " + std::string(value);
        }
    }
    return std::nullopt;
}

CommandLine UnknownOption(CommandLine commandLine, std::string_view argument) {
    std::string text = "unrecognized option " + Quoted(argument);
    std::optional<std::string> meant = GluedValue(argument);
    if (!meant) meant = SuggestedOption(argument);
    if (meant) text += "; did you mean '" + *meant + "'?";
    return Misused(std::move(commandLine), text);
}

CommandLine UnexpectedArgument(CommandLine commandLine, std::string_view argument) {
    std::string text = "unexpected argument " + Quoted(argument);
    if (LooksLikeADate(argument)) {
        text += "; to open on a date, write --date " + std::string(argument);
    }
    return Misused(std::move(commandLine), text);
}

// The value of the option `name` ("--date") at arguments[i]: what follows
// "=" in "--date=VALUE", or the next argument after "--date", moving `i`
// onto it. None, with `commandLine` failed, when "--date" is the last
// argument or an option follows it: a value never starts with "-". `needs`
// says what the option needs, as in "a date, as in --date 2026-08-30".
std::optional<std::string_view> OptionValue(CommandLine& commandLine,
                                            std::span<const std::string_view> arguments,
                                            std::size_t& i, std::string_view name,
                                            std::string_view needs) {
    const std::string_view argument = arguments[i];
    if (argument != name) return argument.substr(std::min(argument.size(), name.size() + 1));
    if (i + 1 == arguments.size() || arguments[i + 1].starts_with('-')) {
        commandLine = Misused(std::move(commandLine),
                              "option '" + std::string(name) + "' needs " + std::string(needs));
        return std::nullopt;
    }
    return arguments[++i];
}

// Reads "--date", "--date=..." or "--today" at arguments[i], and after a
// "--date" of its own the date that follows, moving `i` onto it. Returns
// false when the option is not one of these; a wrong one makes
// `commandLine` fail.
bool ReadStartOption(CommandLine& commandLine, std::span<const std::string_view> arguments,
                     std::size_t& i) {
    const std::string_view argument = arguments[i];
    const bool isDate = argument == "--date" || argument.starts_with("--date=");
    if (argument.starts_with("--today=")) {
        commandLine = Misused(std::move(commandLine), "option '--today' takes no value");
        return true;
    }
    if (!isDate && argument != "--today") return false;
    if (commandLine.Do == CommandLine::Action::Holidays ||
        commandLine.Do == CommandLine::Action::Almanac) {
        commandLine = Misused(std::move(commandLine), std::string(kOnlyOneChoice));
        return true;
    }
    if (commandLine.OpenOn != CommandLine::Start::Usual) {
        commandLine = Misused(std::move(commandLine), "give only one of --date and --today");
        return true;
    }
    if (!isDate) {
        commandLine.OpenOn = CommandLine::Start::Today;
        return true;
    }
    const std::optional<std::string_view> value =
        OptionValue(commandLine, arguments, i, "--date", "a date, as in --date 2026-08-30");
    if (!value) return true;
    const IsoDateReading date = ReadIsoDate(*value);
    if (!date.Date) {
        commandLine = Failed(std::move(commandLine), ErrorLine(date.Error));
        return true;
    }
    commandLine.OpenOn = CommandLine::Start::Date;
    commandLine.Date = *date.Date;
    return true;
}

// The value of a year written in digits, at most 10^9 (more count as that);
// none when `text` is empty or holds anything but digits.
std::optional<std::int64_t> YearInDigits(std::string_view text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char c : text) value = std::min<std::int64_t>(value * 10 + (c - '0'), 1'000'000'000);
    return value;
}

// Reads the listing option `option` ("--holidays" or "--almanac"), or
// "--holidays=..." and the like, at arguments[i], and after an option of
// its own the year that follows, moving `i` onto it; the listing is
// `action`. Returns false when the argument is not that option; a wrong
// one makes `commandLine` fail.
bool ReadYearOption(CommandLine& commandLine, std::span<const std::string_view> arguments,
                    std::size_t& i, std::string_view option, CommandLine::Action action) {
    const std::string_view argument = arguments[i];
    if (argument != option &&
        !(argument.starts_with(option) && argument.substr(option.size()).starts_with('='))) {
        return false;
    }
    if (commandLine.Do != CommandLine::Action::Open ||
        commandLine.OpenOn != CommandLine::Start::Usual) {
        commandLine = Misused(std::move(commandLine), std::string(kOnlyOneChoice));
        return true;
    }
    const std::string example = std::string(option) + " 2026";
    const std::optional<std::string_view> value =
        OptionValue(commandLine, arguments, i, option, "a year, as in " + example);
    if (!value) return true;
    const std::optional<std::int64_t> year = YearInDigits(*value);
    if (!year) {
        commandLine = Misused(std::move(commandLine), "invalid year " + Quoted(*value) +
                                                          ": write it in digits, as in " + example);
        return true;
    }
    if (const std::string error = YearError(*year); !error.empty()) {
        commandLine = Failed(std::move(commandLine),
                             ErrorLine("cannot show year " + std::string(*value) + ": " + error));
        return true;
    }
    commandLine.Do = action;
    commandLine.Year = *year;
    return true;
}

}  // namespace

QtOption IsQtOption(std::string_view argument) {
    if (argument.starts_with("--")) argument.remove_prefix(1);
    if (!argument.starts_with('-')) return QtOption::None;
    argument.remove_prefix(1);
    for (const QtOptionName& option : kQtOptions) {
        if (option.Name == argument) return option.Kind;
    }
    for (const std::string_view prefix : kQtOptionsWithEquals) {
        if (argument.starts_with(prefix)) return QtOption::Flag;
    }
    return QtOption::None;
}

CommandLine ReadCommandLine(std::span<const std::string_view> arguments) {
    CommandLine commandLine;
    if (!arguments.empty()) commandLine.QtArguments.push_back(0);
    bool optionsEnded = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--" && !optionsEnded) {
            optionsEnded = true;  // as in GNU programs; weekcal takes no other argument
            continue;
        }
        if (optionsEnded || argument.size() < 2 || !argument.starts_with('-')) {
            return UnexpectedArgument(std::move(commandLine), argument);
        }
        if (argument == "--help" || argument == "-h") {
            commandLine.Do = CommandLine::Action::Help;
            return commandLine;
        }
        if (argument == "--version") {
            commandLine.Do = CommandLine::Action::Version;
            return commandLine;
        }
        if (ReadStartOption(commandLine, arguments, i) ||
            ReadYearOption(commandLine, arguments, i, kHolidaysOption,
                           CommandLine::Action::Holidays) ||
            ReadYearOption(commandLine, arguments, i, kAlmanacOption,
                           CommandLine::Action::Almanac)) {
            if (commandLine.Do == CommandLine::Action::Fail) return commandLine;
            continue;
        }
        const QtOption qtOption = IsQtOption(argument);
        if (qtOption == QtOption::None) return UnknownOption(std::move(commandLine), argument);
        commandLine.QtArguments.push_back(i);
        if (qtOption == QtOption::WithValue) {
            if (i + 1 == arguments.size()) {
                return Misused(std::move(commandLine),
                               "option " + Quoted(argument) + " needs a value");
            }
            commandLine.QtArguments.push_back(++i);
        }
    }
    return commandLine;
}

IsoDateReading StartDate(const CommandLine& commandLine, const CivilDate& today) {
    switch (commandLine.OpenOn) {
        case CommandLine::Start::Usual:
            return {};
        case CommandLine::Start::Date:
            return {commandLine.Date, {}};
        case CommandLine::Start::Today:
            if (const std::string error = TodayError(today); !error.empty()) {
                return {std::nullopt, ErrorLine(error)};
            }
            return {today, {}};
    }
    return {};
}

std::string HelpText() {
    return "Usage: weekcal [OPTION]... [QT-OPTION]...\n"
           "Show one week of a chosen month, under Korean day names.\n"
           "\n"
           "Options:\n"
           "      --date YYYY-MM-DD     open on the week that shows this date\n"
           "                            (years 100 to 9999)\n"
           "      --today               open on the week that shows today's date\n"
           "      --holidays YEAR       list the public holidays of YEAR (100 to 9999)\n"
           "                            and your own days, one a line, and exit\n"
           "      --almanac YEAR        list what a Korean almanac gives for YEAR (100 to\n"
           "                            9999): holidays, your own days, the solar terms\n"
           "                            with their times, the folk days and the first day\n"
           "                            of each lunar month, one a line, and exit\n"
           "  -h, --help                show this help and exit\n"
           "      --version             show the version and exit\n"
           "\n"
           "Without --date or --today the window opens on December 2008, week 1.\n"
           "Example: weekcal --date 2026-08-30 opens on 2026년 9월 1주, on its Sunday.\n"
           "\n"
           "Keys in the window:\n"
           "  Ctrl+T                    이번 주: the week that shows today's date\n"
           "  Ctrl+G                    날짜로 이동: ask for a date and show its week\n"
           "  Menu, Shift+F10           the table's menu: both; 휴일 색 표시, which\n"
           "                            colours Sundays and holidays red and Saturdays\n"
           "                            blue; and 음력·절기 표시, which prints each day's\n"
           "                            holiday, solar term, folk day or lunar date\n"
           "                            under its number (also the right button)\n"
           "Today's date is drawn bold in the table.\n"
           "\n"
           "Qt's options, common to all Qt programs, work too; among them:\n"
           "  -platform NAME            the platform plugin: xcb (X), wayland, offscreen...\n"
           "  -display DISPLAY          the X display to open, in place of $DISPLAY\n"
           "  -style STYLE              the widget style, such as fusion\n"
           "  -stylesheet FILE          a Qt style sheet for the window\n"
           "  -qwindowgeometry GEOMETRY the window's size and place, such as 500x200+0+0\n"
           "  -qwindowtitle TITLE       the window's caption, in place of Form1\n"
           "  -reverse                  lay the window out from right to left\n"
           "Any other argument is refused.\n"
           "\n"
           "Your own days (a company's day off, a newly declared holiday) are read\n"
           "from $XDG_CONFIG_HOME/weekcal/holidays.tsv (~/.config/weekcal/holidays.tsv\n"
           "when XDG_CONFIG_HOME is not set): one day a line, YYYY-MM-DD, a tab and\n"
           "its name; lines starting with # are comments.\n"
           "\n"
           "Exit status: 0 when the window is closed or the holidays or the almanac\n"
           "are listed, 1 when no display can be opened, 2 when the command line is\n"
           "wrong.\n";
}

std::string VersionText() {
    return std::string("weekcal ") + WEEKCAL_VERSION + "\n";
}

namespace {

// The user's own days from their file (UserHolidaysPath), with the file's
// error lines written to `err`.
std::vector<Holiday> ReportedUserDays(std::FILE* err) {
    UserHolidays userDays = LoadUserHolidays(UserHolidaysPath());
    for (const std::string& error : userDays.Errors) std::fputs(error.c_str(), err);
    return std::move(userDays.Days);
}

// The text an action without a window prints; for Action::Holidays and
// Action::Almanac, with the user's file read and its error lines written
// to `err`.
std::string AnswerText(const CommandLine& commandLine, std::FILE* err) {
    switch (commandLine.Do) {
        case CommandLine::Action::Help:
            return HelpText();
        case CommandLine::Action::Version:
            return VersionText();
        case CommandLine::Action::Holidays:
            return HolidaysText(
                DaysOfYear(HolidayCalendar(ReportedUserDays(err)), commandLine.Year));
        case CommandLine::Action::Almanac:
            return AlmanacText(
                DaysOfYear(HolidayCalendar(ReportedUserDays(err)), commandLine.Year));
        case CommandLine::Action::Open:
        case CommandLine::Action::Fail:
            break;
    }
    return {};
}

}  // namespace

int AnswerWithoutWindow(const CommandLine& commandLine, std::FILE* out, std::FILE* err) {
    if (commandLine.Do == CommandLine::Action::Fail) {
        std::fputs(commandLine.Error.c_str(), err);
        return kCommandLineErrorStatus;
    }
    const std::string text = AnswerText(commandLine, err);
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    if (std::fflush(out) == 0 && written) return 0;
    const std::string reason = errno != 0 ? std::strerror(errno) : "output error";
    std::fputs(("weekcal: write error: " + reason + "\n").c_str(), err);
    return 1;
}

}  // namespace weekcal
