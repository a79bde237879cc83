// The name score page.
#include "app/score_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/glyph_picture.h"
#include "evaluation/name_score.h"
#include "finder/name_judge.h"
#include "generation/ui/profile_panel.h"
#include "knowledge/name_input.h"
#include "knowledge/name_reading.h"
#include "knowledge/text.h"
#include "knowledge/ui/qt_text.h"

namespace nwb::app {

ScorePage::ScorePage(MessageBoxes& messages, const SancaiTable& sancai, const ui::ProfilePanel& profile,
                     QWidget* parent)
    : QWidget(parent), m_messages(messages), m_sancai(sancai), m_profile(profile) {
    auto* box = new QGroupBox(QStringLiteral("宝宝名字："), this);
    box->setObjectName(QStringLiteral("分组框17"));
    m_givenName = new QLineEdit(box);
    m_givenName->setObjectName(QStringLiteral("编辑框姓名评分"));
    m_givenName->setPlaceholderText(QStringLiteral("只填名字，姓氏取自上方的姓氏框"));
    m_givenName->setMinimumWidth(240);
    m_score = new QPushButton(QStringLiteral("开始评分"), box);
    m_score->setObjectName(QStringLiteral("按钮名字评分"));
    auto* row = new QHBoxLayout(box);
    row->addWidget(m_givenName);
    row->addWidget(m_score);
    row->addStretch();

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("图片框2"));
    picture->setPixmap(glyphPixmap(QStringLiteral("评"), QColor(0x2e, 0x86, 0xc1), 72));
    auto* hint = new QLabel(
        QStringLiteral("按五格剖象法计算天格、人格、地格、外格、总格，结合三才配置给出评分，满分100分。"),
        this);
    hint->setWordWrap(true);

    m_result = new QLabel(this);
    m_result->setObjectName(QStringLiteral("标签评分结果"));
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_result->setStyleSheet(QStringLiteral("font-size: 20px; color: #c0392b;"));
    // The name's reading with tone marks, surname and given name each read as such.
    m_reading = new QLabel(this);
    m_reading->setObjectName(QStringLiteral("标签评分拼音"));
    m_reading->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_reading->setStyleSheet(QStringLiteral("font-size: 16px; color: #555555;"));

    m_notes = new QLabel(this);
    m_notes->setObjectName(QStringLiteral("标签评分提示"));
    m_notes->setTextFormat(Qt::PlainText);
    m_notes->setWordWrap(true);
    m_notes->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->addWidget(hint);
    column->addWidget(box);
    column->addWidget(m_result);
    column->addWidget(m_notes);
    column->addWidget(m_reading);
    top->addLayout(column, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->addLayout(top);
    layout->addStretch();

    connect(m_score, &QPushButton::clicked, this, &ScorePage::scoreTypedName);
    connect(m_givenName, &QLineEdit::returnPressed, this, &ScorePage::scoreTypedName);
}

void ScorePage::scoreTypedName() {
    // An earlier name's score must not stay on screen as if it belonged to this input.
    m_result->clear();
    m_notes->clear();
    m_reading->clear();
    const std::string surname = fromQString(m_profile.surname());
    std::string given = fromQString(m_givenName->text());
    // A whole name typed into the given-name box (王 and 王小明): a given name has at most two
    // characters, so a longer one that starts with the surname had the surname typed twice.
    if (!surname.empty() && charCount(given) > 2 && given.starts_with(surname)) {
        given.erase(0, surname.size());
        m_givenName->setText(toQString(given));
    }
    Status usable = checkSurname(surname);
    if (usable && given.empty()) usable = Error{"请输入宝宝的名字"};
    if (usable) usable = checkFullName(surname + given);
    if (!usable) {
        m_messages.tell(window(), QMessageBox::Warning, QStringLiteral("无法评分"),
                        QString::fromStdString(usable.error()));
        return;
    }
    const int surnameChars = static_cast<int>(charCount(surname));
    // The checks above hold, so the name reads; a given name of three characters after a
    // one-character surname gives way to the name's shape, as the score always did.
    const FullName name = FullName::fromText(surname + given, surnameChars).value();
    const std::string subject = name.text() + scoreTag(scoreNameValue(name, m_sancai));
    // The page keeps the name and its score in view while the report opens.
    m_result->setText(toQString(subject));
    m_reading->setText(QString::fromStdString(fullNameMarkedPinyin(name.text(), surnameChars)));
    // Notes only for a name split at the surname the profile gives.
    if (name.surnameLength() == surnameChars) {
        NameJudge judge(m_sancai);
        QStringList lines;
        for (const std::string& line : warningAndMeaningLines(judge.explain(name, 0)))
            lines << toQString(line);
        m_notes->setText(lines.join(QLatin1Char('\n')));
    }
    if (m_openReport) m_openReport(subject);
}

}  // namespace nwb::app
