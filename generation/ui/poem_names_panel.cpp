// The poem-character names panel.
#include "generation/ui/poem_names_panel.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QVBoxLayout>

#include "generation/poem_names.h"
#include "generation/ui/paired_name_list.h"
#include "generation/ui/paired_name_model.h"
#include "knowledge/ui/qt_text.h"

namespace nwb::ui {

PoemNamesPanel::PoemNamesPanel(const SancaiTable& sancai, QWidget* parent)
    : QWidget(parent),
      m_browserArea(new QHBoxLayout),
      m_poem(new QPlainTextEdit),
      m_list(new PairedNameList(QStringLiteral("超级列表框诗词模式"), QStringLiteral("进度条诗词模式"),
                                sancai)) {
    m_poem->setObjectName(QStringLiteral("编辑框诗内容"));
    m_poem->setPlaceholderText(QStringLiteral("诗词内容"));
    m_poem->setMinimumWidth(260);
    m_poem->setFixedHeight(150);
    m_browserArea->setContentsMargins(0, 0, 0, 0);
    m_browserArea->addWidget(m_poem, 1);
    auto* top = new QWidget;
    top->setLayout(m_browserArea);

    // The user can give the list more room, or the poem area, by dragging the line between them.
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(top);
    splitter->addWidget(m_list);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setSizes({600, 400});  // shared three to two, whatever the page's height

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter);
}

void PoemNamesPanel::setPoemText(const QString& text) { m_poem->setPlainText(text); }

QString PoemNamesPanel::poemText() const { return m_poem->toPlainText(); }

Status PoemNamesPanel::generate(const std::string& surname) {
    // The box shows line breaks as LF; the names are made of the characters alone.
    auto pairs = poemNames(surname, fromQString(poemText()));
    if (!pairs) {
        m_list->fill(NamePairs());
        return Error{pairs.error()};
    }
    m_list->fill(std::move(pairs).value());
    return {};
}

}  // namespace nwb::ui
