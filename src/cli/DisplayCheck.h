#pragma once

// Whether Qt's chosen platform has a display to open, checked before Qt
// starts: Qt ends the process with an abort when it finds none.

#include <functional>
#include <string>
#include <string_view>

namespace weekcal {

// Qt's choice of platform, read as QGuiApplication reads it.
struct PlatformChoice {
    // "-platform NAME" (or "--platform NAME") from the command line, else
    // QT_QPA_PLATFORM: entries "name[:options]" separated by ";", each
    // tried in turn. Empty for Qt's default, the desktop's window system.
    std::string Platforms;
    // Whether "-display NAME" names the X display instead of DISPLAY.
    bool DisplayArgument = false;
};

// Reads the platform choice from Qt's arguments `argv` (the program's name
// first) and the value of QT_QPA_PLATFORM (null when it is not set). The
// arguments are read as Qt reads them: each of Qt's options (see
// IsQtOption) takes its value with it, so a value that looks like an
// option ("-qwindowtitle -platform") is only a value; the last "-platform"
// counts, and one without a value is left out. An argument that is none of
// Qt's options is passed over.
PlatformChoice ReadPlatformChoice(int argc, const char* const* argv, const char* qtQpaPlatform);

// What keeps every platform of `choice` from opening a display, as the
// unset variables that would name one, e.g. "DISPLAY and WAYLAND_DISPLAY
// are not set"; empty when one of them can start. X (xcb) needs DISPLAY,
// Wayland needs WAYLAND_DISPLAY (or an inherited WAYLAND_SOCKET), and the
// default needs either; every other platform (offscreen, minimal, vnc,
// eglfs...) needs none. `isSet` tells whether an environment variable is
// set and not empty.
std::string MissingDisplay(const PlatformChoice& choice,
                           const std::function<bool(const char*)>& isSet);

// Checks the process's own command line and environment before Qt starts,
// since Qt aborts the process when its platform finds no display. When
// nothing can open, prints one line on standard error, e.g.
// "weekcal: cannot open a display (DISPLAY and WAYLAND_DISPLAY are not
// set)", and returns false.
bool CheckDisplay(int argc, const char* const* argv);

}  // namespace weekcal
