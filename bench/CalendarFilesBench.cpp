// The user's calendar files with 1 MiB of 5,000 events (BenchCalendar.h):
// reading the file, a year's days from it, and the shown week's Korean-day
// work with it, for a year never asked for before.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <utility>
#include <vector>

#include "BenchCalendar.h"
#include "ical/CalendarFileDays.h"
#include "ical/IcsReader.h"
#include "korean/HolidayCalendar.h"
#include "korean/KoreanWeek.h"

namespace weekcal {
namespace {

std::shared_ptr<const DaySource> BenchSource(bool repeating = true) {
    setenv("TZ", "UTC", 1);
    tzset();
    std::vector<CalendarFile> files;
    files.push_back(ReadCalendarText(BenchCalendar(repeating), "bench.ics"));
    return std::make_shared<const CalendarFileDays>(std::move(files));
}

// Reading and checking the file, and indexing its one-off events.
void BM_CalendarFileRead(benchmark::State& state) {
    const std::string content = BenchCalendar();
    for (auto _ : state) {
        std::vector<CalendarFile> files;
        files.push_back(ReadCalendarText(content, "bench.ics"));
        const CalendarFileDays days(std::move(files));
        benchmark::DoNotOptimize(&days);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(content.size()));
}
BENCHMARK(BM_CalendarFileRead)->Unit(benchmark::kMillisecond);

// A year's days of the 5,000 events: the one-off ones found by their day,
// the repeating ones expanded (with libical's iterator for 120 of them, a
// start and its steps each year). Years 2016 to 2035 in turn; the argument
// is 0 for the file without repeating events.
void BM_CalendarFileYearLookup(benchmark::State& state) {
    const std::shared_ptr<const DaySource> source = BenchSource(state.range(0) != 0);
    std::int64_t year = 2016;
    for (auto _ : state) {
        std::vector<Holiday> days;
        source->AddDaysOfYear(year, days);
        benchmark::DoNotOptimize(days.data());
        year = year == 2035 ? 2016 : year + 1;
    }
}
BENCHMARK(BM_CalendarFileYearLookup)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The shown week's Korean-day work, as the window does it. Argument 0: in
// a year not asked for before, each iteration with a new calendar, so that
// the year's days (public, statutory and the file's) are all worked out;
// 1: stepping within a year the calendar keeps.
void BM_ShownWeekWithCalendarFile(benchmark::State& state) {
    const std::shared_ptr<const DaySource> source = BenchSource();
    const DayNumber sunday = DayNumberFromCivil(2026, 9, 20);
    const HolidayCalendar kept({}, {source});
    for (auto _ : state) {
        const HolidayCalendar fresh({}, {source});
        const HolidayCalendar& holidays = state.range(0) == 0 ? fresh : kept;
        WeekDays days{};
        for (std::size_t k = 0; k < days.size(); ++k) days[k] = sunday + static_cast<DayNumber>(k);
        const KoreanWeekDays week = KoreanWeek(days, holidays);
        std::string texts = WeekHolidaysText(days, week);
        for (std::size_t k = 0; k < days.size(); ++k) {
            texts += KoreanDayDescription(days[k], sunday, week[k]) + AlmanacLine(week[k]);
        }
        benchmark::DoNotOptimize(texts);
    }
}
BENCHMARK(BM_ShownWeekWithCalendarFile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace weekcal
