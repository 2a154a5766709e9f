#pragma once

// The one form of the line weekcal writes to standard error of a file it
// cannot read whole, or of one line of it that it leaves out:
//
//     weekcal: FILE: reason
//     weekcal: FILE:LINE: reason
//
// FILE is the path as given, with control characters written as escapes
// (Escaped), so that a file's name cannot move the terminal's cursor.

#include <cstddef>
#include <string>
#include <string_view>

namespace weekcal {

// "weekcal: FILE: reason\n".
std::string FileProblem(std::string_view file, std::string_view reason);

// "weekcal: FILE:LINE: reason\n"; `line` counts from 1.
std::string FileLineProblem(std::string_view file, std::size_t line, std::string_view reason);

}  // namespace weekcal
