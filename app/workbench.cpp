// The start-up sequence.
#include "app/workbench.h"

#include "app/calendar_tool_entry.h"
#include "app/database_messages.h"
#include "app/finder_entry.h"
#include "app/fun_tools_entry.h"
#include "app/naming_controller.h"
#include "app/naming_modes.h"
#include "app/poetry_page_entry.h"
#include "app/random_seed.h"
#include "app/remote_service_entry.h"
#include "app/report_and_saved_list.h"
#include "app/running_copy.h"
#include "app/score_page.h"
#include "generation/ui/profile_panel.h"
#include "knowledge/data_folder.h"
#include "knowledge/gbk_codec.h"
#include "knowledge/ui/qt_text.h"

namespace nwb::app {
namespace {

const QString kErrorTitle = QStringLiteral("出错");

// Opens data.dll and loads its three-talent rows. Without them every score lacks the three-talent
// verdict, so the user is told instead of getting quietly different scores. While another program
// holds the file, the user may retry.
void openLocalDatabase(AppContext& context, const DatabaseOptions& options) {
    const std::filesystem::path file = localDatabaseFile(context.dataFolder);
    const QString withoutVerdicts = QStringLiteral("\n程序将不使用本地数据库继续运行，评分将不含三才判定。");
    // Each pass opens the file afresh, and the loop repeats only when the file is busy and the
    // user answers yes; every other outcome leaves through the break or the return.
    for (;;) {
        auto opened = LocalDatabase::open(file, options);
        if (opened) {
            context.database = std::move(opened).value();
            break;
        }
        const QString problem = databaseProblemText(file, opened.errorKind(), opened.error());
        // The retry question already says that scores will lack the three-talent verdict, so a
        // busy file the user gives up on ends here without a second message.
        if (opened.errorKind() == ErrorKind::Busy &&
            context.messages.ask(
                nullptr, QStringLiteral("数据库被占用"),
                problem + QStringLiteral("\n请关闭该程序后选择“是”重试；选择“否”则不使用本地数据库继续运行，"
                                         "评分将不含三才判定。")))
            continue;
        // Any failure other than Busy is told once, as a warning, and start-up goes on without the
        // database.
        if (opened.errorKind() != ErrorKind::Busy)
            context.messages.tell(nullptr, QMessageBox::Warning, kErrorTitle, problem + withoutVerdicts);
        return;
    }
    // The database stays open in the context even when its three-talent rows cannot be read; only
    // context.sancai is left as it was.
    auto rows = context.database->allSancaiRows();
    if (!rows) {
        context.messages.tell(nullptr, QMessageBox::Warning, kErrorTitle,
                              QStringLiteral("本地数据库的三才表无法读取，评分将不含三才判定。\n详细信息：") +
                                  QString::fromStdString(rows.error()));
        return;
    }
    context.sancai = SancaiTable(rows.value());
}

}  // namespace

Workbench::Workbench(SingleInstanceLock lock, std::unique_ptr<AppContext> context)
    : m_lock(std::move(lock)), m_context(std::move(context)) {}

// Members are destroyed in reverse order of declaration: the listener, the window, the remote
// session, the context, and last the lock, so no other copy can start while any of them still
// exists.
Workbench::~Workbench() = default;

std::unique_ptr<Workbench> Workbench::start(const StartupOptions& options, MessageBoxes& messages,
                                            const Clock& clock, UrlOpener openUrl) {
    // The conversion check comes before the data folder is chosen, so a system that cannot convert
    // GBK touches no files.
    if (!checkGbkConversion()) {
        messages.tell(
            nullptr, QMessageBox::Critical, kErrorTitle,
            QStringLiteral(
                "系统缺少 GBK 字符转换（glibc 的 iconv GBK 模块），程序无法正确处理中文，不会启动。"));
        return nullptr;
    }
    auto folder =
        resolveDataFolder(options.dataFolder, executableFolder(), FolderUse::ReadWrite, options.system);
    if (!folder) {
        messages.tell(nullptr, QMessageBox::Critical, kErrorTitle,
                      QStringLiteral("数据文件夹无法使用：") + QString::fromStdString(folder.error()));
        return nullptr;
    }
    auto lock = SingleInstanceLock::acquire(folder.value());
    // Busy means another copy holds the lock on this same folder; the program ends whether or not
    // that copy could be brought to the front.
    if (!lock && lock.errorKind() == ErrorKind::Busy) {
        // The running copy comes to the front; only when it cannot be reached is anything said.
        if (!askRunningCopyToShow(folder.value()))
            messages.tell(nullptr, QMessageBox::Information, QStringLiteral("提示"),
                          QStringLiteral("该程序已经运行"));
        return nullptr;
    }
    // The lock could not be taken for another reason, such as a lock file that cannot be opened,
    // and the program refuses to run without the lock.
    if (!lock) {
        messages.tell(nullptr, QMessageBox::Critical, kErrorTitle,
                      QStringLiteral("无法确认是否已有一份程序在运行，程序不会启动：无法打开锁文件 ") +
                          QString::fromStdString(lock.error()));
        return nullptr;
    }

    // The context is built only after the lock is held, so settings and database files are never
    // opened by two copies at once.
    auto context =
        std::make_unique<AppContext>(folder.value(), options.system, messages, clock, std::move(openUrl));
    context->random = std::make_unique<SeededRandomSource>(chooseSeed(options.seed));
    context->currentSurname = context->settings.read(kSurnameKey);
    // A deployment file that cannot be written only means the defaults stay in use.
    (void)writeDeploymentTemplateIfMissing(deploymentSettingsFile(context->dataFolder));
    // On a first start the template was just written, when writing it succeeded, so the load can
    // read that file back.
    context->deployment =
        loadDeploymentSettings(deploymentSettingsFile(context->dataFolder), options.system.environment);
    // The session is kept in a local until the Workbench exists and is moved into m_remote a few
    // lines below.
    auto remote = prepareRemoteService(*context, options.httpTimeouts);
    openLocalDatabase(*context, options.database);
    // The data folder keeps its attributes: the program writes its own files there.

    std::unique_ptr<Workbench> workbench(new Workbench(std::move(lock).value(), std::move(context)));
    // The lambdas below capture shared and window by reference; both are owned by the workbench,
    // so the references stay valid while it lives.
    AppContext& shared = *workbench->m_context;
    workbench->m_remote = std::move(remote);
    workbench->m_window = std::make_unique<MainWindow>(shared, options.trayAvailable);
    MainWindow& window = *workbench->m_window;
    const SettingsFile& settings = shared.settings;
    const std::array<QString, 5> storedBirth = {
        toQString(settings.read(kBirthYearKey)), toQString(settings.read(kBirthMonthKey)),
        toQString(settings.read(kBirthDayKey)), toQString(settings.read(kBirthHourKey)),
        toQString(settings.read(kBirthMinuteKey))};
    window.profile().fillAtStartup(toQString(shared.currentSurname), clock.now(), storedBirth);
    // The score page opens its report non-modally, while the window's own opener passes the
    // caller's choice through.
    window.scorePage().setReportOpener(
        [&shared, &window](const std::string& subject) { openScoreReport(shared, window, subject, false); });
    window.setScoreReportOpener([&shared, &window](const std::string& subject, bool modal) {
        openScoreReport(shared, window, subject, modal);
    });
    window.naming().run().setPeriod(options.generatorPeriod);
    attachSavedListPage(shared, window);
    NamingModes::attach(shared, window);
    // One copy of the poem library, kept by the parts that read it.
    const SharedPoemLibrary poems = openSharedPoemLibrary(workbench->m_remote->settings().library);
    attachFunTools(shared, window, attachCalendarToolEntry(shared, window), poems);
    attachPoetryPage(shared, window, *workbench->m_remote, poems);
    attachUpdateCheck(shared, window, *workbench->m_remote);
    attachNameFinder(shared, window, poems);
    // The listener is created after the window is fully wired, so a show request that arrives
    // always finds a window to bring forward.
    workbench->m_runningCopy = std::make_unique<RunningCopyListener>(shared.dataFolder);
    QObject::connect(workbench->m_runningCopy.get(), &RunningCopyListener::showRequested, &window,
                     &MainWindow::openMainWindow);
    window.showPage(Page::Intro);
    window.show();
    return workbench;
}

}  // namespace nwb::app
