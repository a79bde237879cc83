// The page "取英文名": the group box 分组框5 "英文名" with the list 超级列表框取英文名, one row per
// English name with its columns 英文名, 中文译名, 来源 and 含义.
#pragma once

#include <QWidget>

#include <vector>

#include "generation/english_names.h"

class QTableWidget;

namespace nwb::ui {

class EnglishNamesPage final : public QWidget {
    Q_OBJECT

public:
    explicit EnglishNamesPage(QWidget* parent = nullptr);

    // Replaces the rows by `entries`, in their order.
    void showEntries(const std::vector<EnglishName>& entries);

    QTableWidget& list() const { return *m_list; }

private:
    QTableWidget* m_list;
};

}  // namespace nwb::ui
