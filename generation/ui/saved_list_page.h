// Page 4 "自选列表": the saved names of table mz in the list 超级列表框3, with the menu 右键菜单1
// (查看评分, 删除此名, 删除全部) and the double click that opens a name's score report.
#pragma once

#include <QWidget>

#include <functional>
#include <string>

#include "evaluation/sancai.h"
#include "knowledge/local_database.h"

class QMenu;
class QTableView;

namespace nwb::ui {

class NameRowModel;

class SavedListPage final : public QWidget {
    Q_OBJECT

public:
    // `database` may be null (it could not be opened): the list stays empty and changes fail.
    // `menu` is the main window's 右键菜单1, shown when the list is right-clicked.
    SavedListPage(LocalDatabase* database, const SancaiTable& sancai, QMenu& menu, QWidget* parent = nullptr);

    // Rebuilds the list from mz: one row per record, in table order, 序号 counted from 0.
    void refreshSavedList();

    QTableView& list() const { return *m_list; }
    NameRowModel& model() const { return *m_model; }

signals:
    // The user asked for the score report of a saved name: its full name followed by its tag (GBK).
    void reportRequested(const std::string& subject);

    // Reading or changing mz failed: `action` says in Chinese what could not be done, `kind` and
    // `detail` are the database error's kind (DatabaseFailure) and message.
    void databaseFailed(const QString& action, int kind, const std::string& detail);

private:
    int selectedRow() const;
    void showReportOfSelection();
    void deleteSelection();
    void deleteAll();

    LocalDatabase* m_database;
    std::string m_readFailureTold;  // the last failure to read mz that was told; "" after a good read
    const SancaiTable& m_sancai;
    QTableView* m_list;
    NameRowModel* m_model;
};

// Appends a name to mz; false when there is no database or the write failed.
bool saveName(LocalDatabase* database, std::string_view name);

}  // namespace nwb::ui
