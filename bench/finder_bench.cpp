// How fast the finder goes through every two-character given name of the whole boys' pool
// (995 characters, 990,025 names): scored, filtered and ranked, the best 500 kept.
#include <benchmark/benchmark.h>

#include "finder/finder_data.h"
#include "finder/name_finder.h"
#include "finder/poem_origins.h"
#include "generation/character_pools.h"
#include "knowledge/seed_content.h"
#include "knowledge/seed_rows.h"
#include "poetry/poem_library.h"

namespace {

// The three-talent rows a new database holds, so every name pays for its verdict.
const nwb::SancaiTable& seededTable() {
    static const nwb::SancaiTable table = [] {
        std::vector<nwb::SancaiRow> rows;
        const auto seed = nwb::parseSeedRows(nwb::sancaiSeedTsv(), 4);
        for (const nwb::SeedRow& row : seed.value()) {
            rows.push_back(
                {std::string(row[0]), std::string(row[1]), std::string(row[2]), std::string(row[3])});
        }
        return nwb::SancaiTable(rows);
    }();
    return table;
}

nwb::FinderOptions wholeBoysPool() {
    nwb::FinderOptions options;
    options.surname = "王";
    options.givenLength = 2;
    options.chars = nwb::CharacterPools::builtIn().male;
    options.favourable = nwb::elementBit(nwb::Element::Metal) | nwb::elementBit(nwb::Element::Water);
    options.top = 500;
    return options;
}

// threads: 0 = one per core; noWarnings: also check every passing name for warnings.
void runFinder(benchmark::State& state, unsigned threads, bool noWarnings, nwb::FitRule fit) {
    nwb::FinderOptions options = wholeBoysPool();
    options.threads = threads;
    options.noWarnings = noWarnings;
    options.fit = fit;
    std::uint64_t names = 0;
    for (auto _ : state) {
        nwb::NameJudge judge(seededTable());
        auto found = nwb::findNames(options, judge);
        if (!found || found.value().names.size() != options.top) state.SkipWithError("the search failed");
        names = found.value().candidates;
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(names * state.iterations()));
    state.counters["names"] = static_cast<double>(names);
}

void BM_FinderWholeBoysPool(benchmark::State& state) { runFinder(state, 0, false, nwb::FitRule::Off); }
void BM_FinderWholeBoysPoolOneThread(benchmark::State& state) {
    runFinder(state, 1, false, nwb::FitRule::Off);
}
void BM_FinderWholeBoysPoolNoWarningsFitAny(benchmark::State& state) {
    runFinder(state, 0, true, nwb::FitRule::AtLeastOne);
}

// `nwb best --common`: every pairing of the first-level common characters that carry a meaning and
// are not poor for a name (about nine million names), sound check and varied head included, the
// best 20 kept.
void BM_FinderCommonChars(benchmark::State& state) {
    nwb::FinderOptions options;
    options.surname = "王";
    options.chars = nwb::meaningfulCommonChars();
    options.top = 20;
    std::uint64_t names = 0;
    for (auto _ : state) {
        nwb::NameJudge judge(seededTable());
        auto found = nwb::findNames(options, judge);
        if (!found || found.value().names.size() < options.top) state.SkipWithError("the search failed");
        names = found.value().candidates;
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(names * state.iterations()));
    state.counters["names"] = static_cast<double>(names);
}

// What the window adds after the search: the 500 names explained for the table.
void BM_FinderExplainTop500(benchmark::State& state) {
    nwb::FinderOptions options = wholeBoysPool();
    nwb::NameJudge judge(seededTable());
    auto found = nwb::findNames(options, judge);
    for (auto _ : state) benchmark::DoNotOptimize(nwb::explainFound(found.value().names, options, judge));
}

// The same with the poem origin of every kept name, from the built-in library already open.
void BM_FinderExplainTop500WithOrigins(benchmark::State& state) {
    nwb::FinderOptions options = wholeBoysPool();
    nwb::NameJudge judge(seededTable());
    auto found = nwb::findNames(options, judge);
    auto library = nwb::PoemLibrary::open(std::filesystem::path(NWB_BINARY_DIR) / "poems.db");
    if (!library) {
        state.SkipWithError("no poem library in the build folder");
        return;
    }
    const nwb::OriginLookup origins = nwb::originsInLibrary(std::move(library).value());
    std::size_t withOrigin = 0;
    for (auto _ : state) {
        const auto explained = nwb::explainFound(found.value().names, options, judge, origins);
        withOrigin = 0;
        for (const auto& e : explained) withOrigin += e.origin ? 1 : 0;
    }
    state.counters["with_origin"] = static_cast<double>(withOrigin);
}

}  // namespace

BENCHMARK(BM_FinderWholeBoysPool)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FinderWholeBoysPoolOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FinderWholeBoysPoolNoWarningsFitAny)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FinderCommonChars)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FinderExplainTop500)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FinderExplainTop500WithOrigins)->Unit(benchmark::kMillisecond)->UseRealTime();
