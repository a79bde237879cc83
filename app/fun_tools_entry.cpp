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

// The profile's birth boxes, copied on the window thread before a worker reads them.
BirthTexts birthTexts(const ProfilePanel& profile) {
    return {fromQString(profile.year()), fromQString(profile.month()), fromQString(profile.day()),
            fromQString(profile.hour()), fromQString(profile.minute())};
}

// The page 生辰八字: the chart of the profile's birth, made afresh each time the page is shown, above
// the name analysis.
void buildBirthChartPage(MainWindow& window, QWidget& nameAnalysis) {
    auto* layout = new QVBoxLayout(&window.page(Page::BirthChart));
    auto* chartArea = new QWidget;
    auto* chartLayout = new QVBoxLayout(chartArea);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(chartArea, 3);
    layout->addWidget(&nameAnalysis, 2);
    QObject::connect(
        &window, &MainWindow::pageChanged, chartArea, [&window, chartArea, chartLayout](int page) {
            if (page != static_cast<int>(Page::BirthChart)) return;
            for (auto* old : chartArea->findChildren<funtools_ui::FiveElementWindow*>()) old->deleteLater();
            auto* chart = new funtools_ui::FiveElementWindow(birthTexts(window.profile()), chartArea);
            chart->setWindowFlags(Qt::Widget);
            chart->setObjectName(QStringLiteral("生辰八字图表"));
            chartLayout->addWidget(chart);
            chart->show();  // the page is already shown: a widget added now must be shown too
        });
}

}  // namespace

FiveElementOpener::FiveElementOpener(MainWindow& window) : QObject(&window), m_window(window) {}

void FiveElementOpener::open() {
    if (m_open) m_open->close();
    m_open = new funtools_ui::FiveElementWindow(birthTexts(m_window.profile()), &m_window);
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
    tools->showAlmanacYear(context.clock.now().date().year());
    (new QVBoxLayout(&window.page(Page::Tools)))->addWidget(tools);

    auto* knowledge = new funtools_ui::KnowledgePage(contentSite);
    (new QVBoxLayout(&window.page(Page::Knowledge)))->addWidget(knowledge);
    QObject::connect(&window, &MainWindow::knowledgePageRequested, knowledge,
                     &funtools_ui::KnowledgePage::fillTitles);
    // However the page is reached (toolbar or tab), its article list is there.
    QObject::connect(&window, &MainWindow::pageChanged, knowledge, [knowledge](int page) {
        if (page == static_cast<int>(Page::Knowledge)) knowledge->fillTitles();
    });

    ProfilePanel& profile = window.profile();
    auto* names = new funtools_ui::NameAnalysisPanel([&profile] { return profile.surname(); }, lookups);
    buildBirthChartPage(window, *names);

    auto* opener = new FiveElementOpener(window);
    window.setFiveElementWindowOpener([opener] { opener->open(); });
}

}  // namespace nwb::app
