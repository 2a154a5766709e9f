#include "korean/KoreanWeek.h"

#include <algorithm>

#include "korean/FolkDays.h"
#include "korean/Ganzhi.h"

namespace weekcal {

namespace {

DayInk InkOf(DayNumber day, bool holiday) {
    const int weekday = DayOfTheWeek(day);
    if (holiday || weekday == kSunday) return DayInk::Red;
    return weekday == kSaturday ? DayInk::Blue : DayInk::Plain;
}

std::vector<std::string> NamesOn(DayNumber day, const std::vector<Holiday>& ofYear) {
    std::vector<std::string> names;
    for (const Holiday& holiday : ofYear) {
        if (holiday.Day == day) names.push_back(holiday.Name);
    }
    return names;
}

// A holiday's name as it is spoken after its date: one named by its own
// date ("1월 1일") is said as "공휴일", so that the date is not said twice.
std::string SpokenName(const std::string& name, const CivilDate& date) {
    const std::string dateName =
        std::to_string(date.Month) + "월 " + std::to_string(date.Day) + "일";
    return name == dateName ? std::string("공휴일") : name;
}

std::optional<SolarTermDay> TermOn(DayNumber day, const std::vector<SolarTermDay>& ofYear) {
    for (const SolarTermDay& term : ofYear) {
        if (term.Day == day) return term;
    }
    return std::nullopt;
}

std::vector<std::string> FolkDaysOn(DayNumber day, const std::vector<FolkDay>& ofYear) {
    std::vector<std::string> names;
    for (const FolkDay& folk : ofYear) {
        if (folk.Day == day) names.emplace_back(folk.Name);
    }
    return names;
}

// What a solar year holds for the days of a week, computed once a year.
struct YearDays {
    std::vector<Holiday> Holidays;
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
            ofYear = {holidays.OfYear(dayYear), SolarTermsOf(dayYear), FolkDaysOf(dayYear)};
        }
        week[k].Holidays = NamesOn(days[k], ofYear.Holidays);
        week[k].Lunar = LunarFromDayNumber(days[k]);
        week[k].Ink = InkOf(days[k], !week[k].Holidays.empty());
        week[k].Term = TermOn(days[k], ofYear.Terms);
        week[k].FolkDays = FolkDaysOn(days[k], ofYear.FolkDays);
    }
    return week;
}

std::string KoreanDayDescription(DayNumber day, DayNumber today, const KoreanDay& korean) {
    std::string text = DayDescription(day, today);
    const CivilDate date = CivilFromDayNumber(day);
    for (const std::string& name : korean.Holidays) Append(text, ", ", SpokenName(name, date));
    if (korean.Term) Append(text, ", ", SolarTermName(korean.Term->Term));
    for (const std::string& name : korean.FolkDays) Append(text, ", ", name);
    if (korean.Lunar) Append(text, ", ", LunarDateText(*korean.Lunar));
    return text;
}

std::string KoreanDayToolTip(DayNumber day, const KoreanDay& korean) {
    std::string text = FullDateText(day);
    for (const std::string& name : korean.Holidays) Append(text, "\n", name);
    if (korean.Term) Append(text, "\n", SolarTermText(*korean.Term));
    for (const std::string& name : korean.FolkDays) Append(text, "\n", name);
    if (korean.Lunar) Append(text, "\n", LunarDateText(*korean.Lunar));
    Append(text, "\n", GanzhiText(day, korean.Lunar));
    return text;
}

std::string AlmanacLine(const KoreanDay& korean) {
    if (!korean.Holidays.empty()) {
        const std::string& name = korean.Holidays.front();
        constexpr std::string_view kSubstitute = "대체공휴일";
        return name.starts_with(kSubstitute) ? std::string(kSubstitute) : name;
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
        if (korean[k].Holidays.empty()) continue;
        const CivilDate date = CivilFromDayNumber(days[k]);
        std::string part;
        if (month != date.Month) part = std::to_string(date.Month) + "월 ";
        month = date.Month;
        part += std::to_string(date.Day) + "일 ";
        // A holiday named by its date ("1월 1일") is not said twice.
        const std::string dateName =
            std::to_string(date.Month) + "월 " + std::to_string(date.Day) + "일";
        std::string names;
        for (const std::string& name : korean[k].Holidays) {
            Append(names, ", ", name == dateName ? std::string("공휴일") : name);
        }
        Append(text, ", ", part + names);
    }
    return text;
}

}  // namespace weekcal
