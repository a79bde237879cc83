// The calendar and clock tool (农历时钟工具): five pages in 万年历选择夹 — 农历 (lunar month calendar
// and essay), 公历 (month calendar and essay), 日历牌 (calendar card, four-pillar converters,
// solar-term list), 时间 (analogue and world clocks, setting the computer's clock) and 事务
// (eye-care and event reminders, scheduled shutdown, fixed time). The window holds the pages,
// sizes the tab control to the page shown and drives the pages from its two timers.
// Window thread only.
#pragma once

#include <QWidget>

#include <array>

#include "calendar_tool/desk_tasks.h"
#include "calendar_tool/system_control.h"
#include "calendar_tool/ui/tell_user.h"

class QTabWidget;
class QTimer;

namespace nwb::calendar_tool_ui {

class CalendarCardPage;
class ClockPage;
class DeskTasksPage;
class GregorianCalendarPage;
class LunarCalendarPage;

class CalendarClockWindow final : public QWidget {
    Q_OBJECT

public:
    enum Page { LunarPage = 0, GregorianPage = 1, CardPage = 2, TimePage = 3, TasksPage = 4 };

    // `system` gives "now", sets the clock and powers off; it must outlive the window. Every task
    // starts unarmed; the clocks start at once.
    CalendarClockWindow(SystemControl& system, TellUser tell, QWidget* parent = nullptr);
    ~CalendarClockWindow() override;

    // One tick of 时钟1 (every second): clock state, analogue clock, card time, world clocks,
    // then the armed tasks.
    void clockTick();
    // One tick of 时钟2 (every minute): refills the calendar card.
    void cardTick();

    const DeskTasks& tasks() const;
    // The time the analogue clock shows.
    std::array<int, 3> clockState() const;
    bool followsSystemTime() const;

private:
    void applyPageLayout(int page);
    // The tab control's size for the page: its usual size, or more where the shown parts need it.
    void fitToPage(int page);

    SystemControl& m_system;
    QTabWidget* m_tabs = nullptr;    // 万年历选择夹
    QTimer* m_clockTimer = nullptr;  // 时钟1
    QTimer* m_cardTimer = nullptr;   // 时钟2
    LunarCalendarPage* m_lunarCalendarPage = nullptr;
    GregorianCalendarPage* m_gregorianCalendarPage = nullptr;
    CalendarCardPage* m_calendarCardPage = nullptr;
    ClockPage* m_clockPage = nullptr;
    DeskTasksPage* m_deskTasksPage = nullptr;
};

}  // namespace nwb::calendar_tool_ui
