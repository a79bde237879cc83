// The saved-names page.
#include "generation/ui/saved_list_page.h"

#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

#include "evaluation/name_score.h"
#include "generation/name_row.h"
#include "generation/ui/name_row_model.h"
#include "knowledge/ui/named_menu.h"
#include "knowledge/ui/qt_text.h"

namespace nwb::ui {
namespace {

NameRowModel::Row toQt(const std::array<std::string, 8>& row) {
    NameRowModel::Row qtRow;
    for (std::size_t i = 0; i < row.size(); ++i) qtRow[i] = toQString(row[i]);
    return qtRow;
}

}  // namespace

bool saveName(LocalDatabase* database, std::string_view name) {
    return database != nullptr && database->addSavedName(name).ok();
}

SaveOnce saveNameOnce(LocalDatabase* database, std::string_view name) {
    if (database == nullptr) return SaveOnce::Failed;
    const auto saved = database->savedNames();
    if (!saved) return SaveOnce::Failed;
    for (const SavedName& entry : saved.value())
        if (entry.name == name) return SaveOnce::AlreadySaved;
    return saveName(database, name) ? SaveOnce::Saved : SaveOnce::Failed;
}

SavedListPage::SavedListPage(DatabaseAccess database, const SancaiTable& sancai, QMenu& menu, Confirm confirm,
                             QWidget* parent)
    : QWidget(parent),
      m_database(std::move(database)),
      m_sancai(sancai),
      m_confirm(std::move(confirm)),
      m_list(new QTableView(this)),
      m_model(new NameRowModel(this)) {
    m_list->setObjectName(QStringLiteral("超级列表框3"));
    m_list->setModel(m_model);
    // The columns fill the page's width: the short ones fit their contents and the name, pinyin
    // and grid columns share the rest. A click on a header sorts by that column.
    QHeaderView* header = m_list->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (int column : {kNameRowNameColumn, kNameRowPinyinColumn, kNameRowGridsColumn})
        header->setSectionResizeMode(column, QHeaderView::Stretch);
    header->setSortIndicator(kNameRowNumberColumn, Qt::AscendingOrder);
    m_list->setSortingEnabled(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 8);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);

    connect(m_list, &QTableView::customContextMenuRequested, this,
            [this, &menu](const QPoint& at) { menu.popup(m_list->viewport()->mapToGlobal(at)); });
    connect(m_list, &QTableView::doubleClicked, this, &SavedListPage::showReportOfSelection);
    connect(menuItem(menu, "查看评分"), &QAction::triggered, this, &SavedListPage::showReportOfSelection);
    connect(menuItem(menu, "删除此名"), &QAction::triggered, this, &SavedListPage::deleteSelection);
    connect(menuItem(menu, "删除全部"), &QAction::triggered, this, &SavedListPage::deleteAll);
}

void SavedListPage::refreshSavedList() {
    std::vector<NameRowModel::Row> rows;
    std::vector<std::int64_t> records;
    if (LocalDatabase* database = m_database()) {
        auto saved = database->savedNames();
        if (saved) {
            m_readFailureTold.clear();
            for (const SavedName& name : saved.value()) {
                rows.push_back(toQt(nameRowOf(name.name, static_cast<int>(rows.size()) + 1, m_sancai)));
                records.push_back(name.record);
            }
        } else if (saved.error() != m_readFailureTold) {
            // Told once per problem: the page reloads on every visit and the toolbar reloads it too.
            m_readFailureTold = saved.error();
            emit databaseFailed(QStringLiteral("自选列表无法读取。"), saved.errorKind(), saved.error());
        }
    }
    m_model->setRows(std::move(rows), std::move(records));
}

int SavedListPage::selectedRow() const {
    const QModelIndexList selected = m_list->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void SavedListPage::showReportOfSelection() {
    const std::string name = m_model->nameAt(selectedRow());
    if (name.empty()) return;
    emit reportRequested(name + scoreTag(scoreNameValue(name, m_sancai)));
}

void SavedListPage::deleteSelection() {
    const int row = selectedRow();
    if (row < 0 || !m_database()) return;
    const QString name = toQString(m_model->nameAt(row));
    if (!m_confirm(QStringLiteral("确定要删除自选名字“%1”吗？").arg(name))) return;
    // Asked again: the question may have waited while the database went away.
    LocalDatabase* database = m_database();
    if (!database) return;
    if (Status deleted = database->deleteSavedName(m_model->recordAt(row)); !deleted) {
        emit databaseFailed(QStringLiteral("无法删除此名。"), deleted.errorKind(), deleted.error());
        return;
    }
    emit namesDeleted();
    refreshSavedList();
}

void SavedListPage::deleteAll() {
    if (!m_database() || m_model->rowCount() == 0) return;
    if (!m_confirm(QStringLiteral("确定要删除全部自选名字吗？"))) return;
    LocalDatabase* database = m_database();
    if (!database) return;
    if (Status deleted = database->deleteAllSavedNames(); !deleted) {
        emit databaseFailed(QStringLiteral("无法删除全部名字。"), deleted.errorKind(), deleted.error());
        return;
    }
    emit namesDeleted();
    refreshSavedList();
}

}  // namespace nwb::ui
