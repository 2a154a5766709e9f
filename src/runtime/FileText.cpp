// Reading a small text file that the user keeps, without waiting on it.

#include "runtime/FileText.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "runtime/ErrnoText.h"

namespace weekcal {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

FileText ReadFileText(const std::string& path, std::size_t limit) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) return {};
    if (error) return {true, {}, error.message()};
    if (fs::is_directory(status)) {
        return {true, {}, std::make_error_code(std::errc::is_a_directory).message()};
    }
    // Not a pipe or a device: opening one could wait, or never end.
    if (!fs::is_regular_file(status)) return {true, {}, "not a regular file"};
    errno = 0;
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return {true, {}, ErrnoText(errno)};
    std::string content(limit + 1, '\0');
    errno = 0;
    content.resize(std::fread(content.data(), 1, content.size(), file.get()));
    if (std::ferror(file.get())) return {true, {}, ErrnoText(errno)};
    return {true, std::move(content), {}};
}

}  // namespace weekcal
