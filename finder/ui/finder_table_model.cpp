// The table's cells come from the same row texts the export writes.
#include "finder/ui/finder_table_model.h"

#include <QBrush>
#include <QColor>

#include <numeric>

#include "finder/finder_export.h"

namespace nwb::ui {
namespace {

enum Column { Name, Score, Pinyin, Elements, Strokes, Fit, Meanings, Origin, Warnings };

}  // namespace

FinderTableModel::FinderTableModel(QObject* parent) : QAbstractTableModel(parent) {}

// Builds every cell text once, inside a model reset, so an attached view never sees m_names and
// m_cells with different lengths; data() then only indexes m_cells. An empty vector leaves the
// table with no rows.
void FinderTableModel::setNames(std::vector<NameExplanation> names) {
    beginResetModel();
    m_names = std::move(names);
    m_cells.clear();
    m_cells.reserve(m_names.size());
    for (const NameExplanation& name : m_names) {
        std::vector<QString> row;
        for (const std::string& cell : finderRowCells(name)) row.push_back(QString::fromStdString(cell));
        m_cells.push_back(std::move(row));
    }
    endResetModel();
}

int FinderTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: only the invisible root has rows, so any valid parent gets 0 rows and 0
    // columns.
    return parent.isValid() ? 0 : static_cast<int>(m_names.size());
}

int FinderTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(finderColumnTitles().size());
}

QVariant FinderTableModel::data(const QModelIndex& index, int role) const {
    // Rows past the end, which a stale index can hold, give an empty QVariant instead of indexing
    // past m_names.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const NameExplanation& name = m_names[static_cast<std::size_t>(index.row())];
    const QString& text =
        m_cells[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
    switch (role) {
        case Qt::DisplayRole:
            return text;
        case Qt::ToolTipRole:
            // Only the three long-text columns get a tooltip, because finish() caps Meanings and
            // Origin at 300 pixels and the warnings text can also run past its cell.
            return index.column() == Warnings || index.column() == Origin || index.column() == Meanings
                       ? text
                       : QVariant();
        case Qt::ForegroundRole:
            if (index.column() == Warnings && !name.warnings.empty()) {
                // Red for a strong warning, amber for a mild one, grey for notes only.
                const auto has = [&](auto test) {
                    return std::any_of(name.warnings.begin(), name.warnings.end(), test);
                };
                // The order of the tests sets the colour: any strong warning that is not a note
                // gives red; otherwise any non-note gives amber; otherwise, with only notes left,
                // grey. For example, one mild warning plus one note gives amber.
                if (has([](const NameWarning& w) { return w.strong && !w.note; }))
                    return QBrush(QColor(0xC0, 0x30, 0x20));
                if (has([](const NameWarning& w) { return !w.note; }))
                    return QBrush(QColor(0xB0, 0x70, 0x00));
                return QBrush(QColor(0x70, 0x70, 0x70));
            }
            if (index.column() == Fit && name.fit) return QBrush(QColor(0x20, 0x80, 0x30));
            return {};
        // The proxy sorts by this role, so numeric columns compare as numbers. For example, a name
        // whose Kangxi strokes are 12 and 9 sorts by 21; Fit sorts by how many elements
        // elementCount finds in name.fit. Other columns fall back to their text.
        case kSortRole:
            switch (index.column()) {
                case Score:
                    return name.score();
                case Strokes:
                    return std::accumulate(name.kangxi.begin(), name.kangxi.end(), 0);
                case Fit:
                    return elementCount(name.fit);
                case Warnings:
                    return static_cast<int>(name.warnings.size());
                default:
                    return text;
            }
        case Qt::TextAlignmentRole:
            return index.column() == Score || index.column() == Strokes ? int(Qt::AlignCenter) : QVariant();
        default:
            return {};
    }
}

QVariant FinderTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Row headers count from 1, so section 0 shows 1.
    if (orientation == Qt::Vertical) return section + 1;
    return QString::fromStdString(finderColumnTitles().at(static_cast<std::size_t>(section)));
}

}  // namespace nwb::ui
