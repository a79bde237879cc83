// The result list's rows.
#include "generation/ui/result_list_model.h"

#include <limits>

#include "evaluation/score_tag.h"
#include "generation/ui/sound_mark.h"
#include "knowledge/char_tables.h"
#include "knowledge/number_text.h"
#include "knowledge/text.h"
#include "knowledge/ui/qt_text.h"

namespace nwb::ui {
namespace {

constexpr std::size_t kMaxBytes = std::numeric_limits<std::uint32_t>::max();

// A row is stored in one of two forms, told apart by its first byte:
//   a score 0..250, then each character of the name as its two-byte table slot (low byte first):
//     a generated entry (name + ScoreTag), 7 bytes for a three-character name instead of 21;
//   kRawText, then the entry's UTF-8 as it came: anything else.
constexpr unsigned char kRawText = 0xFF;
constexpr int kMaxCompactScore = 250;

// The score of a tag written exactly as ScoreTag writes it ("【 88分】", "【100分】"), or -1.
int scoreOfExactTag(std::string_view tag) {
    constexpr std::string_view open = "【", close = "分】";
    if (!tag.starts_with(open) || !tag.ends_with(close)) return -1;
    std::string_view shown = tag.substr(open.size(), tag.size() - open.size() - close.size());
    const bool blank = shown.starts_with(' ');
    if (blank) shown.remove_prefix(1);
    const auto score = readWholeNumber<int>(shown);
    if (!score || (shown.size() > 1 && shown[0] == '0') || (*score < 100) != blank) return -1;
    return *score;
}

// Appends the compact form of an entry to `bytes`; false (with `bytes` to be cut back by the
// caller) when it has none: a character outside the table, a tail that is not exactly a tag.
bool appendCompactForm(std::string_view entry, std::string& bytes) {
    const std::size_t tagStart = entry.find("【");
    if (tagStart == 0 || tagStart == std::string_view::npos) return false;
    const int score = scoreOfExactTag(entry.substr(tagStart));
    if (score < 0 || score > kMaxCompactScore) return false;
    bytes += static_cast<char>(score);
    const std::string_view name = entry.substr(0, tagStart);
    for (std::size_t pos = 0; pos < name.size();) {
        const int slot = charSlot(nextCodePoint(name, pos));
        if (slot < 0 || slot > 0xFFFF) return false;
        bytes += static_cast<char>(slot & 0xFF);
        bytes += static_cast<char>(slot >> 8);
    }
    return true;
}

// The entry of a stored row.
std::string entryOfRow(std::string_view row) {
    if (row.empty()) return {};
    const auto first = static_cast<unsigned char>(row[0]);
    if (first == kRawText) return std::string(row.substr(1));
    std::string entry;
    for (std::size_t i = 1; i + 1 < row.size(); i += 2)
        entry += charOfSlot(static_cast<unsigned char>(row[i]) | static_cast<unsigned char>(row[i + 1]) << 8);
    return entry + ScoreTag(first).text();
}

}  // namespace

ResultListModel::ResultListModel(QObject* parent) : QAbstractListModel(parent) {}

int ResultListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_ends.size());
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const std::string shown = entry(index.row());
    // A name that sounds like a listed word is coloured, the word in its tooltip.
    if (role != Qt::DisplayRole) return soundMark(splitTaggedName(shown).name, role);
    // Made only when a row is painted or read, so the stored rows stay small.
    return toQString(shown);
}

bool ResultListModel::append(std::string_view entry) {
    // The bytes go in first; the row exists for views only once its end is recorded below.
    const std::size_t start = m_bytes.size();
    if (!appendCompactForm(entry, m_bytes)) {
        m_bytes.resize(start);
        m_bytes += static_cast<char>(kRawText);
        m_bytes.append(entry);
    }
    if (m_bytes.size() > kMaxBytes) {
        m_bytes.resize(start);
        return false;
    }
    const int count = rowCount();
    beginInsertRows({}, count, count);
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

std::string ResultListModel::entry(int row) const {
    if (row < 0 || row >= rowCount()) return {};
    const std::size_t begin = row == 0 ? 0 : m_ends[static_cast<std::size_t>(row) - 1];
    return entryOfRow(std::string_view(m_bytes).substr(begin, m_ends[static_cast<std::size_t>(row)] - begin));
}

std::size_t ResultListModel::memoryBytes() const {
    return m_bytes.capacity() + m_ends.capacity() * sizeof(std::uint32_t);
}

}  // namespace nwb::ui
