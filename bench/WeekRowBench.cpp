#include <benchmark/benchmark.h>

#include <cstdint>

#include "calendar/WeekRow.h"
#include "runtime/FormatSettings.h"

namespace weekcal {
namespace {

constexpr std::int32_t kClockYear = 2026;

// One display of the table: the text of the first of the month read back,
// the Sunday found and seven day texts written.
void BM_WeekRow(benchmark::State& state) {
    const TFormatSettings settings = UserFormatSettings();
    for (auto _ : state) {
        WeekTexts texts = WeekRow(2008, 12, 1, settings, kClockYear);
        benchmark::DoNotOptimize(texts);
    }
}
BENCHMARK(BM_WeekRow);

// Every selection the reader accepts: years 1 to 9999, twelve months, five
// weeks. Years 1 to 99 are read through the two-digit-year rule.
void BM_AllSelections(benchmark::State& state) {
    constexpr std::int64_t kSelections = std::int64_t{9999} * 12 * 5;
    const TFormatSettings settings = UserFormatSettings();
    for (auto _ : state) {
        for (std::int32_t year = 1; year <= 9999; ++year) {
            for (std::int32_t month = 1; month <= 12; ++month) {
                for (std::int32_t week = 1; week <= 5; ++week) {
                    WeekTexts texts = WeekRow(year, month, week, settings, kClockYear);
                    benchmark::DoNotOptimize(texts);
                }
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kSelections);
}
BENCHMARK(BM_AllSelections)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace weekcal
