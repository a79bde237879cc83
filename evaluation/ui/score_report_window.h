// The score report window "名字评分": the report's coloured lines in one rich-text box, with the
// buttons "保存为PDF" and "关闭". The main window is hidden while it is open and shown again, on the
// page it was on, when it closes.
#pragma once

#include <QDialog>
#include <QPointer>

#include <vector>

#include "evaluation/score_report.h"
#include "knowledge/result.h"

class QLabel;
class QPushButton;
class QTextEdit;

namespace nwb::ui {

class ScoreReportWindow final : public QDialog {
    Q_OBJECT

public:
    // The smallest size the window opens at, where the screen allows it.
    static constexpr int kMinimumWidth = 900;
    static constexpr int kMinimumHeight = 700;
    // Wider than this, the long numerology texts wrap instead: lines stay easy to read.
    static constexpr int kReadingWidth = 1100;
    // Room left on the screen for the window manager's title bar and borders around the window.
    static constexpr int kFrameHeight = 48;
    static constexpr int kFrameWidth = 16;

    // `mainWindow` may be null (nothing to hide). The window deletes itself when closed. It opens
    // sized to its text: at least kMinimumWidth × kMinimumHeight, no wider than kReadingWidth, and,
    // with its frame, never larger than the screen's free area, so its buttons are always on it.
    ScoreReportWindow(const std::vector<ReportLine>& lines, QWidget* mainWindow);

    QTextEdit& textBox() const { return *m_text; }

    // Writes the report as it shows, colours and sizes kept, to a PDF file (A4), replacing the
    // file in one step; an error says why it could not be written.
    Status saveAsPdf(const QString& path) const;

    // A short line beside the buttons (what was saved where).
    void showNote(const QString& text);

signals:
    // "保存为PDF" was pressed; the owner asks for a file and calls saveAsPdf.
    void pdfRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void writeLines(const std::vector<ReportLine>& lines);
    void sizeToText();

    QTextEdit* m_text;
    QLabel* m_note;
    QPushButton* m_savePdf;
    QPushButton* m_close;
    QPointer<QWidget> m_mainWindow;
};

}  // namespace nwb::ui
