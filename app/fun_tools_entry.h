// Puts the fun tools into the main window: the page 趣味工具 with its sixteen sub-pages, the page
// 取名知识, the name analysis on the page 生辰八字 and the toolbar's five-element analysis window.
#pragma once

#include <QObject>
#include <QPointer>

#include "app/app_context.h"
#include "app/poem_library_entry.h"
#include "fortune/ui/five_element_window.h"

namespace nwb::app {

class CalendarToolOpener;
class MainWindow;

// Opens the five-element analysis window from the profile's birth boxes, one window at a time:
// a second press closes the open window and charts the profile as it stands now.
class FiveElementOpener final : public QObject {
    Q_OBJECT

public:
    explicit FiveElementOpener(MainWindow& window);
    void open();
    fortune_ui::FiveElementWindow* window() const { return m_open; }

private:
    MainWindow& m_window;
    QPointer<fortune_ui::FiveElementWindow> m_open;
};

// Builds the pages and hands the toolbar its opener. `calendarTool` opens the calendar tool from
// the fun-tools page; the acrostics take their lines from `poems`.
void attachFunTools(AppContext& context, MainWindow& window, CalendarToolOpener& calendarTool,
                    const SharedPoemLibrary& poems);

}  // namespace nwb::app
