// The score report window and the saved-names page, driven through the real main window.
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>

#include <sqlite3.h>

#include "app/report_and_saved_list.h"
#include "evaluation/ui/score_report_window.h"
#include "generation/ui/name_row_model.h"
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
        for (const char* name : {"王小明", "李白", "杜甫"})
            QVERIFY(m_bench->context().database->addSavedName(gbk(name)).ok());
        showSavedListPage();
        QCOMPARE(m_bench->window().currentPage(), Page::SavedList);
        QCOMPARE(savedNames(), QStringList({"王小明", "李白", "杜甫"}));
        QCOMPARE(savedModel()->index(0, 0).data().toString(), QStringLiteral("0"));
        QCOMPARE(savedModel()->index(2, 0).data().toString(), QStringLiteral("2"));
        QCOMPARE(savedModel()->index(0, 2).data().toString(), QStringLiteral("wang xiao ming "));
        QCOMPARE(savedModel()->index(0, 6).data().toString(), QStringLiteral("5,7,11,9,15"));
        QCOMPARE(savedModel()->headerData(7, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("评分"));
    }

    void deletingTheSecondRowDeletesThatRecord() {
        for (const char* name : {"王小明", "李白", "杜甫"})
            QVERIFY(m_bench->context().database->addSavedName(gbk(name)).ok());
        showSavedListPage();
        selectSavedRow(1);
        trigger("删除此名");
        QCOMPARE(savedNames(), QStringList({"王小明", "杜甫"}));
        QCOMPARE(m_bench->context().database->savedNames().value().size(), 2u);

        trigger("删除全部");
        QCOMPARE(savedModel()->rowCount(), 0);
        QVERIFY(m_bench->context().database->savedNames().value().empty());

        // A name deleted and saved again is listed again at once.
        QVERIFY(m_bench->context().database->addSavedName(gbk("李白")).ok());
        showSavedListPage();
        QCOMPARE(savedNames(), QStringList({"李白"}));
    }

    void deleteWithoutSelectionChangesNothing() {
        QVERIFY(m_bench->context().database->addSavedName(gbk("李白")).ok());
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
        runSql("ALTER TABLE mz RENAME TO mz_elsewhere");
        showSavedListPage();
        trigger("删除全部");
        runSql("ALTER TABLE mz_elsewhere RENAME TO mz");
        const auto& told = m_bench->messages.history();
        QCOMPARE(told.size(), 2u);  // the same failure to read is told once, not on every reload
        QVERIFY2(told.front().text.startsWith(QStringLiteral("自选列表无法读取。")),
                 qPrintable(told.front().text));
        QVERIFY2(told.back().text.startsWith(QStringLiteral("无法删除全部名字。")),
                 qPrintable(told.back().text));
        QCOMPARE(told.back().icon, QMessageBox::Warning);
    }

    void withoutTheDatabaseTheReportIsToldInsteadOfOpeningEmpty() {
        StartedWorkbench damaged;
        writeFile(damaged.dataFolder() / "data.dll", "not a database at all, just bytes");
        QVERIFY(damaged.start());
        QCOMPARE(damaged.messages.history().size(), 1u);
        damaged.context().reportSubject = gbk("王小明【 86分】");
        openScoreReport(damaged.context(), damaged.window(), false);
        QVERIFY(openReport() == nullptr);
        QCOMPARE(damaged.messages.history().size(), 2u);
        QVERIFY2(damaged.messages.history()[1].text.contains(QStringLiteral("无法显示评分报告")),
                 qPrintable(damaged.messages.history()[1].text));
    }

    void viewScoreOnASavedNameOpensItsReport() {
        QVERIFY(m_bench->context().database->addSavedName(gbk("王宝")).ok());
        showSavedListPage();
        selectSavedRow(0);
        trigger("查看评分");
        ui::ScoreReportWindow* report = openReport();
        QVERIFY(report != nullptr);
        QCOMPARE(QString::fromStdString(gbkToUtf8(m_bench->context().reportSubject)),
                 QStringLiteral("王宝【100分】"));
        QVERIFY(report->textBox().toPlainText().startsWith(QStringLiteral("王宝     总分：100")));
    }
};

}  // namespace nwb::app::test

QTEST_MAIN(nwb::app::test::ReportAndSavedListTest)
#include "report_and_saved_list_test.moc"
