// How fast the calendar answers: pillars and lunar dates of one moment, a chart, and `nwb pillars`
// over every hour of the calendar's range.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "birthchart/birth_chart.h"
#include "birthchart/chinese_calendar.h"
#include "birthchart/date_time_text.h"

namespace {

// Moments spread over the whole range (every 7 days and 5 hours), built before timing.
std::vector<nwb::CivilDateTime> sampleMoments() {
    std::vector<nwb::CivilDateTime> moments;
    const std::int64_t first = nwb::momentSeconds({1901, 2, 19, 0, 0, 0});
    const std::int64_t last = nwb::momentSeconds({2048, 12, 31, 23, 59, 59});
    for (std::int64_t s = first; s <= last; s += 7 * 86400 + 5 * 3600 + 17)
        moments.push_back(nwb::dateTimeOfMoment(s));
    return moments;
}

void BM_FourPillarsAndLunarDate(benchmark::State& state) {
    const auto moments = sampleMoments();
    const nwb::ChineseCalendar calendar;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calendar.fourPillars(moments[i]));
        benchmark::DoNotOptimize(nwb::ChineseCalendar::lunarDateOf(moments[i].date()));
        if (++i == moments.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FourPillarsAndLunarDate);

void BM_PillarCycles(benchmark::State& state) {
    const auto moments = sampleMoments();
    const nwb::ChineseCalendar calendar;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calendar.pillarCycles(moments[i]));
        if (++i == moments.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PillarCycles);

void BM_ChartBirth(benchmark::State& state) {
    for (auto _ : state) {
        nwb::BirthChart chart = nwb::chartOfMoment({2012, 1, 10, 9, 0, 0});
        benchmark::DoNotOptimize(nwb::chartLines(chart));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChartBirth);

// `nwb pillars -` over every hour from 1901-02-19 00:00 to 2048-12-31 23:00 (about 1.3 million moments),
// read from a file and written to /dev/null: process start, parsing, pillars and JSON output.
void BM_NwbPillarsEveryHour(benchmark::State& state) {
    const std::string input = "/tmp/nwb-bench-hours-" + std::to_string(::getpid());
    std::int64_t count = 0;
    {
        std::FILE* file = std::fopen(input.c_str(), "w");
        const std::int64_t first = nwb::momentSeconds({1901, 2, 19, 0, 0, 0});
        const std::int64_t last = nwb::momentSeconds({2048, 12, 31, 23, 0, 0});
        for (std::int64_t s = first; s <= last; s += 3600, ++count) {
            std::fprintf(file, "%s\n", nwb::formatDateTime(nwb::dateTimeOfMoment(s)).c_str());
        }
        std::fclose(file);
    }
    const std::string command = std::string(NWB_BINARY_DIR) + "/nwb pillars - <" + input + " >/dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("nwb failed");
    }
    state.SetItemsProcessed(state.iterations() * count);
    std::filesystem::remove(input);
}
BENCHMARK(BM_NwbPillarsEveryHour)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
