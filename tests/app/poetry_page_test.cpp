// The poetry page in the started program: browsing the reference data service on 127.0.0.1 with
// the progress window standing in for the main window, and browsing the built-in library in memory
// without a host.
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

#include <sqlite3.h>

#include "knowledge/text.h"
#include "server/reference_server.h"
#include "tests/app/app_test_support.h"
#include "tests/remote/library_fixture.h"

namespace nwb::app {

namespace {

// Records, each time the main window hides, whether a progress window was showing then.
class HideWatcher final : public QObject {
public:
    explicit HideWatcher(QWidget& window) : m_window(window) { window.installEventFilter(this); }
    QList<bool> progressShownAtHide;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::Hide) {
            bool shown = false;
            for (QWidget* progress : m_window.findChildren<QWidget*>(QStringLiteral("ProgressWindow")))
                shown = shown || progress->isVisible();
            progressShownAtHide << shown;
        }
        return false;
    }

private:
    QWidget& m_window;
};

void runSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

const char* kTrailer = "<a href=\"http://dict.example/\"><font color=\"#000000\">免费</font></a>";

}  // namespace

class PoetryPageTest : public QObject {
    Q_OBJECT

    std::filesystem::path m_library;

    static QString cell(const QTableWidget* list, int row, int column) {
        const QTableWidgetItem* item = list->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }

    static void doubleClickRow(QTableWidget* list, int row) {
        list->selectRow(row);
        emit list->cellDoubleClicked(row, 0);
    }

    static void deploy(test::StartedWorkbench& run, const std::string& remoteLines) {
        test::writeFile(run.dataFolder() / "deployment.ini", "[remote]\n" + remoteLines);
    }

private slots:
    void init() {
        m_library = std::filesystem::path(QDir::tempPath().toStdString()) /
                    ("poetry_page_" + std::to_string(QCoreApplication::applicationPid()) + ".db");
        std::filesystem::remove(m_library);
        nwb::test::writeLibraryFixture(m_library, true, "");
        // The service's copy of 静夜思 carries a page trailer after a line feed.
        runSql(m_library, std::string("UPDATE poem SET content = content || char(10) || '") + kTrailer +
                              "' WHERE title = '静夜思';");
    }

    void cleanup() { std::filesystem::remove(m_library); }

    void browsesTheServiceBehindTheProgressWindow() {
        server::ServerOptions options;
        options.library = m_library;
        auto server = server::ReferenceServer::start(options);
        QVERIFY(server.ok());
        test::StartedWorkbench run;
        deploy(run, "service_host = 127.0.0.1:" + std::to_string(server.value()->port()) +
                        "\npoem_library = " + m_library.string() + "\npage_trailer = " + kTrailer + "\n");
        QVERIFY(run.start());
        QVERIFY(run.messages.history().empty());
        HideWatcher watcher(run.window());

        run.find<QPushButton>("超级按钮_唐")->click();
        auto* poets = run.find<QTableWidget>("超级列表框诗人");
        QCOMPARE(poets->rowCount(), 2);
        QCOMPARE(cell(poets, 1, 0), QStringLiteral("2"));
        QCOMPARE(cell(poets, 1, 1), QStringLiteral("杜甫"));
        QVERIFY(server.value()->selectsReceived().back().ends_with(
            std::string("select z_id from zuo where  n_id=6")));

        doubleClickRow(poets, 0);
        auto* titles = run.find<QTableWidget>("超级列表框诗词标题");
        QCOMPARE(titles->rowCount(), 2);
        QCOMPARE(cell(titles, 0, 1), QStringLiteral("静夜思"));
        doubleClickRow(titles, 0);
        // The poem lands in the poem-name panel's box, without the service's page trailer.
        QCOMPARE(run.find<QPlainTextEdit>("编辑框诗内容")->toPlainText(),
                 QStringLiteral("床前明月光，疑是地上霜。\n举头望明月，低头思故乡。\n\n"));

        // The progress window showed over the main window, which never hid.
        QVERIFY(watcher.progressShownAtHide.isEmpty());
        QVERIFY(run.window().isVisible());

        // A service that has gone leaves the list empty, says what failed, and the window comes back.
        server.value().reset();
        run.find<QPushButton>("超级按钮_宋")->click();
        QCOMPARE(poets->rowCount(), 0);
        QVERIFY(run.window().isVisible());
        QCOMPARE(run.messages.history().size(), 1u);
        QVERIFY2(run.messages.history().back().text.startsWith(QStringLiteral("诗人名单未能读出：")),
                 qPrintable(run.messages.history().back().text));
    }

    void withoutAHostThePageBrowsesTheLibraryInMemory() {
        test::StartedWorkbench run;
        deploy(run, "service_host =\npoem_library = " + m_library.string() + "\n");
        runSql(m_library, "INSERT INTO zuo VALUES ('王维', 3, 6);");
        QVERIFY(run.start());
        HideWatcher watcher(run.window());
        // The page reads the copy read at start-up, as the search box does: the file is not asked
        // again.
        runSql(m_library, "INSERT INTO zuo VALUES ('孟浩然', 4, 6);");

        run.find<QPushButton>("超级按钮_唐")->click();
        auto* poets = run.find<QTableWidget>("超级列表框诗人");
        QCOMPARE(poets->rowCount(), 3);
        QCOMPARE(cell(poets, 2, 1), QStringLiteral("王维"));
        doubleClickRow(poets, 0);
        doubleClickRow(run.find<QTableWidget>("超级列表框诗词标题"), 1);
        QCOMPARE(run.find<QPlainTextEdit>("编辑框诗内容")->toPlainText(),
                 QStringLiteral("花间一壶酒，独酌无相亲。\n"));
        QVERIFY(watcher.progressShownAtHide.isEmpty());  // nothing to wait for

        // 收藏所选 saves the selected name of the poem's names, and says so when none is selected.
        run.find<QLineEdit>("编辑框_姓1")->setText(QStringLiteral("王"));
        run.window().showPage(Page::Poetry);
        run.find<QPushButton>("按钮生成")->click();
        auto* names = run.find<QTableView>("超级列表框诗词模式");
        QTRY_VERIFY(names->model()->rowCount() > 0);
        auto* keep = run.window().page(Page::Poetry).findChild<QPushButton*>(QStringLiteral("按钮3"));
        QCOMPARE(keep->text(), QStringLiteral("收藏所选"));
        keep->click();
        QCOMPARE(run.messages.history().size(), 1u);
        QVERIFY(run.messages.history().back().text.contains(QStringLiteral("选中")));
        names->selectRow(1);
        const QString chosen = names->model()->index(1, 1).data().toString();
        keep->click();
        auto saved = run.context().database->savedNames();
        QVERIFY(saved.ok());
        QCOMPARE(saved.value().size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(saved.value()[0].name), chosen);

        auto* search = run.find<QLineEdit>("编辑框诗词搜索");
        search->setText(QStringLiteral("明月"));
        QTest::keyClick(search, Qt::Key_Return);
        auto* results = run.find<QTableWidget>("列表框诗词搜索结果");
        QCOMPARE(results->rowCount(), 2);
        // The hits fit their list: several rows high, no column off to the right.
        run.window().showPage(Page::Poetry);
        QTRY_VERIFY(results->isVisible());
        int shownWidth = 0;
        for (int column = 0; column < results->columnCount(); ++column)
            if (!results->isColumnHidden(column)) shownWidth += results->columnWidth(column);
        QVERIFY2(shownWidth <= results->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(shownWidth).arg(results->viewport()->width())));
        QVERIFY(results->viewport()->height() >= 5 * results->verticalHeader()->defaultSectionSize());
    }

    // A missing library, or one whose path loops (its name written as markup): the window opens,
    // and the page names the file as plain text.
    void withoutAHostOrALibraryThePageSaysSo_data() {
        QTest::addColumn<bool>("loop");
        QTest::newRow("missing") << false;
        QTest::newRow("link loop") << true;
    }
    void withoutAHostOrALibraryThePageSaysSo() {
        QFETCH(bool, loop);
        test::StartedWorkbench run;
        const std::filesystem::path file = run.dataFolder() / (loop ? "<b>loopa" : "none.db");
        if (loop) {
            std::filesystem::create_symlink("loopb", file);
            std::filesystem::create_symlink(file.filename(), run.dataFolder() / "loopb");
        }
        deploy(run, "service_host =\npoem_library = " + file.string() + "\n");
        QVERIFY(run.start());
        QVERIFY(!run.find<QPushButton>("超级按钮_唐"));
        auto* note = run.find<QLabel>("标签诗词库");
        QVERIFY(note && note->text().contains(QString::fromStdString(file.filename().string())));
        QCOMPARE(note->textFormat(), Qt::PlainText);
    }
};

}  // namespace nwb::app

QTEST_MAIN(nwb::app::PoetryPageTest)
#include "poetry_page_test.moc"
