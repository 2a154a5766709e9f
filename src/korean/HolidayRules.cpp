// The standing rules of the public holidays, one row a holiday and period:
// a change of law touches one row. Their source is 관공서의 공휴일에 관한
// 건 (1949) and 관공서의 공휴일에 관한 규정 as amended, with 공휴일에 관한
// 법률 (2021) for the substitute days of the national days.

#include <optional>
#include <string>

#include "korean/HolidayEntry.h"
#include "korean/Holidays.h"
#include "korean/Lunar.h"

namespace weekcal {

namespace {

enum class Reckoning { Solar, Lunar };

struct HolidayRule {
    Reckoning By;
    unsigned Month;
    unsigned Day;
    int Offset;  // days from that date: -1 for the eve, 1 for the day after
    std::string_view Name;
    std::string_view Group;  // what its substitute day is named after
    std::int64_t FirstYear;
    std::int64_t LastYear;
    Loses Rule;                 // from SubstitutesFrom on; Never before
    DayNumber SubstitutesFrom;  // the first day the holiday has substitutes
    bool NamedByItsDate;        // named by its own date: "1월 1일"
    std::string_view Law;       // why it holds in those years
};

constexpr std::int64_t kNoEnd = 9999;
constexpr Loses kFixedRule = Loses::OnWeekendOrHoliday;
constexpr Loses kFestivalRule = Loses::OnSundayOrHoliday;

// The first days on which each kind of holiday has substitutes.
constexpr DayNumber kNever = DayNumberFromCivil(10000, 1, 1);
// The amendment of 5 November 2013: 설날, 추석 and 어린이날.
constexpr DayNumber kFestivalsFrom = DayNumberFromCivil(2013, 11, 5);
// 공휴일에 관한 법률 (4 August 2021): the national days (국경일).
constexpr DayNumber kNationalDaysFrom = DayNumberFromCivil(2021, 8, 4);
// The amendment of 4 May 2023: 부처님 오신 날 and 기독탄신일.
constexpr DayNumber kReligiousDaysFrom = DayNumberFromCivil(2023, 5, 4);
// 2026, when 제헌절 and 노동절 became public holidays with substitutes.
constexpr DayNumber kNewDaysFrom = DayNumberFromCivil(2026, 1, 1);

constexpr Reckoning kSolar = Reckoning::Solar;
constexpr Reckoning kLunar = Reckoning::Lunar;
constexpr Loses kNone = Loses::Never;

// The rules in the order a day's holidays are listed: the days fixed by the
// solar calendar, then the lunar ones.
constexpr HolidayRule kRules[] = {
    {kSolar, 1, 1, 0, "1월 1일", "1월 1일", 1949, kNoEnd, kNone, kNever, true, "1949"},
    {kSolar, 1, 2, 0, "1월 2일", "1월 2일", 1949, 1998, kNone, kNever, true,
     "1949; left out from 1999 by the amendment of 1998"},
    {kSolar, 1, 3, 0, "1월 3일", "1월 3일", 1949, 1989, kNone, kNever, true,
     "1949; left out from 1990 by the amendment of 1989, which made 설날 three days"},
    {kSolar, 3, 1, 0, "3ㆍ1절", "3ㆍ1절", 1949, kNoEnd, kFixedRule, kNationalDaysFrom, false,
     "1949, a national day (국경일에 관한 법률)"},
    {kSolar, 4, 5, 0, "식목일", "식목일", 1949, 1959, kNone, kNever, false,
     "1949; in 1960 사방의 날 took its place (a declared day of the data)"},
    {kSolar, 4, 5, 0, "식목일", "식목일", 1961, 2005, kNone, kNever, false,
     "restored in 1961; left out from 2006 by the amendment of 2005 (the five-day week)"},
    {kSolar, 5, 1, 0, "노동절", "노동절", 2026, kNoEnd, kFixedRule, kNewDaysFrom, false,
     "a public holiday from 2026"},
    {kSolar, 5, 5, 0, "어린이날", "어린이날", 1975, kNoEnd, kFixedRule, kFestivalsFrom, false,
     "the amendment of 1975"},
    {kSolar, 6, 6, 0, "현충일", "현충일", 1956, kNoEnd, kNone, kNever, false,
     "the amendment of 1956"},
    {kSolar, 7, 17, 0, "제헌절", "제헌절", 1949, 2007, kNone, kNever, false,
     "1949, a national day; left out from 2008 by the amendment of 2007"},
    {kSolar, 7, 17, 0, "제헌절", "제헌절", 2026, kNoEnd, kFixedRule, kNewDaysFrom, false,
     "a public holiday again from 2026"},
    {kSolar, 8, 15, 0, "광복절", "광복절", 1949, kNoEnd, kFixedRule, kNationalDaysFrom, false,
     "1949, a national day"},
    {kSolar, 10, 1, 0, "국군의 날", "국군의 날", 1976, 1990, kNone, kNever, false,
     "the amendment of 1976; left out from 1991 by the amendment of 1990"},
    {kSolar, 10, 3, 0, "개천절", "개천절", 1949, kNoEnd, kFixedRule, kNationalDaysFrom, false,
     "1949, a national day"},
    {kSolar, 10, 9, 0, "한글날", "한글날", 1949, 1990, kNone, kNever, false,
     "1949; left out from 1991 by the amendment of 1990"},
    {kSolar, 10, 9, 0, "한글날", "한글날", 2013, kNoEnd, kFixedRule, kNationalDaysFrom, false,
     "a public holiday again from 2013 by the amendment of 2012"},
    {kSolar, 10, 24, 0, "국제연합일", "국제연합일", 1950, 1975, kNone, kNever, false,
     "the amendment of 1950; left out from 1976 by the amendment of 1975"},
    {kSolar, 12, 25, 0, "기독탄신일", "기독탄신일", 1949, kNoEnd, kFixedRule, kReligiousDaysFrom,
     false, "1949"},
    {kLunar, 1, 1, -1, "설날 전날", "설날", 1989, kNoEnd, kFestivalRule, kFestivalsFrom, false,
     "the amendment of 1989 made 설날 three days"},
    {kLunar, 1, 1, 0, "설날", "설날", 1989, kNoEnd, kFestivalRule, kFestivalsFrom, false,
     "the amendment of 1989"},
    {kLunar, 1, 1, 1, "설날 다음 날", "설날", 1989, kNoEnd, kFestivalRule, kFestivalsFrom, false,
     "the amendment of 1989"},
    {kLunar, 1, 1, 0, "민속의 날", "민속의 날", 1985, 1988, kNone, kNever, false,
     "the amendment of 1985; named 설날 from 1989"},
    {kLunar, 4, 8, 0, "석가탄신일", "석가탄신일", 1975, 2017, kFixedRule, kReligiousDaysFrom, false,
     "the amendment of 1975"},
    {kLunar, 4, 8, 0, "부처님 오신 날", "부처님 오신 날", 2018, kNoEnd, kFixedRule,
     kReligiousDaysFrom, false, "renamed by the amendment of 17 October 2017"},
    {kLunar, 8, 15, -1, "추석 전날", "추석", 1989, kNoEnd, kFestivalRule, kFestivalsFrom, false,
     "the amendment of 1989 made 추석 three days"},
    {kLunar, 8, 15, 0, "추석", "추석", 1949, kNoEnd, kFestivalRule, kFestivalsFrom, false, "1949"},
    {kLunar, 8, 15, 1, "추석 다음 날", "추석", 1986, kNoEnd, kFestivalRule, kFestivalsFrom, false,
     "the amendment of 1986 made 추석 two days"},
};

constexpr bool RulesAreSound() {
    for (const HolidayRule& rule : kRules) {
        if (rule.FirstYear < kFirstHolidayYear || rule.FirstYear > rule.LastYear ||
            rule.Name.empty() || rule.Law.empty() ||
            (rule.Rule == Loses::Never) != (rule.SubstitutesFrom == kNever)) {
            return false;
        }
    }
    return true;
}

static_assert(RulesAreSound(), "a holiday rule without its years, name, law or substitutes");

// The day `rule` gives in `year`; none where the lunar tables do not reach.
std::optional<DayNumber> DayOf(const HolidayRule& rule, std::int64_t year) {
    if (rule.By == Reckoning::Solar) {
        return DayNumberFromCivil(year, rule.Month, rule.Day) + rule.Offset;
    }
    const std::optional<DayNumber> date = DayNumberFromLunar({year, rule.Month, false, rule.Day});
    if (!date) return std::nullopt;
    return *date + rule.Offset;
}

// The origin of `rule`'s days: its date rule, which the renamed rows of one
// holiday share ("rule lunar 04-08" is 석가탄신일 and 부처님 오신 날, "rule
// lunar 08-15 -1" 추석 전날).
std::string RuleOrigin(const HolidayRule& rule) {
    const auto twoDigits = [](unsigned n) {
        return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
    };
    std::string origin = rule.By == Reckoning::Solar ? "rule solar " : "rule lunar ";
    origin += twoDigits(rule.Month) + "-" + twoDigits(rule.Day);
    if (rule.Offset > 0) origin += " +" + std::to_string(rule.Offset);
    if (rule.Offset < 0) origin += " " + std::to_string(rule.Offset);
    return origin;
}

}  // namespace

void AddRuleDays(HolidayEntries& entries, std::int64_t year) {
    for (const HolidayRule& rule : kRules) {
        if (year < rule.FirstYear || year > rule.LastYear) continue;
        const std::optional<DayNumber> day = DayOf(rule, year);
        if (!day) continue;
        entries.push_back({*day, std::string(rule.Name), DayKind::Public,
                           *day >= rule.SubstitutesFrom ? rule.Rule : Loses::Never, rule.Group,
                           rule.By == Reckoning::Lunar, rule.NamedByItsDate, RuleOrigin(rule)});
    }
}

}  // namespace weekcal
