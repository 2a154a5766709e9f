#pragma once

// What "--help" and "--version" print.

#include <string>

namespace weekcal {

// What "--help" prints: usage, weekcal's options, the window's keys and
// the common ones of Qt.
std::string HelpText();

// What "--version" prints: "weekcal <version>" and a newline, with the
// project's version.
std::string VersionText();

}  // namespace weekcal
