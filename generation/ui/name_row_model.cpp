// The NameRow table model.
#include "generation/ui/name_row_model.h"

#include <algorithm>

#include "generation/name_row.h"
#include "knowledge/ui/qt_text.h"

namespace nwb::ui {

NameRowModel::NameRowModel(QObject* parent) : QAbstractTableModel(parent) {}

int NameRowModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int NameRowModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kNameRowTitles.size());
}

QVariant NameRowModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole) return {};
    return m_rows[index.row()][index.column()];
}

QVariant NameRowModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromUtf8(kNameRowTitles[section]);
}

void NameRowModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= columnCount()) return;
    m_sortColumn = column;
    m_sortOrder = order;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const std::vector<std::size_t> oldRowAt = sortRows();
    std::vector<int> newRowOf(oldRowAt.size());
    for (std::size_t now = 0; now < oldRowAt.size(); ++now) newRowOf[oldRowAt[now]] = static_cast<int>(now);
    // The selection and the current row follow their rows.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex& index : before)
        after << this->index(newRowOf[static_cast<std::size_t>(index.row())], index.column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

std::vector<std::size_t> NameRowModel::sortRows() {
    std::vector<std::size_t> order(m_rows.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    if (m_sortColumn < 0) return order;
    const std::size_t column = static_cast<std::size_t>(m_sortColumn);
    const bool byNumber = m_sortColumn == kNameRowNumberColumn || m_sortColumn == kNameRowScoreColumn;
    auto less = [&](std::size_t a, std::size_t b) {
        const QString& left = m_rows[a][column];
        const QString& right = m_rows[b][column];
        return byNumber ? left.toInt() < right.toInt() : left < right;
    };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return m_sortOrder == Qt::AscendingOrder ? less(a, b) : less(b, a);
    });
    std::vector<Row> rows;
    std::vector<std::int64_t> records;
    for (std::size_t i : order) {
        rows.push_back(std::move(m_rows[i]));
        records.push_back(m_records[i]);
    }
    m_rows = std::move(rows);
    m_records = std::move(records);
    return order;
}

void NameRowModel::setRows(std::vector<Row> rows, std::vector<std::int64_t> records) {
    beginResetModel();
    m_rows = std::move(rows);
    m_records = std::move(records);
    m_records.resize(m_rows.size(), 0);
    (void)sortRows();
    endResetModel();
}

void NameRowModel::appendRow(Row row, std::int64_t record) {
    const int at = rowCount();
    beginInsertRows({}, at, at);
    m_rows.push_back(std::move(row));
    m_records.push_back(record);
    endInsertRows();
}

void NameRowModel::clear() { setRows({}); }

std::string NameRowModel::nameAt(int row) const {
    if (row < 0 || row >= rowCount()) return {};
    return fromQString(m_rows[row][1]);
}

std::int64_t NameRowModel::recordAt(int row) const {
    return row < 0 || row >= rowCount() ? 0 : m_records[row];
}

}  // namespace nwb::ui
