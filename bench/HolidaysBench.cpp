// IsHoliday over every day of a range of years, one date per iteration: the time column reads
// as nanoseconds per date.

#include "components/wzDateEditIsHoliday.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

void isHolidayOverYears(benchmark::State& state) {
    const TDateTime first = EncodeDate(static_cast<int>(state.range(0)), 1, 1);
    const TDateTime last = EncodeDate(static_cast<int>(state.range(1)), 12, 31);
    String name;
    TDateTime date = first;
    long holidays = 0;
    for (auto _ : state) {
        holidays += IsHoliday(date, name);
        benchmark::DoNotOptimize(name.data());
        date = date < last ? date + 1 : first;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["holidays/year"] =
        benchmark::Counter(static_cast<double>(holidays) * 365.2425 / state.iterations());
}

// A month grid repaint asks for every day of the displayed month: 31 dates of January 2019.
void isHolidayForAMonth(benchmark::State& state) {
    const TDateTime first = EncodeDate(2019, 1, 1);
    String name;
    for (auto _ : state)
        for (int day = 0; day < 31; ++day)
            benchmark::DoNotOptimize(IsHoliday(first + day, name));
    state.SetItemsProcessed(state.iterations() * 31);
}

// On a shared machine the best of several runs is the steadiest figure: add
// --benchmark_repetitions=N to see it beside mean and median.
double fastest(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

} // namespace

BENCHMARK(isHolidayOverYears)
    ->Name("IsHoliday/1970-2050")
    ->Args({1970, 2050})
    ->ComputeStatistics("min", fastest);
BENCHMARK(isHolidayOverYears)
    ->Name("IsHoliday/1-9999")
    ->Args({1, 9999})
    ->ComputeStatistics("min", fastest);
BENCHMARK(isHolidayForAMonth)->Name("IsHoliday/month-2019-01")->ComputeStatistics("min", fastest);
