#pragma once

// weekcal's own command line, read before Qt starts and before the display
// check, so that "--help" and "--version" need no display.
//
// The arguments are read from left to right. weekcal's own options end the
// reading where they ask to: "--help" (or "-h") and "--version" at once, as
// GNU programs do. Every other argument is Qt's: it is passed on to Qt
// unchanged, and where it is one of Qt's options that takes a value (such
// as "-platform NAME", with one dash or two), so is the next argument,
// which is never read as weekcal's own.

#include <cstddef>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace weekcal {

struct CommandLine {
    enum class Action {
        Open,     // start the window
        Help,     // print HelpText() and end
        Version,  // print VersionText() and end
    };
    Action Do = Action::Open;
    // The arguments for Qt, as indices into the argument list read: the
    // program's name (index 0) first, then every argument that is not
    // weekcal's own, in their order.
    std::vector<std::size_t> QtArguments;
};

// Reads `arguments` (the program's name first, as in argv).
CommandLine ReadCommandLine(std::span<const std::string_view> arguments);

// What "--help" prints: usage, weekcal's options and the common ones of Qt.
std::string HelpText();

// What "--version" prints: "weekcal <version>" and a newline, with the
// project's version.
std::string VersionText();

// For an action that ends the program without a window (not Action::Open):
// writes its text to `out` and returns the exit status, 0. When the text
// cannot be written (a full disk, a closed pipe), says so in one line on
// `err` and returns 1, as GNU programs do.
int AnswerWithoutWindow(const CommandLine& commandLine, std::FILE* out, std::FILE* err);

}  // namespace weekcal
