// The score report window.
#include "evaluation/ui/score_report_window.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPdfWriter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

#include "knowledge/settings_file.h"
#include "knowledge/ui/qt_colour.h"
#include "knowledge/ui/qt_text.h"

namespace nwb::ui {
namespace {

// Where the window's top left corner goes when the screen has room, as the program always placed it.
constexpr int kPlacedAt = 50;

}  // namespace

ScoreReportWindow::ScoreReportWindow(const std::vector<ReportLine>& lines, QWidget* mainWindow)
    : m_text(new QTextEdit(this)),
      m_note(new QLabel(this)),
      m_savePdf(new QPushButton(QStringLiteral("保存为PDF"), this)),
      m_close(new QPushButton(QStringLiteral("关闭"), this)),
      m_mainWindow(mainWindow) {
    setObjectName(QStringLiteral("名字评分窗口"));
    setWindowTitle(QStringLiteral("名字评分"));
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);
    m_text->setObjectName(QStringLiteral("超级编辑框1"));
    m_text->setReadOnly(true);
    m_note->setObjectName(QStringLiteral("标签保存结果"));
    m_note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_savePdf->setObjectName(QStringLiteral("按钮保存为PDF"));
    m_savePdf->setAutoDefault(false);
    m_close->setObjectName(QStringLiteral("按钮关闭"));
    m_close->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_note, 1);
    buttons->addWidget(m_savePdf);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);

    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    connect(m_savePdf, &QPushButton::clicked, this, &ScoreReportWindow::pdfRequested);
    writeLines(lines);
    sizeToText();
}

void ScoreReportWindow::writeLines(const std::vector<ReportLine>& lines) {
    QTextCursor cursor(m_text->document());
    bool first = true;
    for (const ReportLine& line : lines) {
        QTextCharFormat format;
        format.setForeground(toQColor(line.colour));
        format.setFontPointSize(line.pointSize);
        format.setFontWeight(QFont::Normal);
        if (!first) cursor.insertText(QStringLiteral("\n"), format);
        first = false;
        // Stored texts carry CR LF; a paragraph break is enough here.
        cursor.insertText(toQString(line.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), format);
    }
    m_text->moveCursor(QTextCursor::Start);
}

void ScoreReportWindow::sizeToText() {
    QScreen* screen = m_mainWindow ? m_mainWindow->screen() : QGuiApplication::primaryScreen();
    const QRect screenFree =
        screen ? screen->availableGeometry() : QRect(0, 0, kMinimumWidth, kMinimumHeight);
    // What the window itself may take once the window manager has framed it.
    const QRect free(screenFree.topLeft(), screenFree.size() - QSize(kFrameWidth, kFrameHeight));
    const QSize chrome = sizeHint() - m_text->sizeHint();  // margins and the button row
    const int frame = 2 * m_text->frameWidth() + m_text->verticalScrollBar()->sizeHint().width();

    // The widest line unwrapped, then the height of the text at the width the window gets.
    std::unique_ptr<QTextDocument> measured(m_text->document()->clone());
    measured->setDefaultFont(m_text->font());
    measured->setTextWidth(-1);
    const int textWidth = static_cast<int>(std::ceil(measured->idealWidth())) + frame;
    const int width =
        std::min(std::clamp(textWidth + chrome.width(), kMinimumWidth, kReadingWidth), free.width());
    measured->setTextWidth(width - chrome.width() - frame);
    const int textHeight = static_cast<int>(std::ceil(measured->size().height())) + 2 * m_text->frameWidth();
    const int height = std::min(std::max(textHeight + chrome.height(), kMinimumHeight), free.height());
    resize(width, height);
    move(free.x() + std::clamp(free.width() - width, 0, kPlacedAt),
         free.y() + std::clamp(free.height() - height, 0, kPlacedAt));
}

Status ScoreReportWindow::saveAsPdf(const QString& path) const {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));  // printing a document adds its own 2 cm
        writer.setTitle(windowTitle());
        std::unique_ptr<QTextDocument> copy(m_text->document()->clone());
        copy->setDefaultFont(m_text->font());
        copy->print(&writer);
    }
    if (pdf.data().isEmpty()) return Error{"PDF 内容未能生成"};
    return writeFileAtomically(path.toStdString(), pdf.data().toStdString());
}

void ScoreReportWindow::showNote(const QString& text) { m_note->setText(text); }

void ScoreReportWindow::showEvent(QShowEvent* event) {
    if (m_mainWindow) m_mainWindow->hide();
    QDialog::showEvent(event);
}

void ScoreReportWindow::done(int result) {
    if (m_mainWindow) m_mainWindow->show();
    QDialog::done(result);
}

}  // namespace nwb::ui
