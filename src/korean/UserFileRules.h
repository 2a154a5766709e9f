#pragma once

// What the user's file of days accepts as a whole and as a day's name, so
// that the reader, the window's 내 날 추가 and the calendar files' reader
// (for summaries) judge by the same rules: a
// file larger than kMaxUserHolidaysFileSize, holding a NUL byte or not
// valid UTF-8 is refused whole; a name, without the blanks at its ends
// (TrimmedName), is non-empty, free of control characters and at most
// kMaxHolidayNameLength characters long.

#include <cstddef>
#include <string>
#include <string_view>

namespace weekcal {

// A larger file is not read: a list of days is a few kilobytes.
inline constexpr std::size_t kMaxUserHolidaysFileSize = 1024 * 1024;

// The most characters (Unicode code points) a name may have.
inline constexpr std::size_t kMaxHolidayNameLength = 100;

// Why a whole file's content is refused.
enum class FileRefusal {
    None,
    TooLarge,     // over kMaxUserHolidaysFileSize bytes
    NulByte,      // a NUL byte on Line
    InvalidUtf8,  // the first byte that is not UTF-8 is on Line
};
struct FileRefusalReading {
    FileRefusal Refusal = FileRefusal::None;
    std::size_t Line = 0;  // 1-based; 0 for None and TooLarge
};
FileRefusalReading RefusalOf(std::string_view content);

// The reason in English, as the reader writes it on standard error:
// "larger than 1 MiB", "not a text file: NUL byte on line 3", "not a text
// file: invalid UTF-8 on line 3"; empty for None.
std::string RefusalText(const FileRefusalReading& reading);

// `name` (UTF-8) without the blanks at either end: tabs and Unicode's
// space separators (general category Zs: U+0020, U+00A0, U+1680, U+2000
// to U+200A, U+202F, U+205F and the ideographic space U+3000, which a name
// typed or pasted from a Korean text may bring). Line ends and the other
// control characters are no blanks, since a name refuses them, nor is a
// byte that is not UTF-8. The one trimming of a day's name: the file's
// reader, 내 날 추가 and its line, and the calendar files' summaries.
std::string_view TrimmedName(std::string_view name);

// Why a name (already trimmed) cannot be a day's name.
enum class NameFault {
    None,
    Empty,
    InvalidUtf8,  // only for text not checked as a whole file before
    TooLong,      // over kMaxHolidayNameLength characters
    Control,      // a C0 or C1 control character or DEL: the first is Control
};
struct NameCheck {
    NameFault Fault = NameFault::None;
    char32_t Control = 0;
};
NameCheck CheckHolidayName(std::string_view name);

// The reason in English, as the reader writes it: "empty name", "name is
// not valid UTF-8", "name longer than 100 characters", "control character
// U+001B in the name"; empty for None.
std::string NameFaultText(const NameCheck& check);

// NameFaultText(CheckHolidayName(name)): why `name` cannot be a day's name,
// empty when it can; for the holiday file's names and the calendar files'
// summaries alike.
std::string DayNameError(std::string_view name);

// "U+001B", "U+10FFFF".
std::string CodePointText(char32_t c);

}  // namespace weekcal
