// Page 时间 of the calendar tool: the analogue clock, the four world clocks, the time-zone list and
// the boxes that set the computer's clock. Window thread only.
#pragma once

#include <QWidget>

#include <array>

#include "calendar_tool/system_control.h"
#include "calendar_tool/ui/tell_user.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace nwb::calendar_tool_ui {

class AnalogueClockView;

class ClockPage final : public QWidget {
    Q_OBJECT

public:
    // `system` sets the clock and must outlive the page; `tell` says why a new time was refused.
    ClockPage(SystemControl& system, TellUser tell, QWidget* parent = nullptr);

    // One second of the clock: while no edit is open the dial and the time boxes follow `now`;
    // the world clocks always do.
    void showTime(const CivilDateTime& now);
    // Ends an edit left open, so the buttons and the clock tell the same story.
    void endTimeEdit();

    // The time the analogue clock shows.
    std::array<int, 3> clockState() const { return {m_hour, m_minute, m_second}; }
    bool followsSystemTime() const { return m_followSystem; }

signals:
    // The computer's clock was set (or setting it was tried): the window ticks at once.
    void clockSet();

private:
    void startTimeEdit();
    void confirmTimeEdit();
    void takeTimeBox(int part, const QString& typed);

    SystemControl& m_system;
    TellUser m_tell;
    int m_hour = 0, m_minute = 0, m_second = 0;
    bool m_followSystem = true;
    bool m_writingTimeBoxes = false;

    AnalogueClockView* m_analogueClock = nullptr;  // 画板1
    std::array<QLabel*, 4> m_worldClockLabels{};   // 标签5, 标签6, 标签7, 标签10
    QComboBox* m_timeZoneBox = nullptr;            // 组合框1
    QDateEdit* m_newDateBox = nullptr;             // 公历日期框1
    std::array<QLineEdit*, 3> m_newTimeBoxes{};  // 公历时编辑框1, 公历分编辑框1, 公历秒编辑框1
    QPushButton* m_editTimeButton = nullptr;     // 按钮11
    QPushButton* m_cancelEditButton = nullptr;   // 按钮1
    QPushButton* m_confirmEditButton = nullptr;  // 按钮9
};

}  // namespace nwb::calendar_tool_ui
