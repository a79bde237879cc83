// The finder window "精选名字" driven through the real main window: its entries, a search with the
// profile's birth, sorting, and every row action.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

#include "app/finder_entry.h"
#include "app_test_support.h"
#include "evaluation/ui/score_report_window.h"
#include "finder/ui/compare_view.h"
#include "finder/ui/finder_table_model.h"
#include "finder/ui/name_finder_window.h"
#include "generation/ui/profile_panel.h"
#include "tests/workbook_cells.h"

namespace nwb::app {

class NameFinderTest : public QObject {
    Q_OBJECT

    // A started workbench whose profile holds 王, 女, born 2024-02-10 08:30, with its finder open.
    struct Opened {
        test::StartedWorkbench started;
        ui::NameFinderWindow* finder = nullptr;

        bool open() {
            if (!started.start()) return false;
            auto* surname = started.find<QLineEdit>("编辑框_姓1");
            surname->clear();
            test::typeText(surname, QStringLiteral("王"));
            started.find<QRadioButton>("单选框选择女")->setChecked(true);
            started.window().profile().setBirthMoment(QDateTime(QDate(2024, 2, 10), QTime(8, 30)));
            started.window().findChild<NameFinderOpener*>()->open();
            finder = started.window().findChild<NameFinderOpener*>()->window();
            return finder != nullptr;
        }
        template <class T>
        T* find(const char* name) {
            return finder->findChild<T*>(QString::fromUtf8(name));
        }
        QString note() { return find<QLabel>("精选_提示")->text(); }
        bool search() {
            QTest::mouseClick(find<QPushButton>("按钮精选"), Qt::LeftButton);
            return QTest::qWaitFor([this] { return !finder->isSearching(); }, 10000);
        }
        void selectRows(std::initializer_list<int> rows) {
            QTableView& table = finder->table();
            table.clearSelection();
            for (int row : rows)
                table.selectionModel()->select(table.model()->index(row, 0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        QString cell(int row, int column) {
            return finder->table().model()->index(row, column).data().toString();
        }
    };

private slots:
    void toolbarAndNamingPageOpenOneWindowFilledFromTheProfile() {
        Opened o;
        QVERIFY(o.open());
        QCOMPARE(o.finder->windowTitle(), QStringLiteral("精选名字"));
        QVERIFY(o.finder->isVisible());
        QCOMPARE(o.find<QLineEdit>("精选_姓")->text(), QStringLiteral("王"));
        QCOMPARE(o.find<QComboBox>("精选_性别")->currentText(), QStringLiteral("女"));
        auto* toolbar = o.started.find<QToolBar>("工具条1");
        QAction* action = toolbar->findChild<QAction*>(QStringLiteral("工具条1_精选名字"));
        QVERIFY(action);
        action->trigger();
        auto* button = o.started.find<QPushButton>("按钮精选名字");
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(o.started.window().findChildren<NameFinderOpener*>().size(), 1);
        QCOMPARE(o.started.window().findChild<NameFinderOpener*>()->window(), o.finder);
    }

    void searchRanksNamesThatBringTheMissingElements() {
        Opened o;
        QVERIFY(o.open());
        QVERIFY(o.search());
        QTableView& table = o.finder->table();
        QCOMPARE(table.model()->rowCount(), 500);
        QVERIFY(o.find<QLabel>("精选_计数")->text().contains(QStringLiteral("符合条件")));
        // The chart of 2024-02-10 08:30 lacks 金 and 水; by default a name must bring one of them.
        for (int row = 0; row < 500; row += 37) {
            QVERIFY(o.cell(row, 0).startsWith(QStringLiteral("王")));
            QVERIFY2(o.cell(row, 5).contains(QStringLiteral("金")) ||
                         o.cell(row, 5).contains(QStringLiteral("水")),
                     qPrintable(o.cell(row, 5)));
            QVERIFY(o.cell(row, 1).toInt() >= 80);
        }
        QVERIFY(o.cell(0, 1).toInt() >= o.cell(499, 1).toInt());
        // A header click sorts by that column: 康熙笔画 ascending by the stroke sum.
        table.sortByColumn(4, Qt::AscendingOrder);
        auto sum = [&](int row) {
            int total = 0;
            for (const QString& part : o.cell(row, 4).split(QLatin1Char('-'))) total += part.toInt();
            return total;
        };
        QVERIFY(sum(0) <= sum(250) && sum(250) <= sum(499));
    }

    void rowActionsReportSaveCopyCompareAndExport() {
        Opened o;
        QVERIFY(o.open());
        QVERIFY(o.search());
        const QString first = o.cell(0, 0);

        o.selectRows({0});
        QTest::mouseClick(o.find<QPushButton>("精选_名字评分"), Qt::LeftButton);
        ui::ScoreReportWindow* report = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* r = qobject_cast<ui::ScoreReportWindow*>(widget); r && r->isVisible()) report = r;
        QVERIFY(report);
        const QString text = report->textBox().toPlainText();
        QVERIFY(text.contains(first));
        QVERIFY(text.contains(QStringLiteral("【名字解析】")));
        QVERIFY(text.contains(QStringLiteral("八字喜用：金、水")));
        // The report and the frame the window manager puts around it fit on the screen: 保存为PDF
        // and 关闭 are never cut off.
        const QRect free = report->screen()->availableGeometry();
        QVERIFY2(report->height() + ui::ScoreReportWindow::kFrameHeight <= free.height(),
                 qPrintable(QStringLiteral("%1 of %2").arg(report->height()).arg(free.height())));
        QVERIFY(report->width() + ui::ScoreReportWindow::kFrameWidth <= free.width());
        report->close();

        o.selectRows({0, 1});
        QTest::mouseClick(o.find<QPushButton>("精选_加入自选"), Qt::LeftButton);
        auto saved = o.started.context().database->savedNames();
        QVERIFY(saved);
        QCOMPARE(saved.value().size(), std::size_t{2});
        QVERIFY(o.note().contains(QStringLiteral("已加入自选列表")));

        QTest::mouseClick(o.find<QPushButton>("精选_复制"), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), first + QLatin1Char('\n') + o.cell(1, 0));

        o.selectRows({0});
        QVERIFY(!o.finder->compareSelected());
        QVERIFY(o.note().contains(QStringLiteral("二到四")));
        o.selectRows({0, 1, 2});
        ui::CompareView* compare = o.finder->compareSelected();
        QVERIFY(compare && compare->isVisible());
        QCOMPARE(compare->table().columnCount(), 3);
        QCOMPARE(compare->table().horizontalHeaderItem(0)->text(), first);
        QCOMPARE(compare->table().item(0, 0)->text(), o.cell(0, 1) + QStringLiteral("分"));

        const QString path = QString::fromStdString((o.started.dataFolder() / "names.csv").string());
        o.started.context().saveDialogs.answerNext(path);
        QTest::mouseClick(o.find<QPushButton>("精选_导出"), Qt::LeftButton);
        const QByteArray csv = test::fileBytes(path.toStdString());
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(csv.count("\r\n"), 501);
        QVERIFY(QString::fromUtf8(csv).contains(first));
    }

    // With the programs' poem library the 出处 column, the comparison and the workbook show where
    // a name comes from; a name the poems do not hold has none.
    void originsFromThePoemLibraryInTableComparisonAndWorkbook() {
        Opened o;
        o.started.environment["NWB_POEM_LIBRARY"] = NWB_BINARY_DIR "/poems.db";
        QVERIFY(o.open());
        o.find<QComboBox>("精选_字库")->setCurrentIndex(1);  // typed characters only
        o.find<QLineEdit>("精选_自选字")->setText(QStringLiteral("窈窕彩灵"));
        o.find<QSpinBox>("精选_最低分")->setValue(0);
        o.find<QComboBox>("精选_补益")->setCurrentIndex(0);
        QVERIFY(o.search());
        QCOMPARE(o.finder->table().model()->rowCount(), 16);
        auto rowOfName = [&](const QString& name) {
            for (int row = 0; row < o.finder->table().model()->rowCount(); ++row)
                if (o.cell(row, 0) == name) return row;
            return -1;
        };
        auto rowOf = rowOfName;
        const int famous = rowOf(QStringLiteral("王窈窕")), plain = rowOf(QStringLiteral("王窕窈"));
        QVERIFY(famous >= 0 && plain >= 0);
        QVERIFY2(o.cell(famous, 7).startsWith(QStringLiteral("《关雎》")), qPrintable(o.cell(famous, 7)));
        QVERIFY(o.cell(famous, 7).endsWith(QStringLiteral("：窈窕淑女，君子好逑。")));
        QCOMPARE(o.cell(plain, 7), QString());

        o.selectRows({famous, plain});
        ui::CompareView* compare = o.finder->compareSelected();
        QVERIFY(compare);
        QTableWidget& table = compare->table();
        QCOMPARE(table.verticalHeaderItem(12)->text(), QStringLiteral("出处"));
        const int famousColumn = table.horizontalHeaderItem(0)->text() == QStringLiteral("王窈窕") ? 0 : 1;
        QCOMPARE(table.item(12, famousColumn)->text(), o.cell(famous, 7));
        QCOMPARE(table.item(12, 1 - famousColumn)->text(), QStringLiteral("—"));
        compare->close();

        const auto file = o.started.dataFolder() / "names.xlsx";
        o.started.context().saveDialogs.answerNext(QString::fromStdString(file.string()));
        QTest::mouseClick(o.find<QPushButton>("精选_导出"), Qt::LeftButton);
        QVERIFY2(o.note().contains(QStringLiteral("已导出 16 个名字")), qPrintable(o.note()));
        const std::vector<std::string> cells = nwb::test::workbookTextCells(file);
        const std::string row = std::to_string(famous + 2);
        QVERIFY(std::find(cells.begin(), cells.end(), "A" + row + "=王窈窕") != cells.end());
        QVERIFY(std::find(cells.begin(), cells.end(), "H" + row + "=" + o.cell(famous, 7).toStdString()) !=
                cells.end());

        // An origin stands inside one clause: 思然 in 「三思然后」 (三思，然后) is none.
        o.find<QLineEdit>("精选_自选字")->setText(QStringLiteral("思然"));
        QVERIFY(o.search());
        const int siran = rowOfName(QStringLiteral("王思然"));
        QVERIFY(siran >= 0);
        QCOMPARE(o.cell(siran, 7), QString());
    }

    void enterInTheConditionsStartsTheSearch() {
        Opened o;
        QVERIFY(o.open());
        QCOMPARE(o.finder->table().model()->rowCount(), 0);
        QTest::keyClick(o.find<QLineEdit>("精选_避开字"), Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([&o] { return !o.finder->isSearching(); }, 10000));
        QCOMPARE(o.finder->table().model()->rowCount(), 500);
    }

    void badInputIsToldAndStartsNothing() {
        Opened o;
        QVERIFY(o.open());
        o.find<QLineEdit>("精选_姓")->setText(QStringLiteral("abc"));
        QTest::mouseClick(o.find<QPushButton>("按钮精选"), Qt::LeftButton);
        QVERIFY(!o.finder->isSearching());
        QVERIFY(o.note().contains(QStringLiteral("姓氏")));
        o.find<QLineEdit>("精选_姓")->setText(QStringLiteral("王"));
        o.find<QComboBox>("精选_字库")->setCurrentIndex(1);  // typed characters only, none typed
        QTest::mouseClick(o.find<QPushButton>("按钮精选"), Qt::LeftButton);
        QVERIFY(!o.finder->isSearching());
        QVERIFY(o.note().contains(QStringLiteral("用字")));
        QTest::mouseClick(o.find<QPushButton>("精选_比较"), Qt::LeftButton);
        QVERIFY(o.note().contains(QStringLiteral("二到四")));
    }
};

}  // namespace nwb::app

QTEST_MAIN(nwb::app::NameFinderTest)
#include "name_finder_test.moc"
