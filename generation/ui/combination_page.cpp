// The combination page.
#include "generation/ui/combination_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "generation/combination_names.h"
#include "generation/ui/paired_name_list.h"
#include "knowledge/ui/qt_text.h"

namespace nwb::ui {

CombinationPage::CombinationPage(const SancaiTable& sancai, QWidget* parent)
    : QWidget(parent),
      m_text(new QPlainTextEdit(QStringLiteral("圣诚杰泽鹤轩辉皓君玮豪博鼎楷国益佑天南泰宇"))),
      m_list(new PairedNameList(QStringLiteral("组合模式_超级列表框"), QStringLiteral("进度条组合模式"),
                                sancai)) {
    auto* hint = new QGroupBox(QStringLiteral("提示："));
    hint->setObjectName(QStringLiteral("分组框3"));
    auto* hintText = new QLabel(QStringLiteral("请输入要用于取名的汉字。格式随意，软件会智能提取汉字。"));
    hintText->setWordWrap(true);
    auto* hintLayout = new QVBoxLayout(hint);
    hintLayout->addWidget(hintText);
    hint->setFixedWidth(200);

    m_text->setObjectName(QStringLiteral("编辑框名字"));
    m_text->setFixedHeight(90);

    auto* top = new QHBoxLayout;
    top->addWidget(hint);
    top->addWidget(m_text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);
}

Status CombinationPage::generate(const std::string& surname) {
    const std::string extracted = extractNameCharacters(fromQString(m_text->toPlainText()));
    // The box shows line breaks as LF alone.
    QString cleaned = toQString(extracted);
    cleaned.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_text->setPlainText(cleaned);
    auto pairs = combinationNames(surname, extracted);
    if (!pairs) return Error{pairs.error()};
    m_list->fill(std::move(pairs).value());
    return {};
}

}  // namespace nwb::ui
