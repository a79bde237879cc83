// Start-up: the settings file, the single-instance rule and the local database.
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTest>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/application_setup.h"
#include "app/profile_panel.h"
#include "tests/app/app_test_support.h"

namespace nwb::app {

using test::gbk;

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void withoutSettingsFileTheSurnameIsEmptyAndTheDatesAreNow() {
        test::StartedWorkbench run;
        QVERIFY(run.start());
        QVERIFY(run.window().isVisible());
        QCOMPARE(run.window().windowTitle(), QStringLiteral("星禾起名软件 2013.1"));
        QCOMPARE(run.window().currentPage(), Page::Intro);
        QCOMPARE(run.window().pages().count(), 11);
        QCOMPARE(run.window().pages().tabText(10), QStringLiteral("介绍"));
        QCOMPARE(run.find<QLineEdit>("编辑框_姓1")->text(), QString());
        QVERIFY(run.context().currentSurname.empty());
        ProfilePanel& profile = run.window().profile();
        QCOMPARE(
            QStringList({profile.year(), profile.month(), profile.day(), profile.hour(), profile.minute()}),
            QStringList({"2024", "02", "29", "07", "05"}));
        QVERIFY(run.messages.history().empty());
        QVERIFY(run.context().database != nullptr);
        // Start-up writes nothing to the settings file; it creates the database and the deployment file.
        QVERIFY(!std::filesystem::exists(run.dataFolder() / "setsoft.ini"));
        QVERIFY(std::filesystem::exists(run.dataFolder() / "data.dll"));
        QVERIFY(std::filesystem::exists(run.dataFolder() / "deployment.ini"));
    }

    void theCaptionIsTheProductNameAndVersionAlone() {
        setUpApplication();
        // A display name would be appended to every caption by the window system.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
        test::StartedWorkbench run;
        QVERIFY(run.start());
        QCOMPARE(run.window().windowTitle(), QStringLiteral("星禾起名软件 2013.1"));
        QCOMPARE(run.window().trayIcon().toolTip(), QStringLiteral("星禾起名软件"));
    }

    void theStoredSurnameFillsTheBoxAndTheCurrentSurname_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("surname");
        QTest::newRow("GBK, CR LF") << QByteArray::fromStdString(gbk("[编辑框]\r\n编辑框_姓1=欧阳\r\n"))
                                    << "欧阳";
        QTest::newRow("saved as UTF-8") << QByteArray("[编辑框]\n编辑框_姓1=李\n") << "李";
        QTest::newRow("empty file") << QByteArray() << "";
        QTest::newRow("damaged") << QByteArray("\0\xff\xfe[\x81]\n=\0garbage", 17) << "";
    }
    void theStoredSurnameFillsTheBoxAndTheCurrentSurname() {
        QFETCH(QByteArray, file);
        QFETCH(QString, surname);
        test::StartedWorkbench run;
        test::writeFile(run.dataFolder() / "setsoft.ini", file.toStdString());
        QVERIFY(run.start());
        QCOMPARE(run.find<QLineEdit>("编辑框_姓1")->text(), surname);
        QCOMPARE(run.context().currentSurname, gbk(surname.toStdString()));
        QCOMPARE(test::fileBytes(run.dataFolder() / "setsoft.ini"), file);  // left as it was
    }

    void aSecondCopyIsRefusedBeforeAnythingIsTouched() {
        test::StartedWorkbench first;
        QVERIFY(first.start());
        test::StartedWorkbench second;
        StartupOptions options;
        options.dataFolder = first.dataFolder();
        auto refused =
            Workbench::start(options, second.messages, second.clock, [](const QUrl&) { return true; });
        QVERIFY(refused == nullptr);
        QCOMPARE(second.messages.history().size(), 1u);
        QCOMPARE(second.messages.history()[0].icon, QMessageBox::Critical);
        QCOMPARE(second.messages.history()[0].title, QStringLiteral("出错"));
        QCOMPARE(second.messages.history()[0].text, QStringLiteral("该程序已经运行"));
        QVERIFY(first.window().isVisible());

        // Nothing in a fresh folder is created by a refused copy except the lock itself.
        test::StartedWorkbench third;
        auto held = SingleInstanceLock::acquire(third.dataFolder());
        QVERIFY(held.has_value());
        options.dataFolder = third.dataFolder();
        QVERIFY(Workbench::start(options, third.messages, third.clock, [](const QUrl&) { return true; }) ==
                nullptr);
        QVERIFY(!std::filesystem::exists(third.dataFolder() / "setsoft.ini"));
        QVERIFY(!std::filesystem::exists(third.dataFolder() / "data.dll"));
        QVERIFY(!std::filesystem::exists(third.dataFolder() / "deployment.ini"));
    }

    void copiesWithDifferentDataFoldersRunSideBySide() {
        test::StartedWorkbench first, second;
        QVERIFY(first.start());
        QVERIFY(second.start());
    }

    void aLockLeftByACrashedCopyDoesNotBlock() {
        QTemporaryDir folder;
        std::filesystem::path path = folder.path().toStdString();
        int ready[2];
        QVERIFY(::pipe(ready) == 0);
        pid_t child = ::fork();
        if (child == 0) {
            auto lock = SingleInstanceLock::acquire(path);
            char held = lock ? '1' : '0';
            (void)!::write(ready[1], &held, 1);
            ::pause();  // until killed, like a copy that hangs and then crashes
            ::_exit(0);
        }
        char held = 0;
        QCOMPARE(::read(ready[0], &held, 1), 1);
        QCOMPARE(held, '1');
        QVERIFY(!SingleInstanceLock::acquire(path).has_value());
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(ready[0]);
        ::close(ready[1]);
        QVERIFY(std::filesystem::exists(SingleInstanceLock::lockFile(path)));  // the file stays behind
        QVERIFY(SingleInstanceLock::acquire(path).has_value());
    }

    void aDamagedDatabaseIsToldAndTheWindowStillOpensOnTheIntroduction() {
        test::StartedWorkbench run;
        test::writeFile(run.dataFolder() / "data.dll",
                        "this is not a database, just some bytes of a broken file");
        QVERIFY(run.start());
        QCOMPARE(run.messages.history().size(), 1u);
        QCOMPARE(run.messages.history()[0].icon, QMessageBox::Warning);
        QVERIFY(run.messages.history()[0].text.contains(QStringLiteral("data.dll")));
        QVERIFY(run.context().database == nullptr);
        QVERIFY(run.window().isVisible());
        QCOMPARE(run.window().currentPage(), Page::Intro);
        QCOMPARE(test::fileBytes(run.dataFolder() / "data.dll"),
                 QByteArray("this is not a database, just some bytes of a broken file"));
    }
};

}  // namespace nwb::app

QTEST_MAIN(nwb::app::StartupTest)
#include "startup_test.moc"
