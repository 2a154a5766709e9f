#pragma once

// The public holidays, the user's own days and the statutory anniversaries
// together, looked up by day or by year.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "korean/DaySource.h"
#include "korean/Holidays.h"

namespace weekcal {

// The public holidays plus the user's own days (days off, anniversaries,
// events), and the statutory anniversaries. The user's days off only show
// as holidays: they move no substitute day and no election. Each lookup computes the year it needs
// (microseconds).
class HolidayCalendar {
  public:
    // userDays in any order; several may share a day, and keep their order.
    // The sources' days come after them, source by source.
    explicit HolidayCalendar(std::vector<Holiday> userDays = {},
                             std::vector<std::shared_ptr<const DaySource>> sources = {});

    // The names of `day`'s days off (IsDayOff), public ones first, then the
    // user's days off and the sources' days off; empty when none.
    // The window and the listings go through OfYear; the tests use this as
    // a second way to the same days off.
    std::vector<std::string> NamesOf(DayNumber day) const;

    // The holidays of solar year `year`, the user's included, and its
    // statutory anniversaries (StatutoryAnniversaries), sorted by day; on one
    // day in the order of their kinds (PlaceOf).
    std::vector<Holiday> OfYear(std::int64_t year) const;

    // OfYear(year), kept for the last two years asked for, so that stepping
    // through the weeks of a year computes it once, and a week across New
    // Year keeps both of its years. The reference holds until two other
    // years have been asked for since it was last asked for.
    //
    // Threads: every lookup may write the kept years (mutable) and ask the
    // sources, which keep their own; so a calendar is used by one thread
    // at a time, and moved whole, never shared, to another. The loader
    // builds one on whatever thread reads the sources; the window's thread
    // then owns it.
    const std::vector<Holiday>& KeptOfYear(std::int64_t year) const;

  private:
    struct KeptYear {
        std::int64_t Year;
        std::vector<Holiday> Days;
    };

    std::vector<Holiday> userDays_;
    std::vector<std::shared_ptr<const DaySource>> sources_;
    mutable std::array<std::optional<KeptYear>, 2> kept_;
    mutable std::size_t lessLately_ = 0;  // the slot to replace next
};

}  // namespace weekcal
