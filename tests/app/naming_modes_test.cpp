// The naming-mode pages driven through the main window: the generate button on the combination,
// English-name, poem and small-name pages, their lists, the result-list menu and the double click.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>

#include <algorithm>

#include "evaluation/ui/score_report_window.h"
#include "generation/element_pools.h"
#include "generation/small_names.h"
#include "generation/ui/paired_name_list.h"
#include "generation/ui/paired_name_model.h"
#include "knowledge/ui/qt_text.h"
#include "tests/app/generator_test_support.h"

namespace nwb::app {

using namespace test;

class NamingModesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<StartedWorkbench> m_run;

    QTableView* pairedList(const char* name) { return m_run->find<QTableView>(name); }
    int rows(QAbstractItemView* list) { return list->model()->rowCount(); }
    QString cell(QAbstractItemView* list, int row, int column) {
        return list->model()->data(list->model()->index(row, column)).toString();
    }
    void generateOn(Page page) {
        m_run->window().showPage(page);
        clickGenerate(*m_run);
    }
    void trigger(const char* item) {
        QAction* action = m_run->find<QAction>(item);
        QVERIFY2(action, item);
        action->trigger();
    }

private slots:
    void init() {
        m_run = startOnNamingPage(QStringLiteral("王"));
        QVERIFY(m_run);
    }
    void cleanup() { m_run.reset(); }

    void combinationListsEveryPairOfTheCleanedText() {
        auto* box = m_run->find<QPlainTextEdit>("编辑框名字");
        QCOMPARE(box->toPlainText(), QStringLiteral("圣诚杰泽鹤轩辉皓君玮豪博鼎楷国益佑天南泰宇"));
        QTableView* list = pairedList("组合模式_超级列表框");
        generateOn(Page::Combination);
        QVERIFY(!generateButton(*m_run)->isEnabled());  // until the fill ends
        QTRY_VERIFY(generateButton(*m_run)->isEnabled());
        QCOMPARE(rows(list), 441);
        QCOMPARE(cell(list, 0, 0), QStringLiteral("1"));
        QCOMPARE(cell(list, 0, 1), QStringLiteral("王圣圣"));
        QCOMPARE(cell(list, 440, 1), QStringLiteral("王宇宇"));
        QCOMPARE(cell(list, 440, 0), QStringLiteral("441"));
        QCOMPARE(m_run->find<QProgressBar>("进度条组合模式")->value(), 441);
        QCOMPARE(m_run->context().currentSurname, std::string("王"));

        // Mixed ASCII is dropped and the box shows what was kept; the list starts afresh.
        box->setPlainText(QStringLiteral("ab 王 12\n李 x"));
        clickGenerate(*m_run);
        QTRY_VERIFY(generateButton(*m_run)->isEnabled());
        QCOMPARE(box->toPlainText(), QStringLiteral("王\n李"));
        QCOMPARE(rows(list), 4);
        QCOMPARE(cell(list, 1, 1), QStringLiteral("王王李"));
    }

    void aHeaderClickSortsTheCombinationList() {
        QTableView* list = pairedList("组合模式_超级列表框");
        generateOn(Page::Combination);
        QTRY_VERIFY(generateButton(*m_run)->isEnabled());
        QHeaderView* header = list->horizontalHeader();
        const auto clickHeader = [&](int column) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
        };
        auto scores = [&] {
            QList<int> all;
            for (int row = 0; row < rows(list); ++row) all << cell(list, row, 7).toInt();
            return all;
        };
        clickHeader(7);  // 评分
        QList<int> sorted = scores();
        QVERIFY(std::is_sorted(sorted.begin(), sorted.end()) ||
                std::is_sorted(sorted.rbegin(), sorted.rend()));
        QVERIFY(sorted.front() != sorted.back());
        const bool ascending = sorted.front() < sorted.back();
        clickHeader(7);  // and the other way
        sorted = scores();
        QCOMPARE(sorted.front() < sorted.back(), !ascending);
        // The menu and the double click take the name of the row as it is shown now.
        list->selectRow(0);
        QCOMPARE(toQString(qobject_cast<ui::PairedNameList*>(list->parentWidget())->selectedName()),
                 cell(list, 0, 1));
        clickHeader(0);  // 序号 brings the order back
        if (cell(list, 0, 0) != QStringLiteral("1")) clickHeader(0);
        QCOMPARE(cell(list, 0, 1), QStringLiteral("王圣圣"));
        QCOMPARE(cell(list, 440, 1), QStringLiteral("王宇宇"));
    }

    void aSurnameThatIsNoSurnameIsToldOnTheCombinationPage() {
        m_run->find<QLineEdit>("编辑框_姓1")->setText(QStringLiteral("ab"));
        generateOn(Page::Combination);
        QCOMPARE(m_run->messages.history().back().text, QStringLiteral("请输入一到两个汉字的姓氏"));
        QCOMPARE(rows(pairedList("组合模式_超级列表框")), 0);
        QVERIFY(generateButton(*m_run)->isEnabled());
    }

    void theMenuCopiesSavesAndTheDoubleClickOpensTheReport() {
        m_run->find<QPlainTextEdit>("编辑框名字")->setPlainText(QStringLiteral("王李"));
        generateOn(Page::Combination);
        QTRY_VERIFY(generateButton(*m_run)->isEnabled());
        QTableView* list = pairedList("组合模式_超级列表框");
        list->selectRow(1);
        trigger("复制此名");  // copies the name on this page too
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("王王李"));
        trigger("加入列表");
        auto saved = m_run->context().database->savedNames();
        QVERIFY(saved.ok());
        QCOMPARE(saved.value().size(), std::size_t{1});
        QCOMPARE(saved.value()[0].name, std::string("王王李"));

        // The double click opens the score report of the row's name.
        emit list->doubleClicked(list->model()->index(2, 1));
        ui::ScoreReportWindow* report = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* open = qobject_cast<ui::ScoreReportWindow*>(widget); open && open->isVisible())
                report = open;
        }
        QVERIFY(report);
        QVERIFY(report->findChild<QTextEdit*>(QStringLiteral("超级编辑框1"))
                    ->toPlainText()
                    .contains(QStringLiteral("王李王")));
        report->close();

        // Off these pages the commands leave the combination list alone.
        m_run->window().showPage(Page::EnglishNames);
        QGuiApplication::clipboard()->clear();
        trigger("复制此名");
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    }

    void largeTextsArriveInBatchesWhileTheWindowRuns() {
        QString text;
        for (int i = 0; i < 2000; ++i) text += QChar(0x4E00 + i);  // 2,000 characters, 4 million names
        m_run->find<QPlainTextEdit>("编辑框名字")->setPlainText(text);
        auto* list = qobject_cast<ui::PairedNameList*>(pairedList("组合模式_超级列表框")->parentWidget());
        QVERIFY(list);
        QSignalSpy batches(&list->model(), &QAbstractItemModel::rowsInserted);
        generateOn(Page::Combination);
        QTRY_VERIFY_WITH_TIMEOUT(generateButton(*m_run)->isEnabled(), 60000);
        QCOMPARE(list->model().rowCount(), 2000 * 2000);
        QVERIFY(batches.count() > 1);
        QVERIFY(list->model().memoryBytes() < std::size_t{3} * 2000 * 2000);
        QCOMPARE(cell(&list->view(), 3999999, 0), QStringLiteral("4000000"));
    }

    void poemNamesAreThoseOfThePoemShownEachOnce() {
        auto* poem = m_run->find<QPlainTextEdit>("编辑框诗内容");
        QTableView* list = pairedList("超级列表框诗词模式");
        generateOn(Page::Poetry);  // an empty poem box: nothing happens
        QVERIFY(generateButton(*m_run)->isEnabled());
        QCOMPARE(rows(list), 0);

        // What a generator run with an element ticked put into the program's pools stays out.
        distributeByElement(std::string("森淼"), m_run->context().elementPools);
        poem->setPlainText(QStringLiteral("林江，\n金。"));
        for (int press = 0; press < 2; ++press) {
            clickGenerate(*m_run);
            QTRY_VERIFY(generateButton(*m_run)->isEnabled());
            QCOMPARE(rows(list), 9);
            QCOMPARE(cell(list, 0, 1), QStringLiteral("王金金"));
            QCOMPARE(cell(list, 8, 1), QStringLiteral("王江江"));
            QCOMPARE(m_run->find<QProgressBar>("进度条诗词模式")->value(), 9);
        }
        poem->setPlainText(QStringLiteral("明月松间照"));
        clickGenerate(*m_run);
        QTRY_VERIFY(generateButton(*m_run)->isEnabled());
        QVERIFY(rows(list) > 0);
        for (int row = 0; row < rows(list); ++row)
            for (QChar c : cell(list, row, 1).mid(1))
                QVERIFY2(QStringLiteral("明月松间照").contains(c), qPrintable(cell(list, row, 1)));
    }

    void smallNamesGenerateAndJudge() {
        auto* list = m_run->find<QTableWidget>("超级列表框取小名");
        m_run->find<QRadioButton>("单选框A儿型")->setChecked(true);
        generateOn(Page::SmallNames);
        QTRY_VERIFY(generateButton(*m_run)->isEnabled());
        QCOMPARE(list->rowCount(), 300);
        for (int row = 0; row < list->rowCount(); ++row)
            QVERIFY(list->item(row, 1)->text().endsWith(QStringLiteral(" 儿")));

        auto* judgeBox = m_run->find<QLineEdit>("编辑框自定义测算");
        QVERIFY(!judgeBox->isVisibleTo(&m_run->window()));
        QTest::mouseClick(m_run->find<QPushButton>("按钮自定义测算"), Qt::LeftButton);
        QVERIFY(judgeBox->isVisibleTo(&m_run->window()));
        QCOMPARE(list->rowCount(), 0);  // an empty box: the list is emptied, no row added

        // The sum shown is the one judged, the surname's strokes with it; Enter in the box judges.
        judgeBox->setText(QStringLiteral("贝贝"));
        QTest::keyClick(judgeBox, Qt::Key_Return);
        QCOMPARE(list->rowCount(), 1);
        QCOMPARE(list->item(0, 4)->text(), QStringLiteral("4+7+7=18"));
        QCOMPARE(list->item(0, 5)->text(), toQString(SmallNameVerdicts::builtIn().of(18)));
        // What is no pet name is refused with a message and judged as nothing.
        const auto told = m_run->messages.history().size();
        judgeBox->setText(QStringLiteral("小明明明"));
        QTest::mouseClick(m_run->find<QPushButton>("按钮自定义测算"), Qt::LeftButton);
        QCOMPARE(list->rowCount(), 0);
        QCOMPARE(m_run->messages.history().size(), told + 1);
        QVERIFY(m_run->messages.history().back().text.contains(QStringLiteral("一到三个汉字")));
        judgeBox->setText(QStringLiteral("贝贝"));
        QTest::mouseClick(m_run->find<QPushButton>("按钮自定义测算"), Qt::LeftButton);
        emit list->cellDoubleClicked(0, 2);
        const QString copied = QGuiApplication::clipboard()->text();
        QCOMPARE(copied, QStringLiteral("贝贝  bei bei  ") + list->item(0, 5)->text() + QStringLiteral("  ") +
                             list->item(0, 6)->text());
    }

    void englishNamesFollowTheGenderEachFieldInItsColumn() {
        auto* list = m_run->find<QTableWidget>("超级列表框取英文名");
        m_run->find<QRadioButton>("单选框选择男")->setChecked(true);
        generateOn(Page::EnglishNames);
        QCOMPARE(list->rowCount(), 499);
        QCOMPARE(list->item(0, 0)->text(), QStringLiteral("Aaron"));
        m_run->find<QRadioButton>("单选框选择女")->setChecked(true);
        clickGenerate(*m_run);
        QCOMPARE(list->rowCount(), 390);
        QCOMPARE(list->columnCount(), 4);
        const QStringList headers = {"英文名", "中文译名", "来源", "含义"};
        const QStringList zora = {"Zora", "若拉", "斯拉夫", "黎明"};
        for (int column = 0; column < 4; ++column) {
            QCOMPARE(list->horizontalHeaderItem(column)->text(), headers[column]);
            QCOMPARE(list->item(389, column)->text(), zora[column]);
        }
    }
};

}  // namespace nwb::app

QTEST_MAIN(nwb::app::NamingModesTest)
#include "naming_modes_test.moc"
