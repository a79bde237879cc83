// The paired-name list and its fill worker.
#include "generation/ui/paired_name_list.h"

#include <QHeaderView>
#include <QProgressBar>
#include <QTableView>
#include <QVBoxLayout>

#include <chrono>
#include <vector>

#include "evaluation/name_score.h"
#include "generation/name_row.h"
#include "generation/ui/paired_name_model.h"

namespace nwb::ui {
namespace {

// How long the worker collects rows before handing them over: often enough for the list and the
// progress bar to move smoothly, seldom enough that the window thread is not flooded.
constexpr std::chrono::milliseconds kBatchPeriod{40};

constexpr std::array<int, 8> kColumnWidths = {70, 90, 150, 90, 90, 90, 140, 50};

}  // namespace

PairedNameList::PairedNameList(const QString& listName, const QString& progressName,
                               const SancaiTable& sancai, QWidget* parent)
    : QWidget(parent),
      m_sancai(sancai),
      m_model(new PairedNameModel(sancai, this)),
      m_view(new QTableView),
      m_progress(new QProgressBar) {
    m_view->setObjectName(listName);
    m_view->setModel(m_model);
    m_view->verticalHeader()->hide();
    // One height for every row, so no row is ever measured.
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    for (std::size_t column = 0; column < kColumnWidths.size(); ++column)
        m_view->setColumnWidth(static_cast<int>(column), kColumnWidths[column]);
    m_view->horizontalHeader()->setSectionResizeMode(kNameRowPinyinColumn, QHeaderView::Stretch);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setAlternatingRowColors(true);
    m_view->setWordWrap(false);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_progress->setObjectName(progressName);
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_progress->setFormat(QStringLiteral("%v / %m"));
    m_progress->setTextVisible(false);  // until a fill gives it a figure

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_progress);

    connect(m_view, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const QModelIndex index = m_view->indexAt(at);
        if (index.isValid()) m_view->selectRow(index.row());
        emit menuRequested(m_view->viewport()->mapToGlobal(at));
    });
    connect(m_view, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit nameDoubleClicked(m_model->nameAt(index.row())); });
}

PairedNameList::~PairedNameList() { stopWorker(); }

void PairedNameList::stopWorker() {
    if (m_cancel) m_cancel->store(true);
    if (m_worker.joinable()) m_worker.join();
}

void PairedNameList::fill(NamePairs pairs) {
    stopWorker();
    // A header click sorts the list once it is complete.
    m_view->setSortingEnabled(false);
    m_view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_model->reset(pairs);
    const std::uint64_t total = pairs.size();
    m_progress->setRange(0, static_cast<int>(std::max<std::uint64_t>(total, 1)));
    m_progress->setValue(0);
    m_progress->setTextVisible(true);

    m_cancel = std::make_shared<std::atomic<bool>>(false);
    const SancaiTable* sancai = &m_sancai;
    m_worker = std::thread([this, pairs = std::move(pairs), total, cancel = m_cancel, sancai] {
        using Clock = std::chrono::steady_clock;
        std::vector<std::uint8_t> batch;
        auto handOver = [&] {
            // Queued to the window thread; a stopped fill's batches are dropped there.
            QMetaObject::invokeMethod(
                this,
                [this, cancel, scores = std::move(batch)] {
                    if (cancel->load()) return;
                    m_model->appendScores(scores);
                    m_progress->setValue(m_model->rowCount());
                },
                Qt::QueuedConnection);
            batch = {};
        };
        auto due = Clock::now() + kBatchPeriod;
        for (std::uint64_t row = 0; row < total && !cancel->load(); ++row) {
            batch.push_back(static_cast<std::uint8_t>(scoreNameValue(pairs.name(row), *sancai)));
            if ((row & 1023) == 0 && Clock::now() >= due) {
                handOver();
                due = Clock::now() + kBatchPeriod;
            }
        }
        if (cancel->load()) return;
        handOver();
        QMetaObject::invokeMethod(
            this,
            [this, cancel] {
                if (cancel->load()) return;
                if (m_worker.joinable()) m_worker.join();
                m_view->setSortingEnabled(true);
                emit finished();
            },
            Qt::QueuedConnection);
    });
}

std::string PairedNameList::selectedName() const {
    const QModelIndexList rows = m_view->selectionModel()->selectedRows();
    return rows.isEmpty() ? std::string() : m_model->nameAt(rows.first().row());
}

int PairedNameList::selectedScore() const {
    const QModelIndexList rows = m_view->selectionModel()->selectedRows();
    return rows.isEmpty() ? 0 : m_model->scoreAt(rows.first().row());
}

}  // namespace nwb::ui
