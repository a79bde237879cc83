// The view of the result list 超级列表框1: a one-column list of entries without headers or grid.
//
// It is a table view shaped as a list because a table view takes an appended row without laying
// out every row again: with a million rows a list view spends about 47 ms per appended row, longer
// than a timer's 30 ms period, where this view spends about 2 ms (bench/result_list_bench).
#pragma once

#include <QTableView>

namespace nwb::ui {

class ResultListView final : public QTableView {
    Q_OBJECT

public:
    explicit ResultListView(QWidget* parent = nullptr);
};

}  // namespace nwb::ui
