// The naming page's result list and keep box: the pop-up menu 右键菜单, the double click, keepInBox with its
// colours, and the export of the keep box to a GBK text file.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextDocument>

#include "app/naming_controller.h"
#include "generation/ui/naming_page.h"
#include "knowledge/gbk_codec.h"
#include "knowledge/ui/qt_text.h"
#include "tests/app/generator_test_support.h"

namespace nwb::app {

using namespace test;

class GeneratorListsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<StartedWorkbench> m_run;

    // Runs the girls' two-character timer until the list holds a 100 and another score.
    void fillTheList() {
        chooseRun(*m_run, false, QStringLiteral("二字"));
        clickGenerate(*m_run);
        QTRY_VERIFY_WITH_TIMEOUT(resultCount(*m_run) >= 12, kTickWaitMs);
        clickStop(*m_run);
        QVERIFY(rowScoring(100) >= 0 && rowNotScoring(100) >= 0);
    }
    int rowScoring(int score) {
        for (int row = 0; row < resultCount(*m_run); ++row)
            if (scoreOf(resultEntry(*m_run, row)) == score) return row;
        return -1;
    }
    int rowNotScoring(int score) {
        for (int row = 0; row < resultCount(*m_run); ++row)
            if (scoreOf(resultEntry(*m_run, row)) != score) return row;
        return -1;
    }
    void select(int row) {
        QAbstractItemView* list = resultList(*m_run);
        list->setCurrentIndex(list->model()->index(row, 0));
    }
    void trigger(const char* item) {
        QAction* action = m_run->find<QAction>(item);
        QVERIFY2(action, item);
        action->trigger();
    }
    // The kept lines of the keep box with the colour and size of each.
    struct KeptLine {
        QString text;
        QColor colour;
        qreal size;
    };
    std::vector<KeptLine> keptLines() {
        std::vector<KeptLine> lines;
        for (QTextBlock block = keepBox(*m_run)->document()->begin(); block.isValid(); block = block.next()) {
            if (block.text().isEmpty()) continue;
            QTextCharFormat format = block.begin().fragment().charFormat();
            lines.push_back({block.text(), format.foreground().color(), format.fontPointSize()});
        }
        return lines;
    }
    QString exportFile(const char* name) {
        return QDir(m_run->folder.path()).filePath(QString::fromUtf8(name));
    }

private slots:
    void init() {
        m_run = startOnNamingPage(QStringLiteral("王"));
        QVERIFY(m_run);
    }
    void cleanup() { m_run.reset(); }

    void theNewestEntryStaysInViewUntilTheUserPicksOne() {
        QAbstractItemView* list = resultList(*m_run);
        auto rowAt = [list](int y) { return list->indexAt(QPoint(8, y)).row(); };
        auto newestInView = [this, list] {
            const QModelIndex newest = list->model()->index(resultCount(*m_run) - 1, 0);
            return list->viewport()->rect().contains(list->visualRect(newest));
        };
        const int middle = list->viewport()->height() / 2;
        chooseRun(*m_run, false, QStringLiteral("二字"));
        clickGenerate(*m_run);
        QTRY_VERIFY_WITH_TIMEOUT(resultCount(*m_run) > 40, kTickWaitMs);
        QTRY_VERIFY(newestInView());

        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(8, middle));
        const int picked = rowAt(middle);
        const int count = resultCount(*m_run);
        QTRY_VERIFY_WITH_TIMEOUT(resultCount(*m_run) > count + 5, kTickWaitMs);
        QCOMPARE(rowAt(middle), picked);  // the picked entry stays under the mouse
        QVERIFY(!newestInView());
        QCOMPARE(toQString(m_run->window().naming().page().selectedEntry()), resultEntry(*m_run, picked));

        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());  // back to the end
        const int resumed = resultCount(*m_run);
        QTRY_VERIFY_WITH_TIMEOUT(resultCount(*m_run) > resumed + 5, kTickWaitMs);
        clickStop(*m_run);
        QTRY_VERIFY(newestInView());
    }

    void keepingAnEntryTwiceKeepsItOnceInItsColour() {
        fillTheList();
        if (QTest::currentTestFailed()) return;
        const int top = rowScoring(100), other = rowNotScoring(100);
        for (int row : {top, other, top}) {
            select(row);
            trigger("加入列表");
        }
        const std::vector<KeptLine> lines = keptLines();
        QCOMPARE(lines.size(), std::size_t(2));
        QCOMPARE(lines[0].text, resultEntry(*m_run, top));
        QCOMPARE(lines[0].colour, QColor(255, 0, 0));
        QCOMPARE(lines[1].text, resultEntry(*m_run, other));
        QCOMPARE(lines[1].colour, QColor(0, 136, 255));
        QCOMPARE(lines[0].size, 10.0);
        QCOMPARE(lines[1].size, 10.0);
        // Each kept entry has a line of its own, the first one the box's first line.
        QCOMPARE(keepBox(*m_run)->toPlainText(), lines[0].text + "\n" + lines[1].text);
    }

    void theScoreCommandsOpenTheReportForTheSelectedEntry() {
        std::vector<bool> opened;
        std::string subject;
        m_run->window().setScoreReportOpener([&opened, &subject](const std::string& asked, bool modal) {
            opened.push_back(modal);
            subject = asked;
        });
        fillTheList();
        if (QTest::currentTestFailed()) return;
        const int row = rowNotScoring(100);
        select(row);
        trigger("名字评分");
        QCOMPARE(opened, std::vector<bool>{false});
        QCOMPARE(toQString(subject), resultEntry(*m_run, row));

        QAbstractItemView* list = resultList(*m_run);
        const QModelIndex first = list->model()->index(0, 0);
        list->scrollTo(first);
        const QPoint at = list->visualRect(first).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(opened, (std::vector<bool>{false, true}));  // the double click opens it as a dialog
        QCOMPARE(toQString(subject), resultEntry(*m_run, 0));
    }

    void withoutASelectionTheCommandsDoNothing() {
        std::vector<bool> opened;
        m_run->window().setScoreReportOpener(
            [&opened](const std::string&, bool modal) { opened.push_back(modal); });
        fillTheList();
        if (QTest::currentTestFailed()) return;
        resultList(*m_run)->clearSelection();
        for (const char* item : {"名字评分", "复制此名", "加入列表"}) trigger(item);
        QVERIFY(opened.empty());
        QVERIFY(keptLines().empty());
        QVERIFY(m_run->messages.history().empty());
    }

    void copyingPutsTheNameOnTheClipboardAndSaysSoInTheStatusBar() {
        fillTheList();
        if (QTest::currentTestFailed()) return;
        select(0);
        trigger("复制此名");
        const QString name = nameOf(resultEntry(*m_run, 0));
        QCOMPARE(QGuiApplication::clipboard()->text(), name);  // without the score tag
        QCOMPARE(m_run->window().statusBar()->currentMessage(), QStringLiteral("已复制：%1").arg(name));
        QVERIFY(m_run->messages.history().empty());  // no box to close
    }

    void viewingTheSavedListShowsPageFourAndReloadsIt() {
        QSignalSpy reload(&m_run->window(), &MainWindow::savedListReloadRequested);
        trigger("查看自选");
        QCOMPARE(m_run->window().currentPage(), Page::SavedList);
        QVERIFY(reload.count() >= 1);
    }

    void exportWritesTheKeepBoxAsGbkWithCrLf() {
        fillTheList();
        if (QTest::currentTestFailed()) return;
        for (int row : {rowScoring(100), rowNotScoring(100)}) {
            select(row);
            trigger("加入列表");
        }
        const QString file = exportFile("自选.txt");
        test::writeFile(file.toStdString(), "an older, longer file that must be replaced entirely");
        m_run->context().saveDialogs.answerNext(file);
        QTest::mouseClick(m_run->find<QPushButton>("按钮导出"), Qt::LeftButton);

        // The file starts with the first entry, no empty line before it.
        const QString expected =
            resultEntry(*m_run, rowScoring(100)) + "\r\n" + resultEntry(*m_run, rowNotScoring(100));
        const QByteArray written = test::fileBytes(file.toStdString());
        QCOMPARE(written, QByteArray::fromStdString(utf8ToGbkLossy(fromQString(expected))));
        QCOMPARE(toQString(gbkToUtf8(written.toStdString())), expected);  // read back as GBK
        QVERIFY(m_run->messages.history().empty());                       // success is silent
        QCOMPARE(QDir(m_run->folder.path()).entryList(QDir::Files).filter(QStringLiteral("tmp")).size(), 0);
    }

    void anEmptyKeepBoxExportsAnEmptyFileAndCancellingWritesNothing() {
        const QString file = exportFile("empty.txt");
        m_run->context().saveDialogs.answerNext(QString());  // cancelled
        QTest::mouseClick(m_run->find<QPushButton>("按钮导出"), Qt::LeftButton);
        QVERIFY(!QFile::exists(file));
        m_run->context().saveDialogs.answerNext(file);
        QTest::mouseClick(m_run->find<QPushButton>("按钮导出"), Qt::LeftButton);
        QVERIFY(QFile::exists(file));
        QCOMPARE(test::fileBytes(file.toStdString()), QByteArray());
    }

    void aFailedExportIsTold() {
        const QString file = exportFile("missing folder/自选.txt");
        m_run->context().saveDialogs.answerNext(file);
        QTest::mouseClick(m_run->find<QPushButton>("按钮导出"), Qt::LeftButton);
        QVERIFY(!QFile::exists(file));
        QCOMPARE(m_run->messages.history().size(), std::size_t(1));
        const ShownMessage& told = m_run->messages.history().back();
        QCOMPARE(told.icon, QMessageBox::Warning);
        QCOMPARE(told.title, QStringLiteral("导出失败"));
        QVERIFY(told.text.contains(file));
    }
};

}  // namespace nwb::app

QTEST_MAIN(nwb::app::GeneratorListsTest)
#include "generator_lists_test.moc"
