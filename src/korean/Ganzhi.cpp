// The sexagenary names (간지) of days, lunar years and lunar months.

#include "korean/Ganzhi.h"

#include <string_view>

namespace weekcal {

namespace {

constexpr std::string_view kStems[10] = {"갑", "을", "병", "정", "무",
                                         "기", "경", "신", "임", "계"};
constexpr std::string_view kBranches[12] = {"자", "축", "인", "묘", "진", "사",
                                            "오", "미", "신", "유", "술", "해"};

}  // namespace

std::string GanzhiName(int index) {
    return std::string(kStems[index % 10]) + std::string(kBranches[index % 12]);
}

std::string GanzhiText(DayNumber day, const std::optional<LunarDate>& lunar) {
    std::string text;
    if (lunar) {
        text = GanzhiName(YearGanzhiIndex(lunar->Year)) + "년 ";
        if (!lunar->Leap) text += GanzhiName(MonthGanzhiIndex(lunar->Year, lunar->Month)) + "월 ";
    }
    return text + GanzhiName(DayGanzhiIndex(day)) + "일";
}

}  // namespace weekcal
