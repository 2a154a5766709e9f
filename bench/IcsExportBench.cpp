#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "ical/IcsExport.h"
#include "korean/DaySource.h"
#include "korean/Lunar.h"

namespace weekcal {
namespace {

// The user's days a household keeps: a lunar birthday, a 제사 and a solar
// anniversary every year, and a weekly meeting from a calendar file.
class HouseholdDays : public DaySource {
  public:
    void AddDaysOfYear(std::int64_t year, std::vector<Holiday>& days) const override {
        if (const std::optional<DayNumber> day = DayNumberFromLunar({year, 8, false, 13})) {
            days.push_back({*day, "어머니 생신", DayKind::UserAnniversary, false, "lunar 08-13"});
        }
        if (const std::optional<DayNumber> day = DayNumberFromLunar({year, 3, false, 29})) {
            days.push_back({*day, "제사", DayKind::UserAnniversary, false, "lunar 03-29"});
        }
        days.push_back({DayNumberFromCivil(year, 3, 14), "결혼기념일", DayKind::UserAnniversary,
                        false, "yearly 03-14"});
        const DayNumber first = DayNumberFromCivil(year, 1, 1);
        const DayNumber pastLast = DayNumberFromCivil(year + 1, 1, 1);
        for (DayNumber day = first + FloorMod(kMonday - DayOfTheWeek(first), 7); day < pastLast;
             day += 7) {
            days.push_back({day, "09:30 주간 회의", DayKind::UserEvent, false, "weekly@example"});
        }
    }
};

// "weekcal --ics 2027-2126" with every kind, the first days of the lunar
// months and the user's days included: about 25,000 events, 5 MB.
void BM_IcsExport100YearsEveryKind(benchmark::State& state) {
    const HolidayCalendar calendar({}, {std::make_shared<HouseholdDays>()});
    KindGroups every;
    for (const KindGroup group : {KindGroup::Holidays, KindGroup::Mine, KindGroup::Terms,
                                  KindGroup::Folk, KindGroup::Anniversaries, KindGroup::Lunar}) {
        every.Add(group);
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = IcsText(calendar, {2027, 2126, every, 1'800'000'000});
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_IcsExport100YearsEveryKind)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace weekcal
