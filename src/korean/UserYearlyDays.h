#pragma once

// The yearly lines of the user's holiday file as a source of days: a solar
// day every year (매년), a lunar day every year (음력), each from its first
// year on.
//
// A solar 29 February falls on 28 February in a common year. A lunar day
// follows the rules households keep (LunarSkip::Backward): a leap month's
// day is kept in the leap month in the years that have it, otherwise in
// the ordinary month of the same number; an ordinary month's day is never
// kept in a leap month; the 30th of a month of 29 days is kept on the
// 29th. Lunar days are kept only where the lunar calendar reaches.

#include <cstdint>
#include <string>
#include <vector>

#include "korean/DaySource.h"
#include "korean/UserDate.h"

namespace weekcal {

// A yearly line: its date (SolarYearly or LunarYearly), its name, its kind
// (UserAnniversary, or UserDayOff for a line marked 휴일) and its origin
// (UserDayOrigin).
struct UserYearlyDay {
    UserDate Date;
    std::string Name;
    DayKind Kind = DayKind::UserAnniversary;
    std::string Origin;

    friend bool operator==(const UserYearlyDay&, const UserYearlyDay&) = default;
};

// The solar days of `date` (a yearly date) in solar year `year`, in order:
// none before its first year or where the lunar calendar does not reach,
// else one, or for a lunar day two when one lunar year's day falls early
// in January and the next one's late in December.
std::vector<DayNumber> UserYearlyDaysIn(const UserDate& date, std::int64_t year);

class UserYearlyDays final : public DaySource {
  public:
    // `days` in the file's order, which days on one date keep.
    explicit UserYearlyDays(std::vector<UserYearlyDay> days);

    const std::vector<UserYearlyDay>& Days() const { return days_; }

    // Each day's Holiday in `year`, with its name, kind and origin, in the
    // order of Days().
    void AddDaysOfYear(std::int64_t year, std::vector<Holiday>& days) const override;

  private:
    std::vector<UserYearlyDay> days_;
};

}  // namespace weekcal
