// The name analysis panel.
#include "fortune/ui/name_analysis_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "knowledge/ui/qt_text.h"

namespace nwb::fortune_ui {

NameAnalysisPanel::NameAnalysisPanel(std::function<QString()> surname,
                                     std::shared_ptr<const FortuneSource> lookups, QWidget* parent)
    : QWidget(parent),
      m_surname(std::move(surname)),
      m_lookups(std::move(lookups)),
      m_givenName(new QLineEdit),
      m_answer(new QPlainTextEdit) {
    m_givenName->setObjectName(QStringLiteral("编辑框生辰八字名字"));
    m_givenName->setPlaceholderText(QStringLiteral("名字（不含姓）"));
    m_givenName->setMaxLength(3);
    m_answer->setObjectName(QStringLiteral("编辑框生辰八字"));
    m_answer->setReadOnly(true);
    auto* start = new QPushButton(QStringLiteral("开始算命"));
    start->setObjectName(QStringLiteral("按钮_开始算命"));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("名字：")));
    row->addWidget(m_givenName);
    row->addWidget(start);
    row->addStretch(1);
    auto* note = new QLabel(QStringLiteral("姓氏取自上方资料中的“姓”。"));
    note->setStyleSheet(QStringLiteral("color: #606060;"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(note);
    layout->addWidget(m_answer, 1);
    connect(start, &QPushButton::clicked, this, &NameAnalysisPanel::analyse);
    connect(m_givenName, &QLineEdit::returnPressed, this, &NameAnalysisPanel::analyse);
}

void NameAnalysisPanel::analyse() {
    const auto result = m_lookups->nameAnalysis(fromQString(m_surname().trimmed()),
                                                fromQString(m_givenName->text().trimmed()));
    m_answer->setPlainText(
        result ? toQString(result.value()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
               : QStringLiteral("无法分析：") + QString::fromStdString(result.error()));
}

}  // namespace nwb::fortune_ui
