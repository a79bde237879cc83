// The name generator in the window: run control of 按钮生成 and 按钮停止, the four timers, the
// filters of the profile panel and the page change, driven offscreen with a seeded source.
#include <QSet>

#include "app/naming_controller.h"
#include "generation/ui/generator_filters.h"
#include "generation/ui/generator_run.h"
#include "generation/ui/profile_panel.h"
#include "knowledge/settings_file.h"
#include "knowledge/ui/qt_text.h"
#include "tests/app/generator_test_support.h"

namespace nwb::app {

using namespace test;

class GeneratorRunTest : public QObject {
    Q_OBJECT

    std::unique_ptr<StartedWorkbench> m_run;

    QTimer* timer(const char* name) { return m_run->find<QTimer>(name); }
    QString caption() { return generateButton(*m_run)->text(); }
    void waitForEntries(int count) { QTRY_VERIFY_WITH_TIMEOUT(resultCount(*m_run) >= count, kTickWaitMs); }

private slots:
    void init() {
        m_run = startOnNamingPage(QStringLiteral("王"));
        QVERIFY(m_run);
    }
    void cleanup() { m_run.reset(); }

    void theControlsStartWithTheirItemsAndValues() {
        m_run.reset();
        m_run = startOnNamingPage(QStringLiteral("王"), std::nullopt);  // the program's own ticks
        QVERIFY(m_run);
        QComboBox* length = m_run->find<QComboBox>("组合框设置名字个数");
        QCOMPARE(length->currentText(), QStringLiteral("三字"));
        QCOMPARE(length->itemText(0), QStringLiteral("二字"));
        QComboBox* position = m_run->find<QComboBox>("组合框名字限定字位数");
        QCOMPARE(position->currentText(), QStringLiteral("2"));
        QCOMPARE(position->itemText(1), QStringLiteral("3"));
        QCOMPARE(m_run->find<QLineEdit>("编辑框限定字")->text(), QStringLiteral("玉"));
        QCOMPARE(m_run->find<QLineEdit>("编辑框分数")->text(), QStringLiteral("90"));
        QCOMPARE(m_run->find<QCheckBox>("选择框自定义分数")->text(), QStringLiteral("自动挑选评分为："));
        QCOMPARE(m_run->find<QCheckBox>("选择框第三个字")->text(), QStringLiteral("第三个字五行限定"));
        for (const char* name :
             {"时钟取2个字男名字", "时钟取2个字女名字", "时钟取3个字男名字", "时钟取3个字女名字"}) {
            QVERIFY2(timer(name) && !timer(name)->isActive(), name);
            QCOMPARE(timer(name)->interval(), 30);
        }
    }

    void aCheckBoxEnablesItsControls_data() {
        QTest::addColumn<QString>("surname");  // one for which the row is part of the name
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("controls");
        QTest::newRow("第二个字") << "王"
                                  << "选择框第二个字"
                                  << QStringList{"单选框金1", "单选框木1", "单选框水1", "单选框火1",
                                                 "单选框土1"};
        QTest::newRow("第三个字") << "王"
                                  << "选择框第三个字"
                                  << QStringList{"单选框金2", "单选框木2", "单选框水2", "单选框火2",
                                                 "单选框土2"};
        QTest::newRow("第四个字") << "欧阳"
                                  << "选择框第四个字"
                                  << QStringList{"单选框金3", "单选框木3", "单选框水3", "单选框火3",
                                                 "单选框土3"};
        QTest::newRow("自定义名字") << "王"
                                    << "选择框自定义名字"
                                    << QStringList{"组合框名字限定字位数", "编辑框限定字"};
    }
    void aCheckBoxEnablesItsControls() {
        QFETCH(QString, surname);
        QFETCH(QString, box);
        QFETCH(QStringList, controls);
        m_run->find<QLineEdit>("编辑框_姓1")->setText(surname);
        auto* check = m_run->window().findChild<QCheckBox*>(box);
        for (int round = 0; round < 2; ++round) {
            QTest::mouseClick(check, Qt::LeftButton);
            for (const QString& name : controls) {
                QWidget* control = m_run->window().findChild<QWidget*>(name);
                QVERIFY2(control, qPrintable(name));
                QCOMPARE(control->isEnabled(), check->isChecked());
            }
        }
    }

    void theFiltersReachTheGeneratorOptions_data() {
        QTest::addColumn<bool>("ticked");       // 选择框第二个字
        QTest::addColumn<bool>("chooseWater");  // 单选框水1, chosen while the box was ticked
        QTest::addColumn<bool>("drawsWater");
        QTest::newRow("ticked with an element") << true << true << true;
        QTest::newRow("ticked, no element chosen: the gender pool") << true << false << false;
        QTest::newRow("chosen, then unticked: only the box turns it on") << false << true << false;
        QTest::newRow("untouched") << false << false << false;
    }
    void theFiltersReachTheGeneratorOptions() {
        QFETCH(bool, ticked);
        QFETCH(bool, chooseWater);
        QFETCH(bool, drawsWater);
        auto* box = m_run->find<QCheckBox>("选择框第二个字");
        box->setChecked(true);
        if (chooseWater) QTest::mouseClick(m_run->find<QRadioButton>("单选框水1"), Qt::LeftButton);
        box->setChecked(ticked);
        m_run->find<QCheckBox>("选择框自定义名字")->setChecked(true);
        m_run->find<QLineEdit>("编辑框限定字")->setText(QStringLiteral("兰"));
        m_run->find<QCheckBox>("选择框自定义分数")->setChecked(true);
        m_run->find<QLineEdit>("编辑框分数")->setText(QStringLiteral("８９"));  // as an input method types it

        const ui::GeneratorFilters& filters = m_run->window().naming().filters();
        const GeneratorOptions options = filters.filterOptions(1);
        QCOMPARE(options.firstElement == std::optional<Element>(Element::Water), drawsWater);
        QCOMPARE(options.firstElement.has_value(), drawsWater);
        QVERIFY(!options.secondElement);
        QCOMPARE(filters.elementBoxTicked(1), ticked);  // a ticked box fills the element pools
        QVERIFY(options.fixedCharacter);
        QCOMPARE(options.fixedCharacter->position, 2);
        QCOMPARE(options.fixedCharacter->text, std::string("兰"));
        QVERIFY(options.minScore == std::optional<double>(89));
    }

    void aThresholdThatIsNoScoreIsRefusedAndStartsNothing() {
        chooseRun(*m_run, false, QStringLiteral("二字"));
        m_run->find<QCheckBox>("选择框自定义分数")->setChecked(true);
        auto* threshold = m_run->find<QLineEdit>("编辑框分数");
        for (const QString& text : {QStringLiteral("abc"), QStringLiteral("90分"), QString()}) {
            threshold->setText(text);
            clickGenerate(*m_run);
            QCOMPARE(caption(), QStringLiteral("生成"));
            QVERIFY(!timer("时钟取2个字女名字")->isActive());
            QVERIFY2(!m_run->messages.history().empty(), qPrintable(text));
            QVERIFY2(m_run->messages.history().back().text.contains(QStringLiteral("0 到 100")),
                     qPrintable(text));
        }
    }

    void enterStartsTheRunAndTabFollowsTheProfile() {
        chooseRun(*m_run, false, QStringLiteral("二字"));
        auto* surname = m_run->find<QLineEdit>("编辑框_姓1");
        QTest::keyClick(surname, Qt::Key_Return);  // Enter in the form: its main action
        QCOMPARE(caption(), QStringLiteral("暂停"));
        QTest::keyClick(m_run->find<QLineEdit>("编辑框分数"), Qt::Key_Enter);
        QCOMPARE(caption(), QStringLiteral("继续"));
        QTest::keyClick(generateButton(*m_run), Qt::Key_Return);  // Enter on a focused button
        QCOMPARE(caption(), QStringLiteral("暂停"));
        QTest::keyClick(m_run->find<QPushButton>("按钮停止"), Qt::Key_Return);
        QCOMPARE(caption(), QStringLiteral("生成"));

        // Tab: the profile's first row, then the filters, then the buttons at the end of their row.
        QStringList order;
        QWidget* widget = surname;
        do {
            if (widget->focusPolicy() & Qt::TabFocus) order << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != surname);
        const QStringList expected = {"编辑框_姓1",         "组合框分1",  "选择框第二个字", "选择框第四个字",
                                      "组合框设置名字个数", "编辑框分数", "编辑框限定字",   "按钮生成",
                                      "按钮停止",           "按钮导出"};
        for (qsizetype i = 0; i + 1 < expected.size(); ++i)
            QVERIFY2(order.indexOf(expected[i]) < order.indexOf(expected[i + 1]),
                     qPrintable(expected[i] + QStringLiteral(" before ") + expected[i + 1]));
    }

    void aRunWithNoNewNameLeftEndsAndSaysHowManyThereAre() {
        chooseRun(*m_run, false, QStringLiteral("三字"));
        m_run->find<QCheckBox>("选择框自定义分数")->setChecked(true);
        m_run->find<QLineEdit>("编辑框分数")->setText(QStringLiteral("90"));
        m_run->find<QCheckBox>("选择框自定义名字")->setChecked(true);
        m_run->find<QComboBox>("组合框名字限定字位数")->setCurrentIndex(0);
        m_run->find<QLineEdit>("编辑框限定字")->setText(QStringLiteral("思"));
        m_run->find<QCheckBox>("选择框第三个字")->setChecked(true);
        QTest::mouseClick(m_run->find<QRadioButton>("单选框水2"), Qt::LeftButton);
        clickGenerate(*m_run);
        QCOMPARE(caption(), QStringLiteral("暂停"));
        QTRY_COMPARE_WITH_TIMEOUT(caption(), QStringLiteral("生成"), 60000);
        QVERIFY(!timer("时钟取3个字女名字")->isActive());
        const int listed = resultCount(*m_run);
        QVERIFY(listed > 0);
        QVERIFY(!m_run->messages.history().empty());
        const QString told = m_run->messages.history().back().text;
        QVERIFY2(told.contains(QStringLiteral("共有 %1 个名字").arg(listed)), qPrintable(told));
        for (int row = 0; row < listed; ++row)
            QCOMPARE(resultEntry(*m_run, row).mid(1, 1), QStringLiteral("思"));
    }

    void threeClicksPauseAndResumeAndOnlyTheFirstClearsTheList() {
        chooseRun(*m_run, false, QStringLiteral("二字"));
        clickGenerate(*m_run);
        QCOMPARE(caption(), QStringLiteral("暂停"));
        QCOMPARE(m_run->context().currentSurname, std::string("王"));
        QVERIFY(timer("时钟取2个字女名字")->isActive());
        QVERIFY(!timer("时钟取2个字男名字")->isActive() && !timer("时钟取3个字女名字")->isActive());
        waitForEntries(3);
        QVERIFY(resultEntry(*m_run, 0).startsWith(QStringLiteral("王")));

        clickGenerate(*m_run);
        QCOMPARE(caption(), QStringLiteral("继续"));
        QVERIFY(!timer("时钟取2个字女名字")->isActive());
        const int paused = resultCount(*m_run);
        QVERIFY(paused >= 3);

        clickGenerate(*m_run);
        QCOMPARE(caption(), QStringLiteral("暂停"));
        QVERIFY(resultCount(*m_run) >= paused);  // resuming keeps the list
        waitForEntries(paused + 2);

        clickStop(*m_run);
        QCOMPARE(caption(), QStringLiteral("生成"));
        QVERIFY(!timer("时钟取2个字女名字")->isActive());
        const int stopped = resultCount(*m_run);
        clickGenerate(*m_run);  // a new run starts with an empty list
        QVERIFY(resultCount(*m_run) < stopped);
        QCOMPARE(m_run->context().settings.read(kSurnameKey), std::string("王"));
    }

    void aSurnameThatIsNotOneOrTwoChineseCharactersIsToldAndNothingRuns_data() {
        QTest::addColumn<QString>("surname");
        QTest::newRow("Latin letters") << "Li";
        QTest::newRow("empty") << "";
        QTest::newRow("digits") << "12";
        QTest::newRow("three characters") << "司马欧";
        QTest::newRow("a character not in the tables") << "〇";
    }
    void aSurnameThatIsNotOneOrTwoChineseCharactersIsToldAndNothingRuns() {
        QFETCH(QString, surname);
        m_run->window().show();
        m_run->window().activateWindow();
        m_run->window().showPage(Page::Intro);
        m_run->find<QLineEdit>("编辑框_姓1")->setText(surname);
        m_run->find<QCheckBox>("选择框第二个字")->setFocus();
        int combinationRuns = 0;
        m_run->window().naming().setModeGenerator(Page::Combination,
                                                  [&combinationRuns] { ++combinationRuns; });

        clickGenerate(*m_run);
        QCOMPARE(m_run->messages.history().size(), std::size_t(1));
        QCOMPARE(m_run->messages.history().back().text, QStringLiteral("请输入一到两个汉字的姓氏"));
        QCOMPARE(caption(), QStringLiteral("生成"));
        QVERIFY(!m_run->window().naming().run().anyRunning());
        QCOMPARE(m_run->window().currentPage(), Page::Intro);  // nothing else happened
        QVERIFY(m_run->window().pages().isTabVisible(static_cast<int>(Page::Intro)));
        QTRY_VERIFY(m_run->find<QLineEdit>("编辑框_姓1")->hasFocus());

        m_run->window().showPage(Page::Combination);  // a mode that puts the surname in its names
        clickGenerate(*m_run);
        QCOMPARE(combinationRuns, 0);
        QCOMPARE(m_run->messages.history().size(), std::size_t(2));
    }

    void generatingFromTheIntroductionGoesToPageZero() {
        m_run->window().showPage(Page::Intro);
        clickGenerate(*m_run);
        QCOMPARE(m_run->window().currentPage(), Page::Naming);
        QVERIFY(!m_run->window().pages().isTabVisible(static_cast<int>(Page::Intro)));
        QCOMPARE(caption(), QStringLiteral("暂停"));
    }

    void theButtonShowsTheRunOnEveryPageAndPausesItThere() {
        clickGenerate(*m_run);
        QVERIFY(timer("时钟取3个字男名字")->isActive());
        m_run->window().showPage(Page::BirthChart);
        QCOMPARE(caption(), QStringLiteral("暂停"));
        const int before = resultCount(*m_run);
        waitForEntries(before + 2);  // still listing while another page shows

        clickGenerate(*m_run);  // pauses the run from this page; the list stays
        QCOMPARE(caption(), QStringLiteral("继续"));
        QVERIFY(!timer("时钟取3个字男名字")->isActive());
        const int paused = resultCount(*m_run);
        QVERIFY(paused > 0);
        m_run->window().showPage(Page::Score);
        QCOMPARE(caption(), QStringLiteral("继续"));
        clickGenerate(*m_run);
        QCOMPARE(caption(), QStringLiteral("暂停"));
        QCOMPARE(m_run->window().currentPage(), Page::Score);
        QVERIFY(resultCount(*m_run) >= paused);  // resumed, not started afresh
        waitForEntries(paused + 2);

        clickStop(*m_run);
        QCOMPARE(caption(), QStringLiteral("生成"));
        m_run->window().showPage(Page::Naming);
        QCOMPARE(caption(), QStringLiteral("生成"));
    }

    void theThresholdListsNamesScoringAtLeastIt_data() {
        QTest::addColumn<QString>("threshold");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>(
            "lowest");  // no listed name scores less, and one scoring exactly that is listed
        QTest::newRow("89 keeps 89") << "89" << 25 << 89;
        QTest::newRow("full-width digits") << "８９" << 25 << 89;
        QTest::newRow("100 lists the perfect names") << "100" << 5 << 100;
    }
    void theThresholdListsNamesScoringAtLeastIt() {
        QFETCH(QString, threshold);
        QFETCH(int, entries);
        QFETCH(int, lowest);
        chooseRun(*m_run, false, QStringLiteral("三字"));
        m_run->find<QCheckBox>("选择框自定义分数")->setChecked(true);
        m_run->find<QLineEdit>("编辑框分数")->setText(threshold);
        clickGenerate(*m_run);
        waitForEntries(entries);
        clickStop(*m_run);
        bool listed = false;
        for (int row = 0; row < resultCount(*m_run); ++row) {
            const int score = scoreOf(resultEntry(*m_run, row));
            QVERIFY2(score >= lowest, qPrintable(resultEntry(*m_run, row)));
            listed = listed || score == lowest;
        }
        QVERIFY(listed);
    }

    void aStoppedThreeCharacterRunNeverRepeatsANameWhenStartedAgain() {
        chooseRun(*m_run, false, QStringLiteral("三字"));
        clickGenerate(*m_run);
        waitForEntries(40);
        clickStop(*m_run);
        QSet<QString> first;
        for (int row = 0; row < resultCount(*m_run); ++row) first.insert(nameOf(resultEntry(*m_run, row)));
        QCOMPARE(first.size(), resultCount(*m_run));

        clickGenerate(*m_run);
        QCOMPARE(resultCount(*m_run), 0);
        waitForEntries(40);
        clickStop(*m_run);
        for (int row = 0; row < resultCount(*m_run); ++row) {
            const QString name = nameOf(resultEntry(*m_run, row));
            QVERIFY2(!first.contains(name), qPrintable(name));
        }
    }

    void theFixedCharacterCountsCharactersOfTheFullName_data() {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QStringList>("positions");  // what the position box offers
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("at");  // where 玉 stands in the full name, from 0
        QTest::newRow("王, 2") << "王" << QStringList{"2", "3"} << 0 << 1;
        QTest::newRow("王, 3") << "王" << QStringList{"2", "3"} << 1 << 2;
        QTest::newRow("欧阳, 3") << "欧阳" << QStringList{"3", "4"} << 0 << 2;
        QTest::newRow("欧阳, 4") << "欧阳" << QStringList{"3", "4"} << 1 << 3;
    }
    void theFixedCharacterCountsCharactersOfTheFullName() {
        QFETCH(QString, surname);
        QFETCH(QStringList, positions);
        QFETCH(int, chosen);
        QFETCH(int, at);
        m_run->find<QLineEdit>("编辑框_姓1")->setText(surname);
        chooseRun(*m_run, false, QStringLiteral("三字"));
        QTest::mouseClick(m_run->find<QCheckBox>("选择框自定义名字"), Qt::LeftButton);
        QComboBox* position = m_run->find<QComboBox>("组合框名字限定字位数");
        QCOMPARE(QStringList({position->itemText(0), position->itemText(1)}), positions);
        position->setCurrentIndex(chosen);
        clickGenerate(*m_run);
        waitForEntries(10);
        clickStop(*m_run);
        for (int row = 0; row < resultCount(*m_run); ++row) {
            const QString name = nameOf(resultEntry(*m_run, row));
            QVERIFY2(name.startsWith(surname) && name.size() == surname.size() + 2 && name.at(at) == u'玉',
                     qPrintable(name));
        }
    }

    void theElementRowsCountCharactersOfTheFullName() {
        auto enabled = [this](const char* name) { return m_run->find<QWidget>(name)->isEnabled(); };
        QVERIFY(enabled("选择框第二个字") && enabled("选择框第三个字") && !enabled("选择框第四个字"));

        m_run->find<QLineEdit>("编辑框_姓1")->setText(QStringLiteral("欧阳"));
        QVERIFY(!enabled("选择框第二个字") && enabled("选择框第三个字") && enabled("选择框第四个字"));
        QVERIFY(!enabled("单选框水3"));
        QTest::mouseClick(m_run->find<QCheckBox>("选择框第三个字"), Qt::LeftButton);
        QTest::mouseClick(m_run->find<QRadioButton>("单选框水2"), Qt::LeftButton);
        QTest::mouseClick(m_run->find<QCheckBox>("选择框第四个字"), Qt::LeftButton);
        QVERIFY(enabled("单选框水3"));
        QTest::mouseClick(m_run->find<QRadioButton>("单选框木3"), Qt::LeftButton);
        chooseRun(*m_run, true, QStringLiteral("三字"));
        clickGenerate(*m_run);
        waitForEntries(10);
        clickStop(*m_run);
        const QString water = toQString(m_run->context().elementPools.pool(Element::Water));
        const QString wood = toQString(m_run->context().elementPools.pool(Element::Wood));
        for (int row = 0; row < resultCount(*m_run); ++row) {
            const QString name = nameOf(resultEntry(*m_run, row));
            QVERIFY2(name.size() == 4 && name.startsWith(QStringLiteral("欧阳")) &&
                         water.contains(name.at(2)) && wood.contains(name.at(3)),
                     qPrintable(name));
        }

        // Back to a one-character surname: 第四个字 is out of the name again, its choice kept but unused.
        m_run->find<QLineEdit>("编辑框_姓1")->setText(QStringLiteral("王"));
        QVERIFY(!enabled("选择框第四个字") && !enabled("单选框木3"));
        QVERIFY(m_run->find<QCheckBox>("选择框第四个字")->isChecked());
    }

    void theSameSeedListsTheSameNames() {
        auto firstEntries = [](StartedWorkbench& run) {
            chooseRun(run, false, QStringLiteral("三字"));
            clickGenerate(run);
            const bool listed = QTest::qWaitFor([&run] { return resultCount(run) >= 5; }, kTickWaitMs);
            clickStop(run);
            if (!listed) return QStringList();
            QStringList entries;
            for (int row = 0; row < 5; ++row) entries << resultEntry(run, row);
            return entries;
        };
        const QStringList first = firstEntries(*m_run);
        QCOMPARE(first.size(), 5);
        m_run.reset();
        m_run = startOnNamingPage(QStringLiteral("王"));  // a new start with the same seed
        QVERIFY(m_run);
        QCOMPARE(firstEntries(*m_run), first);
    }

    void onAnotherPageTheButtonHandsOverToThatPagesMode() {
        int combinationRuns = 0;
        m_run->window().naming().setModeGenerator(Page::Combination,
                                                  [&combinationRuns] { ++combinationRuns; });
        m_run->window().showPage(Page::Combination);
        clickGenerate(*m_run);
        QCOMPARE(combinationRuns, 1);
        m_run->window().showPage(Page::Poetry);  // no mode yet: nothing happens
        clickGenerate(*m_run);
        m_run->window().showPage(Page::Naming);
        clickGenerate(*m_run);
        QCOMPARE(combinationRuns, 1);
        QVERIFY(m_run->window().naming().run().anyRunning());
    }

    void anElementRestrictionDrawsItsCharacterFromThatElement() {
        chooseRun(*m_run, true, QStringLiteral("三字"));
        m_run->find<QCheckBox>("选择框第二个字")->setChecked(true);
        m_run->find<QRadioButton>("单选框水1")->setChecked(true);
        clickGenerate(*m_run);
        waitForEntries(10);
        clickStop(*m_run);
        const QString water = toQString(m_run->context().elementPools.pool(Element::Water));
        QVERIFY(!water.isEmpty());  // the click distributed the boys' pool
        for (int row = 0; row < resultCount(*m_run); ++row) {
            const QString name = nameOf(resultEntry(*m_run, row));
            QVERIFY2(name.size() >= 2 && water.contains(name.at(1)), qPrintable(name));
        }
    }
};

}  // namespace nwb::app

QTEST_MAIN(nwb::app::GeneratorRunTest)
#include "generator_run_test.moc"
