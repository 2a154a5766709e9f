// The user's calendar files: every *.ics file in the configuration folder.

#include "ical/CalendarFolder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "ical/CalendarFileDays.h"
#include "ical/IcsReader.h"
#include "runtime/FileText.h"
#include "runtime/ProblemLine.h"

namespace weekcal {

// Finds the *.ics files of a folder and reads them into one source of days. CalendarFilePaths
// lists the paths in name order; LoadCalendarFiles reads each path with a size limit, parses it
// with ReadCalendarText, gathers every file's error lines into one list and hands the parsed files
// to one CalendarFileDays. A file that cannot be read gives one error line and is skipped, and the
// rest are still used.
std::vector<std::string> CalendarFilePaths(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> paths;
    if (folder.empty()) return paths;
    std::error_code error;
    // With the error_code form, a folder that is missing or fails partway stops the loop without
    // throwing and keeps the paths found so far.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() > 4 && name.ends_with(".ics") && !name.starts_with('.')) {
            paths.push_back(it->path().string());
        }
    }
    // Directory order is unspecified, so sorting gives the name order in which files are read and
    // their errors listed.
    std::sort(paths.begin(), paths.end());
    return paths;
}

CalendarFiles LoadCalendarFiles(const std::string& folder) {
    std::vector<CalendarFile> files;
    std::vector<std::string> errors;
    for (const std::string& path : CalendarFilePaths(folder)) {
        const FileText text = ReadFileText(path, kMaxCalendarFileSize);
        if (!text.Found || !text.Error.empty()) {
            // A link to a calendar that is gone is not found.
            const std::string reason = text.Found ? text.Error : "no such file (a broken link?)";
            errors.push_back(FileProblem(path, reason));
            continue;
        }
        CalendarFile file = ReadCalendarText(text.Content, path);
        errors.insert(errors.end(), file.Errors.begin(), file.Errors.end());
        // The lines now live in `errors`, so clearing them here reports each line once.
        file.Errors.clear();
        files.push_back(std::move(file));
    }
    // Built even when no file was read, so Days is never null.
    return {std::make_shared<const CalendarFileDays>(std::move(files)), std::move(errors)};
}

}  // namespace weekcal
