// Page 事务 of the calendar tool: the eye-care and event reminders, the scheduled shutdown and the
// fixed time, with a progress bar for each of the first three. Window thread only.
#pragma once

#include <QWidget>

#include "calendar_tool/desk_tasks.h"
#include "calendar_tool/system_control.h"
#include "calendar_tool/ui/tell_user.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;

namespace nwb::calendar_tool_ui {

class DeskTasksPage final : public QWidget {
    Q_OBJECT

public:
    // `system` powers off and sets the clock when a task is due and must outlive the page; `tell`
    // shows reminders and failures. Every task starts unarmed.
    DeskTasksPage(SystemControl& system, TellUser tell, QWidget* parent = nullptr);

    // One second of the clock: the progress bars follow `now` and what is due is done.
    void tick(const CivilDateTime& now);

    const DeskTasks& tasks() const { return m_tasks; }

private:
    void startTasks();
    void cancelTasks();
    void runTaskActions(const std::vector<DeskTaskAction>& actions);
    void showTaskProgress();

    SystemControl& m_system;
    TellUser m_tell;
    DeskTasks m_tasks;

    QCheckBox* m_eyeCareBox = nullptr;         // 选择框1
    QLineEdit* m_eyeCareStartBox = nullptr;    // 编辑框2
    QLineEdit* m_eyeCareMinutesBox = nullptr;  // 编辑框3
    QProgressBar* m_eyeCareBar = nullptr;      // 进度条1
    QCheckBox* m_eventBox = nullptr;           // 选择框2
    QLineEdit* m_eventTimeBox = nullptr;       // 编辑框4
    QLineEdit* m_eventMessageBox = nullptr;    // 编辑框5
    QProgressBar* m_eventBar = nullptr;        // 进度条2
    QCheckBox* m_shutdownBox = nullptr;        // 选择框3
    QLineEdit* m_shutdownTimeBox = nullptr;    // 编辑框6
    QProgressBar* m_shutdownBar = nullptr;     // 进度条3
    QCheckBox* m_fixedTimeBox = nullptr;       // 选择框4
    QLineEdit* m_fixedMomentBox = nullptr;     // 编辑框7
    QLabel* m_stateLabel = nullptr;            // 标签事务状态: which tasks run
};

}  // namespace nwb::calendar_tool_ui
