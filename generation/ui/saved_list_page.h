// The page "自选列表": the saved names of table mz in the list 超级列表框3, with the menu 右键菜单1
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
    // Asks the user a yes-or-no question; true for yes.
    using Confirm = std::function<bool(const QString& question)>;
    // The local database as it is at the moment of the call; null when there is none (it could
    // not be opened, or it has been closed). The page asks on every use and keeps no pointer.
    using DatabaseAccess = std::function<LocalDatabase*()>;

    // Without a database the list stays empty and changes fail. `menu` is the main window's
    // 右键菜单1, shown when the list is right-clicked. `confirm` is asked before anything is
    // deleted. `sancai` and `menu` are borrowed and must outlive the page.
    SavedListPage(DatabaseAccess database, const SancaiTable& sancai, QMenu& menu, Confirm confirm,
                  QWidget* parent = nullptr);

    // Rebuilds the list from mz: one row per record, 序号 counting the records from 1 in table
    // order; the rows keep the order the user sorted them by (a click on a column header).
    void refreshSavedList();

    QTableView& list() const { return *m_list; }
    NameRowModel& model() const { return *m_model; }

signals:
    // The user asked for the score report of a saved name: its full name followed by its tag.
    void reportRequested(const std::string& subject);

    // Names were deleted from mz (after the user confirmed), so lists that show saved names can
    // let them go.
    void namesDeleted();

    // Reading or changing mz failed: `action` says in Chinese what could not be done, `kind` and
    // `detail` are the database error's kind and message.
    void databaseFailed(const QString& action, nwb::ErrorKind kind, const std::string& detail);

private:
    int selectedRow() const;
    void showReportOfSelection();
    void deleteSelection();
    void deleteAll();

    DatabaseAccess m_database;
    std::string m_readFailureTold;  // the last failure to read mz that was told; "" after a good read
    const SancaiTable& m_sancai;
    Confirm m_confirm;
    QTableView* m_list;
    NameRowModel* m_model;
};

// Appends a name to mz; false when there is no database or the write failed.
bool saveName(LocalDatabase* database, std::string_view name);

enum class SaveOnce { Saved, AlreadySaved, Failed };

// Appends a name to mz unless a record already holds exactly that name. Failed when there is no
// database or it could not be read or written.
SaveOnce saveNameOnce(LocalDatabase* database, std::string_view name);

}  // namespace nwb::ui
