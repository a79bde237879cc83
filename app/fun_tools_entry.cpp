// The fun tools' place in the main window.
#include "app/fun_tools_entry.h"

#include <QVBoxLayout>

#include "app/calendar_tool_entry.h"
#include "app/main_window.h"
#include "app/profile_panel.h"
#include "funtools/ui/five_element_window.h"
#include "funtools/ui/fun_tools_page.h"
#include "funtools/ui/knowledge_page.h"
#include "funtools/ui/name_analysis_panel.h"
#include "knowledge/ui/qt_text.h"

namespace nwb::app {

FiveElementOpener::FiveElementOpener(MainWindow& window) : QObject(&window), m_window(window) {}

void FiveElementOpener::open() {
    if (m_open) m_open->close();
    const ProfilePanel& profile = m_window.profile();
    // The texts are copied here, on the window thread, before the worker starts.
    const BirthTexts birth{toGbk(profile.year()), toGbk(profile.month()), toGbk(profile.day()),
                           toGbk(profile.hour()), toGbk(profile.minute())};
    m_open = new funtools_ui::FiveElementWindow(birth, &m_window);
    m_open->setAttribute(Qt::WA_DeleteOnClose);
    m_open->move(m_window.geometry().topLeft() + QPoint(80, 80));
    m_open->show();
    m_open->raise();
}

void attachFunTools(AppContext& context, MainWindow& window, CalendarToolOpener& calendarTool) {
    // The poem library of the acrostics is not part of the program yet.
    auto lookups = std::make_shared<const FortuneLookups>(context.sancai);
    auto* tools = new funtools_ui::FunToolsPage(lookups, [&calendarTool] { calendarTool.open(); });
    (new QVBoxLayout(&window.page(Page::Tools)))->addWidget(tools);

    auto* knowledge = new funtools_ui::KnowledgePage(context.deployment.contentSite);
    (new QVBoxLayout(&window.page(Page::Knowledge)))->addWidget(knowledge);
    QObject::connect(&window, &MainWindow::knowledgePageRequested, knowledge,
                     &funtools_ui::KnowledgePage::fillTitles);

    ProfilePanel& profile = window.profile();
    auto* names = new funtools_ui::NameAnalysisPanel([&profile] { return profile.surname(); }, lookups);
    (new QVBoxLayout(&window.page(Page::BirthChart)))->addWidget(names);

    auto* opener = new FiveElementOpener(window);
    window.setFiveElementWindowOpener([opener] { opener->open(); });
}

}  // namespace nwb::app
