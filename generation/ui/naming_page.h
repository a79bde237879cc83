// The naming page "宝宝取名": the result list 超级列表框1 in 分组框15 and the keep box 分组框13 beside it.
#pragma once

#include <QWidget>

#include <string>

namespace nwb::ui {

class KeepBox;
class ResultListModel;
class ResultListView;

class NamingPage final : public QWidget {
    Q_OBJECT

public:
    explicit NamingPage(QWidget* parent = nullptr);

    ResultListModel& results() const { return *m_results; }
    ResultListView& resultView() const { return *m_view; }
    KeepBox& keepBox() const { return *m_keepBox; }

    // The entry of the selected row, "" when no row is selected.
    std::string selectedEntry() const;

signals:
    // A row was double-clicked; its entry is given.
    void entryDoubleClicked(const std::string& entry);
    // The user asked for the list's pop-up menu at this screen position.
    void menuRequested(const QPoint& globalPos);

private:
    ResultListModel* m_results;
    ResultListView* m_view;
    KeepBox* m_keepBox;
    bool m_following = true;  // new rows scroll into view
};

}  // namespace nwb::ui
