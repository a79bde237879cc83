// naming-workbench: the desktop program.
#include <QApplication>
#include <QCommandLineParser>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/application_setup.h"
#include "app/random_seed.h"
#include "app/workbench.h"

namespace {

// --startup-report: prints the time from main() to the first exposure of the main window, then
// ends the program. For measuring start-up.
class FirstExposureReporter final : public QObject {
public:
    explicit FirstExposureReporter(const QElapsedTimer& sinceStart) : m_sinceStart(sinceStart) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed() && !m_done) {
            m_done = true;
            // The first paint runs inside this exposure; report once it has been handled.
            QTimer::singleShot(0, [this] {
                std::printf("main window shown after %lld ms\n",
                            static_cast<long long>(m_sinceStart.elapsed()));
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    const QElapsedTimer& m_sinceStart;
    bool m_done = false;
};

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication application(argc, argv);
    nwb::app::setUpApplication();

    nwb::app::installChineseQtTexts();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Naming Workbench: choose a Chinese given name"));
    parser.addHelpOption();
    QCommandLineOption dataDir(QStringLiteral("data-dir"),
                               QStringLiteral("Folder holding setsoft.ini and data.dll."),
                               QStringLiteral("DIR"));
    QCommandLineOption startupReport(
        QStringLiteral("startup-report"),
        QStringLiteral("Print the start-up time once the window shows, then quit."));
    QCommandLineOption seed(
        QStringLiteral("seed"),
        QStringLiteral("Seed of the name generator's random numbers, for a repeatable run."),
        QStringLiteral("N"));
    parser.addOption(dataDir);
    parser.addOption(seed);
    parser.addOption(startupReport);
    parser.process(application);

    nwb::app::StartupOptions options;
    if (parser.isSet(dataDir)) options.dataFolder = parser.value(dataDir).toStdString();
    // The seed from --seed, else from NWB_SEED; a malformed one is refused, never ignored.
    const char* seedFromEnvironment = std::getenv(nwb::app::kSeedVariable);
    if (parser.isSet(seed) || (seedFromEnvironment && *seedFromEnvironment)) {
        const bool fromOption = parser.isSet(seed);
        const std::string text = fromOption ? parser.value(seed).toStdString() : seedFromEnvironment;
        options.seed = nwb::app::parseSeed(text);
        if (!options.seed) {
            std::fprintf(stderr, "naming-workbench: %s wants a whole number from 0 to 18446744073709551615\n",
                         fromOption ? "--seed" : nwb::app::kSeedVariable);
            return 2;
        }
    }
    options.trayAvailable = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };

    nwb::app::SystemClock clock;
    nwb::app::MessageBoxes messages;
    // A measuring run has nobody to answer a message box: start-up messages go to stderr and the
    // run fails, since the time measured would not be that of a normal start.
    const bool measuring = parser.isSet(startupReport);
    messages.setUnattended(measuring);
    auto workbench = nwb::app::Workbench::start(
        options, messages, clock, [](const QUrl& url) { return QDesktopServices::openUrl(url); });
    if (measuring && !messages.history().empty()) {
        for (const nwb::app::ShownMessage& message : messages.history())
            std::fprintf(
                stderr, "naming-workbench: %s\n",
                QString(message.text).replace(QLatin1Char('\n'), QLatin1Char(' ')).toUtf8().constData());
        return 1;
    }
    if (!workbench) return 1;
    QObject::connect(&workbench->window(), &nwb::app::MainWindow::programEnded, &application,
                     &QApplication::quit, Qt::QueuedConnection);

    FirstExposureReporter reporter(sinceStart);
    if (parser.isSet(startupReport)) workbench->window().windowHandle()->installEventFilter(&reporter);
    return application.exec();
}
