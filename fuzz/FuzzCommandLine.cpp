// Fuzz target for the command-line reader: any list of arguments after the
// program's name, each a string without NUL bytes, as argv gives them.
// What the reader makes of them is checked against properties that hold
// for every command line; anything else aborts:
// - a refusal is one line "weekcal: ...\n" about a date, or one line about
//   the way the command line is written followed by the pointer to
//   --help, with no control character in the lines;
// - a listing of holidays is asked for by "--holidays", and an almanac by
//   "--almanac", for a year of 100 to 9999 that the option's value writes,
//   and opens no window on a date; of the two, the one asked for is the
//   only one given;
// - an iCalendar export is asked for by "--ics", for years of 100 to 9999,
//   the first no later than the last and at most kMaxIcsYears of them;
//   "--only" is given only with it, and its kinds are chosen only by
//   "--only";
// - a date accepted for the window exists (by std::chrono's calendar) and
//   lies in years 100 to 9999, and is the value of a "--date";
// - Qt's arguments are a subsequence of the input, the program's name
//   first: each one of Qt's options or the value of the one before it,
//   and every argument left out is one of weekcal's own options, its date
//   or the "--" that ends the options;
// - help and version are answered only when asked for.
//
// Input layout: the arguments one after the other, each ended by a NUL
// byte (the last one may lack it).

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/QtOptions.h"

namespace {

using weekcal::CommandLine;

[[noreturn]] void Fail(const char* what, const std::vector<std::string_view>& arguments) {
    std::fprintf(stderr, "%s\n  arguments:", what);
    for (const std::string_view argument : arguments) {
        std::fprintf(stderr, " [%.*s]", static_cast<int>(argument.size()), argument.data());
    }
    std::fprintf(stderr, "\n");
    std::abort();
}

bool HasControlCharacter(std::string_view line) {
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) return true;
    }
    return false;
}

bool StartsWithAnyOf(std::string_view text, std::initializer_list<std::string_view> prefixes) {
    for (const std::string_view prefix : prefixes) {
        if (text.starts_with(prefix)) return true;
    }
    return false;
}

void CheckRefusal(const CommandLine& commandLine, const std::vector<std::string_view>& arguments) {
    std::string_view error = commandLine.Error;
    const std::size_t end = error.find('\n');
    if (!error.starts_with("weekcal: ") || end == std::string_view::npos) {
        Fail("a refusal that is not a line of weekcal's", arguments);
    }
    const std::string_view first = error.substr(0, end);
    const std::string_view rest = error.substr(end + 1);
    if (HasControlCharacter(first)) Fail("a control character in the refusal", arguments);
    const bool aboutADate =
        StartsWithAnyOf(first, {"weekcal: invalid date '", "weekcal: cannot show '",
                                "weekcal: cannot show year ", "weekcal: cannot export year"});
    const bool aboutTheWriting =
        StartsWithAnyOf(first, {"weekcal: unrecognized option '", "weekcal: unexpected argument '",
                                "weekcal: option '", "weekcal: give only one of --date and --today",
                                "weekcal: give only one of --holidays, --almanac, --ics, --date "
                                "and --today",
                                "weekcal: invalid year '", "weekcal: invalid kind '"});
    if (aboutADate && rest.empty()) return;
    if (aboutTheWriting && rest == weekcal::kTryHelpLine) return;
    Fail("a refusal of another form", arguments);
}

void CheckDate(const CommandLine& commandLine, const std::vector<std::string_view>& arguments) {
    const auto& date = commandLine.Date;
    if (date.Year < 100 || date.Year > 9999) Fail("a date outside years 100 to 9999", arguments);
    const std::chrono::year_month_day oracle{std::chrono::year{static_cast<int>(date.Year)},
                                             std::chrono::month{date.Month},
                                             std::chrono::day{date.Day}};
    if (!oracle.ok()) Fail("a date that does not exist", arguments);
    bool asked = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        asked = asked || arguments[i].starts_with("--date=") ||
                (arguments[i] == "--date" && i + 1 < arguments.size());
    }
    if (!asked) Fail("a date without --date", arguments);
}

// The year of a listing: 100 to 9999, and the value of the listing's
// `option` ("--holidays" or "--almanac": the next argument's or after "=")
// written in digits with that value; and the other listing's option is
// not given, but as a value Qt gets.
void CheckListing(const CommandLine& commandLine, const std::vector<std::string_view>& arguments,
                  std::string_view option, std::string_view other) {
    if (commandLine.Year < 100 || commandLine.Year > 9999) {
        Fail("a listing of a year outside 100 to 9999", arguments);
    }
    if (commandLine.OpenOn != CommandLine::Start::Usual) Fail("a listing with a date", arguments);
    const auto writesTheYear = [&](std::string_view value) {
        const std::size_t digits = value.find_first_not_of('0');
        const std::string_view significant =
            digits == std::string_view::npos ? std::string_view{} : value.substr(digits);
        return !value.empty() && value.find_first_not_of("0123456789") == std::string_view::npos &&
               significant == std::to_string(commandLine.Year);
    };
    const std::vector<std::size_t>& qt = commandLine.QtArguments;
    bool written = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const bool forQt = std::find(qt.begin(), qt.end(), i) != qt.end();
        if (forQt) continue;
        if (argument == other ||
            (argument.starts_with(other) && argument.substr(other.size()).starts_with('='))) {
            Fail("a listing with the other listing's option", arguments);
        }
        const bool withEquals =
            argument.starts_with(option) && argument.substr(option.size()).starts_with('=');
        written =
            written || (withEquals && writesTheYear(argument.substr(option.size() + 1))) ||
            (argument == option && i + 1 < arguments.size() && writesTheYear(arguments[i + 1]));
    }
    if (!written) Fail("a listing of a year that its option does not write", arguments);
}

// The years of an export: 100 to 9999, in order, at most kMaxIcsYears;
// asked for by "--ics", and with no date.
void CheckExport(const CommandLine& commandLine, const std::vector<std::string_view>& arguments) {
    if (commandLine.Year < 100 || commandLine.LastYear > 9999 ||
        commandLine.Year > commandLine.LastYear ||
        commandLine.LastYear - commandLine.Year >= weekcal::kMaxIcsYears) {
        Fail("an export of years that cannot be written", arguments);
    }
    if (commandLine.OpenOn != CommandLine::Start::Usual) Fail("an export with a date", arguments);
    bool asked = false;
    for (const std::string_view argument : arguments) {
        asked = asked || argument == "--ics" || argument.starts_with("--ics=");
    }
    if (!asked) Fail("an export without --ics", arguments);
}

// Kinds are chosen only by "--only".
void CheckKinds(const CommandLine& commandLine, const std::vector<std::string_view>& arguments) {
    if (commandLine.Only.Empty() || commandLine.Do == CommandLine::Action::Fail) return;
    bool asked = false;
    for (const std::string_view argument : arguments) {
        asked = asked || argument == "--only" || argument.starts_with("--only=");
    }
    if (!asked) Fail("kinds chosen without --only", arguments);
}

void CheckQtArguments(const CommandLine& commandLine,
                      const std::vector<std::string_view>& arguments) {
    const std::vector<std::size_t>& qt = commandLine.QtArguments;
    if (qt.empty() || qt.front() != 0) Fail("Qt's arguments do not start with the name", arguments);
    std::vector<bool> passed(arguments.size(), false);
    for (std::size_t k = 0; k < qt.size(); ++k) {
        if (qt[k] >= arguments.size() || (k > 0 && qt[k] <= qt[k - 1])) {
            Fail("Qt's arguments are not a subsequence of the input", arguments);
        }
        passed[qt[k]] = true;
        if (k == 0) continue;
        const bool option = weekcal::IsQtOption(arguments[qt[k]]) != weekcal::QtOption::None;
        const bool valueOfTheOneBefore =
            qt[k - 1] == qt[k] - 1 && qt[k - 1] != 0 &&
            weekcal::IsQtOption(arguments[qt[k - 1]]) == weekcal::QtOption::WithValue;
        if (!option && !valueOfTheOneBefore) Fail("Qt gets what is not its own", arguments);
    }
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (passed[i]) continue;
        const std::string_view argument = arguments[i];
        const bool own = argument == "--date" || argument == "--today" || argument == "--" ||
                         argument.starts_with("--date=");
        const bool dateValue = arguments[i - 1] == "--date" && !passed[i - 1];
        if (!own && !dateValue) Fail("an argument left out without a word", arguments);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> arguments{"weekcal"};
    for (std::size_t start = 0; start < input.size();) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        arguments.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    const CommandLine commandLine = weekcal::ReadCommandLine(arguments);
    bool askedForAnswer = false;
    for (const std::string_view argument : arguments) {
        askedForAnswer =
            askedForAnswer || argument == "--help" || argument == "-h" || argument == "--version";
    }
    switch (commandLine.Do) {
        case CommandLine::Action::Fail:
            CheckRefusal(commandLine, arguments);
            break;
        case CommandLine::Action::Help:
        case CommandLine::Action::Version:
            if (!askedForAnswer) Fail("an answer nobody asked for", arguments);
            break;
        case CommandLine::Action::Holidays:
            CheckListing(commandLine, arguments, "--holidays", "--almanac");
            break;
        case CommandLine::Action::Almanac:
            CheckListing(commandLine, arguments, "--almanac", "--holidays");
            break;
        case CommandLine::Action::Ics:
            CheckExport(commandLine, arguments);
            break;
        case CommandLine::Action::Open:
            if (!commandLine.Error.empty()) Fail("an error with a window", arguments);
            if (commandLine.OpenOn == CommandLine::Start::Date) CheckDate(commandLine, arguments);
            CheckQtArguments(commandLine, arguments);
            break;
    }
    CheckKinds(commandLine, arguments);
    if (!commandLine.Only.Empty() && commandLine.Do != CommandLine::Action::Ics &&
        commandLine.Do != CommandLine::Action::Fail &&
        commandLine.Do != CommandLine::Action::Help &&
        commandLine.Do != CommandLine::Action::Version) {
        Fail("kinds chosen without an export", arguments);
    }
    return 0;
}
