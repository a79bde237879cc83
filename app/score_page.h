// The page "名字评分": score the surname from the profile panel with a typed given name.
#pragma once

#include <QWidget>

#include <functional>

#include "app/message_boxes.h"
#include "evaluation/sancai.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace nwb::ui {
class ProfilePanel;
}  // namespace nwb::ui

namespace nwb::app {

class ScorePage final : public QWidget {
    Q_OBJECT

public:
    ScorePage(MessageBoxes& messages, const SancaiTable& sancai, const ui::ProfilePanel& profile,
              QWidget* parent = nullptr);

    // Opens the score report of a subject (the full name followed by its score tag); the page
    // itself shows the scored name with its tag in any case.
    using ReportOpener = std::function<void(const std::string& subject)>;
    void setReportOpener(ReportOpener opener) { m_openReport = std::move(opener); }

    // "开始评分": full name = surname box + given name. The surname must be one or two Chinese
    // characters and the full name two to four characters the tables know; otherwise the reason
    // is told and the page shows no score. A whole name typed into the given-name box (王 and
    // 王小明) has the surname taken off. Then it scores the name, shows the name with its score,
    // its reading with tone marks, its warnings and the meanings of its given characters, and opens
    // its report.
    void scoreTypedName();

private:
    MessageBoxes& m_messages;
    const SancaiTable& m_sancai;
    const ui::ProfilePanel& m_profile;
    ReportOpener m_openReport;
    QLineEdit* m_givenName;
    QPushButton* m_score;
    QLabel* m_result;
    QLabel* m_notes;    // the name's warnings and the meanings of its given characters
    QLabel* m_reading;  // the scored name's pinyin with tone marks
};

}  // namespace nwb::app
