// The fun tools' place in the main window.
#include "app/fun_tools_entry.h"

#include <QVBoxLayout>

#include "app/calendar_tool_entry.h"
#include "app/main_window.h"
#include "app/profile_panel.h"
#include "funtools/poem_library_lines.h"
#include "funtools/ui/five_element_window.h"
#include "funtools/ui/fun_tools_page.h"
#include "funtools/ui/knowledge_page.h"
#include "funtools/ui/name_analysis_panel.h"
#include "knowledge/ui/qt_text.h"
#include "remote/ui/qt_event_pump.h"

namespace nwb::app {
namespace {

// What the lookups and outside pages read from, alive as long as any page uses them: the poem
// library of the acrostics (when it opens), and the outside sites, asked while the window keeps
// working.
struct LookupParts {
    LookupParts(const AppContext& context, std::shared_ptr<const PoemLibrary> poems)
        : library(std::move(poems)),
          lines(library ? std::make_unique<PoemLibraryLines>(*library) : nullptr),
          sites(sitesOf(context.deployment), remote::HttpClient(pump), context.sancai),
          lookups(context.sancai, lines.get(), &sites),
          content(context.deployment.contentSite, remote::HttpClient(pump)) {}

    static LookupSites sitesOf(const DeploymentSettings& d) {
        return {d.pairingSite, d.forecastSite,   d.zodiacPairingSite, d.nameAnalysisSite, d.acrosticSite,
                d.bloodAppId,  d.bloodAppSerial, d.bloodUser,         d.bloodSignature};
    }

    std::shared_ptr<const PoemLibrary> library;  // null when it cannot be read
    std::unique_ptr<PoemLibraryLines> lines;
    remote_ui::QtEventPump pump;
    SiteLookups sites;
    FortuneLookups lookups;
    ContentSite content;
};

}  // namespace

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

void attachFunTools(AppContext& context, MainWindow& window, CalendarToolOpener& calendarTool,
                    const SharedPoemLibrary& poems) {
    auto parts = std::make_shared<const LookupParts>(context, poems ? poems.value() : nullptr);
    const std::shared_ptr<const FortuneLookups> lookups(parts, &parts->lookups);
    const std::shared_ptr<const ContentSite> contentSite(parts, &parts->content);
    auto* tools = new funtools_ui::FunToolsPage(
        lookups, [&calendarTool] { calendarTool.open(); }, contentSite);
    (new QVBoxLayout(&window.page(Page::Tools)))->addWidget(tools);

    auto* knowledge = new funtools_ui::KnowledgePage(contentSite);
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
