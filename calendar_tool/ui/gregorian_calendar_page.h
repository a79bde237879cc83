// Page 公历 of the calendar tool: a Gregorian month calendar, and the essay on the Gregorian
// calendar in its place when asked. Window thread only.
#pragma once

#include <QWidget>

#include "calendar_tool/system_control.h"

class QCalendarWidget;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace nwb::calendar_tool_ui {

class GregorianCalendarPage final : public QWidget {
    Q_OBJECT

public:
    // Selects today from `system`, which must outlive the page.
    explicit GregorianCalendarPage(const SystemControl& system, QWidget* parent = nullptr);

    // Puts the calendar and its boxes back in place of the essay.
    void showCalendar();

signals:
    // 公历说明 was pressed (the essay shown or hidden).
    void essayToggled();

private:
    void toggleEssay();

    const SystemControl& m_system;
    QCalendarWidget* m_calendar = nullptr;  // 月历1
    QPlainTextEdit* m_essay = nullptr;      // 编辑框公历
    QLineEdit* m_letterBox = nullptr;       // 编辑框1, holding "N"
    QComboBox* m_monthBox = nullptr;        // 组合框2: 一月 .. 十二月, none chosen
};

}  // namespace nwb::calendar_tool_ui
