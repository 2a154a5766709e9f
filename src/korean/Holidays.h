#pragma once

// The public holidays of the Republic of Korea (관공서의 공휴일), by the
// rules in force in each year from 1949 on, with the irregular days
// (elections, 임시공휴일) kept as data; and the user's own days.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/DateTime.h"

namespace weekcal {

struct Holiday {
    DayNumber Day;
    std::string Name;  // as the official calendar writes it: "설날", "대체공휴일(추석)"

    friend bool operator==(const Holiday&, const Holiday&) = default;
};

// The named holidays of solar year `year`, sorted by day (several on one
// day keep a fixed order). Years before 1949 have none; lunar holidays only
// where the lunar tables reach. Defined for every year 100 to 9999.
std::vector<Holiday> PublicHolidays(std::int64_t year);

// The public holidays plus the user's own days, looked up by day.
class HolidayCalendar {
  public:
    explicit HolidayCalendar(std::vector<Holiday> userDays = {});

    // The names of `day`'s holidays, public ones first; empty when none.
    std::vector<std::string> NamesOf(DayNumber day) const;

    // The holidays of solar year `year`, the user's included, sorted by day.
    std::vector<Holiday> OfYear(std::int64_t year) const;

  private:
    std::vector<Holiday> userDays_;
};

}  // namespace weekcal
