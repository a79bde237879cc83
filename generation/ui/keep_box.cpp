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
#include "knowledge/gbk_codec.h"
#include "knowledge/text.h"
#include "knowledge/ui/qt_text.h"

namespace nwb::ui {
namespace {

const QColor kTopScoreColour(255, 0, 0);
const QColor kOtherScoreColour(0, 136, 255);
constexpr qreal kEntryPointSize = 10;

}  // namespace

double tagScore(std::string_view entry) {
    const std::optional<ScoreTag> tag = splitTaggedName(entry).tag;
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

bool KeepBox::holds(std::string_view entry) const {
    const QString wanted = toQString(entry).trimmed();
    const QStringList lines = m_editor->toPlainText().split(QLatin1Char('\n'));
    return std::any_of(lines.begin(), lines.end(),
                       [&wanted](const QString& line) { return line.trimmed() == wanted; });
}

bool KeepBox::keepInBox(std::string_view entry) {
    if (holds(entry)) return false;
    QTextCharFormat format;
    format.setFontPointSize(kEntryPointSize);
    format.setForeground(tagScore(entry) == 100 ? kTopScoreColour : kOtherScoreColour);
    QTextCursor cursor = m_editor->textCursor();
    // The first entry of an empty box takes the first line; later ones start a line of their own.
    if (!m_editor->document()->isEmpty()) cursor.insertBlock();
    cursor.insertText(toQString(entry), format);
    m_editor->setTextCursor(cursor);
    return true;
}

std::vector<std::string> KeepBox::keptNames() const {
    std::vector<std::string> names;
    for (QTextBlock block = m_editor->document()->firstBlock(); block.isValid(); block = block.next()) {
        const std::string line = fromQString(block.text().trimmed());
        const TaggedName entry = splitTaggedName(line);
        if (entry.tag) names.emplace_back(entry.name);
    }
    return names;
}

void KeepBox::forget(std::string_view name) {
    QTextDocument& document = *m_editor->document();
    std::vector<int> doomed;
    for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next()) {
        const std::string line = fromQString(block.text().trimmed());
        const TaggedName entry = splitTaggedName(line);
        if (entry.tag && entry.name == name) doomed.push_back(block.blockNumber());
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

Result<std::string> KeepBox::exportText() const {
    QString text = m_editor->toPlainText();
    while (text.startsWith(QLatin1Char('\n'))) text.remove(0, 1);
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const std::string utf8 = fromQString(text);
    auto gbk = utf8ToGbk(utf8);
    if (gbk) return gbk;
    // Names the first character the file cannot hold and its line, so the user can find it.
    std::size_t line = 1;
    for (const std::string_view ch : splitChars(utf8)) {
        if (ch == "\n") ++line;
        if (!fitsGbk(ch))
            return Error{"自选列表第" + std::to_string(line) + "行的“" + std::string(ch) +
                         "”字不能按GBK编码保存，导出的文件里会变成问号，所以没有导出。"
                         "请先删去或改写含有这个字的名字。"};
    }
    return Error{gbk.error()};
}

}  // namespace nwb::ui
