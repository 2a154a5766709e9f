#pragma once

// The irregular days' data (irregular-days.tsv, compiled in): the days
// declared one by one and the terms of office whose end fixes the
// ordinary election days.

#include <cstdint>
#include <span>
#include <string_view>

#include "korean/DayKind.h"
#include "korean/Elections.h"
#include "runtime/DateTime.h"

namespace weekcal {

// A civil date as the data writes it.
struct DataDate {
    std::int64_t Year;
    unsigned Month;
    unsigned Day;
};

constexpr DayNumber DayOf(const DataDate& date) {
    return DayNumberFromCivil(date.Year, date.Month, date.Day);
}

// A declared day: Kind is Election, Substitute or Declared.
struct DataDay {
    DataDate Date;
    DayKind Kind;
    std::string_view Name;
};

struct TermRecord {
    ElectionKind Kind;
    DataDate TermEnd;
    bool WasHeld;
    DataDate Held;    // when WasHeld
    unsigned Number;  // the Assembly's ordinal; 0 for the other kinds
    std::string_view Name;
};

// The declared days, by day.
std::span<const DataDay> DeclaredDays();

// The terms of office, in the data's order; of each kind, only the last
// may await its election.
std::span<const TermRecord> TermRecords();

}  // namespace weekcal
