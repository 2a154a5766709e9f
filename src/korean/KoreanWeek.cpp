// A shown week as a Korean calendar reads it, and the texts that tell it.

#include "korean/KoreanWeek.h"

#include <algorithm>
#include <span>

#include "korean/FolkDays.h"
#include "korean/Ganzhi.h"
#include "korean/ItemsOnDay.h"

namespace weekcal {

namespace {

DayInk InkOf(DayNumber day, bool holiday) {
    const int weekday = DayOfTheWeek(day);
    if (holiday || weekday == kSunday) return DayInk::Red;
    return weekday == kSaturday ? DayInk::Blue : DayInk::Plain;
}

// A holiday's name as it is spoken after its date: one named by its own
// date ("1월 1일") is said as "공휴일", so that the date is not said twice.
std::string SpokenName(const Holiday& holiday) {
    return holiday.NamedByItsDate ? std::string("공휴일") : holiday.Name;
}

// Whether a week's spoken result names a day's item of `kind`: the days off
// and the user's anniversaries (a calendar file's all-day events among
// them), in the order of kinds; not the timed events, nor the statutory
// anniversaries, terms and folk days, which stay in the cells'
// descriptions.
constexpr bool IsToldWithTheWeek(DayKind kind) {
    return IsDayOff(kind) || kind == DayKind::UserAnniversary;
}

// What a solar year holds for the days of a week, computed once a year;
// its holidays kept by the calendar.
struct YearDays {
    const std::vector<Holiday>* Holidays = nullptr;
    std::vector<SolarTermDay> Terms;
    std::vector<FolkDay> FolkDays;
};

void Append(std::string& text, std::string_view separator, std::string_view part) {
    if (!text.empty()) text += separator;
    text += part;
}

}  // namespace

KoreanWeekDays KoreanWeek(const WeekDays& days, const HolidayCalendar& holidays) {
    KoreanWeekDays week;
    std::optional<std::int64_t> year;
    YearDays ofYear;
    for (std::size_t k = 0; k < days.size(); ++k) {
        const std::int64_t dayYear = CivilFromDayNumber(days[k]).Year;
        if (year != dayYear) {
            year = dayYear;
            ofYear = {&holidays.KeptOfYear(dayYear), SolarTermsOf(dayYear), FolkDaysOf(dayYear)};
        }
        const std::span<const Holiday> holidaysOn = ItemsOnDay(*ofYear.Holidays, days[k]);
        week[k].Holidays.assign(holidaysOn.begin(), holidaysOn.end());
        week[k].Lunar = LunarFromDayNumber(days[k]);
        week[k].Ink = InkOf(days[k], HasDayOff(week[k]));
        const std::span<const SolarTermDay> termsOn = ItemsOnDay(ofYear.Terms, days[k]);
        if (!termsOn.empty()) week[k].Term = termsOn.front();
        for (const FolkDay& folk : ItemsOnDay(ofYear.FolkDays, days[k])) {
            week[k].FolkDays.emplace_back(folk.Name);
        }
    }
    return week;
}

bool HasDayOff(const KoreanDay& korean) {
    return std::any_of(korean.Holidays.begin(), korean.Holidays.end(),
                       [](const Holiday& holiday) { return IsDayOff(holiday.Kind); });
}

std::string KoreanDayDescription(DayNumber day, DayNumber today, const KoreanDay& korean) {
    std::string text = DayDescription(day, today);
    for (const Holiday& holiday : korean.Holidays) Append(text, ", ", SpokenName(holiday));
    if (korean.Term) Append(text, ", ", SolarTermName(korean.Term->Term));
    for (const std::string& name : korean.FolkDays) Append(text, ", ", name);
    if (korean.Lunar) Append(text, ", ", LunarDateText(*korean.Lunar));
    return text;
}

std::string KoreanDayToolTip(DayNumber day, const KoreanDay& korean) {
    std::string text = FullDateText(day);
    for (const Holiday& holiday : korean.Holidays) Append(text, "\n", holiday.Name);
    if (korean.Term) Append(text, "\n", SolarTermText(*korean.Term));
    for (const std::string& name : korean.FolkDays) Append(text, "\n", name);
    if (korean.Lunar) Append(text, "\n", LunarDateText(*korean.Lunar));
    Append(text, "\n", GanzhiText(day, korean.Lunar));
    return text;
}

std::string AlmanacLine(const KoreanDay& korean) {
    // A timed event of the user's calendars is no day's name: the line
    // names the first of the day's other items.
    const auto first =
        std::find_if(korean.Holidays.begin(), korean.Holidays.end(),
                     [](const Holiday& item) { return item.Kind != DayKind::UserEvent; });
    if (first != korean.Holidays.end()) {
        return first->Kind == DayKind::Substitute ? std::string("대체공휴일") : first->Name;
    }
    if (korean.Term) return std::string(SolarTermName(korean.Term->Term));
    if (!korean.FolkDays.empty()) return korean.FolkDays.front();
    if (korean.Lunar) {
        return (korean.Lunar->Leap ? "윤" : "") + std::to_string(korean.Lunar->Month) + "." +
               std::to_string(korean.Lunar->Day);
    }
    return {};
}

std::string WeekHolidaysText(const WeekDays& days, const KoreanWeekDays& korean) {
    std::string text;
    std::optional<unsigned> month;
    for (std::size_t k = 0; k < days.size(); ++k) {
        const auto told = [](const Holiday& holiday) { return IsToldWithTheWeek(holiday.Kind); };
        if (std::none_of(korean[k].Holidays.begin(), korean[k].Holidays.end(), told)) continue;
        const CivilDate date = CivilFromDayNumber(days[k]);
        std::string part;
        if (month != date.Month) part = std::to_string(date.Month) + "월 ";
        month = date.Month;
        part += std::to_string(date.Day) + "일 ";
        std::string names;
        for (const Holiday& holiday : korean[k].Holidays) {
            if (told(holiday)) Append(names, ", ", SpokenName(holiday));
        }
        Append(text, ", ", part + names);
    }
    return text;
}

}  // namespace weekcal
