// The score report window "名字评分": the report's coloured lines in one rich-text box. The main
// window is hidden while it is open and shown again, on the page it was on, when it closes.
#pragma once

#include <QDialog>
#include <QPointer>

#include <vector>

#include "evaluation/score_report.h"

class QTextEdit;

namespace nwb::ui {

class ScoreReportWindow final : public QDialog {
    Q_OBJECT

public:
    // `mainWindow` may be null (nothing to hide). The window deletes itself when closed.
    ScoreReportWindow(const std::vector<ReportLine>& lines, QWidget* mainWindow);

    QTextEdit& textBox() const { return *m_text; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;

private:
    void writeLines(const std::vector<ReportLine>& lines);

    QTextEdit* m_text;
    QPointer<QWidget> m_mainWindow;
};

}  // namespace nwb::ui
