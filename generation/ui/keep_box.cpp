// The keep box.
#include "generation/ui/keep_box.h"

#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

#include "generation/numeric_value.h"
#include "knowledge/gbk_text.h"

namespace nwb::ui {
namespace {

const QColor kTopScoreColour(255, 0, 0);
const QColor kOtherScoreColour(0, 136, 255);
constexpr qreal kEntryPointSize = 10;
constexpr std::string_view kTagOpen = "\xA1\xBE";  // 【 in GBK

}  // namespace

double tagScore(std::string_view gbkEntry) {
    const std::size_t open = findGbk(gbkEntry, kTagOpen);
    if (open == std::string_view::npos) return 0;
    return numericValue(gbkEntry.substr(open + kTagOpen.size(), 3));
}

KeepBox::KeepBox(QWidget* parent) : QGroupBox(QStringLiteral("自选列表"), parent) {
    setObjectName(QStringLiteral("分组框13"));
    m_editor = new QTextEdit(this);
    m_editor->setObjectName(QStringLiteral("超级编辑框1"));
    m_editor->setAcceptRichText(true);
    m_editor->setMinimumWidth(128);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_editor);
}

bool KeepBox::holds(std::string_view gbkEntry) const {
    const QString entry = QString::fromStdString(gbkToUtf8(gbkEntry)).trimmed();
    const QStringList lines = m_editor->toPlainText().split(QLatin1Char('\n'));
    return std::any_of(lines.begin(), lines.end(),
                       [&entry](const QString& line) { return line.trimmed() == entry; });
}

bool KeepBox::keepInBox(std::string_view gbkEntry) {
    if (holds(gbkEntry)) return false;
    QTextCharFormat format;
    format.setFontPointSize(kEntryPointSize);
    format.setForeground(tagScore(gbkEntry) == 100 ? kTopScoreColour : kOtherScoreColour);
    QTextCursor cursor = m_editor->textCursor();
    cursor.insertBlock();
    cursor.insertText(QString::fromStdString(gbkToUtf8(gbkEntry)), format);
    m_editor->setTextCursor(cursor);
    return true;
}

std::string KeepBox::exportText() const {
    QString text = m_editor->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return utf8ToGbkLossy(text.toStdString());
}

}  // namespace nwb::ui
