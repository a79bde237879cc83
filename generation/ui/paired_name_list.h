// A list of paired names with its progress bar: the list of the combination page and of the
// poem page. A worker thread scores the names and hands them to the list in batches, so the window
// stays responsive while millions of rows arrive.
#pragma once

#include <QWidget>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "evaluation/sancai.h"
#include "generation/name_pairs.h"

class QProgressBar;
class QTableView;

namespace nwb::ui {

class PairedNameModel;

class PairedNameList final : public QWidget {
    Q_OBJECT

public:
    // The list and the progress bar take the given object names. `sancai` is borrowed and must
    // outlive the widget.
    PairedNameList(const QString& listName, const QString& progressName, const SancaiTable& sancai,
                   QWidget* parent = nullptr);
    // Stops a fill that still runs and waits for its worker.
    ~PairedNameList() override;

    // Empties the list and starts filling it with the rows of `pairs` on a worker thread; each
    // batch moves the progress bar to the number of the last row listed. `finished` follows the
    // last row (also for no rows at all). A fill that still runs is stopped first. Once the last row
    // is listed, a click on a column header sorts the list by that column.
    void fill(NamePairs pairs);
    bool filling() const { return m_worker.joinable(); }

    // The selected row's "名字" and "评分"; "" and 0 when no row is selected.
    std::string selectedName() const;
    int selectedScore() const;

    PairedNameModel& model() const { return *m_model; }
    QTableView& view() const { return *m_view; }
    QProgressBar& progress() const { return *m_progress; }

signals:
    // The fill has listed its last row.
    void finished();
    // The user asked for the list's pop-up menu at this screen position.
    void menuRequested(const QPoint& globalPos);
    // A row was double-clicked; its "名字" is given.
    void nameDoubleClicked(const std::string& name);

private:
    void stopWorker();

    const SancaiTable& m_sancai;
    PairedNameModel* m_model;
    QTableView* m_view;
    QProgressBar* m_progress;
    std::thread m_worker;
    std::shared_ptr<std::atomic<bool>> m_cancel;
};

}  // namespace nwb::ui
