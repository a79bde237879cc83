// The paired-name model.
#include "generation/ui/paired_name_model.h"

#include <algorithm>

#include "generation/name_row.h"
#include "generation/ui/sound_mark.h"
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
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const int row = static_cast<int>(madeRow(index.row()));
    if (role != Qt::DisplayRole) {
        // The name column is coloured when the name sounds like a listed word.
        if (index.column() != kNameRowNameColumn) return {};
        return soundMark(m_pairs.name(static_cast<std::uint64_t>(row)), role);
    }
    if (index.column() == kNameRowNumberColumn) return row + 1;
    if (index.column() == kNameRowScoreColumn)
        return static_cast<int>(m_scores[static_cast<std::size_t>(row)]);
    if (row != m_cachedRow) {
        const auto cells = nameRowOf(m_pairs.name(static_cast<std::uint64_t>(row)), row + 1, m_sancai);
        for (std::size_t i = 0; i < cells.size(); ++i) m_cachedCells[i] = toQString(cells[i]);
        m_cachedRow = row;
    }
    return m_cachedCells[static_cast<std::size_t>(index.column())];
}

QVariant PairedNameModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromUtf8(kNameRowTitles[static_cast<std::size_t>(section)]);
}

void PairedNameModel::sort(int column, Qt::SortOrder order) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<std::uint32_t> madeBefore;
    for (const QModelIndex& index : before) madeBefore.push_back(madeRow(index.row()));

    std::vector<std::uint32_t> sorted;
    if (column >= 0 && column < columnCount()) {
        sorted.resize(m_scores.size());
        for (std::size_t i = 0; i < sorted.size(); ++i) sorted[i] = static_cast<std::uint32_t>(i);
        auto sortBy = [&](auto less) {
            if (order == Qt::AscendingOrder)
                std::stable_sort(sorted.begin(), sorted.end(), less);
            else
                std::stable_sort(sorted.begin(), sorted.end(), [&](auto a, auto b) { return less(b, a); });
        };
        if (column == kNameRowNumberColumn) {
            sortBy([](std::uint32_t a, std::uint32_t b) { return a < b; });
        } else if (column == kNameRowScoreColumn) {
            sortBy([this](std::uint32_t a, std::uint32_t b) { return m_scores[a] < m_scores[b]; });
        } else if (column == kNameRowNameColumn) {
            sortBy([this](std::uint32_t a, std::uint32_t b) {
                return m_pairs.givenPieces(a) < m_pairs.givenPieces(b);
            });
        } else {
            // The other cells are worked out once per row for the sort, then let go.
            std::vector<std::string> keys(sorted.size());
            for (std::size_t i = 0; i < keys.size(); ++i)
                keys[i] = nameRowOf(m_pairs.name(i), static_cast<int>(i) + 1,
                                    m_sancai)[static_cast<std::size_t>(column)];
            sortBy([&keys](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
        }
    }
    m_order = std::move(sorted);

    // The selection follows its row to the row's new place.
    std::vector<int> placeOf(m_order.size());
    for (std::size_t place = 0; place < m_order.size(); ++place)
        placeOf[m_order[place]] = static_cast<int>(place);
    QModelIndexList after;
    for (qsizetype i = 0; i < before.size(); ++i) {
        const std::uint32_t made = madeBefore[static_cast<std::size_t>(i)];
        const int place = m_order.empty() ? static_cast<int>(made) : placeOf[made];
        after << index(place, before[i].column());
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void PairedNameModel::reset(NamePairs pairs) {
    beginResetModel();
    m_pairs = std::move(pairs);
    m_scores = {};
    m_order = {};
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
    if (!m_order.empty())
        for (std::size_t made = m_scores.size(); made < m_scores.size() + count; ++made)
            m_order.push_back(static_cast<std::uint32_t>(made));
    m_scores.insert(m_scores.end(), scores.begin(), scores.begin() + static_cast<std::ptrdiff_t>(count));
    endInsertRows();
}

std::string PairedNameModel::nameAt(int row) const {
    if (row < 0 || row >= rowCount()) return {};
    return m_pairs.name(madeRow(row));
}

int PairedNameModel::scoreAt(int row) const {
    if (row < 0 || row >= rowCount()) return 0;
    return m_scores[madeRow(row)];
}

std::size_t PairedNameModel::memoryBytes() const {
    return m_scores.capacity() + m_order.capacity() * sizeof(std::uint32_t) +
           m_pairs.characters().capacity() + m_pairs.surname().capacity();
}

}  // namespace nwb::ui
