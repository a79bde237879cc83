// The result list's look: one stretched column, rows of one fixed height, whole-row selection.
#include "generation/ui/result_list_view.h"

#include <QHeaderView>

namespace nwb::ui {

ResultListView::ResultListView(QWidget* parent) : QTableView(parent) {
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    // One height for every row, so no row is ever measured.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    // By pixel: by row, a view at its end aligns the last row to the bottom and shifts by part of a
    // row once that row is no longer the last, under the mouse of a user picking an entry.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setShowGrid(false);
    setWordWrap(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
}

}  // namespace nwb::ui
