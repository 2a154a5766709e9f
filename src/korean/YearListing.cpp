// The listings of a whole year, "--holidays" and "--almanac".

#include "korean/YearListing.h"

#include <algorithm>
#include <optional>
#include <string>

#include "calendar/IsoDate.h"
#include "korean/FolkDays.h"
#include "korean/Lunar.h"
#include "korean/SolarTerms.h"

namespace weekcal {

namespace {

// The origin of the first day of a lunar month: the month, by its lunar
// year, number and leap: "lunar month 2023-02 leap".
std::string LunarMonthOrigin(const LunarDate& month) {
    return "lunar month " + std::to_string(month.Year) + "-" + (month.Month < 10 ? "0" : "") +
           std::to_string(month.Month) + (month.Leap ? " leap" : "");
}

// The first day of each lunar month that begins in [first, pastLast).
void AddLunarMonths(DayNumber first, DayNumber pastLast, std::vector<DayItem>& items) {
    for (DayNumber day = std::max(first, kFirstLunarDay); day < pastLast && day <= kLastLunarDay;
         ++day) {
        const std::optional<LunarDate> lunar = LunarFromDayNumber(day);
        if (lunar && lunar->Day == 1) {
            items.push_back(
                {day, DayKind::LunarDate, LunarDateText(*lunar), LunarMonthOrigin(*lunar)});
        }
    }
}

}  // namespace

std::vector<DayItem> DaysOfYear(const HolidayCalendar& calendar, std::int64_t year) {
    std::vector<DayItem> items;
    for (const Holiday& holiday : calendar.OfYear(year)) {
        items.push_back({holiday.Day, holiday.Kind, holiday.Name, holiday.Origin});
    }
    for (const SolarTermDay& term : SolarTermsOf(year)) {
        items.push_back({term.Day, DayKind::SolarTerm, SolarTermText(term),
                         "term " + std::to_string(term.Term)});
    }
    // A folk day's name is its lasting identity: the names are the
    // tradition's own.
    for (const FolkDay& folk : FolkDaysOf(year)) {
        items.push_back(
            {folk.Day, DayKind::FolkDay, std::string(folk.Name), "folk " + std::string(folk.Name)});
    }
    AddLunarMonths(DayNumberFromCivil(year, 1, 1), DayNumberFromCivil(year + 1, 1, 1), items);
    std::stable_sort(items.begin(), items.end(), [](const DayItem& a, const DayItem& b) {
        return a.Day != b.Day ? a.Day < b.Day : PlaceOf(a.Kind) < PlaceOf(b.Kind);
    });
    return items;
}

std::string HolidaysText(const std::vector<DayItem>& days) {
    std::string text;
    for (const DayItem& item : days) {
        if (IsDayOff(item.Kind)) {
            text += IsoDateText(CivilFromDayNumber(item.Day)) + "\t" + item.Text + "\n";
        }
    }
    return text;
}

std::string_view AlmanacKindName(DayKind kind) {
    switch (kind) {
        case DayKind::Public:
        case DayKind::Substitute:
        case DayKind::Election:
        case DayKind::Declared:
            return "공휴일";
        case DayKind::UserDayOff:
            return "내 휴일";
        case DayKind::UserAnniversary:
            return "내 기념일";
        case DayKind::UserEvent:
            return "내 일정";
        case DayKind::StatutoryAnniversary:
            return "기념일";
        case DayKind::SolarTerm:
            return "절기";
        case DayKind::FolkDay:
            return "잡절";
        case DayKind::LunarDate:
            return "음력";
    }
    return {};
}

std::string AlmanacText(const std::vector<DayItem>& days) {
    std::string text;
    for (const DayItem& item : days) {
        text += IsoDateText(CivilFromDayNumber(item.Day)) + "\t" +
                std::string(AlmanacKindName(item.Kind)) + "\t" + item.Text + "\n";
    }
    return text;
}

}  // namespace weekcal
