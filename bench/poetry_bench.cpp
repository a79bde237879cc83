// How fast the built-in poem library opens and answers searches and line lookups.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "poetry/poem_library.h"

namespace {

const std::filesystem::path kLibrary = std::filesystem::path(NWB_BINARY_DIR) / "poems.db";

const nwb::PoemLibrary& library() {
    static std::unique_ptr<nwb::PoemLibrary> opened = [] {
        auto result = nwb::PoemLibrary::open(kLibrary);
        return result.ok() ? std::move(result).value() : nullptr;
    }();
    return *opened;
}

void BM_OpenLibrary(benchmark::State& state) {
    for (auto _ : state) {
        auto opened = nwb::PoemLibrary::open(kLibrary);
        benchmark::DoNotOptimize(opened.ok());
    }
}
BENCHMARK(BM_OpenLibrary)->Unit(benchmark::kMillisecond);

// Search texts: a poet, a title, words of one famous line, a single character (many hits, the
// limit ends the search early) and words found nowhere (the whole library is read).
void BM_Search(benchmark::State& state) {
    static const char* texts[] = {"李清照", "静夜思", "明月松间照", "月", "不在书中的词"};
    const std::string text = texts[state.range(0)];
    state.SetLabel(texts[state.range(0)]);
    for (auto _ : state) benchmark::DoNotOptimize(library().search(text, 200).size());
}
BENCHMARK(BM_Search)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_LinesWithPair(benchmark::State& state) {
    const std::string first = "思", second = "远";
    for (auto _ : state) benchmark::DoNotOptimize(library().linesWithPair(first, second, 50).size());
}
BENCHMARK(BM_LinesWithPair)->Unit(benchmark::kMillisecond);

void BM_LinesWithCharAt(benchmark::State& state) {
    const std::string ch = "鑫";  // rare: every line of the library is looked at
    for (auto _ : state)
        benchmark::DoNotOptimize(library().linesWithCharAt(ch, nwb::LinePosition::Middle, 7, 50).size());
}
BENCHMARK(BM_LinesWithCharAt)->Unit(benchmark::kMillisecond);

}  // namespace
