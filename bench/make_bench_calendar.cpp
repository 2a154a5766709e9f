// Writes the benchmarks' calendar file (BenchCalendar.h) to standard
// output, for bench/run.sh's start-up with a calendar file.

#include <cstdio>

#include "BenchCalendar.h"

int main() {
    const std::string file = weekcal::BenchCalendar();
    return std::fwrite(file.data(), 1, file.size(), stdout) == file.size() ? 0 : 1;
}
