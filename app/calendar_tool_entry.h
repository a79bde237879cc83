// Opens the calendar and clock tool (农历时钟工具) from the main window, one window at a time.
#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

#include "app/app_context.h"

namespace nwb::calendar_tool_ui {
class CalendarClockWindow;
}

namespace nwb::app {

class MainWindow;

class CalendarToolOpener final : public QObject {
    Q_OBJECT

public:
    CalendarToolOpener(MessageBoxes& messages, const Clock& clock, QWidget& mainWindow);
    ~CalendarToolOpener() override;

    // Shows the tool window, not modal: a new one with every task unarmed, or the open one raised.
    // Closing the window ends its clocks and tasks.
    void open();
    calendar_tool_ui::CalendarClockWindow* window() const;

private:
    class Platform;
    MessageBoxes& m_messages;
    QWidget& m_mainWindow;
    std::unique_ptr<Platform> m_platform;
    QPointer<calendar_tool_ui::CalendarClockWindow> m_window;
};

// The opener of the tool, owned by the main window; the fun-tools page opens the tool through it.
CalendarToolOpener& attachCalendarToolEntry(AppContext& context, MainWindow& window);

}  // namespace nwb::app
