/*
 * Reads weekcal's own command line into a CommandLine and answers help, version and errors without
 * a window. ReadCommandLine walks the arguments once from index 1, handing --date and --today to
 * ReadStartOption, which checks the date with ReadDateArgument and records any failure in the
 * CommandLine; every other argument becomes an index in QtArguments. StartDate then turns the
 * chosen start into a date, checking today's year the way ReadDateArgument checks a given one, and
 * AnswerWithoutWindow prints the text or the error of the actions that need no window. Every error
 * line goes through ErrorLine, so each starts with "weekcal: " and ends with a newline.
 */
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
    // Both forms reduce to the bare name: "--platform" loses one dash here and its other in the
    // next steps, as "-platform" does; "---platform" is left as "-platform" and so matches
    // nothing. An argument with no dash is never an option.
    if (argument.starts_with("--")) argument.remove_prefix(1);
    if (!argument.starts_with('-')) return false;
    argument.remove_prefix(1);
    return std::find(kQtOptionsWithValue.begin(), kQtOptionsWithValue.end(), argument) !=
           kQtOptionsWithValue.end();
}

// Indexed by month number minus one, and only after the month has been checked to be 1 to 12.
constexpr std::array<std::string_view, 12> kMonthNames{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Takes the digits at the front of `text`, at least one and at most
// `maxDigits`; their value, at most 10^9 (more digits count as that).
std::optional<std::int64_t> TakeNumber(std::string_view& text, std::size_t maxDigits) {
    std::size_t length = 0;
    std::int64_t value = 0;
    while (length < text.size() && length < maxDigits && IsDigit(text[length])) {
        // Clamping at 10^9 keeps a long run of digits, such as a year of thirty digits, from
        // overflowing int64.
        value = std::min<std::int64_t>(value * 10 + (text[length] - '0'), 1'000'000'000);
        ++length;
    }
    // With no digit at all `text` is left untouched.
    if (length == 0) return std::nullopt;
    text.remove_prefix(length);
    return value;
}

bool TakeDash(std::string_view& text) {
    if (!text.starts_with('-')) return false;
    text.remove_prefix(1);
    return true;
}

// `value` in at least `width` digits, with leading zeros after any sign.
std::string ZeroPadded(std::int64_t value, std::size_t width) {
    std::string digits = std::to_string(value);
    const std::size_t sign = value < 0 ? 1 : 0;
    // Pads only the digits after the sign: 99 at width 4 gets two zeros, "0099", and -5 at width 2
    // gets one after the minus, "-05"; when the digits already fill the width, min makes the count
    // of zeros 0 instead of wrapping the unsigned subtraction.
    digits.insert(sign, width - std::min(width, digits.size() - sign), '0');
    return digits;
}

// "0099-12-31": the year in at least four digits.
std::string DateText(const CivilDate& date) {
    return ZeroPadded(date.Year, 4) + "-" + ZeroPadded(date.Month, 2) + "-" +
           ZeroPadded(date.Day, 2);
}

// Why a year cannot be shown; empty when it can.
std::string YearError(std::int64_t year) {
    const std::string range = "weekcal shows years 100 to 9999";
    if (year < kFirstShownYear) return "years below 100 are read as two-digit years; " + range;
    if (year > kLastShownYear) return range;
    return {};
}

std::string ErrorLine(const std::string& text) {
    return "weekcal: " + text + "\n";
}

CommandLine Failed(CommandLine commandLine, const std::string& error) {
    commandLine.Do = CommandLine::Action::Fail;
    commandLine.Error = ErrorLine(error);
    return commandLine;
}

}  // namespace

DateArgument ReadDateArgument(std::string_view text) {
    const std::string quoted = "'" + std::string(text) + "'";
    std::string_view rest = text;
    // The checks run in a fixed order, so each text gets one error: the shape first, then the
    // year, the month and the day. Each part is read only if the part before it and its dash were,
    // so "2026-8" has no day and fails the shape check; the year takes any number of digits, so
    // "0999-01-01" reads as year 999.
    const std::optional<std::int64_t> year = TakeNumber(rest, std::string_view::npos);
    const bool dash1 = year && TakeDash(rest);
    const std::optional<std::int64_t> month = dash1 ? TakeNumber(rest, 2) : std::nullopt;
    const bool dash2 = month && TakeDash(rest);
    const std::optional<std::int64_t> day = dash2 ? TakeNumber(rest, 2) : std::nullopt;
    // Anything left after the day, such as the "1" of "2026-08-301", whose day takes only two
    // digits, makes the text malformed.
    if (!day || !rest.empty()) {
        return {std::nullopt, ErrorLine("invalid date " + quoted + ": write it as YYYY-MM-DD")};
    }
    if (const std::string error = YearError(*year); !error.empty()) {
        return {std::nullopt, ErrorLine("cannot show " + quoted + ": " + error)};
    }
    if (*month < 1 || *month > 12) {
        return {std::nullopt, ErrorLine("invalid date " + quoted + ": there is no month " +
                                        std::to_string(*month))};
    }
    const auto monthNumber = static_cast<unsigned>(*month);
    const unsigned days = DaysInMonth(*year, monthNumber);
    // The day is made of digits only, so below 1 means 0.
    if (*day < 1) {
        return {std::nullopt, ErrorLine("invalid date " + quoted + ": there is no day 0")};
    }
    if (*day > days) {
        return {
            std::nullopt,
            ErrorLine("invalid date " + quoted + ": " + std::string(kMonthNames[monthNumber - 1]) +
                      " " + std::to_string(*year) + " has " + std::to_string(days) + " days")};
    }
    return {CivilDate{*year, monthNumber, static_cast<unsigned>(*day)}, {}};
}

DateArgument StartDate(const CommandLine& commandLine, const CivilDate& today) {
    switch (commandLine.OpenOn) {
        case CommandLine::Start::Usual:
            return {};
        case CommandLine::Start::Date:
            // The given date was already checked by ReadDateArgument, so it is passed on as it is.
            return {commandLine.Date, {}};
        case CommandLine::Start::Today:
            // Today comes from the clock, so unlike a given date its year is checked here, and the
            // date is written out by DateText in the message.
            if (const std::string error = YearError(today.Year); !error.empty()) {
                return {std::nullopt,
                        ErrorLine("cannot show today's date '" + DateText(today) + "': " + error)};
            }
            return {today, {}};
    }
    // Reached only for an OpenOn outside the three enumerators; it then opens as for the usual
    // start.
    return {};
}

namespace {

// Reads "--date", "--date=..." or "--today" at arguments[i], and after a
// "--date" of its own the date that follows, moving `i` onto it. Returns
// false when the option is not one of these; a wrong one makes
// `commandLine` fail.
bool ReadStartOption(CommandLine& commandLine, std::span<const std::string_view> arguments,
                     std::size_t& i) {
    const std::string_view argument = arguments[i];
    const bool isDate = argument == "--date" || argument.starts_with("--date=");
    // Checked apart from the test below because "--today=x" is neither a date option nor
    // "--today"; without this it would be passed on to Qt.
    if (argument.starts_with("--today=")) {
        commandLine = Failed(std::move(commandLine), "option '--today' takes no value");
        return true;
    }
    if (!isDate && argument != "--today") return false;
    // A second --date or --today fails even when it repeats the first.
    if (commandLine.OpenOn != CommandLine::Start::Usual) {
        commandLine = Failed(std::move(commandLine), "give only one of --date and --today");
        return true;
    }
    if (!isDate) {
        commandLine.OpenOn = CommandLine::Start::Today;
        return true;
    }
    // sizeof "--date" is 7, counting the terminating null, which is the length of "--date="; so
    // "--date=2026-08-30" yields "2026-08-30", while a bare "--date" (length 6) yields an empty
    // value that the next lines replace.
    std::string_view value = argument.substr(std::min(argument.size(), sizeof "--date"));
    if (argument == "--date") {
        // A date never starts with "-": what follows is an option.
        if (i + 1 == arguments.size() || arguments[i + 1].starts_with('-')) {
            commandLine = Failed(std::move(commandLine),
                                 "option '--date' needs a date, as in --date 2026-08-30");
            return true;
        }
        // Advancing i here makes the caller's loop step past the date, so it is not also handed to
        // Qt.
        value = arguments[++i];
    }
    const DateArgument date = ReadDateArgument(value);
    if (!date.Date) {
        // The error is already a full line from ReadDateArgument, so it is copied instead of going
        // through Failed, which would add a second "weekcal: " prefix.
        commandLine.Do = CommandLine::Action::Fail;
        commandLine.Error = date.Error;
        return true;
    }
    commandLine.OpenOn = CommandLine::Start::Date;
    commandLine.Date = *date.Date;
    return true;
}

}  // namespace

CommandLine ReadCommandLine(std::span<const std::string_view> arguments) {
    CommandLine commandLine;
    // Index 0, the program's name, goes to Qt first whenever there is one; the loop itself starts
    // at 1.
    if (!arguments.empty()) commandLine.QtArguments.push_back(0);
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Help and version return at once, so nothing after them is read, not even a wrong option.
        if (argument == "--help" || argument == "-h") {
            commandLine.Do = CommandLine::Action::Help;
            return commandLine;
        }
        if (argument == "--version") {
            commandLine.Do = CommandLine::Action::Version;
            return commandLine;
        }
        // ReadStartOption returns true for each of its options, failed or not; only a failure ends
        // the reading.
        if (ReadStartOption(commandLine, arguments, i)) {
            if (commandLine.Do == CommandLine::Action::Fail) return commandLine;
            continue;
        }
        commandLine.QtArguments.push_back(i);
        // The value goes to Qt unread even when it looks like one of weekcal's options, so "-title
        // --help" passes both to Qt and prints no help; a value-taking option given last is passed
        // alone.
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
           "      --date YYYY-MM-DD     open on the week that shows this date\n"
           "                            (years 100 to 9999)\n"
           "      --today               open on the week that shows today's date\n"
           "  -h, --help                show this help and exit\n"
           "      --version             show the version and exit\n"
           "\n"
           "Without --date or --today the window opens on December 2008, week 1.\n"
           "Example: weekcal --date 2026-08-30 opens on 2026년 9월 1주, on its Sunday.\n"
           "\n"
           "Qt's options, common to all Qt programs, work too; among them:\n"
           "  -platform NAME            the platform plugin: xcb (X), wayland, offscreen...\n"
           "  -display DISPLAY          the X display to open, in place of $DISPLAY\n"
           "  -style STYLE              the widget style, such as fusion\n"
           "  -stylesheet FILE          a Qt style sheet for the window\n"
           "  -qwindowgeometry GEOMETRY the window's size and place, such as 500x200+0+0\n"
           "  -qwindowtitle TITLE       the window's caption, in place of Form1\n"
           "\n"
           "Exit status: 0 when the window is closed, 1 when no display can be opened,\n"
           "2 when the command line is wrong.\n";
}

std::string VersionText() {
    return std::string("weekcal ") + WEEKCAL_VERSION + "\n";
}

int AnswerWithoutWindow(const CommandLine& commandLine, std::FILE* out, std::FILE* err) {
    if (commandLine.Do == CommandLine::Action::Fail) {
        std::fputs(commandLine.Error.c_str(), err);
        return kCommandLineErrorStatus;
    }
    const std::string text =
        commandLine.Do == CommandLine::Action::Help ? HelpText() : VersionText();
    // errno is cleared first so that the message names a failure of this write and not an earlier
    // one; when the library sets none, a plain "output error" is shown.
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    // fflush runs even after a short fwrite, since it is the left operand of &&; a buffered write
    // may fail only when flushed, so both results are needed.
    if (std::fflush(out) == 0 && written) return 0;
    const std::string reason = errno != 0 ? std::strerror(errno) : "output error";
    std::fputs(("weekcal: write error: " + reason + "\n").c_str(), err);
    return 1;
}

}  // namespace weekcal
