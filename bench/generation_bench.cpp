// How many generator ticks a second the core manages (a window timer needs about 33), what the
// element distribution of a click costs, and how long `nwb generate` takes for many names.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "generation/name_generator.h"
#include "knowledge/local_database.h"

namespace {

using namespace nwb;

// The three-talent table of a real database, so every tick pays for its verdict.
const SancaiTable& seededTable() {
    static const SancaiTable table = [] {
        std::string folder = "/tmp/nwb-bench-gen-" + std::to_string(::getpid());
        std::filesystem::create_directories(folder);
        auto db = LocalDatabase::open(folder + "/data.dll");
        SancaiTable loaded(db.value()->allSancaiRows().value());
        std::filesystem::remove_all(folder);
        return loaded;
    }();
    return table;
}

GeneratorOptions options(NameLength length, Gender gender) {
    GeneratorOptions o;
    o.surname = "王";
    o.gender = gender;
    o.length = length;
    return o;
}

// One tick as a timer runs it; counts the ticks and how many gave an entry.
void runTicks(benchmark::State& state, const GeneratorOptions& o) {
    ElementPools elementPools;
    SeenNames seenNames;
    SeededRandomSource random(1);
    distributeForRestrictions(o, CharacterPools::builtIn(), elementPools);
    NameGenerator generator(CharacterPools::builtIn(), seededTable(), elementPools, seenNames, random);
    std::int64_t listed = 0;
    for (auto _ : state) {
        auto entry = generator.tick(o);
        listed += entry.has_value();
        benchmark::DoNotOptimize(entry);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["listed"] =
        benchmark::Counter(static_cast<double>(listed), benchmark::Counter::kAvgIterations);
}

void BM_TickTwoCharacters(benchmark::State& state) {
    runTicks(state, options(NameLength::Two, Gender::Female));
}
BENCHMARK(BM_TickTwoCharacters);

// Boys' three-character names: the seen-names set grows with every listed name.
void BM_TickThreeCharacters(benchmark::State& state) {
    runTicks(state, options(NameLength::Three, Gender::Male));
}
BENCHMARK(BM_TickThreeCharacters);

// The filters of a typical run: both elements restricted, threshold 85.
void BM_TickThreeCharactersFiltered(benchmark::State& state) {
    GeneratorOptions o = options(NameLength::Three, Gender::Male);
    o.firstElement = Element::Wood;
    o.secondElement = Element::Water;
    o.minScore = 85;
    runTicks(state, o);
}
BENCHMARK(BM_TickThreeCharactersFiltered);

// What a click of the generate button adds when a given character is drawn by element.
void BM_DistributeMalePool(benchmark::State& state) {
    const std::string& pool = CharacterPools::builtIn().male;
    for (auto _ : state) {
        ElementPools pools;
        distributeByElement(pool, pools);
        benchmark::DoNotOptimize(pools.pool(Element::Wood));
    }
}
BENCHMARK(BM_DistributeMalePool);

// A whole `nwb generate` run of 10000 three-character names, process start included.
void BM_NwbGenerate10000(benchmark::State& state) {
    const std::string folder = "/tmp/nwb-bench-gen-cli-" + std::to_string(::getpid());
    const std::string command = std::string(NWB_BINARY_DIR) + "/nwb --data-dir " + folder +
                                " generate --surname 王 --gender 男 --count 10000 --seed 1 >/dev/null";
    if (std::system(command.c_str()) != 0) state.SkipWithError("nwb failed");  // creates the database once
    for (auto _ : state) benchmark::DoNotOptimize(std::system(command.c_str()));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_NwbGenerate10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
