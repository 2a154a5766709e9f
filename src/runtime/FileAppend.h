#pragma once

// Adding a line to a small text file that the user keeps, and making such
// a file: written whole or not at all. The new content goes to a temporary
// file in the same folder, is flushed to the disk and then renamed over
// the file, so that a crash or a full disk leaves the old file or the new
// one, never a part. A symbolic link is written through to the file it
// names, and stays a link.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace weekcal {

// What became of a write.
struct FileWriteResult {
    enum class Outcome {
        Written,
        Unchanged,  // CreateFileIfMissing: the file was there already
        Refused,    // the content read was refused; Reason is the refusal's
        Failed,     // File could not be read or written; Reason says why
    };
    Outcome Result = Outcome::Failed;
    std::string File;    // the file (or folder) a failure concerns
    std::string Reason;  // e.g. "Permission denied"; empty when Written or Unchanged
};

// Says why a file's content is not to be written to (empty when it may
// be): a file the program would not read is not written either.
using ContentRefusal = std::function<std::string(std::string_view content)>;

// The file that `path` names: `path` itself, or the end of its chain of
// symbolic links (a relative link is taken from its own folder), which may
// not exist yet. Empty, with `error` set, for a chain of more than 40 links.
std::string FinalTarget(const std::string& path, std::string& error);

// Appends `line` (without a line end) as the last line of the file at
// `path`, making the file and its folder when missing. The file is read
// just before (up to limit + 1 bytes) and every byte of it is kept; a
// missing final line end is written first. The line ends are the file's
// own: CRLF when its first line ends so, else LF. The written file keeps
// the old one's permission bits; a new file gets 0666 less the umask. A
// file that the process may not write is not replaced. `refuse` sees the
// content read; when it objects, nothing is written.
FileWriteResult AppendLine(const std::string& path, std::string_view line, std::size_t limit,
                           const ContentRefusal& refuse);

// Writes `content` as the file at `path`, making its folder when missing,
// unless a file (or anything else) is there already: then it is left as it
// is (Unchanged).
FileWriteResult CreateFileIfMissing(const std::string& path, std::string_view content);

}  // namespace weekcal
