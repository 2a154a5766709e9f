#include <benchmark/benchmark.h>

#include "korean/KoreanWeek.h"
#include "runtime/DateTime.h"

namespace weekcal {
namespace {

// All the Korean-day work of one shown week, as the window does it after
// each step: holidays, lunar dates and colours of the seven days, and the
// texts it writes from them (descriptions, tooltips, the spoken holidays).
void KoreanWeekOf(benchmark::State& state, DayNumber sunday) {
    const HolidayCalendar holidays;
    WeekDays days{};
    for (std::size_t k = 0; k < days.size(); ++k) days[k] = sunday + static_cast<DayNumber>(k);
    for (auto _ : state) {
        const KoreanWeekDays week = KoreanWeek(days, holidays);
        std::string texts = WeekHolidaysText(days, week);
        for (std::size_t k = 0; k < days.size(); ++k) {
            texts += KoreanDayDescription(days[k], sunday, week[k]);
            texts += KoreanDayToolTip(days[k], week[k]);
        }
        benchmark::DoNotOptimize(texts);
    }
}

// The week of 추석 2026: three lunar holidays.
void BM_KoreanWeekOfChuseok(benchmark::State& state) {
    KoreanWeekOf(state, DayNumberFromCivil(2026, 9, 20));
}
BENCHMARK(BM_KoreanWeekOfChuseok);

// A week across a year's end: two years' holidays.
void BM_KoreanWeekAcrossNewYear(benchmark::State& state) {
    KoreanWeekOf(state, DayNumberFromCivil(2028, 12, 31));
}
BENCHMARK(BM_KoreanWeekAcrossNewYear);

}  // namespace
}  // namespace weekcal
