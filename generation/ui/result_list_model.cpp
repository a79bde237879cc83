// The result list's rows.
#include "generation/ui/result_list_model.h"

#include <limits>

#include "evaluation/score_tag.h"
#include "generation/ui/sound_mark.h"
#include "knowledge/ui/qt_text.h"

namespace nwb::ui {
namespace {

constexpr std::size_t kMaxBytes = std::numeric_limits<std::uint32_t>::max();

}  // namespace

ResultListModel::ResultListModel(QObject* parent) : QAbstractListModel(parent) {}

int ResultListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_ends.size());
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    // A name that sounds like a listed word is coloured, the word in its tooltip.
    if (role != Qt::DisplayRole) return soundMark(splitTaggedName(entryView(index.row())).name, role);
    // Converted only when a row is painted or read, so the stored rows stay small.
    return toQString(entryView(index.row()));
}

bool ResultListModel::append(std::string_view entry) {
    if (m_bytes.size() + entry.size() > kMaxBytes) return false;
    const int row = rowCount();
    beginInsertRows({}, row, row);
    m_bytes.append(entry);
    m_ends.push_back(static_cast<std::uint32_t>(m_bytes.size()));
    endInsertRows();
    return true;
}

void ResultListModel::clear() {
    beginResetModel();
    // Released, not just emptied: a cleared list after a long run should give its memory back.
    std::string().swap(m_bytes);
    std::vector<std::uint32_t>().swap(m_ends);
    endResetModel();
}

std::string ResultListModel::entry(int row) const { return std::string(entryView(row)); }

std::string_view ResultListModel::entryView(int row) const {
    if (row < 0 || row >= rowCount()) return {};
    const std::size_t begin = row == 0 ? 0 : m_ends[static_cast<std::size_t>(row) - 1];
    return std::string_view(m_bytes).substr(begin, m_ends[static_cast<std::size_t>(row)] - begin);
}

std::size_t ResultListModel::memoryBytes() const {
    return m_bytes.capacity() + m_ends.capacity() * sizeof(std::uint32_t);
}

}  // namespace nwb::ui
