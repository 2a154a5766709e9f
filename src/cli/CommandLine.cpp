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

// The refusal of a second choice among --holidays, --almanac, --ics,
// --date and --today.
constexpr std::string_view kOnlyOneChoice =
    "give only one of --holidays, --almanac, --ics, --date and --today";

// weekcal's options that list a year without a window, and the one that
// writes years as an iCalendar file.
constexpr std::string_view kHolidaysOption = "--holidays";
constexpr std::string_view kAlmanacOption = "--almanac";
constexpr std::string_view kIcsOption = "--ics";
constexpr std::string_view kOnlyOption = "--only";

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
    if (commandLine.Do != CommandLine::Action::Open) {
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

// Whether `argument` is the option `option`, alone or with "=VALUE".
bool IsOption(std::string_view argument, std::string_view option) {
    return argument == option ||
           (argument.starts_with(option) && argument.substr(option.size()).starts_with('='));
}

// The first and the last year of a year option's value, as numbers and as
// written.
struct YearsWritten {
    std::int64_t First;
    std::int64_t Last;
    std::string_view FirstText;
    std::string_view LastText;
};

// The years a year option's value writes: "2026", or "2027-2126" where
// `ranges`; none when it is written otherwise.
std::optional<YearsWritten> ReadYears(std::string_view value, bool ranges) {
    const std::size_t dash = ranges ? value.find('-') : std::string_view::npos;
    const std::string_view firstText = value.substr(0, dash);
    const std::string_view lastText =
        dash == std::string_view::npos ? firstText : value.substr(dash + 1);
    const std::optional<std::int64_t> first = YearInDigits(firstText);
    const std::optional<std::int64_t> last = YearInDigits(lastText);
    if (!first || !last) return std::nullopt;
    return YearsWritten{*first, *last, firstText, lastText};
}

// Why `years` cannot be written by --ics, or empty: a year weekcal does
// not show, the first after the last, or more than kMaxIcsYears.
std::string IcsYearsError(const YearsWritten& years) {
    for (const auto& [year, text] :
         {std::pair{years.First, years.FirstText}, std::pair{years.Last, years.LastText}}) {
        if (const std::string error = YearError(year); !error.empty()) {
            return "cannot export year " + std::string(text) + ": " + error;
        }
    }
    const std::string range = std::string(years.FirstText) + "-" + std::string(years.LastText);
    if (years.First > years.Last) {
        return "cannot export years " + range + ": the first year comes after the last";
    }
    if (years.Last - years.First >= kMaxIcsYears) {
        return "cannot export years " + range + ": that is " +
               std::to_string(years.Last - years.First + 1) + " years; weekcal exports at most " +
               std::to_string(kMaxIcsYears) + " at a time";
    }
    return {};
}

// Reads the year option `option` ("--holidays", "--almanac" or "--ics"),
// or "--holidays=..." and the like, at arguments[i], and after an option
// of its own the year that follows, moving `i` onto it; the answer is
// `action`, and only Action::Ics takes a range of years. Returns false
// when the argument is not that option; a wrong one makes `commandLine`
// fail.
bool ReadYearOption(CommandLine& commandLine, std::span<const std::string_view> arguments,
                    std::size_t& i, std::string_view option, CommandLine::Action action) {
    if (!IsOption(arguments[i], option)) return false;
    if (commandLine.Do != CommandLine::Action::Open ||
        commandLine.OpenOn != CommandLine::Start::Usual) {
        commandLine = Misused(std::move(commandLine), std::string(kOnlyOneChoice));
        return true;
    }
    const bool ranges = action == CommandLine::Action::Ics;
    const std::string example = std::string(option) + (ranges ? " 2027" : " 2026");
    const std::optional<std::string_view> value =
        OptionValue(commandLine, arguments, i, option, "a year, as in " + example);
    if (!value) return true;
    const std::optional<YearsWritten> years = ReadYears(*value, ranges);
    if (!years) {
        const std::string how = ranges ? "write a year, or the first and the last joined by "
                                         "'-', in digits, as in " +
                                             example + " or " + example + "-2126"
                                       : "write it in digits, as in " + example;
        commandLine =
            Misused(std::move(commandLine), "invalid year " + Quoted(*value) + ": " + how);
        return true;
    }
    const std::string error = ranges ? IcsYearsError(*years) : YearError(years->First);
    if (!error.empty()) {
        commandLine = Failed(
            std::move(commandLine),
            ErrorLine(ranges ? error
                             : "cannot show year " + std::string(years->FirstText) + ": " + error));
        return true;
    }
    commandLine.Do = action;
    commandLine.Year = years->First;
    commandLine.LastYear = years->Last;
    return true;
}

// The words of the groups of kinds, as a refusal lists them: "holidays,
// mine, ... or lunar".
std::string KindWordList() {
    const std::span<const std::string_view> words = KindGroupWords();
    std::string list;
    for (std::size_t k = 0; k < words.size(); ++k) {
        if (k > 0) list += k + 1 == words.size() ? " or " : ", ";
        list += words[k];
    }
    return list;
}

// Reads "--only WORDS" or "--only=WORDS" at arguments[i], moving `i` onto
// a value of its own, and adds the groups its words name, separated by
// commas, to commandLine.Only. Returns false when the argument is not
// "--only"; a wrong one makes `commandLine` fail.
bool ReadOnlyOption(CommandLine& commandLine, std::span<const std::string_view> arguments,
                    std::size_t& i) {
    if (!IsOption(arguments[i], kOnlyOption)) return false;
    const std::optional<std::string_view> value =
        OptionValue(commandLine, arguments, i, kOnlyOption, "kinds, as in --only=mine,terms");
    if (!value) return true;
    std::string_view rest = *value;
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string_view word = rest.substr(0, comma);
        const std::optional<KindGroup> group = GroupOfWord(word);
        if (!group) {
            std::string text = "invalid kind " + Quoted(word) + " for --only";
            const std::optional<std::string> meant = SuggestedWord(word, KindGroupWords());
            text += meant ? "; did you mean '" + *meant + "'?"
                          : ": write " + KindWordList() + ", several joined by commas";
            commandLine = Misused(std::move(commandLine), text);
            return true;
        }
        commandLine.Only.Add(*group);
        if (comma == std::string_view::npos) return true;
        rest.remove_prefix(comma + 1);
    }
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
                           CommandLine::Action::Almanac) ||
            ReadYearOption(commandLine, arguments, i, kIcsOption, CommandLine::Action::Ics) ||
            ReadOnlyOption(commandLine, arguments, i)) {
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
    if (!commandLine.Only.Empty() && commandLine.Do != CommandLine::Action::Ics) {
        return Misused(std::move(commandLine),
                       "option '--only' chooses what --ics writes; give "
                       "it with --ics");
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
