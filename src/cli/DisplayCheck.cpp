// The display check: Qt's platform choice read from its arguments and the
// environment, and what each platform needs to open a display.

#include "cli/DisplayCheck.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "cli/QtOptions.h"

namespace weekcal {

namespace {

// The variables that one platform entry needs, any one of them enough;
// none for a platform that opens no display, or for X given "-display".
std::vector<const char*> NeededVariables(std::string_view entry, bool displayArgument) {
    const std::string_view name = entry.substr(0, entry.find(':'));
    if (name == "xcb") return displayArgument ? std::vector<const char*>{} : std::vector{"DISPLAY"};
    if (name.starts_with("wayland")) return {"WAYLAND_DISPLAY", "WAYLAND_SOCKET"};
    return {};
}

std::vector<std::string_view> Entries(std::string_view platforms) {
    std::vector<std::string_view> entries;
    while (!platforms.empty()) {
        const std::size_t end = std::min(platforms.find(';'), platforms.size());
        if (end > 0) entries.push_back(platforms.substr(0, end));
        platforms.remove_prefix(std::min(end + 1, platforms.size()));
    }
    return entries;
}

// "A is", "A and B are", "A, B and C are" ... "not set".
std::string NotSet(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text + (names.size() == 1 ? " is not set" : " are not set");
}

}  // namespace

PlatformChoice ReadPlatformChoice(int argc, const char* const* argv, const char* qtQpaPlatform) {
    PlatformChoice choice;
    if (qtQpaPlatform) choice.Platforms = qtQpaPlatform;
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view argument = argv[i];
        if (IsQtOption(argument) != QtOption::WithValue) continue;
        const std::string_view value = argv[++i];
        const std::string_view word = QtOptionWord(argument);
        if (word == "platform") choice.Platforms = value;
        if (word == "display") choice.DisplayArgument = true;
    }
    return choice;
}

std::string MissingDisplay(const PlatformChoice& choice,
                           const std::function<bool(const char*)>& isSet) {
    std::vector<std::string_view> entries = Entries(choice.Platforms);
    // Qt's default: X, or Wayland in a Wayland session.
    if (entries.empty()) entries = {"xcb", "wayland"};
    std::vector<std::string> missing;
    for (const std::string_view entry : entries) {
        const std::vector<const char*> needed = NeededVariables(entry, choice.DisplayArgument);
        if (needed.empty()) return {};
        if (std::any_of(needed.begin(), needed.end(), isSet)) return {};
        if (std::find(missing.begin(), missing.end(), needed.front()) == missing.end()) {
            missing.emplace_back(needed.front());
        }
    }
    return NotSet(missing);
}

bool CheckDisplay(int argc, const char* const* argv) {
    const PlatformChoice choice = ReadPlatformChoice(argc, argv, std::getenv("QT_QPA_PLATFORM"));
    const std::string missing = MissingDisplay(choice, [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    });
    if (missing.empty()) return true;
    std::fprintf(stderr, "weekcal: cannot open a display (%s)\n", missing.c_str());
    return false;
}

}  // namespace weekcal
