#pragma once

// weekcal's configuration folder, which holds the user's settings
// (weekcal.conf) and the user's own days (holidays.tsv).

#include <string>

namespace weekcal {

// The folder, or why there is none.
struct ConfigFolder {
    std::string Path;     // absolute, without a final '/'; empty when there is none
    std::string Missing;  // why there is none, e.g. "HOME is not set"; empty when Path is set
};

// The folder from the values of XDG_CONFIG_HOME and HOME (null when
// unset), as the XDG Base Directory rules find it:
// - "$XDG_CONFIG_HOME/weekcal" when XDG_CONFIG_HOME is an absolute path;
//   unset, empty or relative, it is ignored;
// - else "$HOME/.config/weekcal" when HOME is an absolute path;
// - else none: HOME unset, empty or relative names no folder (not the
//   root folder, not the working folder), and Missing says which.
// A final '/' of either value is dropped.
ConfigFolder FindConfigFolder(const char* xdgConfigHome, const char* home);

// The folder from this process's environment; empty when there is none.
// Then the settings are neither read nor written and the user's days are
// not read, and the first call says so on standard error, once for the
// process:
//   "weekcal: no configuration folder (HOME is not set); settings are not
//   kept and holidays.tsv is not read"
std::string ConfigFolderPath();

}  // namespace weekcal
