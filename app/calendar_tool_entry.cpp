// The calendar and clock tool's entry on the main window.
#include "app/calendar_tool_entry.h"

#include "app/main_window.h"
#include "calendar_tool/ui/calendar_clock_window.h"
#include "calendar_tool/ui/desktop_system_control.h"

namespace nwb::app {

// The machine's clock and power, with "now" from the program's clock so that tests can fix it.
class CalendarToolOpener::Platform final : public SystemControl {
public:
    explicit Platform(const Clock& clock) : m_clock(clock) {}
    Status setLocalTime(const CivilDateTime& moment) override { return m_desktop.setLocalTime(moment); }
    Status powerOff() override { return m_desktop.powerOff(); }
    CivilDateTime now() const override {
        const QDateTime now = m_clock.now();
        const QDate d = now.date();
        const QTime t = now.time();
        return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
    }

private:
    const Clock& m_clock;
    calendar_tool_ui::DesktopSystemControl m_desktop;
};

CalendarToolOpener::CalendarToolOpener(MessageBoxes& messages, const Clock& clock, QWidget& mainWindow)
    : QObject(&mainWindow),
      m_messages(messages),
      m_mainWindow(mainWindow),
      m_platform(std::make_unique<Platform>(clock)) {}

CalendarToolOpener::~CalendarToolOpener() {
    delete m_window;  // before the platform it uses
}

calendar_tool_ui::CalendarClockWindow* CalendarToolOpener::window() const { return m_window; }

void CalendarToolOpener::open() {
    if (!m_window) {
        MessageBoxes& messages = m_messages;
        m_window = new calendar_tool_ui::CalendarClockWindow(
            *m_platform,
            [&messages](QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
                messages.tell(parent, icon, title, text);
            },
            &m_mainWindow);
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        // Beside the main window's top-left corner rather than wherever the desktop puts it.
        m_window->move(m_mainWindow.geometry().topLeft() + QPoint(60, 60));
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

CalendarToolOpener& attachCalendarToolEntry(AppContext& context, MainWindow& window) {
    return *new CalendarToolOpener(context.messages, context.clock, window);
}

}  // namespace nwb::app
