// Start-up: the settings file, the single-instance rule and the local database.
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTest>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/application_setup.h"
#include "generation/ui/profile_panel.h"
#include "knowledge/gbk_codec.h"
#include "tests/app/app_test_support.h"

namespace nwb::app {

// Each slot starts its own StartedWorkbench. Only the single-instance cases point two starts at
// one data folder.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void withoutSettingsFileTheSurnameIsEmptyAndTheDatesAreNow() {
        test::StartedWorkbench run;
        QVERIFY(run.start());
        QVERIFY(run.window().isVisible());
        QCOMPARE(run.window().windowTitle(), QStringLiteral("星禾起名软件 2013.1"));
        // The window opens on the Intro page, which is the last of the 11 tabs, at index 10.
        QCOMPARE(run.window().currentPage(), Page::Intro);
        QCOMPARE(run.window().pages().count(), 11);
        QCOMPARE(run.window().pages().tabText(10), QStringLiteral("介绍"));
        QCOMPARE(run.find<QLineEdit>("编辑框_姓1")->text(), QString());
        QVERIFY(run.context().currentSurname.empty());
        ui::ProfilePanel& profile = run.window().profile();
        // With no settings file, the five profile fields come from run.clock, the clock the
        // workbench was started with. Month through minute are zero-padded to two digits.
        QCOMPARE(
            QStringList({profile.year(), profile.month(), profile.day(), profile.hour(), profile.minute()}),
            QStringList({"2024", "02", "29", "07", "05"}));
        // A missing settings file is a normal first run and produces no message.
        QVERIFY(run.messages.history().empty());
        QVERIFY(run.context().database != nullptr);
        // Start-up writes nothing to the settings file; it creates the database and the deployment file.
        QVERIFY(!std::filesystem::exists(run.dataFolder() / "setsoft.ini"));
        QVERIFY(std::filesystem::exists(run.dataFolder() / "data.dll"));
        QVERIFY(std::filesystem::exists(run.dataFolder() / "deployment.ini"));
    }

    void theCaptionIsTheProductNameAndVersionAlone() {
        // Called first because the display-name check below reads the application-wide names that
        // setUpApplication sets.
        setUpApplication();
        // A display name would be appended to every caption by the window system.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
        test::StartedWorkbench run;
        QVERIFY(run.start());
        QCOMPARE(run.window().windowTitle(), QStringLiteral("星禾起名软件 2013.1"));
        // The tray tooltip carries the product name without the version.
        QCOMPARE(run.window().trayIcon().toolTip(), QStringLiteral("星禾起名软件"));
    }

    void theStoredSurnameFillsTheBoxAndTheCurrentSurname_data() {
        // Each row gives the raw bytes of setsoft.ini and the surname expected from them. GBK and
        // UTF-8 files must both decode, while empty or damaged bytes give an empty surname.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("surname");
        QTest::newRow("GBK, CR LF") << QByteArray::fromStdString(
                                           utf8ToGbkLossy("[编辑框]\r\n编辑框_姓1=欧阳\r\n"))
                                    << "欧阳";
        QTest::newRow("saved as UTF-8") << QByteArray("[编辑框]\n编辑框_姓1=李\n") << "李";
        QTest::newRow("empty file") << QByteArray() << "";
        // The explicit length keeps the embedded NUL bytes, which a constructor reading a C string
        // would stop at.
        QTest::newRow("damaged") << QByteArray("\0\xff\xfe[\x81]\n=\0garbage", 17) << "";
    }
    void theStoredSurnameFillsTheBoxAndTheCurrentSurname() {
        QFETCH(QByteArray, file);
        QFETCH(QString, surname);
        test::StartedWorkbench run;
        // The file is written before start and compared byte for byte afterwards, so reading the
        // surname must not rewrite it.
        test::writeFile(run.dataFolder() / "setsoft.ini", file.toStdString());
        QVERIFY(run.start());
        QCOMPARE(run.find<QLineEdit>("编辑框_姓1")->text(), surname);
        QCOMPARE(run.context().currentSurname, std::string(surname.toStdString()));
        QCOMPARE(test::fileBytes(run.dataFolder() / "setsoft.ini"), file);  // left as it was
    }

    void aSecondCopyBringsTheRunningOneToTheFrontAndTouchesNothing() {
        test::StartedWorkbench first;
        QVERIFY(first.start());
        test::StartedWorkbench second;
        StartupOptions options;
        options.dataFolder = first.dataFolder();
        auto refused =
            Workbench::start(options, second.messages, second.clock, [](const QUrl&) { return true; });
        QVERIFY(refused == nullptr);
        // The running copy comes to the front, from the tray too, and nothing alarming is said.
        QVERIFY(second.messages.history().empty());
        // Hiding the first window checks that a refused start also raises a copy that sits only in
        // the tray. QTRY waits because the raise arrives through the event loop.
        first.window().hide();
        refused = Workbench::start(options, second.messages, second.clock, [](const QUrl&) { return true; });
        QVERIFY(refused == nullptr);
        QTRY_VERIFY(first.window().isVisible());
        QVERIFY(second.messages.history().empty());

        // Nothing in a fresh folder is created by a refused copy except the lock itself.
        test::StartedWorkbench third;
        // The lock is held by the test itself, with no running window behind it to answer a second
        // start.
        auto held = SingleInstanceLock::acquire(third.dataFolder());
        QVERIFY(held.ok());
        options.dataFolder = third.dataFolder();
        QVERIFY(Workbench::start(options, third.messages, third.clock, [](const QUrl&) { return true; }) ==
                nullptr);
        // A holder that does not answer: the second start says calmly that the program runs.
        QCOMPARE(third.messages.history().size(), 1u);
        QCOMPARE(third.messages.history()[0].icon, QMessageBox::Information);
        QCOMPARE(third.messages.history()[0].text, QStringLiteral("该程序已经运行"));
        // The refused start created none of the three files that a normal start-up makes.
        QVERIFY(!std::filesystem::exists(third.dataFolder() / "setsoft.ini"));
        QVERIFY(!std::filesystem::exists(third.dataFolder() / "data.dll"));
        QVERIFY(!std::filesystem::exists(third.dataFolder() / "deployment.ini"));
    }

    void copiesWithDifferentDataFoldersRunSideBySide() {
        test::StartedWorkbench first, second;
        QVERIFY(first.start());
        QVERIFY(second.start());
    }

    // A forked child holds the lock and reports through a pipe. After it is killed, the lock must
    // be free again even though its file remains.
    void aLockLeftByACrashedCopyDoesNotBlock() {
        QTemporaryDir folder;
        std::filesystem::path path = folder.path().toStdString();
        int ready[2];
        QVERIFY(::pipe(ready) == 0);
        pid_t child = ::fork();
        // In the child, the result of acquiring the lock is sent as one byte before the child
        // waits for a signal.
        if (child == 0) {
            auto lock = SingleInstanceLock::acquire(path);
            char held = lock ? '1' : '0';
            (void)!::write(ready[1], &held, 1);
            ::pause();  // until killed, like a copy that hangs and then crashes
            ::_exit(0);
        }
        char held = 0;
        // The parent blocks on read until the child has tried the lock, so the Busy check below
        // always follows the child's acquire.
        QCOMPARE(::read(ready[0], &held, 1), 1);
        QCOMPARE(held, '1');
        // While the child lives, a second acquire in the parent reports Busy, which shows the lock
        // holds across processes.
        QCOMPARE(SingleInstanceLock::acquire(path).errorKind(), ErrorKind::Busy);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(ready[0]);
        ::close(ready[1]);
        QVERIFY(std::filesystem::exists(SingleInstanceLock::lockFile(path)));  // the file stays behind
        // Once the child is killed and reaped, a new acquire succeeds on the leftover file. The
        // lock depends on a live holder, not on the file existing.
        QVERIFY(SingleInstanceLock::acquire(path).ok());
    }

    void aLockFileThatCannotBeOpenedRefusesTheStart() {
        test::StartedWorkbench run;
        // A directory at the lock file's path cannot be used as the lock. Start fails with a
        // critical message that names the lock file, before it creates the database.
        std::filesystem::create_directory(SingleInstanceLock::lockFile(run.dataFolder()));
        QVERIFY(!run.start());
        QCOMPARE(run.messages.history().size(), 1u);
        QCOMPARE(run.messages.history()[0].icon, QMessageBox::Critical);
        QVERIFY2(run.messages.history()[0].text.contains(QStringLiteral("锁文件")),
                 qPrintable(run.messages.history()[0].text));
        QVERIFY(!std::filesystem::exists(run.dataFolder() / "data.dll"));
    }

    void aDatabaseHeldByAnotherProgramIsToldInChineseAndMayBeRetried() {
        test::StartedWorkbench run;
        const auto file = run.dataFolder() / "data.dll";
        // The database is created first, so the other connection opens a valid file.
        QVERIFY(LocalDatabase::open(file).ok());
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(file.c_str(), &other), SQLITE_OK);
        // The other connection holds an exclusive transaction until COMMIT, which keeps the
        // workbench's own connection out.
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        StartupOptions options;
        options.dataFolder = run.dataFolder();
        // A 50 ms busy timeout makes each failed attempt return quickly.
        options.database.busyTimeout = std::chrono::milliseconds(50);
        run.messages.answerNext(QMessageBox::Yes);  // retry once; the unattended No of the second ends it
        // start runs its retry loop synchronously, and the exclusive hold is released only after
        // start returns, so both attempts fail.
        run.workbench = Workbench::start(options, run.messages, run.clock, [](const QUrl&) { return true; });
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        // A busy database does not stop start-up: the workbench runs without a database and its
        // window still shows.
        QVERIFY(run.workbench != nullptr);
        QCOMPARE(run.messages.history().size(), 2u);
        for (const ShownMessage& shown : run.messages.history()) {
            QCOMPARE(shown.icon, QMessageBox::Question);
            QVERIFY2(shown.text.contains(QStringLiteral("正被其他程序使用")), qPrintable(shown.text));
            // Each question must use the Chinese wording, with no English library text passed
            // through.
            QVERIFY2(!shown.text.contains(QStringLiteral("in use")), qPrintable(shown.text));
        }
        QVERIFY(run.context().database == nullptr);
        QVERIFY(run.window().isVisible());
    }

    void aThreeTalentTableThatCannotBeReadIsTold() {
        test::StartedWorkbench run;
        const auto file = run.dataFolder() / "data.dll";
        QVERIFY(LocalDatabase::open(file).ok());
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(file.c_str(), &other), SQLITE_OK);
        // Renaming a column of table SC leaves a valid database whose table no longer has the
        // expected column. Start-up goes on and warns about it.
        QCOMPARE(
            sqlite3_exec(other, "ALTER TABLE SC RENAME COLUMN lead TO opening", nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(other);
        QVERIFY(run.start());
        QCOMPARE(run.messages.history().size(), 1u);
        QCOMPARE(run.messages.history()[0].icon, QMessageBox::Warning);
        QVERIFY2(run.messages.history()[0].text.contains(QStringLiteral("三才表无法读取")),
                 qPrintable(run.messages.history()[0].text));
    }

    void anSqliteFileOfAnotherProgramIsToldAndKept() {
        test::StartedWorkbench run;
        const auto file = run.dataFolder() / "data.dll";
        sqlite3* other = nullptr;
        // A new file containing only a foreign table stands for another program's database.
        QCOMPARE(sqlite3_open(file.c_str(), &other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "CREATE TABLE photos (path TEXT)", nullptr, nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(other);
        const QByteArray before = test::fileBytes(file);
        QVERIFY(run.start());
        QCOMPARE(run.messages.history().size(), 1u);
        QVERIFY2(run.messages.history()[0].text.contains(QStringLiteral("其他程序的数据库")),
                 qPrintable(run.messages.history()[0].text));
        QVERIFY(run.context().database == nullptr);
        // The bytes are compared to check that start-up does not alter a database it does not
        // recognise.
        QCOMPARE(test::fileBytes(file), before);
    }

    void theProgramRefusesAMalformedSeedAndReportsStartupMessagesWhenMeasuring_data() {
        // Each row runs the real program binary. The arguments may hold FILE, FOLDER and PRELOAD
        // markers, which are replaced before launch.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("seedVariable");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("NWB_SEED not a number")
            << QStringList() << QByteArray("12abc") << 2 << QStringLiteral("NWB_SEED wants a whole number");
        // A value too large for any integer type is refused with the same message and exit code as
        // non-digits.
        QTest::newRow("NWB_SEED too large") << QStringList() << QByteArray("99999999999999999999999") << 2
                                            << QStringLiteral("NWB_SEED wants a whole number");
        QTest::newRow("--seed negative") << QStringList({"--seed", "-1"}) << QByteArray() << 2
                                         << QStringLiteral("--seed wants a whole number");
        // With --startup-report, start-up problems go to standard error with exit code 1 instead
        // of a message box.
        QTest::newRow("measuring with a file as data folder")
            << QStringList({"--startup-report", "--data-dir", "FILE"}) << QByteArray() << 1
            << QStringLiteral("数据文件夹无法使用");
        QTest::newRow("measuring without a GBK converter")
            << QStringList({"--startup-report", "PRELOAD"}) << QByteArray() << 1 << QStringLiteral("GBK");
        QTest::newRow("measuring with a damaged database")
            << QStringList({"--startup-report", "--data-dir", "FOLDER"}) << QByteArray() << 1
            << QStringLiteral("data.dll");
    }
    void theProgramRefusesAMalformedSeedAndReportsStartupMessagesWhenMeasuring() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, seedVariable);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QTemporaryDir folder;
        test::writeFile(std::filesystem::path(folder.path().toStdString()) / "file", "not a folder");
        // The temporary folder holds a plain file to pass as a data folder, and a data.dll that is
        // not a database, which the FOLDER row opens.
        test::writeFile(std::filesystem::path(folder.path().toStdString()) / "data.dll", "not a database");
        arguments.replaceInStrings(QStringLiteral("FILE"), folder.filePath(QStringLiteral("file")));
        arguments.replaceInStrings(QStringLiteral("FOLDER"), folder.path());
        // Rows without their own --data-dir still get the temporary folder, so every row runs
        // there.
        if (!arguments.contains(QStringLiteral("--data-dir")))
            arguments << QStringLiteral("--data-dir") << folder.path();
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the program start without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (!seedVariable.isEmpty())
            environment.insert(QStringLiteral("NWB_SEED"), QString::fromUtf8(seedVariable));
        // removeAll drops the PRELOAD marker from the arguments and, by its count, decides whether
        // to preload the library built alongside the tests.
        if (arguments.removeAll(QStringLiteral("PRELOAD")) > 0)
            environment.insert(QStringLiteral("LD_PRELOAD"),
                               QStringLiteral(NWB_BINARY_DIR "/tests/libno_gbk_iconv.so"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(NWB_BINARY_DIR "/naming-workbench"), arguments);
        QVERIFY(program.waitForFinished(60000));  // a start-up message box would wait here forever
        QCOMPARE(program.exitCode(), exitCode);
        const QString errors = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(errors.contains(message), qPrintable(errors));
    }

    void aDamagedDatabaseIsToldAndTheWindowStillOpensOnTheIntroduction() {
        test::StartedWorkbench run;
        // The broken file must be left exactly as written, and the window must still open on the
        // introduction.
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
