// Reading weekcal's command line: its own options and their values, Qt's
// options passed on, and the refusal of anything else.

#include "cli/CommandLine.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "cli/QtOptions.h"
#include "cli/Suggestions.h"
#include "runtime/Text.h"

namespace weekcal {

namespace {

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

CommandLine UnknownOption(CommandLine commandLine, std::string_view argument) {
    std::string text = "unrecognized option " + Quoted(argument);
    const std::optional<std::string> meant = SuggestedOption(argument);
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
    const std::optional<DigitRun> digits = TakeDigits(text);
    if (!digits || !text.empty()) return std::nullopt;
    return digits->Value;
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

}  // namespace weekcal
