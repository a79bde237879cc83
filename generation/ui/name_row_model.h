// A table model of NameRows (序号 名字 汉字拼音 … 评分), each row optionally tied to a database record.
#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace nwb::ui {

class NameRowModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    using Row = std::array<QString, 8>;

    explicit NameRowModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Sorts the rows by a column and keeps that order through later setRows calls: 序号 and 评分
    // by their numbers, the other columns by their text. Rows that compare equal keep their order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Replaces every row; `records` is empty or one record key per row.
    void setRows(std::vector<Row> rows, std::vector<std::int64_t> records = {});
    void appendRow(Row row, std::int64_t record = 0);
    void clear();

    // The row's "名字" column, "" for an invalid row.
    std::string nameAt(int row) const;
    // The record key of a row; 0 when there is none.
    std::int64_t recordAt(int row) const;

private:
    // Puts the rows in the chosen order; returns, for each new position, the row's old position.
    std::vector<std::size_t> sortRows();

    std::vector<Row> m_rows;
    std::vector<std::int64_t> m_records;
    int m_sortColumn = -1;  // -1: the order the rows were given in
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

}  // namespace nwb::ui
