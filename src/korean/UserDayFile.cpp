// The user's file of days for the window: added to, made, described and
// read again when it changes.

#include "korean/UserDayFile.h"

#include <sys/stat.h>

#include <chrono>

#include "runtime/Text.h"

namespace weekcal {

// Every line of the header begins with '#', the example lines too, and the examples separate date,
// name and mark with a real tab (\t), as a day's line must.
const std::string_view kUserFileHeader =
    "# weekcal의 내 날: 한 줄에 하루씩 적고, 날짜와 이름 사이에는 탭을 둡니다.\n"
    "# '#'으로 시작하는 줄과 빈 줄은 읽지 않습니다.\n"
    "#   YYYY-MM-DD 이름              그날 한 번, 쉬는 날(내 휴일)\n"
    "#   매년 YYYY-MM-DD 이름         그해부터 해마다 양력으로(내 기념일)\n"
    "#   음력 YYYY-MM-DD 이름         그해부터 해마다 음력으로, 윤달은 YYYY-윤MM-DD\n"
    "#   연도를 빼고 MM-DD로 적으면 모든 해에 있습니다.\n"
    "#   이름 뒤에 탭과 '휴일'이나 '기념일'을 적으면 쉬는 날인지를 바꿉니다.\n"
    "# 보기:\n"
    "# 2026-12-24\t회사 휴무\n"
    "# 매년 1998-03-14\t결혼기념일\n"
    "# 매년 05-01\t창립기념일\t휴일\n"
    "# 음력 1950-08-13\t어머니 생신\n"
    "# 음력 1957-윤08-01\t할아버지 생신\n";

namespace {

// Why the reader refuses the whole file, as the end of a Korean sentence.
std::string RefusalReason(const FileRefusalReading& refusal) {
    // Built before the switch for every kind of refusal; for TooLarge the reading's Line is 0 and
    // this label goes unused.
    const std::string line = std::to_string(refusal.Line) + "번째 줄";
    switch (refusal.Refusal) {
        case FileRefusal::None:
            break;
        case FileRefusal::TooLarge:
            return "파일이 1 MiB보다 큽니다.";
        case FileRefusal::NulByte:
            return line + "에 NUL 바이트가 있어 텍스트 파일이 아닙니다.";
        case FileRefusal::InvalidUtf8:
            return line + "이 UTF-8이 아니어서 텍스트 파일이 아닙니다.";
    }
    // Reached only for None. RefusedText is called only for a refusal, so this empty reason never
    // ends one of its sentences.
    return {};
}

std::string RefusedText(const FileRefusalReading& refusal) {
    return "weekcal이 읽지 않는 파일이어서 날을 더할 수 없습니다. " + RefusalReason(refusal);
}

}  // namespace

FileWriteResult AddUserDayLine(const std::string& path, std::string_view line) {
    // As the header states, the check returns empty to let the line be written, or the Korean
    // sentence that the append is refused with.
    return AppendLine(path, line, kMaxUserHolidaysFileSize, [](std::string_view content) {
        const FileRefusalReading refusal = RefusalOf(content);
        return refusal.Refusal == FileRefusal::None ? std::string() : RefusedText(refusal);
    });
}

FileWriteResult CreateUserFile(const std::string& path) {
    return CreateFileIfMissing(path, kUserFileHeader);
}

std::string UserFileStateText(const std::string& path, bool& refused) {
    // Reset first so every return leaves it set; only a missing settings folder and a refused file
    // make it true.
    refused = false;
    if (path.empty()) {
        refused = true;
        return "설정 폴더가 없어 내 날을 더할 수 없습니다.";
    }
    const FileText file = ReadFileText(path, kMaxUserHolidaysFileSize);
    // A missing file gets no message and is not refused.
    if (!file.Found) return {};
    // A file that cannot be read is reported, but refused stays false.
    if (!file.Error.empty()) return "파일을 읽을 수 없습니다: " + file.Error;
    if (const FileRefusalReading refusal = RefusalOf(file.Content);
        refusal.Refusal != FileRefusal::None) {
        refused = true;
        return RefusedText(refusal);
    }
    // The whole file is read as the reader reads it, only to count the lines it could not read.
    const std::size_t bad = ReadUserHolidays(file.Content, path).Errors.size();
    if (bad == 0) return {};
    return "파일에서 읽지 못하는 줄이 " + std::to_string(bad) +
           "개 있습니다. 내 날 파일 열기로 고칠 수 있습니다.";
}

UserFileWatch::Stamp UserFileWatch::StampOf(const std::string& path) {
    struct stat status = {};
    // An empty path or a failed stat gives the default stamp (Exists false), and all such stamps
    // compare equal.
    if (path.empty() || ::stat(path.c_str(), &status) != 0) return {};
    return {true,
            static_cast<std::uint64_t>(status.st_dev),
            static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::uint64_t>(status.st_size),
            static_cast<std::int64_t>(status.st_mtim.tv_sec),
            static_cast<std::int64_t>(status.st_mtim.tv_nsec)};
}

bool UserFileWatch::Changed(const std::string& path) {
    const Stamp stamp = StampOf(path);
    // The fast path needs an earlier read of the same path with an unchanged stamp that was not
    // too recent to trust.
    if (read_ && path == path_ && stamp == stamp_ && !racy_) return false;
    FileText file = path.empty() ? FileText{} : ReadFileText(path, kMaxUserHolidaysFileSize);
    // The first call, or a new path, always counts as a change. Otherwise the outcome of the read
    // (found, error and content) is compared, not the stamp.
    const bool same = read_ && path == path_ && file.Found == file_.Found &&
                      file.Error == file_.Error && file.Content == file_.Content;
    read_ = true;
    path_ = path;
    stamp_ = stamp;
    // A file changed again within the file system's clock tick keeps its
    // time, and may keep its size: while its time is that recent, its
    // content is compared.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The modification time as a time since the epoch, compared with the system clock. For
    // example, a file changed at 10.5 s and checked at 11.9 s is 1.4 s old, so racy_ is set and
    // the next call reads it again even if the stamp matches.
    const auto changed =
        std::chrono::seconds(stamp.Seconds) + std::chrono::nanoseconds(stamp.Nanoseconds);
    // A missing file is never racy.
    racy_ = stamp.Exists && now - changed < std::chrono::seconds(2);
    file_ = std::move(file);
    return !same;
}

}  // namespace weekcal
