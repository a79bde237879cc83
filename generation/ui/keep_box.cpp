// The keep box.
#include "generation/ui/keep_box.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "evaluation/score_tag.h"
#include "knowledge/gbk_text.h"

namespace nwb::ui {
namespace {

const QColor kTopScoreColour(255, 0, 0);
const QColor kOtherScoreColour(0, 136, 255);
constexpr qreal kEntryPointSize = 10;

}  // namespace

double tagScore(std::string_view gbkEntry) {
    const std::optional<ScoreTag> tag = splitTaggedName(gbkEntry).tag;
    return tag ? tag->score() : 0;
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
    // The first entry of an empty box takes the first line; later ones start a line of their own.
    if (!m_editor->document()->isEmpty()) cursor.insertBlock();
    cursor.insertText(QString::fromStdString(gbkToUtf8(gbkEntry)), format);
    m_editor->setTextCursor(cursor);
    return true;
}

std::vector<std::string> KeepBox::keptNames() const {
    std::vector<std::string> names;
    for (QTextBlock block = m_editor->document()->firstBlock(); block.isValid(); block = block.next()) {
        const std::string line = utf8ToGbkLossy(block.text().trimmed().toStdString());
        const TaggedName entry = splitTaggedName(line);
        if (entry.tag) names.emplace_back(entry.name);
    }
    return names;
}

void KeepBox::forget(std::string_view gbkName) {
    QTextDocument& document = *m_editor->document();
    std::vector<int> doomed;
    for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next()) {
        const std::string line = utf8ToGbkLossy(block.text().trimmed().toStdString());
        const TaggedName entry = splitTaggedName(line);
        if (entry.tag && entry.name == gbkName) doomed.push_back(block.blockNumber());
    }
    // From the last line up, so the numbers of the lines still to go stay as they were.
    for (auto number = doomed.rbegin(); number != doomed.rend(); ++number) {
        const QTextBlock block = document.findBlockByNumber(*number);
        const int end = block.position() + block.length() - 1;
        QTextCursor cursor(&document);
        if (block.previous().isValid()) {  // with the line break before it
            cursor.setPosition(block.position() - 1);
            cursor.setPosition(end, QTextCursor::KeepAnchor);
        } else {  // the first line: with the line break after it, if any
            cursor.setPosition(block.position());
            cursor.setPosition(block.next().isValid() ? block.next().position() : end,
                               QTextCursor::KeepAnchor);
        }
        cursor.removeSelectedText();
    }
}

std::string KeepBox::exportText() const {
    QString text = m_editor->toPlainText();
    while (text.startsWith(QLatin1Char('\n'))) text.remove(0, 1);
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return utf8ToGbkLossy(text.toStdString());
}

}  // namespace nwb::ui
