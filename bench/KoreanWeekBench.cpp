#include <benchmark/benchmark.h>

#include "korean/KoreanWeek.h"
#include "runtime/DateTime.h"

namespace weekcal {
namespace {

// All the Korean-day work of one shown week, as the window does it after
// each step: holidays, solar terms, folk days, lunar dates and colours of
// the seven days, and the texts it writes from them (descriptions,
// tooltips with the sexagenary names, the wall calendar's lines, the
// spoken holidays).
std::string KoreanWeekTexts(const HolidayCalendar& holidays, DayNumber sunday) {
    WeekDays days{};
    for (std::size_t k = 0; k < days.size(); ++k) days[k] = sunday + static_cast<DayNumber>(k);
    const KoreanWeekDays week = KoreanWeek(days, holidays);
    std::string texts = WeekHolidaysText(days, week);
    for (std::size_t k = 0; k < days.size(); ++k) {
        texts += KoreanDayDescription(days[k], sunday, week[k]);
        texts += KoreanDayToolTip(days[k], week[k]);
        texts += AlmanacLine(week[k]);
    }
    return texts;
}

void KoreanWeekOf(benchmark::State& state, DayNumber sunday) {
    const HolidayCalendar holidays;
    for (auto _ : state) {
        std::string texts = KoreanWeekTexts(holidays, sunday);
        benchmark::DoNotOptimize(texts);
    }
}

// The week of 추석 2026: three lunar holidays.
void BM_KoreanWeekOfChuseok(benchmark::State& state) {
    KoreanWeekOf(state, DayNumberFromCivil(2026, 9, 20));
}
BENCHMARK(BM_KoreanWeekOfChuseok);

// The week of 식목일 2026: an anniversary on most days, several on some.
void BM_KoreanWeekOfAnniversaries(benchmark::State& state) {
    KoreanWeekOf(state, DayNumberFromCivil(2026, 4, 5));
}
BENCHMARK(BM_KoreanWeekOfAnniversaries);

// A week across a year's end: two years' holidays.
void BM_KoreanWeekAcrossNewYear(benchmark::State& state) {
    KoreanWeekOf(state, DayNumberFromCivil(2028, 12, 31));
}
BENCHMARK(BM_KoreanWeekAcrossNewYear);

// A week of 2187, far past the published lunar tables, with a solar term
// (하지, 21 June) and the days before 초복.
void BM_KoreanWeekIn2187(benchmark::State& state) {
    KoreanWeekOf(state, DayNumberFromCivil(2187, 6, 17));
}
BENCHMARK(BM_KoreanWeekIn2187);

// Stepping into a year never shown before: each iteration takes the week of
// 15 July in the next of the years 2051 to 2200 (the computed lunar
// months, 초복 and 중복 near it), each year once, so that nothing of the
// year can have been worked out by an earlier step.
constexpr std::int64_t kFirstNewYear = 2051;
constexpr std::int64_t kNewYears = 2200 - kFirstNewYear + 1;
void BM_KoreanWeekOfAYearNeverSeen(benchmark::State& state) {
    const HolidayCalendar holidays;
    std::int64_t year = kFirstNewYear;
    for (auto _ : state) {
        const DayNumber july15 = DayNumberFromCivil(year++, 7, 15);
        std::string texts = KoreanWeekTexts(holidays, july15 - DayOfTheWeek(july15) % kSunday);
        benchmark::DoNotOptimize(texts);
    }
}
BENCHMARK(BM_KoreanWeekOfAYearNeverSeen)->Iterations(kNewYears);

}  // namespace
}  // namespace weekcal
