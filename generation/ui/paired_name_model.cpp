// The paired-name model.
#include "generation/ui/paired_name_model.h"

#include "generation/name_row.h"
#include "knowledge/ui/qt_text.h"

namespace nwb::ui {

PairedNameModel::PairedNameModel(const SancaiTable& sancai, QObject* parent)
    : QAbstractTableModel(parent), m_sancai(sancai) {}

int PairedNameModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_scores.size());
}

int PairedNameModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kNameRowTitles.size());
}

QVariant PairedNameModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole) return {};
    const int row = index.row();
    if (index.column() == kNameRowNumberColumn) return row + 1;
    if (index.column() == kNameRowScoreColumn) return scoreAt(row);
    if (row != m_cachedRow) {
        const auto cells = nameRowOf(m_pairs.name(static_cast<std::uint64_t>(row)), row + 1, m_sancai);
        for (std::size_t i = 0; i < cells.size(); ++i) m_cachedCells[i] = fromGbk(cells[i]);
        m_cachedRow = row;
    }
    return m_cachedCells[static_cast<std::size_t>(index.column())];
}

QVariant PairedNameModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromUtf8(kNameRowTitles[static_cast<std::size_t>(section)]);
}

void PairedNameModel::reset(NamePairs pairs) {
    beginResetModel();
    m_pairs = std::move(pairs);
    m_scores = {};
    m_scores.reserve(static_cast<std::size_t>(m_pairs.size()));
    m_cachedRow = -1;
    endResetModel();
}

void PairedNameModel::appendScores(const std::vector<std::uint8_t>& scores) {
    const std::size_t room = static_cast<std::size_t>(m_pairs.size()) - m_scores.size();
    const std::size_t count = std::min(scores.size(), room);
    if (count == 0) return;
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(count) - 1);
    m_scores.insert(m_scores.end(), scores.begin(), scores.begin() + static_cast<std::ptrdiff_t>(count));
    endInsertRows();
}

std::string PairedNameModel::nameAt(int row) const {
    if (row < 0 || row >= rowCount()) return {};
    return m_pairs.name(static_cast<std::uint64_t>(row));
}

int PairedNameModel::scoreAt(int row) const {
    if (row < 0 || row >= rowCount()) return 0;
    return m_scores[static_cast<std::size_t>(row)];
}

std::size_t PairedNameModel::memoryBytes() const {
    return m_scores.capacity() + m_pairs.characters().capacity() + m_pairs.surname().capacity();
}

}  // namespace nwb::ui
