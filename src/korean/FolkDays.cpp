// The folk days (잡절) of a solar year: lunar dates, and days counted from solar terms.

#include "korean/FolkDays.h"

#include <algorithm>
#include <optional>

#include "korean/Ganzhi.h"
#include "korean/Lunar.h"
#include "korean/SolarTerms.h"

namespace weekcal {

namespace {

// 한식 is the 105th day after the 동지 before it.
constexpr DayNumber kHansikAfterDongji = 105;

// A 경일 comes every ten days; 초복 and 중복 are the third and the fourth
// from 하지's day, two and three cycles after the first.
constexpr DayNumber kGyeongCycle = 10;
constexpr DayNumber kChobokLater = 2 * kGyeongCycle;
constexpr DayNumber kJungbokLater = 3 * kGyeongCycle;

struct LunarFolkDay {
    unsigned Month;
    unsigned Day;
    std::string_view Name;
};

constexpr LunarFolkDay kDaeboreum{1, 15, "정월대보름"};
constexpr LunarFolkDay kDano{5, 5, "단오"};
constexpr LunarFolkDay kChilseok{7, 7, "칠석"};

// The lunar day `folk` of solar year `year`: lunar year `year` holds it,
// since its first month begins between 21 January and 20 February.
void AddLunarFolkDay(std::int64_t year, const LunarFolkDay& folk, std::vector<FolkDay>& days) {
    if (const std::optional<DayNumber> day =
            DayNumberFromLunar({year, folk.Month, false, folk.Day})) {
        days.push_back({*day, folk.Name});
    }
}

void AddHansik(std::int64_t year, std::vector<FolkDay>& days) {
    if (const std::optional<SolarTermDay> dongji = PreviousWinterSolstice(year)) {
        days.push_back({dongji->Day + kHansikAfterDongji, "한식"});
    }
}

void AddBokDays(std::int64_t year, std::vector<FolkDay>& days) {
    if (const std::optional<SolarTermDay> haji = SolarTermOfYear(year, kHaji)) {
        const DayNumber first = FirstGyeongDayFrom(haji->Day);
        days.push_back({first + kChobokLater, "초복"});
        days.push_back({first + kJungbokLater, "중복"});
    }
    if (const std::optional<SolarTermDay> ipchu = SolarTermOfYear(year, kIpchu)) {
        days.push_back({FirstGyeongDayFrom(ipchu->Day), "말복"});
    }
}

}  // namespace

DayNumber FirstGyeongDayFrom(DayNumber day) {
    return day + FloorMod(kStemGyeong - GanzhiStem(DayGanzhiIndex(day)), 10);
}

std::vector<FolkDay> FolkDaysOf(std::int64_t year) {
    // In the order of the header's list, which several on one day keep.
    std::vector<FolkDay> days;
    AddLunarFolkDay(year, kDaeboreum, days);
    AddHansik(year, days);
    AddLunarFolkDay(year, kDano, days);
    AddLunarFolkDay(year, kChilseok, days);
    AddBokDays(year, days);
    std::stable_sort(days.begin(), days.end(),
                     [](const FolkDay& a, const FolkDay& b) { return a.Day < b.Day; });
    return days;
}

}  // namespace weekcal
