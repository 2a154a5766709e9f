// Adding a line to a small text file, written whole through a temporary
// file in the same folder.

#include "runtime/FileAppend.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "runtime/ErrnoText.h"
#include "runtime/FileText.h"

namespace weekcal {

namespace {

namespace fs = std::filesystem;

constexpr int kMaxLinks = 40;  // as the kernel's own limit for a path

FileWriteResult Failure(const std::string& file, std::string reason) {
    return {FileWriteResult::Outcome::Failed, file, std::move(reason)};
}

// Creates a new file beside `target`, named ".NAME.PID-N" with the first N
// that no other file has, and opens it for writing; its name goes to
// `name`. `mode` is given to open(), which takes the process's umask off it
// as for any new file, without the umask being read or changed: setting it
// would change it for every thread of the process. -1 with errno set on
// failure.
int CreateTemporary(const fs::path& target, mode_t mode, std::string& name) {
    constexpr int kMaxTries = 1000;
    const std::string stem = "." + target.filename().string() + "." + std::to_string(::getpid());
    for (int attempt = 0; attempt < kMaxTries; ++attempt) {
        name = (target.parent_path() / (stem + "-" + std::to_string(attempt))).string();
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Writes all of `content` to `fd`; false with errno set on failure.
bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Flushes the folder's entries, so that a rename survives a crash; a
// folder that cannot be flushed costs only that.
void FlushFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Makes the folder of `target` when it is missing; a failure names it.
std::optional<FileWriteResult> MakeFolderOf(const std::string& target) {
    const fs::path folder = fs::path(target).parent_path();
    std::error_code error;
    if (folder.empty() || fs::is_directory(folder, error)) return std::nullopt;
    fs::create_directories(folder, error);
    if (error) return Failure(folder.string(), error.message());
    return std::nullopt;
}

// Writes `content` to a new temporary file beside `target`, flushed to the
// disk, then puts it in place: renamed over `target` when `replace`, else
// linked to it only if nothing is there (Unchanged otherwise). The file
// gets the permission bits `mode` when given, else those of any new file
// (0666 less the umask). The temporary file never stays behind.
FileWriteResult WriteWhole(const std::string& target, std::string_view content,
                           std::optional<mode_t> mode, bool replace) {
    const fs::path path(target);
    std::string temporary;
    const int fd = CreateTemporary(path, mode ? 0600 : 0666, temporary);
    if (fd < 0) return Failure(target, ErrnoText(errno));
    bool written = WriteAll(fd, content) && (!mode || ::fchmod(fd, *mode) == 0) && ::fsync(fd) == 0;
    int error = written ? 0 : errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    bool unchanged = false;
    if (written && replace && ::rename(temporary.c_str(), target.c_str()) != 0) {
        written = false;
        error = errno;
    } else if (written && !replace && ::link(temporary.c_str(), target.c_str()) != 0) {
        written = false;
        error = errno;
        unchanged = error == EEXIST;
    }
    // After a rename the name is gone already; otherwise it is removed here.
    if (!written || !replace) ::unlink(temporary.c_str());
    if (unchanged) return {FileWriteResult::Outcome::Unchanged, target, {}};
    if (!written) return Failure(target, ErrnoText(error));
    FlushFolder(path.parent_path().string());
    return {FileWriteResult::Outcome::Written, target, {}};
}

// The line end a file's lines end with: CRLF when its first one does.
std::string_view LineEndOf(std::string_view content) {
    const std::size_t newline = content.find('\n');
    return newline != std::string_view::npos && newline > 0 && content[newline - 1] == '\r' ? "\r\n"
                                                                                            : "\n";
}

}  // namespace

std::string FinalTarget(const std::string& path, std::string& error) {
    fs::path target(path);
    for (int links = 0;; ++links) {
        std::error_code failure;
        if (!fs::is_symlink(fs::symlink_status(target, failure))) return target.string();
        if (links == kMaxLinks) break;
        const fs::path next = fs::read_symlink(target, failure);
        if (failure) {
            error = failure.message();
            return {};
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    error = std::make_error_code(std::errc::too_many_symbolic_link_levels).message();
    return {};
}

FileWriteResult AppendLine(const std::string& path, std::string_view line, std::size_t limit,
                           const ContentRefusal& refuse) {
    std::string error;
    const std::string target = FinalTarget(path, error);
    if (target.empty()) return Failure(path, error);
    if (auto failure = MakeFolderOf(target)) return *failure;
    const FileText file = ReadFileText(target, limit);
    if (!file.Error.empty()) return Failure(target, file.Error);
    if (std::string refusal = refuse(file.Content); !refusal.empty()) {
        return {FileWriteResult::Outcome::Refused, target, std::move(refusal)};
    }
    std::optional<mode_t> mode;
    if (file.Found) {
        // A file the process may not write is not replaced behind its back.
        struct stat status = {};
        if (::stat(target.c_str(), &status) != 0 || ::access(target.c_str(), W_OK) != 0) {
            return Failure(target, ErrnoText(errno));
        }
        mode = status.st_mode & 07777;
    }
    const std::string_view lineEnd = LineEndOf(file.Content);
    std::string content = file.Content;
    if (!content.empty() && !content.ends_with('\n')) {
        // A final CR is the first half of a CRLF.
        content += content.ends_with('\r') && lineEnd == "\r\n" ? "\n" : lineEnd;
    }
    content.append(line).append(lineEnd);
    return WriteWhole(target, content, mode, true);
}

FileWriteResult CreateFileIfMissing(const std::string& path, std::string_view content) {
    std::string error;
    const std::string target = FinalTarget(path, error);
    if (target.empty()) return Failure(path, error);
    std::error_code failure;
    if (fs::symlink_status(target, failure).type() != fs::file_type::not_found) {
        return {FileWriteResult::Outcome::Unchanged, target, {}};
    }
    if (auto folderFailure = MakeFolderOf(target)) return *folderFailure;
    return WriteWhole(target, content, std::nullopt, false);
}

}  // namespace weekcal
