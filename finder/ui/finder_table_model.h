// The finder's ranked names as a table: 名字, 评分, 拼音, 五行, 康熙笔画, 补益, 出处, 提示.
#pragma once

#include <QAbstractTableModel>

#include <vector>

#include "finder/name_judge.h"

namespace nwb::ui {

class FinderTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    // Numbers to sort by (the score, the stroke sum, the count of elements brought) under this role.
    static constexpr int kSortRole = Qt::UserRole + 1;

    explicit FinderTableModel(QObject* parent = nullptr);

    void setNames(std::vector<NameExplanation> names);
    const NameExplanation& name(int row) const { return m_names.at(static_cast<std::size_t>(row)); }
    const std::vector<NameExplanation>& names() const { return m_names; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<NameExplanation> m_names;
    std::vector<std::vector<QString>> m_cells;  // the row texts, made once
};

}  // namespace nwb::ui
