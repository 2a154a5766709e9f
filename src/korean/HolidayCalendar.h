#pragma once

// The public holidays, the user's own days and the statutory anniversaries
// together, looked up by day or by year.

#include <cstdint>
#include <string>
#include <vector>

#include "korean/Holidays.h"

namespace weekcal {

// The public holidays plus the user's own days, and the statutory
// anniversaries. The user's days only show as holidays: they move no
// substitute day and no election. Each lookup computes the year it needs
// (microseconds).
class HolidayCalendar {
  public:
    // userDays in any order; several may share a day, and keep their order.
    explicit HolidayCalendar(std::vector<Holiday> userDays = {});

    // The names of `day`'s days off, public ones first; empty when none.
    std::vector<std::string> NamesOf(DayNumber day) const;

    // The holidays of solar year `year`, the user's included, and its
    // statutory anniversaries (StatutoryAnniversaries), sorted by day; on one
    // day in the order of their kinds (PlaceOf).
    std::vector<Holiday> OfYear(std::int64_t year) const;

  private:
    std::vector<Holiday> userDays_;
};

}  // namespace weekcal
