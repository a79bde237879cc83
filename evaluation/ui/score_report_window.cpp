// The score report window.
#include "evaluation/ui/score_report_window.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include "knowledge/ui/qt_text.h"

namespace nwb::ui {
namespace {

// The text box leaves this much of the window free to its right and below it.
constexpr int kFreeWidth = 5;
constexpr int kFreeHeight = 25;

}  // namespace

ScoreReportWindow::ScoreReportWindow(const std::vector<ReportLine>& lines, QWidget* mainWindow)
    : m_text(new QTextEdit(this)), m_mainWindow(mainWindow) {
    setObjectName(QStringLiteral("名字评分窗口"));
    setWindowTitle(QStringLiteral("名字评分"));
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);
    setGeometry(50, 50, 623, 429);
    m_text->setObjectName(QStringLiteral("超级编辑框1"));
    m_text->setReadOnly(true);
    m_text->setGeometry(0, 0, width() - kFreeWidth, height() - kFreeHeight);
    writeLines(lines);
}

void ScoreReportWindow::writeLines(const std::vector<ReportLine>& lines) {
    QTextCursor cursor(m_text->document());
    bool first = true;
    for (const ReportLine& line : lines) {
        QTextCharFormat format;
        format.setForeground(QColor::fromRgb(line.colour));
        format.setFontPointSize(line.pointSize);
        format.setFontWeight(QFont::Normal);
        if (!first) cursor.insertText(QStringLiteral("\n"), format);
        first = false;
        // Stored texts carry CR LF; a paragraph break is enough here.
        cursor.insertText(fromGbk(line.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), format);
    }
    m_text->moveCursor(QTextCursor::Start);
}

void ScoreReportWindow::showEvent(QShowEvent* event) {
    if (m_mainWindow) m_mainWindow->hide();
    QDialog::showEvent(event);
}

void ScoreReportWindow::resizeEvent(QResizeEvent* event) {
    m_text->setGeometry(0, 0, width() - kFreeWidth, height() - kFreeHeight);
    QDialog::resizeEvent(event);
}

void ScoreReportWindow::done(int result) {
    if (m_mainWindow) m_mainWindow->show();
    QDialog::done(result);
}

}  // namespace nwb::ui
