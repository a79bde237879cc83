// The score report window and the saved-names page, driven through the real main window.
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTextEdit>

#include <sqlite3.h>

#include "app/report_and_saved_list.h"
#include "evaluation/ui/score_report_window.h"
#include "generation/ui/name_row_model.h"
#include "generation/ui/saved_list_page.h"
#include "tests/app/app_test_support.h"

namespace nwb::app::test {

class ReportAndSavedListTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<StartedWorkbench> m_bench;

    QTableView* savedList() { return m_bench->find<QTableView>("超级列表框3"); }
    ui::NameRowModel* savedModel() { return qobject_cast<ui::NameRowModel*>(savedList()->model()); }
    void trigger(const char* menuItem) {
        m_bench->window().savedMenu().findChild<QAction*>(QString::fromUtf8(menuItem))->trigger();
    }
    void selectSavedRow(int row) { savedList()->selectRow(row); }
    ui::ScoreReportWindow* openReport() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* report = qobject_cast<ui::ScoreReportWindow*>(widget);
            if (report && report->isVisible()) return report;
        }
        return nullptr;
    }
    void showSavedListPage() {
        m_bench->window().findChild<QAction*>(QStringLiteral("工具条1_自选列表"))->trigger();
    }
    QStringList savedNames() {
        QStringList names;
        for (int row = 0; row < savedModel()->rowCount(); ++row)
            names << savedModel()->index(row, 1).data().toString();
        return names;
    }
    // Saves `name`, lists it on the saved-names page and opens its report from there.
    ui::ScoreReportWindow* openReportOfSavedName(const char* name) {
        if (!m_bench->context().database->addSavedName(std::string(name)).ok()) return nullptr;
        showSavedListPage();
        selectSavedRow(0);
        trigger("查看评分");
        return openReport();
    }

private slots:
    void init() {
        m_bench = std::make_unique<StartedWorkbench>();
        QVERIFY(m_bench->start());
    }
    void cleanup() {
        if (auto* report = openReport()) report->close();
        m_bench.reset();
    }

    void savedListShowsEveryRecordInTableOrder() {
        for (const char* name : {"王小明", "李白", "杜甫", "曾单", "张朝阳"})
            QVERIFY(m_bench->context().database->addSavedName(std::string(name)).ok());
        showSavedListPage();
        QCOMPARE(m_bench->window().currentPage(), Page::SavedList);
        QCOMPARE(savedNames(), QStringList({"王小明", "李白", "杜甫", "曾单", "张朝阳"}));
        QCOMPARE(savedModel()->index(0, 0).data().toString(), QStringLiteral("1"));  // counted from 1
        QCOMPARE(savedModel()->index(2, 0).data().toString(), QStringLiteral("3"));
        // The pinyin with tone marks: the surname read as a surname (曾 zēng), the given name as a
        // given name (朝 zhāo), a character no name table lists by its first reading (单 dān).
        QCOMPARE(savedModel()->index(0, 2).data().toString(), QStringLiteral("wáng xiǎo míng"));
        QCOMPARE(savedModel()->index(3, 2).data().toString(), QStringLiteral("zēng dān"));
        QCOMPARE(savedModel()->index(4, 2).data().toString(), QStringLiteral("zhāng zhāo yáng"));
        // The grids in the order the header names, the order of the score report.
        QCOMPARE(savedModel()->headerData(6, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("五格(天人地总外)"));
        QCOMPARE(savedModel()->index(0, 6).data().toString(), QStringLiteral("5,7,11,15,9"));
        QCOMPARE(savedModel()->headerData(7, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("评分"));
    }

    void theColumnsFillTheWidthAndAHeaderClickSorts() {
        for (const char* name : {"王小明", "李白", "王宝", "杜甫"})
            QVERIFY(m_bench->context().database->addSavedName(std::string(name)).ok());
        showSavedListPage();
        QTableView* list = savedList();
        list->resize(900, 300);
        QCoreApplication::processEvents();
        QHeaderView* header = list->horizontalHeader();
        QCOMPARE(header->length(), list->viewport()->width());

        auto scores = [this] {
            QList<int> values;
            for (int row = 0; row < savedModel()->rowCount(); ++row)
                values << savedModel()->index(row, 7).data().toString().toInt();
            return values;
        };
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(7) + 5, header->height() / 2));
        QList<int> ascending = scores();
        QVERIFY(std::is_sorted(ascending.begin(), ascending.end()));  // by value: 100 comes last
        QCOMPARE(ascending.last(), 100);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(7) + 5, header->height() / 2));
        QCOMPARE(scores().first(), 100);

        // A row chosen in the sorted list is the row acted on, and a reload keeps the order.
        const int row = savedNames().indexOf(QStringLiteral("李白"));
        selectSavedRow(row);
        m_bench->messages.answerNext(QMessageBox::Yes);
        trigger("删除此名");
        QVERIFY(!savedNames().contains(QStringLiteral("李白")));
        QCOMPARE(scores().first(), 100);
        QCOMPARE(savedNames().size(), 3);
    }

    void deletingTheSecondRowDeletesThatRecord() {
        for (const char* name : {"王小明", "李白", "杜甫"})
            QVERIFY(m_bench->context().database->addSavedName(std::string(name)).ok());
        showSavedListPage();
        selectSavedRow(1);
        m_bench->messages.answerNext(QMessageBox::Yes);
        trigger("删除此名");
        QCOMPARE(savedNames(), QStringList({"王小明", "杜甫"}));
        QCOMPARE(m_bench->context().database->savedNames().value().size(), 2u);

        m_bench->messages.answerNext(QMessageBox::Yes);
        trigger("删除全部");
        QCOMPARE(savedModel()->rowCount(), 0);
        QVERIFY(m_bench->context().database->savedNames().value().empty());

        // A name deleted and saved again is listed again at once.
        QVERIFY(m_bench->context().database->addSavedName(std::string("李白")).ok());
        showSavedListPage();
        QCOMPARE(savedNames(), QStringList({"李白"}));
    }

    void deleteWithoutSelectionChangesNothing() {
        QVERIFY(m_bench->context().database->addSavedName(std::string("李白")).ok());
        showSavedListPage();
        savedList()->clearSelection();
        trigger("删除此名");
        QCOMPARE(savedModel()->rowCount(), 1);
    }

    void scoreButtonOpensTheReportAndClosingBringsTheWindowBack() {
        auto* surname = m_bench->find<QLineEdit>("编辑框_姓1");
        surname->setText(QStringLiteral("王"));
        m_bench->window().showPage(Page::Score);
        m_bench->find<QLineEdit>("编辑框姓名评分")->setText(QStringLiteral("小明"));
        m_bench->find<QPushButton>("按钮名字评分")->click();

        ui::ScoreReportWindow* report = openReport();
        QVERIFY(report != nullptr);
        QCOMPARE(report->windowTitle(), QStringLiteral("名字评分"));
        QVERIFY(!m_bench->window().isVisible());
        const QString text = report->textBox().toPlainText();
        QVERIFY2(text.startsWith(QStringLiteral("王小明     总分：")), qPrintable(text.left(40)));
        QVERIFY(text.contains(QStringLiteral("四柱： ")));
        QVERIFY(text.contains(QStringLiteral("第5数理:")));

        report->close();
        QTRY_VERIFY(m_bench->window().isVisible());
        QCOMPARE(m_bench->window().currentPage(), Page::Score);
    }

    void failuresOfTheSavedNamesTableAreTold() {
        const auto file = m_bench->dataFolder() / "data.dll";
        auto runSql = [&file](const char* sql) {
            sqlite3* other = nullptr;
            QCOMPARE(sqlite3_open(file.c_str(), &other), SQLITE_OK);
            QCOMPARE(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(other);
        };
        QVERIFY(m_bench->context().database->addSavedName(std::string("王小明")).ok());
        showSavedListPage();
        runSql("ALTER TABLE mz RENAME TO mz_elsewhere");
        m_bench->messages.answerNext(QMessageBox::Yes);
        trigger("删除全部");
        showSavedListPage();
        showSavedListPage();
        runSql("ALTER TABLE mz_elsewhere RENAME TO mz");
        auto toldStartingWith = [this](const QString& start) {
            int count = 0;
            for (const auto& message : m_bench->messages.history())
                if (message.text.startsWith(start)) ++count;
            return count;
        };
        QCOMPARE(toldStartingWith(QStringLiteral("无法删除全部名字。")), 1);
        // The same failure to read is told once, not on every reload.
        QCOMPARE(toldStartingWith(QStringLiteral("自选列表无法读取。")), 1);
        QCOMPARE(m_bench->messages.history().back().icon, QMessageBox::Warning);
    }

    void withoutTheDatabaseTheReportIsToldInsteadOfOpeningEmpty() {
        StartedWorkbench damaged;
        writeFile(damaged.dataFolder() / "data.dll", "not a database at all, just bytes");
        QVERIFY(damaged.start());
        QCOMPARE(damaged.messages.history().size(), 1u);
        openScoreReport(damaged.context(), damaged.window(), std::string("王小明【 86分】"), false);
        QVERIFY(openReport() == nullptr);
        QCOMPARE(damaged.messages.history().size(), 2u);
        QVERIFY2(damaged.messages.history()[1].text.contains(QStringLiteral("无法显示评分报告")),
                 qPrintable(damaged.messages.history()[1].text));
    }

    void theReportWindowFitsItsTextAndClosesWithItsButton() {
        ui::ScoreReportWindow* report = openReportOfSavedName("王宝");
        QVERIFY(report != nullptr);
        const QRect free = report->screen()->availableGeometry();
        // As large as the minimum where the screen has room beside the window manager's frame.
        const int roomWidth = free.width() - ui::ScoreReportWindow::kFrameWidth;
        const int roomHeight = free.height() - ui::ScoreReportWindow::kFrameHeight;
        QVERIFY(report->width() >= std::min(ui::ScoreReportWindow::kMinimumWidth, roomWidth));
        QVERIFY(report->height() >= std::min(ui::ScoreReportWindow::kMinimumHeight, roomHeight));
        QVERIFY(report->width() <= roomWidth && report->height() <= roomHeight);
        // The text box takes the window but for the button row: no empty strip.
        QVERIFY(report->textBox().width() >= report->width() - 20);
        QCOMPARE(report->findChild<QPushButton*>(QStringLiteral("按钮关闭"))->text(), QStringLiteral("关闭"));

        QTest::mouseClick(report->findChild<QPushButton*>(QStringLiteral("按钮关闭")), Qt::LeftButton);
        QTRY_VERIFY(openReport() == nullptr);
        QTRY_VERIFY(m_bench->window().isVisible());
    }

    void theReportIsSavedAsAPdf() {
        ui::ScoreReportWindow* report = openReportOfSavedName("王宝");
        QVERIFY(report != nullptr);
        const QString file = QDir(m_bench->folder.path()).filePath(QStringLiteral("王宝评分.pdf"));
        m_bench->context().saveDialogs.answerNext(file);
        QTest::mouseClick(report->findChild<QPushButton*>(QStringLiteral("按钮保存为PDF")), Qt::LeftButton);
        const QByteArray pdf = fileBytes(file.toStdString());
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.size() > 2000);
        QVERIFY(report->findChild<QLabel*>(QStringLiteral("标签保存结果"))->text().contains(file));
        QVERIFY(m_bench->messages.history().empty());

        // Unwritable place: told, nothing claimed.
        const QString nowhere = QDir(m_bench->folder.path()).filePath(QStringLiteral("missing/report.pdf"));
        m_bench->context().saveDialogs.answerNext(nowhere);
        QTest::mouseClick(report->findChild<QPushButton*>(QStringLiteral("按钮保存为PDF")), Qt::LeftButton);
        QCOMPARE(m_bench->messages.history().size(), std::size_t(1));
        QCOMPARE(m_bench->messages.history().back().title, QStringLiteral("保存失败"));
        QVERIFY(!QFile::exists(nowhere));
    }

    void afterTheDatabaseClosesTheSavedListIsEmptyAndDeletesNothing() {
        QVERIFY(m_bench->context().database->addSavedName(std::string("王宝")).ok());
        showSavedListPage();
        QCOMPARE(savedNames(), QStringList({"王宝"}));
        m_bench->context().database.reset();  // as the exit does
        selectSavedRow(0);
        trigger("删除全部");
        trigger("删除此名");
        QVERIFY(m_bench->messages.history().empty());  // nothing to ask without a database
        showSavedListPage();
        QVERIFY(savedNames().isEmpty());
    }

    void viewScoreOnASavedNameOpensItsReport() {
        QVERIFY(m_bench->context().database->addSavedName(std::string("王宝")).ok());
        showSavedListPage();
        selectSavedRow(0);
        std::string subject;
        auto* page = m_bench->window().findChild<ui::SavedListPage*>();
        QVERIFY(page != nullptr);
        connect(page, &ui::SavedListPage::reportRequested, this,
                [&subject](const std::string& asked) { subject = asked; });
        trigger("查看评分");
        ui::ScoreReportWindow* report = openReport();
        QVERIFY(report != nullptr);
        QCOMPARE(QString::fromStdString(subject), QStringLiteral("王宝【100分】"));
        QVERIFY(report->textBox().toPlainText().startsWith(QStringLiteral("王宝     总分：100")));
    }
};

}  // namespace nwb::app::test

QTEST_MAIN(nwb::app::test::ReportAndSavedListTest)
#include "report_and_saved_list_test.moc"
