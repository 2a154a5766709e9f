// weekcal's configuration folder, found from XDG_CONFIG_HOME and HOME.

#include "runtime/ConfigFolder.h"

#include <cstdio>
#include <cstdlib>

#include "runtime/Text.h"

namespace weekcal {

namespace {

bool IsAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

std::string WithoutFinalSlashes(std::string path) {
    while (!path.empty() && path.back() == '/') path.pop_back();
    return path;
}

// Why HOME names no folder.
std::string HomeFault(const char* home) {
    if (home == nullptr) return "HOME is not set";
    if (home[0] == '\0') return "HOME is empty";
    return "HOME " + Quoted(home) + " is not an absolute path";
}

}  // namespace

ConfigFolder FindConfigFolder(const char* xdgConfigHome, const char* home) {
    if (IsAbsolute(xdgConfigHome)) return {WithoutFinalSlashes(xdgConfigHome) + "/weekcal", {}};
    if (IsAbsolute(home)) return {WithoutFinalSlashes(home) + "/.config/weekcal", {}};
    return {{}, HomeFault(home)};
}

std::string ConfigFolderPath() {
    const ConfigFolder folder =
        FindConfigFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    static bool told = false;
    if (folder.Path.empty() && !told) {
        told = true;
        std::fprintf(stderr,
                     "weekcal: no configuration folder (%s); settings are not kept and "
                     "holidays.tsv is not read\n",
                     folder.Missing.c_str());
    }
    return folder.Path;
}

}  // namespace weekcal
