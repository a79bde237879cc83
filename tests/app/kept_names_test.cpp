// Kept names: "加入列表" on the naming page stores the name so that it survives a restart and
// shows on the saved-names page; deleting saved names asks first; the keep box refuses only what it shows
// now.
#include <QAction>
#include <QMenu>
#include <QStatusBar>
#include <QTableView>
#include <QTextCursor>

#include "app/naming_controller.h"
#include "generation/ui/keep_box.h"
#include "generation/ui/name_row_model.h"
#include "generation/ui/naming_page.h"
#include "knowledge/gbk_codec.h"
#include "knowledge/ui/qt_text.h"
#include "tests/app/generator_test_support.h"

namespace nwb::app {

using namespace test;

class KeptNamesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<StartedWorkbench> m_run;

    void fillTheList() {
        chooseRun(*m_run, false, QStringLiteral("三字"));
        clickGenerate(*m_run);
        QTRY_VERIFY_WITH_TIMEOUT(resultCount(*m_run) >= 3, kTickWaitMs);
        clickStop(*m_run);
    }
    void keep(int row) {
        QAbstractItemView* list = resultList(*m_run);
        list->setCurrentIndex(list->model()->index(row, 0));
        m_run->find<QAction>("加入列表")->trigger();
    }
    QStringList storedNames() {
        QStringList names;
        const auto saved = m_run->context().database->savedNames();
        for (const SavedName& name : saved.value()) names << toQString(name.name);
        return names;
    }
    QTableView* savedList() { return m_run->find<QTableView>("超级列表框3"); }
    QStringList listedNames() {
        QAbstractItemModel* model = savedList()->model();
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row) names << model->index(row, 1).data().toString();
        return names;
    }
    void showSavedList() { m_run->find<QAction>("工具条1_自选列表")->trigger(); }
    void triggerSaved(const char* item) {
        m_run->window().savedMenu().findChild<QAction*>(QString::fromUtf8(item))->trigger();
    }

private slots:
    void init() {
        m_run = startOnNamingPage(QStringLiteral("欧阳"));
        QVERIFY(m_run);
    }
    void cleanup() { m_run.reset(); }

    void aKeptNameIsStoredOnceAndListedOnPageFourAfterARestart() {
        fillTheList();
        if (QTest::currentTestFailed()) return;
        const QString first = resultEntry(*m_run, 0), second = resultEntry(*m_run, 1);
        keep(0);
        keep(1);
        keep(0);  // already kept and stored: nothing more
        QCOMPARE(storedNames(), QStringList({nameOf(first), nameOf(second)}));  // the names, without tags
        QCOMPARE(m_run->window().statusBar()->currentMessage(),
                 QStringLiteral("“%1”已在自选列表中").arg(nameOf(first)));
        QCOMPARE(keepBox(*m_run)->toPlainText(), first + "\n" + second);               // no empty first line
        const auto exported = m_run->window().naming().page().keepBox().exportText();  // the file's GBK bytes
        QVERIFY(exported);
        QCOMPARE(exported.value(), utf8ToGbkLossy(fromQString(first + "\r\n" + second)));

        // One list: after a restart the box shows what mz holds, as the saved-names page does.
        QVERIFY(m_run->restart());
        QCOMPARE(keepBox(*m_run)->toPlainText(), first + "\n" + second);
        showSavedList();
        QCOMPARE(listedNames(), QStringList({nameOf(first), nameOf(second)}));
        QVERIFY(m_run->messages.history().empty());

        // A name deleted on the saved-names page (once confirmed) leaves the box as well.
        savedList()->selectRow(0);
        m_run->messages.answerNext(QMessageBox::Yes);
        triggerSaved("删除此名");
        QCOMPARE(keepBox(*m_run)->toPlainText(), second);
        m_run->messages.answerNext(QMessageBox::Yes);
        triggerSaved("删除全部");
        QCOMPARE(keepBox(*m_run)->toPlainText(), QString());
    }

    void aNameSavedBeforeIsNotStoredTwice() {
        fillTheList();
        if (QTest::currentTestFailed()) return;
        const QString name = nameOf(resultEntry(*m_run, 0));
        QVERIFY(m_run->context().database->addSavedName(fromQString(name)).ok());
        keep(0);
        QCOMPARE(storedNames(), QStringList({name}));
        QVERIFY(keepBox(*m_run)->toPlainText().contains(name));
    }

    void anEntryDeletedFromTheBoxByHandCanBeKeptAgain() {
        fillTheList();
        if (QTest::currentTestFailed()) return;
        const QString entry = resultEntry(*m_run, 0);
        keep(0);
        QTextEdit* box = keepBox(*m_run);
        box->selectAll();
        box->textCursor().removeSelectedText();  // the user deletes it
        QCOMPARE(box->toPlainText(), QString());
        keep(0);
        QCOMPARE(box->toPlainText().trimmed(), entry);
        QCOMPARE(storedNames().size(), 1);
    }

    void withoutTheDatabaseKeepingTellsThatTheNameIsNotStored() {
        fillTheList();
        if (QTest::currentTestFailed()) return;
        m_run->context().database.reset();
        keep(0);
        QCOMPARE(m_run->messages.history().size(), std::size_t(1));
        QCOMPARE(m_run->messages.history().back().title, QStringLiteral("增加失败"));
        QVERIFY(m_run->messages.history().back().text.contains(nameOf(resultEntry(*m_run, 0))));
        QVERIFY(keepBox(*m_run)->toPlainText().contains(resultEntry(*m_run, 0)));  // still shown for export
    }

    void deletingSavedNamesAsksFirst() {
        for (const char* name : {"王小明", "李白", "杜甫"})
            QVERIFY(m_run->context().database->addSavedName(std::string(name)).ok());
        showSavedList();

        savedList()->selectRow(1);
        m_run->messages.answerNext(QMessageBox::No);
        triggerSaved("删除此名");
        QCOMPARE(m_run->messages.history().back().text, QStringLiteral("确定要删除自选名字“李白”吗？"));
        QCOMPARE(m_run->messages.history().back().icon, QMessageBox::Question);
        QCOMPARE(listedNames(), QStringList({"王小明", "李白", "杜甫"}));
        m_run->messages.answerNext(QMessageBox::Yes);
        triggerSaved("删除此名");
        QCOMPARE(listedNames(), QStringList({"王小明", "杜甫"}));

        m_run->messages.answerNext(QMessageBox::No);
        triggerSaved("删除全部");
        QCOMPARE(m_run->messages.history().back().text, QStringLiteral("确定要删除全部自选名字吗？"));
        QCOMPARE(storedNames(), QStringList({"王小明", "杜甫"}));
        m_run->messages.answerNext(QMessageBox::Yes);
        triggerSaved("删除全部");
        QVERIFY(storedNames().isEmpty());
        QCOMPARE(listedNames(), QStringList());

        const std::size_t asked = m_run->messages.history().size();
        triggerSaved("删除全部");  // nothing left: nothing to ask
        QCOMPARE(m_run->messages.history().size(), asked);
    }
};

}  // namespace nwb::app

QTEST_MAIN(nwb::app::KeptNamesTest)
#include "kept_names_test.moc"
