// The NameRow table model.
#include "generation/ui/name_row_model.h"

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

void NameRowModel::setRows(std::vector<Row> rows, std::vector<std::int64_t> records) {
    beginResetModel();
    m_rows = std::move(rows);
    m_records = std::move(records);
    m_records.resize(m_rows.size(), 0);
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
    return toGbk(m_rows[row][1]);
}

std::int64_t NameRowModel::recordAt(int row) const {
    return row < 0 || row >= rowCount() ? 0 : m_records[row];
}

}  // namespace nwb::ui
