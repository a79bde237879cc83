// The rows of the result list 超级列表框1: generated entries (full name followed by its score tag),
// kept in one contiguous buffer in a compact form (the score as one byte, each character as its
// two-byte slot in the character table) so a run of hours or a million rows stays small.
#pragma once

#include <QAbstractListModel>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nwb::ui {

class ResultListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    explicit ResultListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    // Qt::DisplayRole: the entry as text; other roles: the sound mark of its name (sound_mark.h).
    QVariant data(const QModelIndex& index, int role) const override;

    // Appends one entry as the new last row. An entry that would take the buffer past 4 GiB
    // (several hundred hours of generating) is not listed; the answer is then false.
    bool append(std::string_view entry);
    // Removes every row.
    void clear();

    // The entry of a row, "" for a row that does not exist.
    std::string entry(int row) const;

    // Bytes held for the rows (buffer and offsets, as allocated).
    std::size_t memoryBytes() const;

private:
    std::string m_bytes;                // every row's stored form, one after the other
    std::vector<std::uint32_t> m_ends;  // end offset of each row in m_bytes
};

}  // namespace nwb::ui
