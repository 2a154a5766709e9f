// Writes the tables of the Korean almanac that weekcal carries:
//
//   make_almanac_tables SOURCE_DIR     writes src/korean/SolarTermTable.inc
//                                      and src/korean/ComputedLunarTable.inc
//   make_almanac_tables --uncertain    prints, as Markdown, the events whose
//                                      Korean day Delta T could change
//
// Computing them takes a few seconds; docs/korean-days.md tells when to run
// it.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "AlmanacTables.h"
#include "Uncertain.h"
#include "korean/AlmanacTableLayout.h"

using namespace weekcal;
using namespace weekcal::almanac;

namespace {

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    file.close();
    if (!file) {
        std::cerr << "make_almanac_tables: cannot write " << path << "\n";
        return false;
    }
    std::cout << "wrote " << path << "\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_almanac_tables SOURCE_DIR | --uncertain\n";
        return 2;
    }
    const Almanac almanac = ComputeAlmanac(kFirstComputedLunarYear, kLastLunarYear);
    if (std::string_view(argv[1]) == "--uncertain") {
        std::cout << UncertainEventsText(almanac);
        return 0;
    }
    const std::string korean = std::string(argv[1]) + "/src/korean/";
    const bool written =
        WriteFile(korean + "SolarTermTable.inc",
                  SolarTermTableText(almanac, kFirstTermTableYear, kLastTermYear)) &&
        WriteFile(korean + "ComputedLunarTable.inc",
                  LunarTableText(almanac, kFirstCarriedComputedLunarYear, kLastLunarYear));
    return written ? 0 : 1;
}
