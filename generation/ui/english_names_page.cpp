// The English-names page.
#include "generation/ui/english_names_page.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "knowledge/ui/qt_text.h"

namespace nwb::ui {

EnglishNamesPage::EnglishNamesPage(QWidget* parent) : QWidget(parent), m_list(new QTableWidget(0, 4)) {
    auto* group = new QGroupBox(QStringLiteral("英文名"));
    group->setObjectName(QStringLiteral("分组框5"));
    m_list->setObjectName(QStringLiteral("超级列表框取英文名"));
    m_list->setMinimumSize(400, 200);
    m_list->setHorizontalHeaderLabels({QStringLiteral("英文名"), QStringLiteral("中文译名"),
                                       QStringLiteral("来源"), QStringLiteral("含义")});
    m_list->setColumnWidth(0, 130);
    m_list->setColumnWidth(1, 110);
    m_list->setColumnWidth(2, 110);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 6);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setWordWrap(false);
    m_list->setAlternatingRowColors(true);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_list);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(group);
}

void EnglishNamesPage::showEntries(const std::vector<EnglishName>& entries) {
    m_list->setSortingEnabled(false);
    m_list->setRowCount(static_cast<int>(entries.size()));
    for (int row = 0; row < m_list->rowCount(); ++row) {
        const EnglishName& entry = entries[static_cast<std::size_t>(row)];
        int column = 0;
        for (const std::string* field : {&entry.name, &entry.chinese, &entry.origin, &entry.meaning}) {
            auto* item = new QTableWidgetItem(toQString(*field));
            if (field == &entry.meaning) item->setToolTip(item->text());
            m_list->setItem(row, column++, item);
        }
    }
}

}  // namespace nwb::ui
