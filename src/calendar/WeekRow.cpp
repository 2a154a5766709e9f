#include "WeekRow.h"

#include "runtime/DateReader.h"
#include "runtime/Format.h"

namespace weekcal {

std::string FirstOfMonthText(std::int32_t year, std::int32_t month) {
    return IntToStr(year) + "-" + IntToStr(month) + "-01";
}

WeekTexts WeekRow(std::int32_t year, std::int32_t month, std::int32_t week,
                  const TFormatSettings& settings, std::int32_t clockYear) {
    // The reader returns whole days of years 1 to 9999, so the conversion is exact.
    const auto firstOfMonth =
        static_cast<DayNumber>(StrToDate(FirstOfMonthText(year, month), settings, clockYear));
    const DayNumber reference = firstOfMonth + DayNumber{7} * (DayNumber{week} - 1);
    const DayNumber sunday = SundayOnOrBefore(reference);
    WeekTexts texts;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        texts[k] = DayText(sunday + static_cast<DayNumber>(k));
    }
    return texts;
}

}  // namespace weekcal
