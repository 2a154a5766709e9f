#include "korean/Holidays.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

#include "korean/Lunar.h"

namespace weekcal {
namespace {

// A civil date as the generated data writes it.
struct DataDate {
    std::int64_t Year;
    unsigned Month;
    unsigned Day;
};

struct DataDay {
    DataDate Date;
    std::string_view Name;
};

struct TermRecord {
    ElectionKind Kind;
    DataDate TermEnd;
    bool WasHeld;
    DataDate Held;    // when WasHeld
    unsigned Number;  // the Assembly's ordinal; 0 for the other kinds
    std::string_view Name;
};

#include "korean/IrregularDays.inc"

constexpr bool Exists(const DataDate& date) {
    return date.Month >= 1 && date.Month <= 12 && date.Day >= 1 &&
           date.Day <= DaysInMonth(date.Year, date.Month);
}

constexpr DayNumber DayOf(const DataDate& date) {
    return DayNumberFromCivil(date.Year, date.Month, date.Day);
}

constexpr bool IrregularDaysExistInOrder() {
    DayNumber previous = DayOf({kFirstHolidayYear, 1, 1});
    for (const DataDay& day : kIrregularDays) {
        if (!Exists(day.Date) || DayOf(day.Date) < previous) {
            return false;
        }
        previous = DayOf(day.Date);
    }
    return true;
}

// Each term's election lies before its end, and at most one term of each
// kind awaits its election: the last one of that kind.
constexpr bool ElectionTermsAreSound() {
    for (std::size_t i = 0; i < std::size(kElectionTerms); ++i) {
        const TermRecord& term = kElectionTerms[i];
        if (!Exists(term.TermEnd) ||
            (term.WasHeld && (!Exists(term.Held) || DayOf(term.Held) >= DayOf(term.TermEnd)))) {
            return false;
        }
        for (std::size_t j = i + 1; j < std::size(kElectionTerms); ++j) {
            if (kElectionTerms[j].Kind == term.Kind &&
                (!term.WasHeld || DayOf(kElectionTerms[j].TermEnd) <= DayOf(term.TermEnd))) {
                return false;
            }
        }
    }
    return true;
}

static_assert(IrregularDaysExistInOrder(),
              "irregular-days.tsv: a day does not exist or is out of order");
static_assert(ElectionTermsAreSound(), "irregular-days.tsv: the terms are not in order");

// When a holiday gives a substitute day (대체공휴일) for a date it loses.
enum class Loses {
    Never,
    OnSundayOrHoliday,   // 설날 and 추석 with their eves and next days
    OnWeekendOrHoliday,  // the days fixed by the calendar that have substitutes
};

// One holiday as it is being assembled. Group names the substitute day:
// "설날" for all three days of 설날, the holiday's own name otherwise.
struct Entry {
    DayNumber Day;
    std::string Name;
    Loses Rule = Loses::Never;
    std::string_view Group = {};
    bool Lunar = false;
};

using Entries = std::vector<Entry>;

// The first days on which each kind of holiday has substitutes: the
// amendments of 5 November 2013 (설날, 추석, 어린이날) and 4 August 2021
// (국경일), the one of 4 May 2023 (부처님 오신 날, 기독탄신일), and 2026, when
// 제헌절 and 노동절 became public holidays with substitutes.
constexpr DayNumber kFestivalSubstitutesFrom = DayNumberFromCivil(2013, 11, 5);
constexpr DayNumber kNationalDaySubstitutesFrom = DayNumberFromCivil(2021, 8, 4);
constexpr DayNumber kReligiousDaySubstitutesFrom = DayNumberFromCivil(2023, 5, 4);
constexpr DayNumber kNewDaySubstitutesFrom = DayNumberFromCivil(2026, 1, 1);

Loses WeekendRuleFrom(DayNumber day, DayNumber from) {
    return day >= from ? Loses::OnWeekendOrHoliday : Loses::Never;
}

void AddFixed(Entries& entries, std::int64_t year, unsigned month, unsigned day,
              std::string_view name, DayNumber substitutesFrom = 0, bool hasSubstitutes = false) {
    const DayNumber date = DayNumberFromCivil(year, month, day);
    entries.push_back({date, std::string(name),
                       hasSubstitutes ? WeekendRuleFrom(date, substitutesFrom) : Loses::Never, name,
                       false});
}

// The days fixed by the solar calendar, as each year's rules had them.
void AddSolarDays(Entries& entries, std::int64_t year) {
    AddFixed(entries, year, 1, 1, "1월 1일");
    if (year <= 1998) {
        AddFixed(entries, year, 1, 2, "1월 2일");
    }
    if (year <= 1989) {
        AddFixed(entries, year, 1, 3, "1월 3일");
    }
    AddFixed(entries, year, 3, 1, "3ㆍ1절", kNationalDaySubstitutesFrom, true);
    if (year <= 2005 && year != 1960) {
        AddFixed(entries, year, 4, 5, "식목일");
    }
    if (year >= 2026) {
        AddFixed(entries, year, 5, 1, "노동절", kNewDaySubstitutesFrom, true);
    }
    if (year >= 1975) {
        AddFixed(entries, year, 5, 5, "어린이날", kFestivalSubstitutesFrom, true);
    }
    if (year >= 1956) {
        AddFixed(entries, year, 6, 6, "현충일");
    }
    if (year <= 2007 || year >= 2026) {
        AddFixed(entries, year, 7, 17, "제헌절", kNewDaySubstitutesFrom, true);
    }
    AddFixed(entries, year, 8, 15, "광복절", kNationalDaySubstitutesFrom, true);
    if (year >= 1976 && year <= 1990) {
        AddFixed(entries, year, 10, 1, "국군의 날");
    }
    AddFixed(entries, year, 10, 3, "개천절", kNationalDaySubstitutesFrom, true);
    if (year <= 1990 || year >= 2013) {
        AddFixed(entries, year, 10, 9, "한글날", kNationalDaySubstitutesFrom, true);
    }
    if (year >= 1950 && year <= 1975) {
        AddFixed(entries, year, 10, 24, "국제연합일");
    }
    AddFixed(entries, year, 12, 25, "기독탄신일", kReligiousDaySubstitutesFrom, true);
}

void AddLunar(Entries& entries, DayNumber day, std::string_view name, std::string_view group,
              DayNumber substitutesFrom, Loses rule) {
    entries.push_back(
        {day, std::string(name), day >= substitutesFrom ? rule : Loses::Never, group, true});
}

// 설날 (lunar 1/1 with the day before and the day after), 부처님 오신 날
// (lunar 4/8) and 추석 (lunar 8/15 with the day before and after), as each
// year's rules had them, where the lunar tables reach.
void AddLunarDays(Entries& entries, std::int64_t year) {
    constexpr Loses kFestival = Loses::OnSundayOrHoliday;
    if (const auto seollal = DayNumberFromLunar({year, 1, false, 1})) {
        if (year >= 1989) {
            AddLunar(entries, *seollal - 1, "설날 전날", "설날", kFestivalSubstitutesFrom,
                     kFestival);
            AddLunar(entries, *seollal, "설날", "설날", kFestivalSubstitutesFrom, kFestival);
            AddLunar(entries, *seollal + 1, "설날 다음 날", "설날", kFestivalSubstitutesFrom,
                     kFestival);
        } else if (year >= 1985) {
            AddLunar(entries, *seollal, "민속의 날", "민속의 날", 0, Loses::Never);
        }
    }
    if (const auto buddha = DayNumberFromLunar({year, 4, false, 8}); buddha && year >= 1975) {
        // Renamed by the amendment of 17 October 2017.
        const std::string_view name = year >= 2018 ? "부처님 오신 날" : "석가탄신일";
        AddLunar(entries, *buddha, name, name, kReligiousDaySubstitutesFrom,
                 Loses::OnWeekendOrHoliday);
    }
    if (const auto chuseok = DayNumberFromLunar({year, 8, false, 15})) {
        if (year >= 1989) {
            AddLunar(entries, *chuseok - 1, "추석 전날", "추석", kFestivalSubstitutesFrom,
                     kFestival);
        }
        AddLunar(entries, *chuseok, "추석", "추석", kFestivalSubstitutesFrom, kFestival);
        if (year >= 1986) {
            AddLunar(entries, *chuseok + 1, "추석 다음 날", "추석", kFestivalSubstitutesFrom,
                     kFestival);
        }
    }
}

// The days of the years that have public holidays: 1949 to 9999.
constexpr DayNumber kFirstHoliday = DayNumberFromCivil(kFirstHolidayYear, 1, 1);
constexpr DayNumber kPastLastHoliday = DayNumberFromCivil(10000, 1, 1);

// day: within the years of kFirstHoliday to kPastLastHoliday, give or take one.
std::int64_t YearOf(DayNumber day) {
    return CivilFromDayNumber(day).Year;
}

// The declared days of the data in `year`, with the held elections of the
// kept terms when `withElections`.
void AddDataDays(Entries& entries, std::int64_t year, bool withElections) {
    for (const DataDay& day : kIrregularDays) {
        if (day.Date.Year == year) {
            entries.push_back({DayOf(day.Date), std::string(day.Name)});
        }
    }
    for (const TermRecord& term : kElectionTerms) {
        if (withElections && term.WasHeld && term.Held.Year == year) {
            entries.push_back({DayOf(term.Held), std::string(term.Name)});
        }
    }
}

bool IsWeekend(DayNumber day) {
    return DayOfTheWeek(day) >= kSaturday;
}

bool Contains(const std::vector<DayNumber>& sortedDays, DayNumber day) {
    return std::binary_search(sortedDays.begin(), sortedDays.end(), day);
}

// The rank in which the holidays of one date claim it: those without
// substitutes first, then the solar ones, then the lunar ones. So when
// 부처님 오신 날 falls on 어린이날, 부처님 오신 날 is the one that lost its date.
int ClaimRank(const Entry& entry) {
    if (entry.Rule == Loses::Never) {
        return 0;
    }
    return entry.Lunar ? 2 : 1;
}

// The holidays of one date that lost it: a weekday holds one holiday, a
// Saturday holds one of 설날 and 추석, a Sunday none; a holiday without
// substitutes claims its date first (it cannot lose it).
std::vector<const Entry*> LostOnDate(std::vector<const Entry*> onDate) {
    std::stable_sort(onDate.begin(), onDate.end(),
                     [](const Entry* a, const Entry* b) { return ClaimRank(*a) < ClaimRank(*b); });
    const int weekday = DayOfTheWeek(onDate.front()->Day);
    bool dateFree = weekday != kSunday;
    std::vector<const Entry*> lost;
    for (const Entry* entry : onDate) {
        const bool canHold = entry->Rule != Loses::OnWeekendOrHoliday || weekday != kSaturday;
        if (dateFree && canHold) {
            dateFree = false;
        } else if (entry->Rule != Loses::Never) {
            lost.push_back(entry);
        }
    }
    return lost;
}

// The substitute days for `entries` (sorted by day): one for each date
// lost, on the first following day that is neither a Saturday, a Sunday, a
// holiday nor an earlier substitute day, in the order of the dates lost.
Entries SubstituteDays(const Entries& entries) {
    std::vector<DayNumber> taken;
    taken.reserve(entries.size());
    for (const Entry& entry : entries) {
        taken.push_back(entry.Day);
    }
    std::vector<DayNumber> substitutes;
    Entries result;
    for (auto first = entries.begin(); first != entries.end();) {
        const auto last =
            std::find_if(first, entries.end(), [&](const Entry& e) { return e.Day != first->Day; });
        std::vector<const Entry*> onDate;
        for (auto it = first; it != last; ++it) {
            onDate.push_back(&*it);
        }
        for (const Entry* lost : LostOnDate(std::move(onDate))) {
            DayNumber day = lost->Day + 1;
            while (IsWeekend(day) || Contains(taken, day) ||
                   std::find(substitutes.begin(), substitutes.end(), day) != substitutes.end()) {
                ++day;
            }
            substitutes.push_back(day);
            result.push_back({day, "대체공휴일(" + std::string(lost->Group) + ")"});
        }
        first = last;
    }
    return result;
}

void SortByDay(Entries& entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.Day < b.Day; });
}

// The days fixed by the calendars and the data's days of `year`, sorted by
// day; no substitute days, no computed elections, and the held ones only
// `withElections`.
Entries BaseHolidays(std::int64_t year, bool withElections) {
    Entries entries;
    if (year < kFirstHolidayYear || year > 9999) {
        return entries;
    }
    AddSolarDays(entries, year);
    AddLunarDays(entries, year);
    AddDataDays(entries, year, withElections);
    SortByDay(entries);
    return entries;
}

// `entries` (sorted by day) with their substitute days, sorted by day.
Entries WithSubstitutes(Entries entries) {
    Entries substitutes = SubstituteDays(entries);
    std::move(substitutes.begin(), substitutes.end(), std::back_inserter(entries));
    SortByDay(entries);
    return entries;
}

DayNumber DayOfTermEnd(ElectionKind kind, DayNumber termEnd, int cycle) {
    const CivilDate end = CivilFromDayNumber(termEnd);
    const std::int64_t years = kind == ElectionKind::President ? 5 : 4;
    // Terms end on a fixed day of the year; 29 February is not among them.
    return DayNumberFromCivil(end.Year + years * cycle, end.Month, end.Day);
}

std::string ElectionName(const TermRecord& term, int cycle) {
    if (term.Kind != ElectionKind::Assembly || cycle == 0) {
        return std::string(term.Name);
    }
    return "제" + std::to_string(term.Number + static_cast<unsigned>(cycle)) + "대 국회의원선거";
}

// The computed election days of `year`: those of the terms still to be
// elected in the data and of their successors.
Entries ComputedElections(std::int64_t year) {
    Entries elections;
    for (const TermRecord& term : kElectionTerms) {
        if (term.WasHeld) {
            continue;
        }
        for (int cycle = 0; cycle < kComputedElectionCycles; ++cycle) {
            const DayNumber end = DayOfTermEnd(term.Kind, DayOf(term.TermEnd), cycle);
            if (YearOf(end) < year - 1 || YearOf(end) > year + 1) {
                continue;
            }
            const DayNumber day = ElectionDayByRule(term.Kind, end);
            if (YearOf(day) == year) {
                elections.push_back({day, ElectionName(term, cycle)});
            }
        }
    }
    return elections;
}

std::vector<Holiday> ToHolidays(Entries entries) {
    std::vector<Holiday> holidays;
    holidays.reserve(entries.size());
    for (Entry& entry : entries) {
        holidays.push_back({entry.Day, std::move(entry.Name)});
    }
    return holidays;
}

}  // namespace

std::vector<ElectionTerm> KeptElectionTerms() {
    std::vector<ElectionTerm> terms;
    for (const TermRecord& term : kElectionTerms) {
        terms.push_back({term.Kind, DayOf(term.TermEnd),
                         term.WasHeld ? std::optional<DayNumber>(DayOf(term.Held)) : std::nullopt,
                         std::string(term.Name)});
    }
    return terms;
}

DayNumber ElectionDayByRule(ElectionKind kind, DayNumber termEnd) {
    constexpr int kWednesday = 3;
    const int daysBefore = kind == ElectionKind::President  ? 70
                           : kind == ElectionKind::Assembly ? 50
                                                            : 30;
    const DayNumber from = termEnd - daysBefore;
    const DayNumber wednesday = from + FloorMod(kWednesday - DayOfTheWeek(from), 7);
    // The holidays are those of the year of the day before and of the day
    // after, which differ when the Wednesday is 1 January or 31 December;
    // the elections themselves are not among them.
    Entries holidays = WithSubstitutes(BaseHolidays(YearOf(wednesday - 1), false));
    if (YearOf(wednesday + 1) != YearOf(wednesday - 1)) {
        Entries next = WithSubstitutes(BaseHolidays(YearOf(wednesday + 1), false));
        std::move(next.begin(), next.end(), std::back_inserter(holidays));
    }
    const auto isHoliday = [&](DayNumber day) {
        return std::any_of(holidays.begin(), holidays.end(),
                           [&](const Entry& e) { return e.Day == day; });
    };
    const bool moves = isHoliday(wednesday - 1) || isHoliday(wednesday) || isHoliday(wednesday + 1);
    return moves ? wednesday + 7 : wednesday;
}

std::vector<Holiday> PublicHolidays(std::int64_t year) {
    Entries entries = BaseHolidays(year, true);
    if (entries.empty()) {
        return {};
    }
    // An election day is a holiday like the others, which no substitute day
    // may take.
    Entries elections = ComputedElections(year);
    std::move(elections.begin(), elections.end(), std::back_inserter(entries));
    SortByDay(entries);
    return ToHolidays(WithSubstitutes(std::move(entries)));
}

HolidayCalendar::HolidayCalendar(std::vector<Holiday> userDays) : userDays_(std::move(userDays)) {
    std::stable_sort(userDays_.begin(), userDays_.end(),
                     [](const Holiday& a, const Holiday& b) { return a.Day < b.Day; });
}

std::vector<std::string> HolidayCalendar::NamesOf(DayNumber day) const {
    std::vector<std::string> names;
    if (day >= kFirstHoliday && day < kPastLastHoliday) {
        for (Holiday& holiday : PublicHolidays(YearOf(day))) {
            if (holiday.Day == day) {
                names.push_back(std::move(holiday.Name));
            }
        }
    }
    const auto [first, last] =
        std::equal_range(userDays_.begin(), userDays_.end(), Holiday{day, {}},
                         [](const Holiday& a, const Holiday& b) { return a.Day < b.Day; });
    for (auto it = first; it != last; ++it) {
        names.push_back(it->Name);
    }
    return names;
}

std::vector<Holiday> HolidayCalendar::OfYear(std::int64_t year) const {
    std::vector<Holiday> holidays = PublicHolidays(year);
    // Years beyond the date core's range have no days at all.
    constexpr std::int64_t kYearLimit = std::int64_t{1} << 40;
    if (year <= -kYearLimit || year >= kYearLimit) {
        return holidays;
    }
    const DayNumber first = DayNumberFromCivil(year, 1, 1);
    const DayNumber pastLast = DayNumberFromCivil(year + 1, 1, 1);
    for (const Holiday& day : userDays_) {
        if (day.Day >= first && day.Day < pastLast) {
            holidays.push_back(day);
        }
    }
    std::stable_sort(holidays.begin(), holidays.end(),
                     [](const Holiday& a, const Holiday& b) { return a.Day < b.Day; });
    return holidays;
}

}  // namespace weekcal
