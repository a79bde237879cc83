// The English-names page.
#include "generation/ui/english_names_page.h"

#include <QGroupBox>
#include <QListWidget>
#include <QVBoxLayout>

#include "knowledge/ui/qt_text.h"

namespace nwb::ui {

EnglishNamesPage::EnglishNamesPage(QWidget* parent) : QWidget(parent), m_list(new QListWidget) {
    auto* group = new QGroupBox(QStringLiteral("英文名"));
    group->setObjectName(QStringLiteral("分组框5"));
    m_list->setObjectName(QStringLiteral("超级列表框取英文名"));
    m_list->setMinimumSize(400, 200);
    m_list->setUniformItemSizes(true);
    m_list->setAlternatingRowColors(true);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_list);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(group);
}

void EnglishNamesPage::showEntries(const std::vector<std::string>& gbkEntries) {
    m_list->clear();
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(gbkEntries.size()));
    for (const std::string& entry : gbkEntries) texts << fromGbk(entry);
    m_list->addItems(texts);
}

}  // namespace nwb::ui
