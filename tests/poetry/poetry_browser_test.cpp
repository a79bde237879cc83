// The poetry browser driven offscreen by its controls' names, over the small library in-process
// and through select requests.
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QUrl>

#include "poetry/library_poem_source.h"
#include "poetry/ui/poetry_browser.h"
#include "tests/poetry/poetry_fixture.h"

using namespace nwb;

class PoetryBrowserTest final : public QObject {
    Q_OBJECT

private:
    test::TemporaryFolder m_folder;
    std::unique_ptr<PoemLibrary> m_library;
    std::unique_ptr<LibraryPoemSource> m_source;
    std::unique_ptr<ui::PoetryBrowser> m_browser;
    QStringList m_told;
    QList<QUrl> m_opened;
    std::optional<QString> m_workbookAnswer;
    QString m_pdf;

    ui::PoetryBrowserHooks hooks() {
        ui::PoetryBrowserHooks hooks;
        hooks.tellFailure = [this](const QString& text) { m_told << text; };
        hooks.openAddress = [this](const QUrl& address) { m_opened << address; };
        hooks.askWorkbookPath = [this] { return m_workbookAnswer; };
        hooks.choosePrinter = [this](QPrinter& printer) {
            if (m_pdf.isEmpty()) return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(m_pdf);
            return true;
        };
        return hooks;
    }

    template <class T>
    T* child(const char* name) const {
        T* found = m_browser->findChild<T*>(QString::fromUtf8(name));
        if (!found) qFatal("no control %s", name);
        return found;
    }

    static QString cell(const QTableWidget* list, int row, int column) {
        const QTableWidgetItem* item = list->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }

    void doubleClickRow(QTableWidget* list, int row) {
        list->selectRow(row);
        emit list->cellDoubleClicked(row, 0);
    }

    // A name list of two rows, the first selected.
    QTableView* nameList(const QString& firstName) {
        auto* view = new QTableView;
        view->setObjectName(QStringLiteral("超级列表框诗词模式"));
        auto* model = new QStandardItemModel(0, 8, view);
        model->setHorizontalHeaderLabels(
            {"序号", "名字", "汉字拼音", "汉字五行", "汉字笔画", "康熙笔画", "五格", "评分"});
        model->appendRow({new QStandardItem("1"), new QStandardItem(firstName),
                          new QStandardItem("wang ming yue"), new QStandardItem("土水木"),
                          new QStandardItem("4 8 4"), new QStandardItem("4 8 4"), new QStandardItem("081"),
                          new QStandardItem("95")});
        model->appendRow({new QStandardItem("2"), new QStandardItem("王思远"),
                          new QStandardItem("wang si yuan"), new QStandardItem("土金土"),
                          new QStandardItem("4 9 7"), new QStandardItem("4 9 17"), new QStandardItem("13"),
                          new QStandardItem("88")});
        view->setModel(model);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->selectRow(0);
        return view;
    }

private slots:
    void initTestCase() {
        QVERIFY(test::buildLibraryFromSql(m_folder.path() / "small.db", "small_library.sql"));
        auto opened = PoemLibrary::open(m_folder.path() / "small.db");
        QVERIFY(opened.ok());
        m_library = std::move(opened).value();
        m_source = std::make_unique<LibraryPoemSource>(*m_library);
    }

    void init() {
        m_told.clear();
        m_opened.clear();
        m_workbookAnswer.reset();
        m_pdf.clear();
        m_browser = std::make_unique<ui::PoetryBrowser>(*m_source, m_library.get(), nullptr,
                                                        ui::PoetryBrowserOptions{}, hooks());
        m_browser->resize(1000, 700);
        m_browser->show();
    }

    void cleanup() { m_browser.reset(); }

    void dynastyThenPoetThenPoem() {
        auto* poets = child<QTableWidget>("超级列表框诗人");
        auto* titles = child<QTableWidget>("超级列表框诗词标题");
        QCOMPARE(m_browser->currentDynasty(), QString());
        QCOMPARE(child<QPushButton>("超级按钮_现当代")->text(), QStringLiteral("13.现当代"));

        QTest::mouseClick(child<QPushButton>("超级按钮_唐"), Qt::LeftButton);
        QCOMPARE(m_browser->currentDynasty(), QStringLiteral("6"));
        QCOMPARE(poets->rowCount(), 3);
        QCOMPARE(cell(poets, 1, 0), QStringLiteral("2"));
        QCOMPARE(cell(poets, 1, 1), QStringLiteral("孟浩然"));

        doubleClickRow(poets, 1);
        QCOMPARE(titles->rowCount(), 2);
        QCOMPARE(cell(titles, 0, 0), QStringLiteral("1"));
        QCOMPARE(cell(titles, 1, 0), QStringLiteral("2"));
        QCOMPARE(cell(titles, 1, 1), QStringLiteral("春晓"));

        QSignalSpy shown(m_browser.get(), &ui::PoetryBrowser::poemShown);
        doubleClickRow(titles, 1);  // 春晓, not the 春晓曲 above it
        const QString expected = QStringLiteral("春眠不觉晓，处处闻啼鸟。\n夜来风雨声，花落知多少。\n");
        QCOMPARE(m_browser->poemBox().toPlainText(), expected);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.first().first().toString(), expected);

        // A dynasty button empties only the poet list.
        QTest::mouseClick(child<QPushButton>("超级按钮_隋"), Qt::LeftButton);
        QCOMPARE(m_browser->currentDynasty(), QStringLiteral("5"));
        QCOMPARE(poets->rowCount(), 0);
        QCOMPARE(titles->rowCount(), 2);
        QVERIFY(!m_browser->poemBox().toPlainText().isEmpty());
        // Nothing selected: nothing happens.
        m_browser->showTitles();
        QCOMPARE(titles->rowCount(), 0);
    }

    void remoteReadsShowTheProgressWindowAndDropTheTrailer() {
        const std::string trailer =
            "\n<a href=\"http://dict.example/\"><font color=\"#000000\">免费</font></a>";
        test::LibraryService service(m_folder.path() / "small.db");
        SelectPoemSource remote(service.function(trailer), true);
        QStringList steps;
        ui::PoetryBrowserHooks withProgress = hooks();
        withProgress.beginRemoteRead = [&] {
            steps << "begin";
            return true;
        };
        withProgress.endRemoteRead = [&] { steps << "end"; };
        ui::PoetryBrowser browser(remote, nullptr, nullptr, {trailer, ""}, withProgress);

        browser.showPoets(6);
        auto* poets = browser.findChild<QTableWidget*>(QStringLiteral("超级列表框诗人"));
        poets->selectRow(0);
        browser.showTitles();
        auto* titles = browser.findChild<QTableWidget*>(QStringLiteral("超级列表框诗词标题"));
        titles->selectRow(0);
        browser.showPoem();
        QCOMPARE(browser.poemBox().toPlainText(),
                 QStringLiteral("床前明月光，疑是地上霜。\n举头望明月，低头思故乡。\n"));
        QCOMPARE(steps, QStringList({"begin", "end", "begin", "end", "begin", "end"}));
        QCOMPARE(service.requests.front(), std::string("zuo|zuo| n_id=6"));
        QVERIFY(!browser.findChild<QLineEdit*>(QStringLiteral("编辑框诗词搜索"))->isEnabled());

        // The in-process library shows no progress window.
        steps.clear();
        ui::PoetryBrowser local(*m_source, nullptr, nullptr, {}, withProgress);
        local.showPoets(6);
        QVERIFY(steps.isEmpty());
    }

    void searchBoxListsAndShowsPoems() {
        auto* box = child<QLineEdit>("编辑框诗词搜索");
        auto* results = child<QTableWidget>("列表框诗词搜索结果");
        box->setText(QStringLiteral(" 明月"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(results->rowCount(), 3);
        QCOMPARE(cell(results, 0, 2), QStringLiteral("明月何皎皎"));
        QCOMPARE(cell(results, 1, 0), QStringLiteral("唐"));
        QCOMPARE(cell(results, 1, 4), QStringLiteral("床前明月光，疑是地上霜。"));
        emit results->cellDoubleClicked(2, 0);
        QVERIFY(m_browser->poemBox().toPlainText().startsWith(QStringLiteral("明月几时有？")));
        box->setText(QStringLiteral("没有这首诗"));
        QTest::mouseClick(child<QPushButton>("按钮诗词搜索"), Qt::LeftButton);
        QCOMPARE(results->rowCount(), 0);
    }

    void webSearchForTheSelectedName() {
        m_browser->setNameList(nameList(QStringLiteral("王明&wd=x")));
        QTest::mouseClick(child<QPushButton>("按钮百度搜一下"), Qt::LeftButton);
        QCOMPARE(m_opened.size(), 1);
        const QUrl address = m_opened.first();
        QCOMPARE(address.host(), QStringLiteral("www.baidu.com"));
        QVERIFY(address.toString(QUrl::FullyEncoded)
                    .startsWith(
                        QStringLiteral("https://www.baidu.com/s?wd=%E7%8E%8B%E6%98%8E%26wd%3Dx&rsv_spt=1")));

        ui::PoetryBrowser unsafe(*m_source, nullptr, nullptr, {"", "file:///etc/passwd"}, hooks());
        unsafe.searchSelectedName();
        QCOMPARE(m_opened.size(), 1);
        QCOMPARE(m_told.size(), 1);
    }

    void exportWritesTheListOrTellsWhyNot() {
        m_browser->setNameList(nameList(QStringLiteral("王明月")));
        QTest::mouseClick(child<QPushButton>("按钮导出1"), Qt::LeftButton);  // cancelled
        QVERIFY(m_told.isEmpty());

        const QString file = QString::fromStdString((m_folder.path() / "names.xlsx").string());
        m_workbookAnswer = file;
        QTest::mouseClick(child<QPushButton>("按钮导出1"), Qt::LeftButton);
        QVERIFY(QFileInfo(file).size() > 0);
        QVERIFY(m_told.isEmpty());

        m_workbookAnswer = QString::fromStdString((m_folder.path() / "missing" / "names.xlsx").string());
        m_browser->exportNamesToExcel();
        QCOMPARE(m_told.size(), 1);
        QVERIFY(m_told.first().startsWith(QStringLiteral("导出失败：")));
    }

    void printPrintsTheListAsATable() {
        m_browser->setNameList(nameList(QStringLiteral("王明月")));
        QTest::mouseClick(child<QPushButton>("按钮打印"), Qt::LeftButton);  // cancelled: nothing printed
        m_pdf = QString::fromStdString((m_folder.path() / "names.pdf").string());
        QVERIFY(!QFileInfo::exists(m_pdf));
        QTest::mouseClick(child<QPushButton>("按钮打印"), Qt::LeftButton);
        QVERIFY(QFileInfo(m_pdf).size() > 1000);
    }

    void rightClickOpensTheListMenu() {
        QMenu menu;
        menu.addAction(QStringLiteral("名字评分"));
        ui::PoetryBrowser browser(*m_source, nullptr, &menu, {}, hooks());
        QTableView* list = nameList(QStringLiteral("王明月"));
        browser.setNameList(list);
        browser.show();
        emit list->customContextMenuRequested(QPoint(5, 5));
        QTRY_VERIFY(menu.isVisible());
        menu.close();
    }
};

QTEST_MAIN(PoetryBrowserTest)
#include "poetry_browser_test.moc"
