// The fun tools' place in the main window.
#include "app/fun_tools_entry.h"

#include <QVBoxLayout>

#include "app/calendar_tool_entry.h"
#include "app/main_window.h"
#include "articles/ui/knowledge_page.h"
#include "fortune/built_in_fortunes.h"
#include "fortune/poem_library_lines.h"
#include "fortune/site_fortunes.h"
#include "fortune/ui/five_element_window.h"
#include "fortune/ui/fun_tools_page.h"
#include "fortune/ui/name_analysis_panel.h"
#include "generation/ui/profile_panel.h"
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
          builtIn(context.sancai, lines.get()),
          sites(sitesOf(context.deployment), remote::HttpClient(pump), context.sancai, builtIn),
          content(context.deployment.contentSite, remote::HttpClient(pump)) {}

    static LookupSites sitesOf(const DeploymentSettings& d) {
        return {d.pairingSite, d.forecastSite,   d.zodiacPairingSite, d.nameAnalysisSite, d.acrosticSite,
                d.bloodAppId,  d.bloodAppSerial, d.bloodUser,         d.bloodSignature};
    }

    std::shared_ptr<const PoemLibrary> library;  // null when it cannot be read
    std::unique_ptr<PoemLibraryLines> lines;
    remote_ui::QtEventPump pump;
    BuiltInFortunes builtIn;
    SiteFortunes sites;  // falls back on builtIn for the lookups without a site
    ContentSite content;
};

// The profile's birth moment, or why its boxes name none; read on the window thread before a
// worker charts it.
Result<BirthMoment> birthOf(const ui::ProfilePanel& profile) {
    BirthMomentCheck check = profile.birthMoment();
    if (!check.ok()) return Error{std::move(check.message)};
    return *check.moment;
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
            for (auto* old : chartArea->findChildren<fortune_ui::FiveElementWindow*>()) old->deleteLater();
            auto* chart = new fortune_ui::FiveElementWindow(birthOf(window.profile()), chartArea);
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
    m_open = new fortune_ui::FiveElementWindow(birthOf(m_window.profile()), &m_window);
    m_open->setAttribute(Qt::WA_DeleteOnClose);
    m_open->move(m_window.geometry().topLeft() + QPoint(80, 80));
    m_open->show();
    m_open->raise();
}

void attachFunTools(AppContext& context, MainWindow& window, CalendarToolOpener& calendarTool,
                    const SharedPoemLibrary& poems) {
    auto parts = std::make_shared<const LookupParts>(context, poems ? poems.value() : nullptr);
    const std::shared_ptr<const FortuneSource> lookups(parts, &parts->sites.chosen());
    const std::shared_ptr<const ContentSite> contentSite(parts, &parts->content);
    auto* tools = new fortune_ui::FunToolsPage(
        lookups, [&calendarTool] { calendarTool.open(); }, contentSite);
    const QDate today = context.clock.now().date();
    tools->setToday(CivilDate{today.year(), today.month(), today.day()});
    (new QVBoxLayout(&window.page(Page::Tools)))->addWidget(tools);

    auto* knowledge = new articles_ui::KnowledgePage(contentSite);
    (new QVBoxLayout(&window.page(Page::Knowledge)))->addWidget(knowledge);
    QObject::connect(&window, &MainWindow::knowledgePageRequested, knowledge,
                     &articles_ui::KnowledgePage::fillTitles);
    // However the page is reached (toolbar or tab), its article list is there.
    QObject::connect(&window, &MainWindow::pageChanged, knowledge, [knowledge](int page) {
        if (page == static_cast<int>(Page::Knowledge)) knowledge->fillTitles();
    });

    ui::ProfilePanel& profile = window.profile();
    auto* names = new fortune_ui::NameAnalysisPanel([&profile] { return profile.surname(); }, lookups);
    buildBirthChartPage(window, *names);

    auto* opener = new FiveElementOpener(window);
    window.setFiveElementWindowOpener([opener] { opener->open(); });
}

}  // namespace nwb::app
