#pragma once

// Reading a small text file that the user keeps, without waiting on it: only
// a regular file is opened, since opening a pipe or a device could wait,
// or never end.

#include <cstddef>
#include <string>

namespace weekcal {

// A file's bytes, read only when it is a regular file and only up to
// limit + 1 bytes (enough to tell that it is too large).
struct FileText {
    bool Found = false;  // false: the file (or a folder on its path) does not exist
    std::string Content;
    std::string Error;  // why it could not be read, e.g. "Permission denied"; empty when read
};
FileText ReadFileText(const std::string& path, std::size_t limit);

}  // namespace weekcal
