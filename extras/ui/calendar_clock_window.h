// The calendar and clock tool (农历时钟工具): a window of five pages in 万年历选择夹 — 农历 (lunar
// month calendar and essay), 公历 (month calendar and essay), 日历牌 (calendar card, four-pillar
// converters, solar-term list), 时间 (analogue and world clocks, setting the computer's clock)
// and 事务 (eye-care and event reminders, scheduled shutdown, fixed time).
#pragma once

#include <QMessageBox>
#include <QWidget>

#include <array>
#include <functional>

#include "extras/desk_tasks.h"
#include "extras/system_control.h"

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;

namespace nwb::extras_ui {

class AnalogueClockView;
class LunarDatePicker;
class LunarMonthCalendar;

// Shows a message box (or, in tests, records it): parent, icon, title, text.
using TellUser = std::function<void(QWidget*, QMessageBox::Icon, const QString&, const QString&)>;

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

    const DeskTasks& tasks() const { return m_tasks; }
    // The time the analogue clock shows.
    std::array<int, 3> clockState() const { return {m_hour, m_minute, m_second}; }
    bool followsSystemTime() const { return m_followSystem; }

private:
    QWidget* buildLunarPage();
    QWidget* buildGregorianPage();
    QWidget* buildCardPage();
    QWidget* buildTimePage();
    QWidget* buildTasksPage();
    void fillAtCreation();
    void applyPageLayout(int page);
    // The tab control's size for the page: its usual size, or more where the shown parts need it.
    void fitToPage(int page);
    void fillCard();
    void showLunarSelection();
    void toggleLunarEssay();
    void toggleGregorianEssay();
    void showCard();
    void togglePillarConverters();
    void toggleSolarTerms();
    void recomputeConverters();
    void startTimeEdit();
    void endTimeEdit();
    void confirmTimeEdit();
    void takeTimeBox(int part, const QString& text);
    void startTasks();
    void cancelTasks();
    void runTaskActions(const std::vector<DeskTaskAction>& actions);
    void showTaskProgress();

    SystemControl& m_system;
    TellUser m_tell;
    DeskTasks m_tasks;
    int m_hour = 0, m_minute = 0, m_second = 0;
    bool m_followSystem = true;
    bool m_writingTimeBoxes = false;

    QTabWidget* m_tabs = nullptr;
    QTimer* m_clockTimer = nullptr;
    QTimer* m_cardTimer = nullptr;
    // 农历
    LunarMonthCalendar* m_lunarCalendar = nullptr;
    QPlainTextEdit* m_lunarEssay = nullptr;
    QLabel* m_lunarSelection = nullptr;
    // 公历
    QCalendarWidget* m_monthCalendar = nullptr;
    QPlainTextEdit* m_gregorianEssay = nullptr;
    QLineEdit* m_smallEdit = nullptr;
    QComboBox* m_monthList = nullptr;
    // 日历牌
    QFrame* m_card = nullptr;
    std::array<QLabel*, 6> m_cardLabels{};  // 透明标签1 .. 透明标签6
    QWidget* m_converters = nullptr;
    QLabel* m_converterCaption = nullptr;  // 透明标签11
    QDateEdit* m_gregorianDate = nullptr;  // 公历日期框
    std::array<QLineEdit*, 3> m_gregorianTime{};
    QLineEdit* m_gregorianPillars = nullptr;  // 公历柱编辑框
    LunarDatePicker* m_lunarDate = nullptr;   // 农历日期框1
    std::array<QLineEdit*, 3> m_lunarTime{};
    QLineEdit* m_lunarPillars = nullptr;  // 立春编辑框3
    QListWidget* m_solarTerms = nullptr;  // 选择列表框1
    // 时间
    AnalogueClockView* m_clock = nullptr;
    std::array<QLabel*, 4> m_worldClocks{};
    QComboBox* m_timeZones = nullptr;
    QDateEdit* m_setDate = nullptr;  // 公历日期框1
    std::array<QLineEdit*, 3> m_setTime{};
    QPushButton* m_editTime = nullptr;     // 按钮11
    QPushButton* m_cancelEdit = nullptr;   // 按钮1
    QPushButton* m_confirmEdit = nullptr;  // 按钮9
    // 事务
    std::array<QCheckBox*, 4> m_taskBoxes{};
    QLineEdit* m_eyeCareStart = nullptr;    // 编辑框2
    QLineEdit* m_eyeCareMinutes = nullptr;  // 编辑框3
    QLineEdit* m_eventTime = nullptr;       // 编辑框4
    QLineEdit* m_eventMessage = nullptr;    // 编辑框5
    QLineEdit* m_shutdownTime = nullptr;    // 编辑框6
    QLineEdit* m_fixedTime = nullptr;       // 编辑框7
    std::array<QProgressBar*, 3> m_progress{};
    QLabel* m_taskState = nullptr;
};

}  // namespace nwb::extras_ui
