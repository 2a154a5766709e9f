// The line weekcal writes to standard error of a file, or of one of its
// lines, that it cannot read.

#include "runtime/ProblemLine.h"

#include "runtime/Text.h"

namespace weekcal {

std::string FileProblem(std::string_view file, std::string_view reason) {
    return "weekcal: " + Escaped(file) + ": " + std::string(reason) + "\n";
}

std::string FileLineProblem(std::string_view file, std::size_t line, std::string_view reason) {
    return "weekcal: " + Escaped(file) + ":" + std::to_string(line) + ": " + std::string(reason) +
           "\n";
}

}  // namespace weekcal
