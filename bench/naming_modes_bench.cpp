// The combination list with 1,000 characters (one million names): the worker's scoring, the whole
// fill of the shown list through its batches, the memory a row costs, and working out a row when
// it is shown.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTableView>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "evaluation/name_score.h"
#include "generation/combination_names.h"
#include "generation/ui/paired_name_list.h"
#include "generation/ui/paired_name_model.h"
#include "knowledge/text.h"

namespace {

using namespace nwb;

constexpr int kCharacters = 1000;
constexpr std::uint64_t kRows = std::uint64_t{kCharacters} * kCharacters;

// The first 1,000 characters of the common ideographs block, as a user might paste them.
const std::string& pastedText() {
    static const std::string text = [] {
        std::string utf8;
        for (char32_t c = 0x4E00; c < 0x4E00 + kCharacters; ++c) appendCodePoint(utf8, c);
        return utf8;
    }();
    return text;
}

NamePairs millionPairs() { return combinationNames("王", extractNameCharacters(pastedText())).value(); }

std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// What the fill worker does for each row: make the name and score it.
void BM_ScoreAMillionPairs(benchmark::State& state) {
    const NamePairs pairs = millionPairs();
    const SancaiTable sancai;
    for (auto _ : state) {
        int sum = 0;
        for (std::uint64_t row = 0; row < kRows; ++row) sum += scoreNameValue(pairs.name(row), sancai);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kRows));
}
BENCHMARK(BM_ScoreAMillionPairs)->Unit(benchmark::kMillisecond);

// From the click to the last row in a shown list: the worker, the batches handed to the window
// thread and the view taking them. Runs once, so the resident growth is the fill's own.
void BM_FillTheShownList(benchmark::State& state) {
    const SancaiTable sancai;
    for (auto _ : state) {
        const std::size_t before = residentBytes();
        ui::PairedNameList list(QStringLiteral("list"), QStringLiteral("progress"), sancai);
        list.resize(800, 400);
        list.show();
        QEventLoop loop;
        QObject::connect(&list, &ui::PairedNameList::finished, &loop, &QEventLoop::quit);
        list.fill(millionPairs());
        loop.exec();
        state.counters["resident_bytes_per_row"] = static_cast<double>(residentBytes() - before) / kRows;
        state.counters["model_bytes_per_row"] = static_cast<double>(list.model().memoryBytes()) / kRows;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kRows));
}
BENCHMARK(BM_FillTheShownList)->Unit(benchmark::kMillisecond)->Iterations(1);

// Showing one row: all eight cells of a row not shown before (pinyin, elements, strokes, grids).
void BM_ShowOneRow(benchmark::State& state) {
    const SancaiTable sancai;
    ui::PairedNameModel model(sancai);
    model.reset(millionPairs());
    model.appendScores(std::vector<std::uint8_t>(kRows, 90));
    int row = 0;
    for (auto _ : state) {
        for (int column = 0; column < model.columnCount(); ++column)
            benchmark::DoNotOptimize(model.data(model.index(row, column), Qt::DisplayRole));
        row = (row + 7919) % static_cast<int>(kRows);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ShowOneRow)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    pastedText();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
