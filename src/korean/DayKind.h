#pragma once

// The kinds of what a day holds, in the one order in which a day's items
// are told: in a cell's description and tooltip, in the line under its
// number and in the almanac's lines of one day.

namespace weekcal {

enum class DayKind {
    Public,                // a public holiday by a standing rule: "추석", "1월 1일"
    Substitute,            // a substitute day (대체공휴일), computed or declared
    Election,              // an election day
    Declared,              // a day declared a holiday on its own: "임시공휴일"
    UserDayOff,            // one of the user's own days off
    UserAnniversary,       // a day the user keeps that is not a day off
    UserEvent,             // a timed event of the user's calendars: "09:30 회의"
    StatutoryAnniversary,  // a statutory anniversary (법정기념일), not a day off
    SolarTerm,             // one of the 24 solar terms
    FolkDay,               // a folk day (잡절): "단오"
    LunarDate,             // the lunar date
};

// The public holidays of every sub-kind: the day itself, substitute days,
// elections and declared days.
constexpr bool IsPublicHoliday(DayKind kind) {
    return kind <= DayKind::Declared;
}

// The days whose number a Korean calendar prints in red: the public
// holidays and the user's days off.
constexpr bool IsDayOff(DayKind kind) {
    return kind <= DayKind::UserDayOff;
}

// The place of `kind` among a day's items, first 0. The public holidays of
// every sub-kind share the first place, so that among themselves they keep
// the order PublicHolidays gives them.
constexpr int PlaceOf(DayKind kind) {
    return IsPublicHoliday(kind) ? 0 : static_cast<int>(kind) - static_cast<int>(DayKind::Declared);
}

static_assert(PlaceOf(DayKind::Substitute) == PlaceOf(DayKind::Public));
static_assert(PlaceOf(DayKind::Declared) < PlaceOf(DayKind::UserDayOff));
static_assert(PlaceOf(DayKind::UserDayOff) < PlaceOf(DayKind::UserAnniversary));
static_assert(PlaceOf(DayKind::UserAnniversary) < PlaceOf(DayKind::UserEvent));
static_assert(PlaceOf(DayKind::UserEvent) < PlaceOf(DayKind::StatutoryAnniversary));
static_assert(PlaceOf(DayKind::StatutoryAnniversary) < PlaceOf(DayKind::SolarTerm));
static_assert(PlaceOf(DayKind::FolkDay) < PlaceOf(DayKind::LunarDate));

}  // namespace weekcal
