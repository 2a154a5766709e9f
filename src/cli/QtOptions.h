#pragma once

// Qt's own command-line options: which arguments Qt reads, and which of
// them take the next argument as their value. The command-line reader
// passes them on to Qt, the display check reads the platform from them,
// and the suggestions offer their names.

#include <span>
#include <string_view>

namespace weekcal {

// Whether an argument is one of Qt's options, and whether it takes the
// next argument as its value.
enum class QtOption { None, Flag, WithValue };

struct QtOptionName {
    std::string_view Name;  // without its dash
    QtOption Kind;
};

// Every option that IsQtOption recognises by its whole name.
std::span<const QtOptionName> KnownQtOptions();

// The name `argument` gives after the one or two dashes Qt reads an option
// with ("-platform" and "--platform" give "platform"); empty when it starts
// with no dash.
std::string_view QtOptionWord(std::string_view argument);

// Whether `argument` is one of Qt's command-line options, and whether it
// takes the next argument as its value. Qt reads each with one dash or two.
QtOption IsQtOption(std::string_view argument);

}  // namespace weekcal
