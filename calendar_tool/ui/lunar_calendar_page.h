// Page 农历 of the calendar tool: a month calendar with each day's lunar name, the selected day's
// lunar date, and the essay on the lunar calendar in its place when asked. Window thread only.
#pragma once

#include <QDate>
#include <QWidget>

#include "calendar_tool/system_control.h"

class QLabel;
class QPlainTextEdit;

namespace nwb::calendar_tool_ui {

class LunarMonthCalendar;

class LunarCalendarPage final : public QWidget {
    Q_OBJECT

public:
    // Selects today from `system`, which must outlive the page.
    explicit LunarCalendarPage(const SystemControl& system, QWidget* parent = nullptr);

    // The Gregorian day selected in the calendar.
    QDate pickedDay() const;
    // Puts the calendar back in place of the essay.
    void showCalendar();

signals:
    // The selected day changed (by the user, 今天 or the program).
    void dayPicked(const QDate& day);

private:
    void showSelection();
    void toggleEssay();

    const SystemControl& m_system;
    LunarMonthCalendar* m_calendar = nullptr;  // 农历月历1
    QPlainTextEdit* m_essay = nullptr;         // 编辑框农历
    QLabel* m_selectionLabel = nullptr;        // 标签农历选中: 农历2012年4月22日
};

}  // namespace nwb::calendar_tool_ui
