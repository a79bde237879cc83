// The main window: profile panel writes, toolbar conditions, exit, tray and the score command.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/naming_controller.h"
#include "app/report_and_saved_list.h"
#include "app/score_page.h"
#include "fortune/ui/five_element_window.h"
#include "generation/ui/profile_panel.h"
#include "knowledge/gbk_codec.h"
#include "knowledge/settings_file.h"
#include "knowledge/ui/qt_text.h"
#include "tests/app/app_test_support.h"

namespace nwb::app {

class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::StartedWorkbench> m_run;

    QByteArray settingsBytes() const { return test::fileBytes(m_run->dataFolder() / "setsoft.ini"); }
    std::string stored(const SettingsKey& key) const { return m_run->context().settings.read(key); }
    QComboBox* box(const char* name) { return m_run->find<QComboBox>(name); }
    void trigger(const char* actionName) {
        QAction* action = m_run->find<QAction>(actionName);
        QVERIFY2(action, actionName);
        action->trigger();
    }

private slots:
    void init() {
        m_run = std::make_unique<test::StartedWorkbench>();
        QVERIFY(m_run->start());
    }
    void cleanup() { m_run.reset(); }

    void theProfilePanelOffersItsItemsAndStartValues() {
        QVERIFY(m_run->find<QRadioButton>("单选框选择男")->isChecked());
        QVERIFY(!m_run->find<QRadioButton>("单选框选择女")->isChecked());
        QCOMPARE(box("组合框10_血型")->currentText(), QStringLiteral("血型"));
        QCOMPARE(box("组合框10_血型")->count(), 5);
        QCOMPARE(box("组合框出生日1")->currentText(), QStringLiteral("生日"));
        QCOMPARE(box("组合框出生日1")->itemText(1), QStringLiteral("预产期"));
        QCOMPARE(box("组合框年1")->count(), 91);
        QCOMPARE(box("组合框年1")->itemText(90), QStringLiteral("2060"));
        QCOMPARE(box("组合框月1")->itemText(0), QStringLiteral("01"));
        QCOMPARE(box("组合框日1")->count(), 31);
        QCOMPARE(box("组合框时1")->itemText(0), QStringLiteral("01"));
        QCOMPARE(box("组合框时1")->itemText(23), QStringLiteral("00"));
        QCOMPARE(box("组合框分1")->count(), 60);
        QCOMPARE(box("组合框分1")->itemText(59), QStringLiteral("00"));
        QVERIFY(m_run->find<QGroupBox>("分组框18") && m_run->find<QGroupBox>("分组框19"));
    }

    void typingTheSurnameWritesItAndKeepsTheChosenBirthDate() {
        QComboBox* year = box("组合框年1");
        QTest::keyClick(year, Qt::Key_Down);  // the user picks 2025
        QCOMPARE(year->currentText(), QStringLiteral("2025"));
        QLineEdit* surname = m_run->find<QLineEdit>("编辑框_姓1");
        surname->setFocus();
        test::typeText(surname, QStringLiteral("司马"));
        QTRY_COMPARE(stored(kSurnameKey), std::string("司马"));
        QVERIFY(settingsBytes().contains(QByteArray::fromStdString(utf8ToGbkLossy("[编辑框]"))));
        QCOMPARE(year->currentText(), QStringLiteral("2025"));  // not reset to now
        QCOMPARE(stored(kBirthYearKey), "2025");
        QCOMPARE(m_run->context().currentSurname, "");  // only the naming runs set the current surname
    }

    void theSurnameIsWrittenOnceTheTypingPauses() {
        QLineEdit* surname = m_run->find<QLineEdit>("编辑框_姓1");
        surname->setFocus();
        test::typeText(surname, QStringLiteral("欧"));
        test::typeText(surname, QStringLiteral("阳"));
        QCOMPARE(stored(kSurnameKey), "");  // not on every key
        QTRY_COMPARE(stored(kSurnameKey), std::string("欧阳"));
    }

    void aSurnameStillBeingTypedIsWrittenBeforeTheReportReadsIt() {
        QLineEdit* surname = m_run->find<QLineEdit>("编辑框_姓1");
        surname->setFocus();
        test::typeText(surname, QStringLiteral("李"));
        openScoreReport(m_run->context(), m_run->window(), std::string("李白【 90分】"), false);
        QCOMPARE(stored(kSurnameKey), std::string("李"));
        QCOMPARE(m_run->context().currentSurname, std::string("李"));  // the report takes the stored surname
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != &m_run->window() && widget->isVisible()) widget->close();
    }

    void aSurnameStillBeingTypedIsWrittenAtExit_data() {
        QTest::addColumn<bool>("closeWindow");  // otherwise the program object goes away
        QTest::newRow("close box") << true;
        QTest::newRow("end of the program") << false;
    }
    void aSurnameStillBeingTypedIsWrittenAtExit() {
        QFETCH(bool, closeWindow);
        QLineEdit* surname = m_run->find<QLineEdit>("编辑框_姓1");
        surname->setFocus();
        test::typeText(surname, QStringLiteral("张"));
        if (closeWindow) {
            m_run->messages.answerNext(QMessageBox::Yes);
            QVERIFY(m_run->window().close());
        } else {
            m_run->workbench.reset();
        }
        QCOMPARE(SettingsFile(m_run->dataFolder() / "setsoft.ini").read(kSurnameKey), std::string("张"));
    }

    void editingADateBoxWritesItsKey_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::newRow("year outside the list") << "组合框年1"
                                               << "年"
                                               << "2099";
        QTest::newRow("year before the list") << "组合框年1"
                                              << "年"
                                              << "1969";
        QTest::newRow("month") << "组合框月1"
                               << "月"
                               << "11";
        QTest::newRow("day") << "组合框日1"
                             << "日"
                             << "31";
        QTest::newRow("hour") << "组合框时1"
                              << "时"
                              << "00";
        QTest::newRow("minute, any text") << "组合框分1"
                                          << "分"
                                          << "7x";
    }
    void editingADateBoxWritesItsKey() {
        QFETCH(QString, box);
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QComboBox* edited = m_run->window().findChild<QComboBox*>(box);
        edited->lineEdit()->clear();
        test::typeText(edited->lineEdit(), typed);
        QCOMPARE(edited->currentText(), typed);
        std::string keyName = key.toStdString();
        QCOMPARE(stored({"年月日", keyName}), typed.toStdString());
    }

    void bloodTypeDateKindAndGenderAreWrittenAsChosen() {
        box("组合框10_血型")->setCurrentIndex(3);
        QTest::keyClick(box("组合框10_血型"), Qt::Key_Down);
        QTest::keyClick(box("组合框出生日1"), Qt::Key_Down);
        m_run->window().findChild<QRadioButton*>(QStringLiteral("单选框选择女"))->click();
        QCOMPARE(stored(kBloodTypeKey), std::string("AB型"));
        QCOMPARE(stored(kDateKindKey), std::string("预产期"));
        QCOMPARE(stored(kGenderKey), std::string("女"));
    }

    void toolbarButtonsSwitchPagesUnderTheirConditions_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("surname");
        QTest::addColumn<bool>("generating");
        QTest::addColumn<int>("page");
        const int stays = static_cast<int>(Page::Intro);
        QTest::newRow("宝宝取名 without surname") << "工具条1_宝宝取名"
                                                  << "" << false << 0;
        QTest::newRow("生辰八字") << "工具条1_生辰八字"
                                  << "" << false << 1;
        QTest::newRow("名字评分") << "工具条1_名字评分"
                                  << "" << true << 3;
        QTest::newRow("自选列表") << "工具条1_自选列表"
                                  << "" << false << 4;
        QTest::newRow("取名知识") << "工具条1_取名知识"
                                  << "" << false << 5;
        QTest::newRow("趣味工具") << "工具条1_趣味工具"
                                  << "" << false << 6;
        QTest::newRow("组合模式 without surname") << "工具条1_组合模式"
                                                  << "" << false << stays;
        QTest::newRow("组合模式 while generating") << "工具条1_组合模式"
                                                   << "王" << true << 2;
        QTest::newRow("诗词模式 without surname") << "工具条1_诗词模式"
                                                  << "" << false << stays;
        QTest::newRow("诗词模式 while generating") << "工具条1_诗词模式"
                                                   << "王" << true << stays;
        QTest::newRow("诗词模式") << "工具条1_诗词模式"
                                  << "王" << false << 8;
        QTest::newRow("取英文名 without surname") << "工具条1_取英文名"
                                                  << "" << false << stays;
        QTest::newRow("取英文名 while generating") << "工具条1_取英文名"
                                                   << "王" << true << stays;
        QTest::newRow("取英文名") << "工具条1_取英文名"
                                  << "王" << false << 7;
        QTest::newRow("取小名 while generating") << "工具条1_取小名"
                                                 << "王" << true << stays;
        QTest::newRow("取小名") << "工具条1_取小名"
                                << "王" << false << 9;
    }
    void toolbarButtonsSwitchPagesUnderTheirConditions() {
        QFETCH(QString, button);
        QFETCH(QString, surname);
        QFETCH(bool, generating);
        QFETCH(int, page);
        m_run->context().currentSurname = std::string(surname.toStdString());
        m_run->window().profile().generateButton().setEnabled(!generating);
        m_run->window().findChild<QAction*>(button)->trigger();
        QCOMPARE(m_run->window().pages().currentIndex(), page);
    }

    void theSavedListButtonAsksForAReloadFirst() {
        QSignalSpy reload(&m_run->window(), &MainWindow::savedListReloadRequested);
        trigger("工具条1_自选列表");
        QCOMPARE(reload.count(), 1);
    }

    void theFiveElementButtonOpensOneAnalysisWindow() {
        QAction* button = m_run->find<QAction>("工具条1_五行分析");
        QCOMPARE(button->text(), QStringLiteral("五行分析"));
        QVERIFY(button->isEnabled());
        button->trigger();
        auto windows = m_run->window().findChildren<fortune_ui::FiveElementWindow*>();
        QCOMPARE(windows.size(), 1);
        QVERIFY(windows.front()->isVisible() && !windows.front()->isModal());
        QCOMPARE(windows.front()->windowTitle(), QStringLiteral("五行分析"));
        QTRY_VERIFY(windows.front()->filled());
        // A second press charts the profile as it stands now, in place of the open window.
        button->trigger();
        QTRY_COMPARE(m_run->window().findChildren<fortune_ui::FiveElementWindow*>().size(), 1);
    }

    void eachToolbarButtonHasItsOwnCaption() {
        QStringList captions;
        for (QAction* action : m_run->window().findChildren<QAction*>())
            if (action->objectName().startsWith(QStringLiteral("工具条1_"))) captions << action->text();
        QVERIFY(!captions.isEmpty());
        QCOMPARE(QSet<QString>(captions.begin(), captions.end()).size(), captions.size());
    }

    void tabsShowWhatTheirNamesSayHoweverTheyAreReached() {
        QTabWidget& pages = m_run->window().pages();
        // 生辰八字 by its tab: the chart of the profile's birth, with its eight characters.
        pages.setCurrentIndex(static_cast<int>(Page::BirthChart));
        auto* chart = m_run->window().page(Page::BirthChart).findChild<fortune_ui::FiveElementWindow*>();
        QVERIFY(chart);
        QVERIFY(chart->isVisibleTo(&m_run->window()) && !chart->isWindow());
        QTRY_VERIFY(chart->filled());
        QVERIFY(chart->findChild<QPlainTextEdit*>(QStringLiteral("编辑框_分析"))
                    ->toPlainText()
                    .contains(QStringLiteral("八字四柱")));
        // 取名知识 by its tab: the article list it points at is filled.
        pages.setCurrentIndex(static_cast<int>(Page::Knowledge));
        auto* articles =
            m_run->window().page(Page::Knowledge).findChild<QTreeWidget*>(QStringLiteral("树型框1"));
        QTRY_VERIFY(articles->topLevelItemCount() > 0);
        // 趣味工具 opens its almanac on this year (the test clock's).
        QCOMPARE(
            m_run->window().page(Page::Tools).findChild<QSpinBox*>(QStringLiteral("年份框黄道吉日"))->value(),
            m_run->clock.now().date().year());
    }

    void changingThePageKeepsTheGenerateCaption() {
        m_run->window().profile().generateButton().setText(QStringLiteral("暂停"));
        QSignalSpy changed(&m_run->window(), &MainWindow::pageChanged);
        m_run->window().showPage(Page::Naming);
        QCOMPARE(m_run->window().profile().generateButton().text(), QStringLiteral("暂停"));
        QCOMPARE(changed.count(), 1);
    }

    void theIntroductionStaysReachableFromTheToolbar() {
        QTabWidget& pages = m_run->window().pages();
        const int intro = static_cast<int>(Page::Intro);
        m_run->find<QLineEdit>("编辑框_姓1")->setText(QStringLiteral("王"));
        m_run->window().profile().generateButton().click();  // 生成 hides the introduction
        m_run->window().naming().stop();
        QVERIFY(!pages.isTabVisible(intro));
        trigger("工具条1_软件介绍");
        QVERIFY(pages.isTabVisible(intro));
        QCOMPARE(m_run->window().currentPage(), Page::Intro);
        QCOMPARE(m_run->find<QAction>("工具条1_软件介绍")->text(), QStringLiteral("软件介绍"));
    }

    void pagesNotBuiltYetSayTheFeatureIsComing() {
        for (Page page : {Page::Combination, Page::EnglishNames, Page::Poetry, Page::SmallNames}) {
            auto* line = m_run->window().page(page).findChild<QLabel*>(QStringLiteral("标签即将推出"));
            QVERIFY2(line, qPrintable(m_run->window().pages().tabText(static_cast<int>(page))));
            QCOMPARE(line->text(), QStringLiteral("此功能正在制作中，敬请期待。"));
        }
        // Pages with content carry no such line, and the line leaves once a page gets its content.
        QTRY_VERIFY(!m_run->window().page(Page::Naming).findChild<QLabel*>(QStringLiteral("标签即将推出")));
        QTRY_VERIFY(
            !m_run->window().page(Page::SavedList).findChild<QLabel*>(QStringLiteral("标签即将推出")));
        QWidget& poetry = m_run->window().page(Page::Poetry);
        auto* layout = new QVBoxLayout(&poetry);
        layout->addWidget(new QLabel(QStringLiteral("content")));
        QTRY_VERIFY(!poetry.findChild<QLabel*>(QStringLiteral("标签即将推出")));
    }

    void exitAnsweredNoKeepsEverything_data() {
        QTest::addColumn<bool>("fromTrayMenu");
        QTest::newRow("close box") << false;
        QTest::newRow("tray menu 退出") << true;
    }
    void exitAnsweredNoKeepsEverything() {
        QFETCH(bool, fromTrayMenu);
        MainWindow& window = m_run->window();
        m_run->find<QLineEdit>("编辑框_姓1")->setText(QStringLiteral("王"));
        window.showPage(Page::Score);
        QSignalSpy ended(&window, &MainWindow::programEnded);
        m_run->messages.answerNext(QMessageBox::No);
        if (fromTrayMenu) {
            window.trayMenu().findChild<QAction*>(QStringLiteral("退出"))->trigger();
        } else {
            QVERIFY(!window.close());
        }
        QCOMPARE(m_run->messages.history().back().title, QStringLiteral("询问"));
        QCOMPARE(m_run->messages.history().back().text, QStringLiteral("您确定要退出程序吗？"));
        QCOMPARE(m_run->messages.history().back().icon, QMessageBox::Question);
        QVERIFY(window.isVisible());
        QCOMPARE(window.currentPage(), Page::Score);
        QCOMPARE(m_run->find<QLineEdit>("编辑框_姓1")->text(), QStringLiteral("王"));
        QVERIFY(m_run->context().database != nullptr);
        QCOMPARE(ended.count(), 0);
    }

    void exitAnsweredYesAsksOnceAndEndsTheProgram_data() { exitAnsweredNoKeepsEverything_data(); }
    void exitAnsweredYesAsksOnceAndEndsTheProgram() {
        QFETCH(bool, fromTrayMenu);
        MainWindow& window = m_run->window();
        QSignalSpy ended(&window, &MainWindow::programEnded);
        m_run->messages.answerNext(QMessageBox::Yes);
        if (fromTrayMenu) {
            window.trayMenu().findChild<QAction*>(QStringLiteral("退出"))->trigger();
        } else {
            QVERIFY(window.close());
        }
        QCOMPARE(m_run->messages.history().size(), 1u);
        QCOMPARE(ended.count(), 1);
        QVERIFY(!window.isVisible());
        QVERIFY(!window.trayIcon().isVisible());
        QVERIFY(m_run->context().database == nullptr);
    }

    void minimisingHidesToTheTrayAndOpenMainWindowRestores() {
        test::StartedWorkbench run;
        QVERIFY(run.start(/*trayAvailable=*/true));
        MainWindow& window = run.window();
        QCOMPARE(window.trayIcon().toolTip(), QStringLiteral("星禾起名软件"));  // the one product name
        QVERIFY(!window.trayIcon().isVisible());
        window.showMinimized();
        QTRY_VERIFY(!window.isVisible());
        QVERIFY(window.trayIcon().isVisible());

        window.trayMenu().findChild<QAction*>(QStringLiteral("打开主窗口"))->trigger();
        QVERIFY(window.isVisible());
        QVERIFY(!window.isMinimized() && !window.isMaximized());
        QVERIFY(window.trayIcon().isVisible());  // stays until the program ends

        window.showMinimized();
        QTRY_VERIFY(!window.isVisible());
        emit window.trayIcon().activated(QSystemTrayIcon::Trigger);  // a single click does nothing
        QVERIFY(!window.isVisible());
        emit window.trayIcon().activated(QSystemTrayIcon::DoubleClick);
        QVERIFY(window.isVisible());
        QVERIFY(!window.isMinimized());

        // 退出 from the tray while the window is hidden there ends the program too.
        window.showMinimized();
        QTRY_VERIFY(!window.isVisible());
        QSignalSpy ended(&window, &MainWindow::programEnded);
        run.messages.answerNext(QMessageBox::Yes);
        window.trayMenu().findChild<QAction*>(QStringLiteral("退出"))->trigger();
        QCOMPARE(ended.count(), 1);
        QVERIFY(!window.trayIcon().isVisible());
    }

    void withoutATrayMinimisingKeepsTheWindowReachable() {
        MainWindow& window = m_run->window();  // started without a tray
        window.showMinimized();
        QCoreApplication::processEvents();  // lets a deferred hide run, if there were one
        QVERIFY(window.isVisible());
        QVERIFY(window.isMinimized());
        QVERIFY(!window.trayIcon().isVisible());
    }

    void theWindowDefinesItsThreePopUpMenus() {
        MainWindow& window = m_run->window();
        auto items = [](QMenu& menu) {
            QStringList texts;
            for (QAction* action : menu.actions()) texts << action->text();
            return texts;
        };
        QCOMPARE(items(window.trayMenu()), QStringList({"打开主窗口", "软件更新", "退出"}));
        QCOMPARE(items(window.resultMenu()), QStringList({"名字评分", "复制此名", "加入列表", "查看自选"}));
        QCOMPARE(items(window.savedMenu()), QStringList({"查看评分", "删除此名", "删除全部"}));
    }

    void startScoringSetsTheReportSubject_data() {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("subjectStart");
        QTest::addColumn<QString>("reading");
        // 王小明: grids as in the numerology rules, three talents 土金木 (平, -2) in the built-in table.
        QTest::newRow("王小明") << "王"
                                << "小明"
                                << "王小明【 86分】"
                                << "wáng xiǎo míng";
        // 䶮 (U+4DAE) is outside GBK: the page scores it like any other character.
        QTest::newRow("龚䶮") << "龚"
                              << "䶮"
                              << "龚䶮【"
                              << "gōng yǎn";
    }
    void startScoringSetsTheReportSubject() {
        QFETCH(QString, surname);
        QFETCH(QString, given);
        QFETCH(QString, subjectStart);
        QFETCH(QString, reading);
        std::string subject;
        m_run->window().scorePage().setReportOpener(
            [&subject](const std::string& asked) { subject = asked; });
        m_run->find<QLineEdit>("编辑框_姓1")->setText(surname);
        m_run->find<QLineEdit>("编辑框姓名评分")->setText(given);
        QTest::mouseClick(m_run->find<QPushButton>("按钮名字评分"), Qt::LeftButton);
        const QString shown = toQString(subject);
        QVERIFY2(shown.startsWith(subjectStart) && shown.endsWith(QStringLiteral("分】")), qPrintable(shown));
        QCOMPARE(m_run->find<QLabel>("标签评分结果")->text(), shown);
        QCOMPARE(m_run->find<QLabel>("标签评分拼音")->text(), reading);
        QVERIFY(m_run->messages.history().empty());
    }

    void aNameThatCannotBeScoredIsToldAndClearsTheOldResult_data() {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("why");
        const QString badSurname = QStringLiteral("请输入一到两个汉字的姓氏");
        const QString badName = QStringLiteral("名字须为二到四个汉字，且每个字都在字库中");
        QTest::newRow("Latin surname") << "Li"
                                       << "小明" << badSurname;
        QTest::newRow("no surname") << ""
                                    << "小明" << badSurname;
        QTest::newRow("three-character surname") << "司马欧"
                                                 << "明" << badSurname;
        QTest::newRow("no given name") << "王"
                                       << ""
                                       << "请输入宝宝的名字";
        QTest::newRow("Latin given name") << "王"
                                          << "Tom" << badName;
        QTest::newRow("blank first") << "王"
                                     << " 明" << badName;
        QTest::newRow("character not in the tables") << "王"
                                                     << "〇" << badName;
        QTest::newRow("too long") << "欧阳"
                                  << "小明明" << badName;
    }
    void aNameThatCannotBeScoredIsToldAndClearsTheOldResult() {
        QFETCH(QString, surname);
        QFETCH(QString, given);
        QFETCH(QString, why);
        int opened = 0;
        m_run->window().scorePage().setReportOpener([&opened](const std::string&) { ++opened; });
        m_run->find<QLineEdit>("编辑框_姓1")->setText(QStringLiteral("王"));
        m_run->find<QLineEdit>("编辑框姓名评分")->setText(QStringLiteral("小明"));
        QTest::mouseClick(m_run->find<QPushButton>("按钮名字评分"), Qt::LeftButton);
        QCOMPARE(opened, 1);

        m_run->find<QLineEdit>("编辑框_姓1")->setText(surname);
        m_run->find<QLineEdit>("编辑框姓名评分")->setText(given);
        QTest::mouseClick(m_run->find<QPushButton>("按钮名字评分"), Qt::LeftButton);
        QCOMPARE(m_run->messages.history().size(), std::size_t(1));
        QCOMPARE(m_run->messages.history().back().text, why);
        QCOMPARE(m_run->messages.history().back().title, QStringLiteral("无法评分"));
        QCOMPARE(m_run->find<QLabel>("标签评分结果")->text(), QString());  // 王小明's score is gone
        QCOMPARE(opened, 1);
    }

    void startScoringOpensAnInstalledReport() {
        int opened = 0;
        std::string subject;
        m_run->window().scorePage().setReportOpener([&opened, &subject](const std::string& asked) {
            ++opened;
            subject = asked;
        });
        m_run->find<QLineEdit>("编辑框_姓1")->setText(QStringLiteral("欧阳"));
        m_run->find<QLineEdit>("编辑框姓名评分")->setText(QStringLiteral("小明"));
        QTest::mouseClick(m_run->find<QPushButton>("按钮名字评分"), Qt::LeftButton);
        QCOMPARE(opened, 1);
        QVERIFY(subject.starts_with(std::string("欧阳小明【")));
    }
};

}  // namespace nwb::app

QTEST_MAIN(nwb::app::MainWindowTest)
#include "main_window_test.moc"
