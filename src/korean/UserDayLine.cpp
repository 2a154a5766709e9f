// The line of the user's file that 내 날 추가 writes for a chosen day.

#include "korean/UserDayLine.h"

#include <optional>

#include "calendar/IsoDate.h"
#include "korean/Lunar.h"
#include "korean/UserFileRules.h"
#include "runtime/Text.h"

namespace weekcal {

namespace {

std::string TwoDigits(unsigned value) {
    return std::string(1, char('0' + value / 10)) + char('0' + value % 10);
}

// "음력 1950-08-13", "음력 1957-윤08-01"; none outside the lunar tables.
std::optional<std::string> LunarLineDate(const CivilDate& day) {
    const std::optional<LunarDate> lunar =
        LunarFromDayNumber(DayNumberFromCivil(day.Year, day.Month, day.Day));
    if (!lunar) return std::nullopt;
    return "음력 " + std::to_string(lunar->Year) + "-" + (lunar->Leap ? "윤" : "") +
           TwoDigits(lunar->Month) + "-" + TwoDigits(lunar->Day);
}

}  // namespace

std::string UserDayNameReason(std::string_view name) {
    const NameCheck check = CheckHolidayName(Trimmed(name, kSpacesAndTabs));
    switch (check.Fault) {
        case NameFault::None:
            break;
        case NameFault::Empty:
            return "이름을 적어야 합니다.";
        case NameFault::InvalidUtf8:
            return "이름이 UTF-8 글자가 아닙니다.";
        case NameFault::TooLong:
            return "이름은 " + std::to_string(kMaxHolidayNameLength) + "자까지 적을 수 있습니다.";
        case NameFault::Control:
            return "이름에 제어 문자(" + CodePointText(check.Control) + ")를 쓸 수 없습니다.";
    }
    return {};
}

UserDayLineText UserDayLine(const UserDayChoice& choice) {
    if (std::string reason = UserDayNameReason(choice.Name); !reason.empty()) {
        return {{}, std::move(reason)};
    }
    const std::string name(Trimmed(choice.Name, kSpacesAndTabs));
    std::string date = IsoDateText(choice.Day);
    if (choice.Yearly && choice.Lunar) {
        const std::optional<std::string> lunar = LunarLineDate(choice.Day);
        if (!lunar) return {{}, "이 날에는 음력 날짜가 없습니다."};
        date = *lunar;
    } else if (choice.Yearly) {
        date = "매년 " + date;
    }
    std::string line = date + "\t" + name;
    // Once means a day off, every year an anniversary, unless marked.
    if (choice.Yearly && choice.DayOff) line += "\t휴일";
    if (!choice.Yearly && !choice.DayOff) line += "\t기념일";
    return {std::move(line), {}};
}

}  // namespace weekcal
