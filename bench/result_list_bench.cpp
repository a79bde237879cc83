// Filling the result list of the naming page with one million scored names: one row at a time as
// the timers append, and with a list view attached that follows the newest entry; and the memory
// each row takes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListView>
#include <QScrollBar>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <type_traits>
#include <vector>

#include "evaluation/name_score.h"
#include "generation/character_draw.h"
#include "generation/character_pools.h"
#include "generation/ui/result_list_model.h"
#include "generation/ui/result_list_view.h"

namespace {

using namespace nwb;

constexpr int kRows = 1'000'000;

// One million result entries as the three-character timers list them: surname, two drawn
// characters, the score tag. Built once, outside the timed loops.
const std::vector<std::string>& scoredNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> made;
        made.reserve(kRows);
        SeededRandomSource random(1);
        const SancaiTable noSancai;
        const std::string& pool = CharacterPools::builtIn().female;
        const std::string surname = "王";
        for (int i = 0; i < kRows; ++i) {
            std::string name = surname + drawCharacter(pool, random) + drawCharacter(pool, random);
            made.push_back(name + scoreTag(scoreNameValue(name, noSancai)));
        }
        return made;
    }();
    return names;
}

// Resident memory of the process in bytes.
std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

void reportRowBytes(benchmark::State& state, const ui::ResultListModel& model) {
    state.counters["model_bytes_per_row"] = static_cast<double>(model.memoryBytes()) / kRows;
}

// Memory a row costs the process: resident growth while a million rows fill the shown result list view.
// Runs first and once, so no freed memory of another benchmark is reused.
void BM_ResidentMemoryPerRow(benchmark::State& state) {
    const auto& names = scoredNames();
    for (auto _ : state) {
        const std::size_t before = residentBytes();
        auto* model = new ui::ResultListModel;
        ui::ResultListView view;
        view.setModel(model);
        view.show();
        for (const std::string& entry : names) model->append(entry);
        QApplication::processEvents();
        const std::size_t growth = residentBytes() - before;
        state.counters["resident_bytes_per_row"] = static_cast<double>(growth) / kRows;
        state.counters["model_bytes_per_row"] = static_cast<double>(model->memoryBytes()) / kRows;
        delete model;
    }
}
BENCHMARK(BM_ResidentMemoryPerRow)->Unit(benchmark::kMillisecond)->Iterations(1);

// As the timers do it: one insertion per entry.
void BM_FillOneRowAtATime(benchmark::State& state) {
    const auto& names = scoredNames();
    for (auto _ : state) {
        ui::ResultListModel model;
        for (const std::string& entry : names) model.append(entry);
        state.PauseTiming();
        reportRowBytes(state, model);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_FillOneRowAtATime)->Unit(benchmark::kMillisecond);

// One row at a time into the shown result list view that keeps the newest entry in view, with the window
// events handled every 1000 rows (about 30 seconds of ticks of one timer).
void BM_FillShownViewFollowingTheNewest(benchmark::State& state) {
    const auto& names = scoredNames();
    for (auto _ : state) {
        ui::ResultListModel model;
        ui::ResultListView view;
        view.setModel(&model);
        view.resize(600, 360);
        view.show();
        QObject::connect(view.verticalScrollBar(), &QScrollBar::rangeChanged, &view,
                         [&view](int, int) { view.scrollToBottom(); });
        for (int i = 0; i < kRows; ++i) {
            model.append(names[static_cast<std::size_t>(i)]);
            if (i % 1000 == 999) QApplication::processEvents();
        }
        QApplication::processEvents();
        benchmark::DoNotOptimize(view.verticalScrollBar()->value());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_FillShownViewFollowingTheNewest)->Unit(benchmark::kMillisecond)->Iterations(3);

// One timer tick late in a long run: a shown view already holding a million rows gets one more
// entry and the window handles its events (layout, scrolling to the newest, painting). The plain
// list view is measured too: it lays out every row again on each insertion.
template <class View>
void BM_TickIntoAMillionRowView(benchmark::State& state) {
    const auto& names = scoredNames();
    ui::ResultListModel model;
    for (const std::string& entry : names) model.append(entry);  // before any view is attached
    View view;
    if constexpr (std::is_same_v<View, QListView>) view.setUniformItemSizes(true);
    view.setModel(&model);
    view.resize(600, 360);
    view.show();
    QObject::connect(view.verticalScrollBar(), &QScrollBar::rangeChanged, &view,
                     [&view](int, int) { view.scrollToBottom(); });
    QApplication::processEvents();
    std::size_t next = 0;
    for (auto _ : state) {
        model.append(names[next++ % names.size()]);
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TickIntoAMillionRowView<ui::ResultListView>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickIntoAMillionRowView<QListView>)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    scoredNames();  // built before any timing
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
