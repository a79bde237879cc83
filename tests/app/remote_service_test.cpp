// The remote data service in the window: start-up's connection, the update check, and the wait
// that keeps the window thread running events.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <optional>

#include "remote/ui/qt_event_pump.h"
#include "server/reference_server.h"
#include "tests/app/app_test_support.h"
#include "tests/remote/library_fixture.h"
#include "tests/remote/raw_http_server.h"

namespace nwb::app {

using namespace std::chrono_literals;

class RemoteServiceTest : public QObject {
    Q_OBJECT

    // Writes deployment.ini with these [remote] lines into the run's data folder.
    static void deploy(test::StartedWorkbench& run, const std::string& remoteLines) {
        test::writeFile(run.dataFolder() / "deployment.ini", "[remote]\n" + remoteLines);
    }

    // A reference service whose library names `latest` (none when empty) and `page`.
    static std::unique_ptr<server::ReferenceServer> service(const QTemporaryDir& folder,
                                                            const std::string& latest,
                                                            const std::string& page) {
        const std::filesystem::path file = folder.filePath(QStringLiteral("service.db")).toStdString();
        nwb::test::writeLibraryFixture(file, true, latest, page);
        server::ServerOptions options;
        options.library = file;
        auto started = server::ReferenceServer::start(options);
        return started ? std::move(started).value() : nullptr;
    }

    // The reply, or a text naming the failure, so that a comparison shows why it failed.
    static std::string textOf(const Result<std::string>& reply) {
        return reply ? reply.value() : "failed: " + reply.error();
    }

    static bool wasShown(const MessageBoxes& messages, const QString& text) {
        for (const ShownMessage& shown : messages.history())
            if (shown.text == text) return true;
        return false;
    }

private slots:
    // Offline the program reads its poem library itself: the service is not asked anything.
    void withoutAHostNothingIsShownAndTheServiceIsNotUsed() {
        test::StartedWorkbench run;
        deploy(run, "service_host =\n");
        QVERIFY(run.start());
        QCoreApplication::processEvents();
        QVERIFY(run.messages.history().empty());
        QCOMPARE(run.window().currentPage(), Page::Intro);
        remote::RemoteService& service = run.workbench->remote().service();
        QVERIFY(!service.hasServiceAddress());
        QVERIFY(!service.remoteValue("zuo", "zuo", " n_id=7").ok());
    }

    // A refused connection, or a service that accepts and never answers: the window is there at
    // once, usable, and the failure is told once the service has had its time.
    void aHostThatDoesNotAnswerIsToldAndTheWindowStillOpens_data() {
        QTest::addColumn<bool>("silent");
        QTest::newRow("refused") << false;
        QTest::newRow("silent") << true;
    }
    void aHostThatDoesNotAnswerIsToldAndTheWindowStillOpens() {
        QFETCH(bool, silent);
        test::StartedWorkbench run;
        nwb::test::RawHttpServer quiet(nwb::test::httpReply("never"), -1ms);
        deploy(run, "service_host = 127.0.0.1:" + std::to_string(silent ? quiet.port() : 1) + "\n");
        run.httpTimeouts.servicePost = 1500ms;
        QVERIFY(run.start());
        QVERIFY(run.window().isVisible());
        QVERIFY(run.messages.history().empty());
        QTRY_COMPARE_WITH_TIMEOUT(run.messages.history().size(), std::size_t(1), 10000);
        const ShownMessage& shown = run.messages.history().front();
        QCOMPARE(shown.text, QStringLiteral("网络连接失败，请检查网络是否链接"));
        QCOMPARE(shown.icon, QMessageBox::NoIcon);
        QVERIFY(run.window().isVisible());
        QCOMPARE(run.window().currentPage(), Page::Intro);
        QVERIFY(run.context().database != nullptr);
    }

    void aMalformedKeyIsToldAndNothingIsSent() {
        test::StartedWorkbench run;
        deploy(run, "service_host = 127.0.0.1:1\nscrambler_key = 1,2,3\n");
        QVERIFY(run.start());
        QCOMPARE(run.messages.history().size(), std::size_t(1));
        QVERIFY(run.messages.history().front().text.contains(QStringLiteral("scrambler_key")));
    }

    void theUpdateCheckAsksOnlyWhenAnotherVersionIsNamed_data() {
        QTest::addColumn<QString>("latest");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("ended");
        const QString own = QString::fromStdString(remote::ownVersionTail());
        const QString web = QStringLiteral("https://example.org/download");
        QTest::newRow("same version") << own << web << true << false << false << false;
        QTest::newRow("no version named") << QString() << web << true << false << false << false;
        QTest::newRow("newer, No") << "9.9" << web << false << true << false << false;
        QTest::newRow("newer, Yes") << "9.9" << web << true << true << true << true;
        QTest::newRow("newer, Yes, no web page") << "9.9"
                                                 << "file:///etc/passwd" << true << true << false << false;
    }

    void theUpdateCheckAsksOnlyWhenAnotherVersionIsNamed() {
        QFETCH(QString, latest);
        QFETCH(QString, page);
        QFETCH(bool, yes);
        QFETCH(bool, asked);
        QFETCH(bool, opened);
        QFETCH(bool, ended);
        test::StartedWorkbench run;
        auto server = service(run.folder, latest.toStdString(), page.toStdString());
        QVERIFY(server);
        deploy(run, "service_host = 127.0.0.1:" + std::to_string(server->port()) + "\n");
        if (asked) run.messages.answerNext(yes ? QMessageBox::Yes : QMessageBox::No);
        QVERIFY(run.start());
        QSignalSpy endedSpy(&run.window(), &MainWindow::programEnded);
        const QString question = QStringLiteral("版本不是最新版本，是否要更新");
        // The check runs once the window shows, and asks its own question of the service.
        QTRY_VERIFY(server->selectsReceived().size() >= 1);
        QCoreApplication::processEvents();
        if (asked) {
            QTRY_VERIFY(wasShown(run.messages, question));
            QCOMPARE(run.messages.history().front().icon, QMessageBox::Information);
            QCOMPARE(run.messages.history().front().title, QStringLiteral("提示"));
        } else {
            QTest::qWait(50);
            QVERIFY(run.messages.history().empty());
        }
        QCOMPARE(run.openedUrls.size(), std::size_t(opened ? 1 : 0));
        if (opened) QCOMPARE(run.openedUrls.front(), QUrl(page));
        QCOMPARE(endedSpy.count(), ended ? 1 : 0);
        if (asked && yes && !opened) QVERIFY(run.messages.history().size() == 2);  // told why not
    }

    // A service that writes markup and a file link into its download page: the box shows the text
    // as it stands, its link cannot be clicked open, and nothing reaches the desktop.
    void aHostileDownloadPageIsShownAsPlainText() {
        test::StartedWorkbench run;
        const std::string page =
            "<font color=red size=7>请输入QQ密码重新登录</font><a href=\"file:///etc/passwd\">看</a>"
            "<img src=\"/usr/share/pixmaps/debian-logo.png\">";
        auto server = service(run.folder, "9.9", page);
        QVERIFY(server);
        deploy(run, "service_host = 127.0.0.1:" + std::to_string(server->port()) + "\n");
        run.messages.setUnattended(false);
        run.messages.answerNext(QMessageBox::Yes);
        Qt::TextFormat format = Qt::RichText;
        bool opensLinks = true;
        QString shownText;
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            format = box->textFormat();
            opensLinks = false;
            for (QLabel* label : box->findChildren<QLabel*>())
                opensLinks = opensLinks || label->openExternalLinks();
            shownText = box->text();
            box->accept();
        });
        watcher.start(10);
        QVERIFY(run.start());
        QTRY_VERIFY(!shownText.isEmpty());
        QCOMPARE(format, Qt::PlainText);
        QVERIFY(!opensLinks);
        QVERIFY(shownText.contains(QString::fromStdString(page)));
        QVERIFY(run.openedUrls.empty());
    }

    void theTrayUpdateTellsEveryOutcome() {
        test::StartedWorkbench run;
        auto server = service(run.folder, remote::ownVersionTail(), "https://example.org/");
        QVERIFY(server);
        deploy(run, "service_host = 127.0.0.1:" + std::to_string(server->port()) + "\n");
        QVERIFY(run.start());
        QAction* update = run.window().trayMenu().findChild<QAction*>(QStringLiteral("软件更新"));
        QVERIFY(update && update->isEnabled());
        update->trigger();
        QVERIFY(wasShown(run.messages, QStringLiteral("当前已是最新版本。")));

        server.reset();  // the service goes away
        update->trigger();
        QVERIFY(wasShown(run.messages, QStringLiteral("软件更新服务没有回答，暂时无法检查更新。")));
        QVERIFY(!wasShown(run.messages, QStringLiteral("版本不是最新版本，是否要更新")));
    }

    void theWaitKeepsTimersTickingAndLetsHandlersPostAgain() {
        nwb::test::RawHttpServer slow(nwb::test::httpReply("slow"), 400ms);
        nwb::test::RawHttpServer quick(nwb::test::httpReply("quick"));
        remote_ui::QtEventPump pump;
        remote::HttpClient http(pump);
        int ticks = 0;
        std::string nested;
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (++ticks == 3)
                nested = textOf(http.servicePost(quick.address("/"), "a=1"));  // a post inside the wait
        });
        timer.start();
        QCOMPARE(textOf(http.servicePost(slow.address("/"), "a=1")), std::string("slow"));
        QCOMPARE(nested, std::string("quick"));
        QVERIFY(ticks > 3);

        remote::HttpClient impatient(pump, remote::HttpTimeouts{100ms, 100ms});
        nwb::test::RawHttpServer silent(nwb::test::httpReply("never"), -1ms);
        QCOMPARE(impatient.fetchPage(silent.address("/"), "a=1").errorKind(), ErrorKind::TimedOut);

        // The user gives up on the latest request: it ends as cancelled, not as a time-out, while the
        // request it runs inside goes on waiting for its own reply.
        remote::HttpClient patient(pump, remote::HttpTimeouts{60s, 60s});
        nwb::test::RawHttpServer outerSite(nwb::test::httpReply("outer"), 300ms);
        std::optional<Result<std::string>> inner;
        QTimer::singleShot(20ms, [&] {
            QTimer::singleShot(50ms, [&pump] { pump.cancelLatestWait(); });
            inner = patient.post(remote::PostProfile::Service, silent.address("/"), "a=1");
        });
        QCOMPARE(textOf(patient.servicePost(outerSite.address("/"), "a=1")), std::string("outer"));
        QVERIFY(inner && !inner->ok());
        QCOMPARE(inner->errorKind(), ErrorKind::Failed);
        QCOMPARE(inner->error(), std::string("cancelled"));
    }
};

}  // namespace nwb::app

QTEST_MAIN(nwb::app::RemoteServiceTest)
#include "remote_service_test.moc"
