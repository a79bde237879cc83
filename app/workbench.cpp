// The start-up sequence.
#include "app/workbench.h"

#include "app/naming_controller.h"
#include "app/profile_panel.h"
#include "app/random_seed.h"
#include "app/report_and_saved_list.h"
#include "app/score_page.h"
#include "knowledge/data_folder.h"
#include "knowledge/ui/qt_text.h"

namespace nwb::app {
namespace {

const QString kErrorTitle = QStringLiteral("出错");

// Opens data.dll and loads its three-talent rows. Without the database every score lacks the
// three-talent verdict, so the user is told instead of getting quietly different scores.
void openLocalDatabase(AppContext& context) {
    auto opened = LocalDatabase::open(localDatabaseFile(context.dataFolder));
    if (!opened) {
        context.messages.tell(nullptr, QMessageBox::Warning, kErrorTitle,
                              QStringLiteral("本地数据库无法打开，评分将不含三才判定。\n") +
                                  QString::fromStdString(opened.error()));
        return;
    }
    context.database = std::move(opened).value();
    if (auto rows = context.database->allSancaiRows()) context.sancai = SancaiTable(rows.value());
}

}  // namespace

Workbench::Workbench(SingleInstanceLock lock, std::unique_ptr<AppContext> context)
    : m_lock(std::move(lock)), m_context(std::move(context)) {}

Workbench::~Workbench() = default;

std::unique_ptr<Workbench> Workbench::start(const StartupOptions& options, MessageBoxes& messages,
                                            const Clock& clock, UrlOpener openUrl) {
    auto folder = resolveDataFolder(options.dataFolder, executableFolder());
    if (!folder) {
        messages.tell(nullptr, QMessageBox::Critical, kErrorTitle,
                      QStringLiteral("数据文件夹无法使用：") + QString::fromStdString(folder.error()));
        return nullptr;
    }
    auto lock = SingleInstanceLock::acquire(folder.value());
    if (!lock) {
        messages.tell(nullptr, QMessageBox::Critical, kErrorTitle, QStringLiteral("该程序已经运行"));
        return nullptr;
    }

    auto context = std::make_unique<AppContext>(folder.value(), messages, clock, std::move(openUrl));
    context->random = std::make_unique<SeededRandomSource>(chooseSeed(options.seed));
    context->currentSurname = context->settings.read(kSurnameKey);
    // A deployment file that cannot be written only means the defaults stay in use.
    (void)writeDeploymentTemplateIfMissing(deploymentSettingsFile(context->dataFolder));
    context->deployment = loadDeploymentSettings(deploymentSettingsFile(context->dataFolder));
    openLocalDatabase(*context);
    // The data folder keeps its attributes: the program writes its own files there.

    std::unique_ptr<Workbench> workbench(new Workbench(std::move(*lock), std::move(context)));
    AppContext& shared = *workbench->m_context;
    workbench->m_window = std::make_unique<MainWindow>(shared, options.trayAvailable);
    MainWindow& window = *workbench->m_window;
    const SettingsFile& settings = shared.settings;
    const std::array<QString, 5> storedBirth = {
        fromGbk(settings.read(kBirthYearKey)), fromGbk(settings.read(kBirthMonthKey)),
        fromGbk(settings.read(kBirthDayKey)), fromGbk(settings.read(kBirthHourKey)),
        fromGbk(settings.read(kBirthMinuteKey))};
    window.profile().fillAtStartup(fromGbk(shared.currentSurname), clock.now(), storedBirth);
    window.scorePage().setReportOpener(
        [&shared, &window](const std::string& subject) { openScoreReport(shared, window, subject, false); });
    window.setScoreReportOpener([&shared, &window](const std::string& subject, bool modal) {
        openScoreReport(shared, window, subject, modal);
    });
    window.naming().run().setPeriod(options.generatorPeriod);
    attachSavedListPage(shared, window);
    window.showPage(Page::Intro);
    window.show();
    return workbench;
}

}  // namespace nwb::app
