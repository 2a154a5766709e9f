// The go-to-date field's reading of a typed date, and its reasons in Korean.

#include "calendar/DateFieldReasons.h"

#include <cstdint>

#include "calendar/IsoDate.h"

namespace weekcal {

std::string TypedDateFormReason() {
    return "날짜는 2031-02-28처럼 연-월-일로 적습니다.";
}

TypedDateReading ReadTypedSolarDate(std::string_view text) {
    const std::optional<DateFields> fields = ReadDateFields(text);
    if (!fields) return {std::nullopt, TypedDateFormReason()};
    const auto [year, month, day] = *fields;
    const std::string shown = "weekcal은 100년부터 9999년까지 보여 줍니다.";
    switch (SolarDateFault(year, month, day)) {
        case DateFault::YearBeforeShown:
            return {std::nullopt, shown + " 99년까지는 두 자리 연도로 읽힙니다."};
        case DateFault::YearAfterShown:
            return {std::nullopt, shown};
        case DateFault::NoSuchMonth:
            return {std::nullopt, std::to_string(month) + "월은 없습니다."};
        case DateFault::NoDayZero:
            return {std::nullopt, "0일은 없습니다."};
        case DateFault::PastMonthEnd: {
            const auto monthNumber = static_cast<unsigned>(month);
            return {std::nullopt, std::to_string(year) + "년 " + std::to_string(month) + "월은 " +
                                      std::to_string(DaysInMonth(year, monthNumber)) +
                                      "일까지 있습니다."};
        }
        case DateFault::None:
            break;
    }
    return {CivilDate{year, static_cast<unsigned>(month), static_cast<unsigned>(day)}, {}};
}

}  // namespace weekcal
