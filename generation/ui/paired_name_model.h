// The rows of a combination or poem-character list: every pair of a run of characters after a
// surname (NamePairs), in the NameRow layout 序号 名字 汉字拼音 汉字五行 汉字笔画 康熙笔画 五格 评分.
//
// A row costs one byte, its score: the names are made from the pairs when asked for, and the
// other columns are worked out when a row is shown. So millions of rows stay small.
#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "evaluation/sancai.h"
#include "generation/name_pairs.h"

namespace nwb::ui {

class PairedNameModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    // `sancai` is borrowed and must outlive the model.
    explicit PairedNameModel(const SancaiTable& sancai, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // Qt::DisplayRole: the NameRow cell, 序号 counted from 1; nothing for other roles.
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Orders the listed rows by a column (序号 and 评分 as numbers, the others as text; equal rows
    // keep their order); a column below 0 gives back the order the rows were made in. 序号 stays
    // each row's number in that order. Rows appended later come after the sorted ones.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Empties the list and takes the names that rows will be added for, in their order.
    void reset(NamePairs pairs);
    // Appends the next rows, one per score (in row order, as scored from the pairs).
    void appendScores(const std::vector<std::uint8_t>& scores);

    // All the rows the pairs make, listed or still to come.
    std::uint64_t expectedRows() const { return m_pairs.size(); }
    // The "名字" of a row as shown (after sorting), "" for a row not listed.
    std::string nameAt(int row) const;
    // The "评分" of a row, 0 for a row not listed.
    int scoreAt(int row) const;

    // Bytes held for the rows (the pairs' text, the scores and a sorted order, as allocated).
    std::size_t memoryBytes() const;

private:
    const SancaiTable& m_sancai;
    NamePairs m_pairs;
    std::vector<std::uint8_t> m_scores;
    // The made row shown at each place once sorted; empty while the rows keep the order they were made in.
    std::vector<std::uint32_t> m_order;
    std::uint32_t madeRow(int row) const {
        return m_order.empty() ? static_cast<std::uint32_t>(row) : m_order[static_cast<std::size_t>(row)];
    }
    // The last row worked out: a view asks for its cells one after the other.
    mutable int m_cachedRow = -1;
    mutable std::array<QString, 8> m_cachedCells;
};

}  // namespace nwb::ui
