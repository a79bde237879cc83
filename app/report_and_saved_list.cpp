// Opening the score report and placing the saved-names page.
#include "app/report_and_saved_list.h"

#include <QVBoxLayout>

#include "app/database_messages.h"
#include "app/naming_controller.h"
#include "evaluation/report_birth.h"
#include "evaluation/score_tag.h"
#include "evaluation/ui/score_report_window.h"
#include "finder/birth_fit.h"
#include "finder/name_judge.h"
#include "generation/ui/profile_panel.h"
#include "generation/ui/saved_list_page.h"
#include "knowledge/name_reading.h"
#include "knowledge/text.h"
#include "knowledge/ui/qt_text.h"

namespace nwb::app {
namespace {

// "保存为PDF": asks for a file and writes the report there; says where it went, or why it did not.
void saveReportAsPdf(AppContext& context, ui::ScoreReportWindow& report, const QString& name) {
    auto path = context.saveDialogs.askSavePath(&report, QStringLiteral("保存为PDF"),
                                                QStringLiteral("PDF 文件 (*.pdf)"), QStringLiteral("pdf"),
                                                name + QStringLiteral(".pdf"));
    if (!path) return;
    const Status written = report.saveAsPdf(*path);
    if (written) {
        report.showNote(QStringLiteral("已保存：%1").arg(*path));
        return;
    }
    context.messages.tell(&report, QMessageBox::Warning, QStringLiteral("保存失败"),
                          QStringLiteral("评分报告没有保存，文件未能写入：\n%1\n\n%2")
                              .arg(*path, QString::fromStdString(written.error())));
}

// The closing section of a report opened outside the finder: the name's warnings and meanings.
std::vector<std::string> warningAndMeaningSection(const SancaiTable& sancai, const std::string& subject,
                                                  int zodiacAnimal) {
    const std::string name(splitTaggedName(subject).name);
    NameJudge judge(sancai);
    judge.setZodiacAnimal(zodiacAnimal);
    auto explained = judge.explain(name, surnameLength(name), 0);
    if (!explained) return {};
    std::vector<std::string> lines = {"----------------------提示与字义--------------------------------"};
    const std::vector<std::string> notes = warningAndMeaningLines(explained.value());
    lines.insert(lines.end(), notes.begin(), notes.end());
    return lines;
}

}  // namespace

void openScoreReport(AppContext& context, MainWindow& window, const std::string& subject, bool modal,
                     const std::vector<std::string>& extraLines) {
    ui::ProfilePanel& profile = window.profile();
    // The profile is read here: a moment the calendar cannot chart is marked in the panel too.
    const BirthMomentCheck checked = profile.checkBirthBoxes();
    const ReportBirth birth = reportBirthOf(checked, profile.birthKind());
    profile.storePendingSurname();
    context.currentSurname = context.settings.read(kSurnameKey);
    const std::filesystem::path file = localDatabaseFile(context.dataFolder);
    // Without the database the report would have nothing to explain: say so instead of an empty report.
    if (!context.database) {
        context.messages.tell(&window, QMessageBox::Warning, QStringLiteral("出错"),
                              QStringLiteral("本地数据库 %1 没有打开，无法显示评分报告。请重新启动程序。")
                                  .arg(QString::fromStdString(file.string())));
        return;
    }
    auto lines = buildScoreReport(subject, birth, *context.database, context.sancai);
    if (!lines) {
        context.messages.tell(&window, QMessageBox::Warning, QStringLiteral("出错"),
                              databaseProblemText(file, lines.errorKind(), lines.error()));
        return;
    }
    // The report ends with what the finder would say of the name: its warnings and the meanings of
    // its given characters (the finder hands over its whole explanation instead).
    std::vector<std::string> ending = extraLines;
    if (ending.empty()) {
        const int zodiac = birth.status == BirthStatus::Charted || birth.status == BirthStatus::Expected
                               ? zodiacAnimalOfBirth(*checked.moment)
                               : -1;
        ending = warningAndMeaningSection(context.sancai, subject, zodiac);
    }
    for (const std::string& extra : ending) lines.value().push_back({extra, report_colour::kNoteBlue, 10});
    auto* report = new ui::ScoreReportWindow(lines.value(), &window);
    QObject::connect(report, &ui::ScoreReportWindow::pdfRequested, report,
                     [&context, report, name = toQString(splitTaggedName(subject).name)] {
                         saveReportAsPdf(context, *report, name);
                     });
    if (modal) {
        report->exec();
    } else {
        report->show();
    }
}

void saveNameAndTell(AppContext& context, MainWindow& window, const std::string& name) {
    if (name.empty()) return;
    switch (ui::saveNameOnce(context.database.get(), name)) {
        case ui::SaveOnce::Saved:
            window.showStatus(QStringLiteral("增加成功：%1").arg(toQString(name)));
            break;
        case ui::SaveOnce::AlreadySaved:
            window.showStatus(QStringLiteral("“%1”已在自选列表中").arg(toQString(name)));
            break;
        case ui::SaveOnce::Failed:
            context.messages.tell(
                &window, QMessageBox::Warning, QStringLiteral("增加失败"),
                QStringLiteral("“%1”未能存入自选列表（本地数据库无法使用）。").arg(toQString(name)));
            break;
    }
}

void attachSavedListPage(AppContext& context, MainWindow& window) {
    QWidget& page = window.page(Page::SavedList);
    auto* layout = page.layout() ? page.layout() : new QVBoxLayout(&page);
    auto confirm = [&context, &window](const QString& question) {
        return context.messages.ask(&window, QStringLiteral("确认删除"), question);
    };
    // The page asks for the database on every use: the main window closes it at exit.
    auto* saved = new ui::SavedListPage([&context] { return context.database.get(); }, context.sancai,
                                        window.savedMenu(), confirm, &page);
    layout->addWidget(saved);

    QObject::connect(&window, &MainWindow::savedListReloadRequested, saved,
                     &ui::SavedListPage::refreshSavedList);
    QObject::connect(&window, &MainWindow::pageChanged, saved, [saved](int current) {
        if (current == static_cast<int>(Page::SavedList)) saved->refreshSavedList();
    });
    QObject::connect(saved, &ui::SavedListPage::databaseFailed, &window,
                     [&context, &window](const QString& action, ErrorKind kind, const std::string& detail) {
                         context.messages.tell(
                             &window, QMessageBox::Warning, QStringLiteral("出错"),
                             action + QLatin1Char('\n') +
                                 databaseProblemText(localDatabaseFile(context.dataFolder), kind, detail));
                     });
    QObject::connect(saved, &ui::SavedListPage::namesDeleted, &window,
                     [&window] { window.naming().showSavedNamesInKeepBox(); });
    QObject::connect(saved, &ui::SavedListPage::reportRequested, &window,
                     [&context, &window](const std::string& subject) {
                         openScoreReport(context, window, subject, false);
                     });
}

}  // namespace nwb::app
