// The line of the user's file that 내 날 추가 writes for a chosen day.

#include "korean/UserDayLine.h"

#include <optional>

#include "korean/Lunar.h"
#include "korean/UserDate.h"
#include "korean/UserFileRules.h"

namespace weekcal {

namespace {

// The date field of the line for `choice`: the day as the file's reader
// reads it back (UserDateText); none for a lunar day outside the tables.
std::optional<UserDate> LineDate(const UserDayChoice& choice) {
    const CivilDate& day = choice.Day;
    if (!choice.Yearly) return UserDate{UserDateRepeat::Once, day.Year, day.Month, false, day.Day};
    if (!choice.Lunar) {
        return UserDate{UserDateRepeat::SolarYearly, day.Year, day.Month, false, day.Day};
    }
    const std::optional<LunarDate> lunar =
        LunarFromDayNumber(DayNumberFromCivil(day.Year, day.Month, day.Day));
    if (!lunar) return std::nullopt;
    return UserDate{UserDateRepeat::LunarYearly, lunar->Year, lunar->Month, lunar->Leap,
                    lunar->Day};
}

}  // namespace

std::string UserDayNameReason(std::string_view name) {
    const NameCheck check = CheckHolidayName(TrimmedName(name));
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
    const std::string name(TrimmedName(choice.Name));
    const std::optional<UserDate> date = LineDate(choice);
    if (!date) return {{}, "이 날에는 음력 날짜가 없습니다."};
    std::string line = UserDateText(*date) + "\t" + name;
    // Once means a day off, every year an anniversary, unless marked.
    if (choice.Yearly && choice.DayOff) line += "\t휴일";
    if (!choice.Yearly && !choice.DayOff) line += "\t기념일";
    return {std::move(line), {}};
}

}  // namespace weekcal
