#include <benchmark/benchmark.h>

#include <optional>

#include "korean/Lunar.h"
#include "runtime/DateTime.h"

namespace weekcal {
namespace {

// The lunar dates of the seven days of one shown week, starting on `first`.
void LunarWeek(benchmark::State& state, DayNumber first) {
    for (auto _ : state) {
        for (DayNumber day = first; day < first + 7; ++day) {
            std::optional<LunarDate> lunar = LunarFromDayNumber(day);
            benchmark::DoNotOptimize(lunar);
        }
    }
    state.SetItemsProcessed(state.iterations() * 7);
}

// The week of 추석 2025, in the month after a leap month.
void BM_LunarWeekOfChuseok(benchmark::State& state) {
    LunarWeek(state, DayNumberFromCivil(2025, 10, 5));
}
BENCHMARK(BM_LunarWeekOfChuseok);

// The last week of a solar year: the walk through the most lunar months.
void BM_LunarWeekOfYearEnd(benchmark::State& state) {
    LunarWeek(state, DayNumberFromCivil(2033, 12, 25));
}
BENCHMARK(BM_LunarWeekOfYearEnd);

}  // namespace
}  // namespace weekcal
