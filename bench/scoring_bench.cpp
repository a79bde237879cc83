// How fast names are scored, and how fast `nwb score` starts.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "evaluation/name_score.h"
#include "knowledge/gbk_codec.h"
#include "knowledge/local_database.h"

namespace {

// Three-character names over a spread of real GB2312 characters (the same names whatever the
// text model), built before timing.
std::vector<std::string> sampleNames() {
    std::vector<std::string> names;
    for (unsigned lead = 0xB0; lead <= 0xF7; lead += 7) {
        for (unsigned trail = 0xA1; trail <= 0xFE; trail += 11) {
            const char given[] = {static_cast<char>(lead), static_cast<char>(trail),
                                  static_cast<char>(0xF7 - (lead - 0xB0)), static_cast<char>(trail)};
            names.push_back("王" + nwb::gbkToUtf8(std::string_view(given, 4)));
        }
    }
    return names;
}

// The seeded three-talent table, so every name pays for its verdict.
const nwb::SancaiTable& seededTable() {
    static const nwb::SancaiTable table = [] {
        std::string folder = "/tmp/nwb-bench-" + std::to_string(::getpid());
        std::filesystem::create_directories(folder);
        auto db = nwb::LocalDatabase::open(folder + "/data.dll");
        nwb::SancaiTable loaded(db.value()->allSancaiRows().value());
        std::filesystem::remove_all(folder);
        return loaded;
    }();
    return table;
}

void BM_ScoreNameValue(benchmark::State& state) {
    const auto names = sampleNames();
    const auto& table = seededTable();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(nwb::scoreNameValue(names[i], table));
        if (++i == names.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScoreNameValue);

void BM_ScoreNameText(benchmark::State& state) {
    const auto names = sampleNames();
    const auto& table = seededTable();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(nwb::scoreName(names[i], table));
        if (++i == names.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScoreNameText);

// A whole `nwb score` run: process start, tables, opening the existing database, output.
void BM_NwbScoreStartup(benchmark::State& state) {
    const std::string folder = "/tmp/nwb-bench-cli-" + std::to_string(::getpid());
    const std::string command =
        std::string(NWB_BINARY_DIR) + "/nwb --data-dir " + folder + " score 王小明 >/dev/null";
    if (std::system(command.c_str()) != 0) state.SkipWithError("nwb failed");  // creates the database once
    for (auto _ : state) benchmark::DoNotOptimize(std::system(command.c_str()));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_NwbScoreStartup)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
