// The user's own days: reading holidays.tsv defensively, line by line.

#include "UserHolidays.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include "korean/UserDate.h"
#include "korean/UserFileRules.h"
#include "runtime/ConfigFolder.h"
#include "runtime/FileText.h"
#include "runtime/ProblemLine.h"
#include "runtime/Text.h"
#include "runtime/Utf8.h"

namespace weekcal {

namespace {

constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";
// The blanks before a comment: line ends are out already.
constexpr std::string_view kBlanks = kSpacesAndTabs;

// A line's name and the kind its mark gives: the last tab field, exactly
// 휴일 or 기념일, after a non-empty name. Without a mark, all of `text`
// (trimmed) is the name. The name and the mark lose the blanks a name
// loses (TrimmedName).
struct MarkedName {
    std::string_view Name;
    std::optional<DayKind> Kind;
};

MarkedName ReadMarkedName(std::string_view text) {
    const std::string_view trimmed = TrimmedName(text);
    const std::size_t tab = trimmed.rfind('\t');
    if (tab == std::string_view::npos) return {trimmed, std::nullopt};
    const std::string_view name = TrimmedName(trimmed.substr(0, tab));
    const std::string_view mark = TrimmedName(trimmed.substr(tab + 1));
    if (!name.empty() && mark == "휴일") return {name, DayKind::UserDayOff};
    if (!name.empty() && mark == "기념일") return {name, DayKind::UserAnniversary};
    return {trimmed, std::nullopt};
}

// The days a file's lines make, as they are read.
struct ReadDays {
    std::vector<Holiday> Once;
    std::vector<UserYearlyDay> Yearly;
};

// Reads one line (without its line end) into `days`; returns why it is
// bad, or empty when it is a day, blank or a comment.
std::string ReadLine(std::string_view line, ReadDays& days) {
    const std::size_t first = line.find_first_not_of(kBlanks);
    if (first == std::string_view::npos || line[first] == '#') return {};
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return "expected YYYY-MM-DD, a tab and a name";
    const UserDateReading date = ReadUserDate(line.substr(0, tab));
    if (!date.Date) return date.Error;
    const MarkedName marked = ReadMarkedName(line.substr(tab + 1));
    if (std::string error = DayNameError(marked.Name); !error.empty()) return error;
    std::string name(marked.Name);
    std::string origin = UserDayOrigin(*date.Date, name);
    if (date.Date->Repeat == UserDateRepeat::Once) {
        days.Once.push_back({DayNumberFromCivil(*date.Date->Year, date.Date->Month, date.Date->Day),
                             std::move(name), marked.Kind.value_or(DayKind::UserDayOff), false,
                             std::move(origin)});
    } else {
        days.Yearly.push_back({*date.Date, std::move(name),
                               marked.Kind.value_or(DayKind::UserAnniversary), std::move(origin)});
    }
    return {};
}

UserHolidays Refused(std::string_view fileName, const std::string& reason) {
    return {{}, {FileProblem(fileName, reason)}};
}

}  // namespace

UserHolidays ReadUserHolidays(std::string_view content, std::string_view fileName) {
    if (const FileRefusalReading refusal = RefusalOf(content);
        refusal.Refusal != FileRefusal::None) {
        return Refused(fileName, RefusalText(refusal));
    }
    UserHolidays result;
    ReadDays days;
    std::string_view rest = content;
    if (rest.starts_with(kByteOrderMark)) rest.remove_prefix(kByteOrderMark.size());
    for (std::size_t number = 1; !rest.empty(); ++number) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (const std::string error = ReadLine(line, days); !error.empty()) {
            result.Errors.push_back(FileLineProblem(fileName, number, error));
        }
    }
    result.Days = std::move(days.Once);
    result.Yearly = std::make_shared<const UserYearlyDays>(std::move(days.Yearly));
    return result;
}

std::string UserHolidaysInFolder(const std::string& folder) {
    return folder.empty() ? std::string() : folder + "/holidays.tsv";
}

std::string UserHolidaysPath(const char* xdgConfigHome, const char* home) {
    return UserHolidaysInFolder(FindConfigFolder(xdgConfigHome, home).Path);
}

std::string UserHolidaysPath() {
    return UserHolidaysInFolder(ConfigFolderPath());
}

UserHolidays LoadUserHolidays(const std::string& path) {
    if (path.empty()) return {};
    const FileText file = ReadFileText(path, kMaxUserHolidaysFileSize);
    if (!file.Found) return {};
    if (!file.Error.empty()) return Refused(path, file.Error);
    return ReadUserHolidays(file.Content, path);
}

}  // namespace weekcal
