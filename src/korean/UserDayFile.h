#pragma once

// The user's file of days as the window's 내 날 추가 and 내 날 파일 열기 use
// it: a line added safely, the file made with a header that shows its
// lines, what the dialog says of the file's state, and the file read again
// only when it has changed.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "korean/UserHolidays.h"
#include "runtime/FileAppend.h"

namespace weekcal {

// The comment lines a new file starts with: the lines it takes, in Korean.
extern const std::string_view kUserFileHeader;

// Appends `line` to the user's file at `path` (AppendLine): every byte of
// the file is kept, and a file the reader would refuse whole is not
// written (Refused, with the reason as a Korean sentence).
FileWriteResult AddUserDayLine(const std::string& path, std::string_view line);

// Makes the user's file at `path`, with kUserFileHeader, unless it exists.
FileWriteResult CreateUserFile(const std::string& path);

// What the dialog says of the file at `path`, as it is now, in Korean:
// how many of its lines are not read, or why it is refused whole or
// cannot be read; empty for a missing file and for one whose every line
// is read. `refused` is set when no line can be added to it.
std::string UserFileStateText(const std::string& path, bool& refused);

// Whether the user's file has changed, so that it is read again only then.
class UserFileWatch {
  public:
    // True when the content of the file at `path` (or whether it can be
    // read) differs from what the last call found, the first call
    // included; false when it is the same. A file whose size, modification
    // time and identity are unchanged is not read, unless its time was
    // within two seconds of the last call, when a change need not show in
    // it.
    bool Changed(const std::string& path);

  private:
    struct Stamp {
        bool Exists = false;
        std::uint64_t Device = 0, Inode = 0, Size = 0;
        std::int64_t Seconds = 0, Nanoseconds = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    static Stamp StampOf(const std::string& path);

    bool read_ = false;
    bool racy_ = false;  // the stamp is too recent to tell a change
    std::string path_;
    Stamp stamp_;
    FileText file_;
};

}  // namespace weekcal
