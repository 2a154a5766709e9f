#include "korean/FolkDays.h"

#include <algorithm>
#include <optional>

#include "korean/Ganzhi.h"
#include "korean/Lunar.h"
#include "korean/SolarTerms.h"

namespace weekcal {

namespace {

constexpr std::size_t kHaji = 11;   // 하지
constexpr std::size_t kIpchu = 14;  // 입추

// 한식 is the 105th day after the 동지 before it.
constexpr DayNumber kHansikAfterDongji = 105;

struct LunarFolkDay {
    unsigned Month;
    unsigned Day;
    std::string_view Name;
};

constexpr LunarFolkDay kLunarFolkDays[] = {{1, 15, "정월대보름"}, {5, 5, "단오"}, {7, 7, "칠석"}};

// The day term `term` falls on among `terms`, a year's; none when the year
// has no terms.
std::optional<DayNumber> TermDay(const std::vector<SolarTermDay>& terms, std::size_t term) {
    for (const SolarTermDay& found : terms) {
        if (found.Term == term) return found.Day;
    }
    return std::nullopt;
}

// The lunar days of solar year `year`: lunar year `year` holds them all,
// since its first month begins between 21 January and 20 February.
void AddLunarFolkDays(std::int64_t year, std::vector<FolkDay>& days) {
    for (const LunarFolkDay& folk : kLunarFolkDays) {
        const std::optional<DayNumber> day =
            DayNumberFromLunar({year, folk.Month, false, folk.Day});
        if (day) days.push_back({*day, folk.Name});
    }
}

void AddSolarFolkDays(std::int64_t year, std::vector<FolkDay>& days) {
    if (year < kFirstTermYear || year > kLastTermYear) return;
    if (const std::optional<SolarTermDay> dongji = PreviousWinterSolstice(year)) {
        days.push_back({dongji->Day + kHansikAfterDongji, "한식"});
    }
    const std::vector<SolarTermDay> terms = SolarTermsOf(year);
    if (const std::optional<DayNumber> haji = TermDay(terms, kHaji)) {
        const DayNumber first = FirstGyeongDayFrom(*haji);
        days.push_back({first + 20, "초복"});
        days.push_back({first + 30, "중복"});
    }
    if (const std::optional<DayNumber> ipchu = TermDay(terms, kIpchu)) {
        days.push_back({FirstGyeongDayFrom(*ipchu), "말복"});
    }
}

// The position of a folk day's name in the order of the header's list.
int Rank(std::string_view name) {
    constexpr std::string_view kOrder[] = {"정월대보름", "한식", "단오", "칠석",
                                           "초복",       "중복", "말복"};
    return static_cast<int>(std::find(std::begin(kOrder), std::end(kOrder), name) -
                            std::begin(kOrder));
}

}  // namespace

DayNumber FirstGyeongDayFrom(DayNumber day) {
    return day + FloorMod(kStemGyeong - GanzhiStem(DayGanzhiIndex(day)), 10);
}

std::vector<FolkDay> FolkDaysOf(std::int64_t year) {
    std::vector<FolkDay> days;
    AddLunarFolkDays(year, days);
    AddSolarFolkDays(year, days);
    std::sort(days.begin(), days.end(), [](const FolkDay& a, const FolkDay& b) {
        return a.Day != b.Day ? a.Day < b.Day : Rank(a.Name) < Rank(b.Name);
    });
    return days;
}

}  // namespace weekcal
