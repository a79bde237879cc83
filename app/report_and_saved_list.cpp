// Opening the score report and placing the saved-names page.
#include "app/report_and_saved_list.h"

#include <QVBoxLayout>

#include "app/database_messages.h"
#include "app/profile_panel.h"
#include "app/qt_text.h"
#include "evaluation/report_birth.h"
#include "evaluation/ui/score_report_window.h"
#include "generation/ui/saved_list_page.h"

namespace nwb::app {

void openScoreReport(AppContext& context, MainWindow& window, bool modal) {
    const ProfilePanel& profile = window.profile();
    const ReportBirth birth =
        reportBirthFromProfile(toGbk(profile.year()), toGbk(profile.month()), toGbk(profile.day()),
                               toGbk(profile.hour()), toGbk(profile.minute()));
    context.currentSurname = context.settings.read(kSurnameKey);
    const std::filesystem::path file = localDatabaseFile(context.dataFolder);
    // Without the database the report would have nothing to explain: say so instead of an empty report.
    if (!context.database) {
        context.messages.tell(&window, QMessageBox::Warning, QStringLiteral("出错"),
                              QStringLiteral("本地数据库 %1 没有打开，无法显示评分报告。请重新启动程序。")
                                  .arg(QString::fromStdString(file.string())));
        return;
    }
    auto lines = buildScoreReport(context.reportSubject, birth, *context.database, context.sancai);
    if (!lines) {
        context.messages.tell(&window, QMessageBox::Warning, QStringLiteral("出错"),
                              databaseProblemText(file, lines.errorKind(), lines.error()));
        return;
    }
    auto* report = new ui::ScoreReportWindow(lines.value(), &window);
    if (modal) {
        report->exec();
    } else {
        report->show();
    }
}

void attachSavedListPage(AppContext& context, MainWindow& window) {
    QWidget& page = window.page(Page::SavedList);
    auto* layout = page.layout() ? page.layout() : new QVBoxLayout(&page);
    auto* saved = new ui::SavedListPage(context.database.get(), context.sancai, window.savedMenu(), &page);
    layout->addWidget(saved);

    QObject::connect(&window, &MainWindow::savedListReloadRequested, saved,
                     &ui::SavedListPage::refreshSavedList);
    QObject::connect(&window, &MainWindow::pageChanged, saved, [saved](int current) {
        if (current == static_cast<int>(Page::SavedList)) saved->refreshSavedList();
    });
    QObject::connect(saved, &ui::SavedListPage::databaseFailed, &window,
                     [&context, &window](const QString& action, int kind, const std::string& detail) {
                         context.messages.tell(
                             &window, QMessageBox::Warning, QStringLiteral("出错"),
                             action + QLatin1Char('\n') +
                                 databaseProblemText(localDatabaseFile(context.dataFolder), kind, detail));
                     });
    QObject::connect(saved, &ui::SavedListPage::reportRequested, &window,
                     [&context, &window](const std::string& subject) {
                         context.reportSubject = subject;
                         openScoreReport(context, window, false);
                     });
}

}  // namespace nwb::app
