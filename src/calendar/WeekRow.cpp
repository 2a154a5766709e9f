// The week row: the seven days of one week of a chosen month, and their texts.

#include "WeekRow.h"

#include "runtime/DateReader.h"
#include "runtime/Format.h"

namespace weekcal {

std::string FirstOfMonthText(std::int32_t year, std::int32_t month) {
    return IntToStr(year) + "-" + IntToStr(month) + "-01";
}

WeekDays WeekOf(std::int32_t year, std::int32_t month, std::int32_t week,
                const TFormatSettings& settings, std::int32_t clockYear) {
    // The reader returns whole days of years 1 to 9999, so the conversion is exact.
    const auto firstOfMonth =
        static_cast<DayNumber>(StrToDate(FirstOfMonthText(year, month), settings, clockYear));
    const DayNumber reference = firstOfMonth + DayNumber{7} * (DayNumber{week} - 1);
    const DayNumber sunday = SundayOnOrBefore(reference);
    WeekDays days;
    for (std::size_t k = 0; k < days.size(); ++k) {
        days[k] = sunday + static_cast<DayNumber>(k);
    }
    return days;
}

WeekTexts WeekRow(std::int32_t year, std::int32_t month, std::int32_t week,
                  const TFormatSettings& settings, std::int32_t clockYear) {
    const WeekDays days = WeekOf(year, month, week, settings, clockYear);
    WeekTexts texts;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        texts[k] = DayText(days[k]);
    }
    return texts;
}

namespace {

std::string WeekdayText(DayNumber day) {
    return std::string(kDayNames[static_cast<std::size_t>(DayOfTheWeek(day) % kSunday)]) + "요일";
}

}  // namespace

std::string FullDateText(DayNumber day) {
    const CivilDate date = CivilFromDayNumber(day);
    return std::to_string(date.Year) + "년 " + std::to_string(date.Month) + "월 " +
           std::to_string(date.Day) + "일 " + WeekdayText(day);
}

std::string DayDescription(DayNumber day, DayNumber today) {
    return day == today ? FullDateText(day) + ", 오늘" : FullDateText(day);
}

std::string WeekSpanText(const WeekDays& days) {
    const CivilDate first = CivilFromDayNumber(days.front());
    const CivilDate last = CivilFromDayNumber(days.back());
    std::string lastText;
    if (last.Year != first.Year) lastText += std::to_string(last.Year) + "년 ";
    if (!lastText.empty() || last.Month != first.Month) {
        lastText += std::to_string(last.Month) + "월 ";
    }
    lastText += std::to_string(last.Day) + "일 " + WeekdayText(days.back());
    return FullDateText(days.front()) + "부터 " + lastText + "까지";
}

}  // namespace weekcal
