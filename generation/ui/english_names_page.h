// The page "取英文名": the group box 分组框5 "英文名" with the list 超级列表框取英文名, one entry per
// English name (Latin name, Chinese rendering, origin and meaning run together).
#pragma once

#include <QWidget>

#include <string>
#include <vector>

class QListWidget;

namespace nwb::ui {

class EnglishNamesPage final : public QWidget {
    Q_OBJECT

public:
    explicit EnglishNamesPage(QWidget* parent = nullptr);

    // Replaces the entries by `gbkEntries`, in their order.
    void showEntries(const std::vector<std::string>& gbkEntries);

    QListWidget& list() const { return *m_list; }

private:
    QListWidget* m_list;
};

}  // namespace nwb::ui
