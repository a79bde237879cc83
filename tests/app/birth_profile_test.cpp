// The birth moment of the profile panel: kept across a restart, checked where it is read (the box
// at fault is marked), and the score report's lines for an impossible moment and for the date
// kinds 未知 and 预产期.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "evaluation/ui/score_report_window.h"
#include "generation/ui/profile_panel.h"
#include "knowledge/gbk_codec.h"
#include "knowledge/settings_file.h"
#include "tests/app/app_test_support.h"

namespace nwb::app {

class BirthProfileTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::StartedWorkbench> m_run;

    QComboBox* box(const QString& name) { return m_run->window().findChild<QComboBox*>(name); }
    // Replaces the box's text by typing, as a person does.
    void type(const QString& name, const QString& text) {
        QComboBox* edited = box(name);
        edited->lineEdit()->selectAll();
        QTest::keyClick(edited->lineEdit(), Qt::Key_Delete);
        test::typeText(edited->lineEdit(), text);
    }
    QStringList shownMoment() {
        const ui::ProfilePanel& profile = m_run->window().profile();
        return {profile.year(), profile.month(), profile.day(), profile.hour(), profile.minute()};
    }
    QStringList markedBoxes() {
        QStringList marked;
        for (const char* name : {"组合框年1", "组合框月1", "组合框日1", "组合框时1", "组合框分1"})
            if (box(QString::fromUtf8(name))->property("inputError").toBool())
                marked << QString::fromUtf8(name);
        return marked;
    }
    // Scores 小明 on the score page and returns the text of the report that opens.
    QString reportText() {
        m_run->find<QLineEdit>("编辑框_姓1")->setText(QStringLiteral("王"));
        m_run->window().showPage(Page::Score);
        m_run->find<QLineEdit>("编辑框姓名评分")->setText(QStringLiteral("小明"));
        m_run->find<QPushButton>("按钮名字评分")->click();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* report = qobject_cast<ui::ScoreReportWindow*>(widget);
            if (report && report->isVisible()) {
                const QString text = report->textBox().toPlainText();
                report->close();
                return text;
            }
        }
        return {};
    }

private slots:
    void init() {
        m_run = std::make_unique<test::StartedWorkbench>();
        QVERIFY(m_run->start());
    }
    void cleanup() { m_run.reset(); }

    void theBirthMomentTypedIsShownAgainAfterARestart() {
        const QStringList typed = {"2012", "05", "12", "12", "12"};
        const char* names[] = {"组合框年1", "组合框月1", "组合框日1", "组合框时1", "组合框分1"};
        for (int i = 0; i < 5; ++i) type(QString::fromUtf8(names[i]), typed[i]);
        QVERIFY(m_run->restart());
        QCOMPARE(shownMoment(), typed);
    }

    void genderDateKindAndBloodTypeAreShownAgainAfterARestart() {
        m_run->find<QRadioButton>("单选框选择女")->click();
        box(QStringLiteral("组合框出生日1"))->setCurrentIndex(1);
        box(QStringLiteral("组合框10_血型"))->setCurrentIndex(1);
        QVERIFY(m_run->restart());
        QVERIFY(m_run->find<QRadioButton>("单选框选择女")->isChecked());
        QCOMPARE(m_run->window().profile().dateKind(), QStringLiteral("预产期"));
        QCOMPARE(box(QStringLiteral("组合框10_血型"))->currentText(), QStringLiteral("A型"));
        // And back: each choice is stored, not only the first.
        m_run->find<QRadioButton>("单选框选择男")->click();
        box(QStringLiteral("组合框出生日1"))->setCurrentIndex(0);
        QVERIFY(m_run->restart());
        QVERIFY(m_run->find<QRadioButton>("单选框选择男")->isChecked());
        QCOMPARE(m_run->window().profile().dateKind(), QStringLiteral("生日"));
    }

    void oneEditedBoxKeepsTheWholeMomentItWasPartOf() {
        type(QStringLiteral("组合框日1"), QStringLiteral("15"));  // the clock reads 2024-02-29 07:05
        QVERIFY(m_run->restart());
        QCOMPARE(shownMoment(), QStringList({"2024", "02", "15", "07", "05"}));
    }

    void aStoredMomentThatIsNoMomentGivesWayToNow_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("30 February") << QByteArray("[年月日]\n年=2025\n月=02\n日=30\n时=12\n分=00\n");
        QTest::newRow("hour 24") << QByteArray("[年月日]\n年=2025\n月=02\n日=03\n时=24\n分=00\n");
        QTest::newRow("outside the calendar")
            << QByteArray("[年月日]\n年=2099\n月=02\n日=03\n时=10\n分=00\n");
        QTest::newRow("a field missing") << QByteArray("[年月日]\n年=2025\n月=02\n日=03\n时=10\n");
    }
    void aStoredMomentThatIsNoMomentGivesWayToNow() {
        QFETCH(QByteArray, stored);
        m_run.reset();
        m_run = std::make_unique<test::StartedWorkbench>();
        test::writeFile(m_run->dataFolder() / "setsoft.ini",
                        utf8ToGbkLossy(stored.toStdString()));  // the file is GBK
        QVERIFY(m_run->start());
        QCOMPARE(shownMoment(), QStringList({"2024", "02", "29", "07", "05"}));
        QVERIFY(markedBoxes().isEmpty());
    }

    void anImpossibleMomentMarksTheBoxAtFault_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("why");
        QTest::newRow("30 February") << "组合框日1"
                                     << "30"
                                     << "2024年2月的日期须为1到29";
        QTest::newRow("hour 24") << "组合框时1"
                                 << "24"
                                 << "小时须为0到23";
        QTest::newRow("minute 60") << "组合框分1"
                                   << "60"
                                   << "分钟须为0到59";
        QTest::newRow("month 13") << "组合框月1"
                                  << "13"
                                  << "月份须为1到12";
        QTest::newRow("year outside the calendar") << "组合框年1"
                                                   << "2099"
                                                   << "出生日期须在1901年2月19日至2048年12月31日之间";
    }
    void anImpossibleMomentMarksTheBoxAtFault() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, why);
        const QString before = this->box(box)->currentText();
        type(box, typed);
        QCOMPARE(markedBoxes(), QStringList({box}));
        QCOMPARE(this->box(box)->toolTip(), why);

        const QString report = reportText();
        QVERIFY2(report.contains(QStringLiteral("出生时间无效： ")) && report.contains(why),
                 qPrintable(report));
        QVERIFY(!report.contains(QStringLiteral("四柱")));
        QVERIFY(!report.contains(QStringLiteral("五行缺")));
        QVERIFY(report.contains(QStringLiteral("出生时间无效，无法推算喜用神")));

        type(box, before);
        QVERIFY(markedBoxes().isEmpty());
        QCOMPARE(this->box(box)->toolTip(), QString());
    }

    void theDateKindDecidesWhatTheReportCharts_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("charted");
        QTest::newRow("生日") << "生日"
                              << "农历： 甲辰年正月二十（公历2024年02月29日07时）" << true;
        QTest::newRow("预产期") << "预产期"
                                << "农历： 甲辰年正月二十（公历2024年02月29日07时，按预产期排盘）" << true;
        QTest::newRow("未知") << "未知"
                              << "出生时间： 未知，不排八字" << false;
    }
    void theDateKindDecidesWhatTheReportCharts() {
        QFETCH(QString, kind);
        QFETCH(QString, line);
        QFETCH(bool, charted);
        QComboBox* kinds = box(QStringLiteral("组合框出生日1"));
        kinds->setCurrentIndex(kinds->findText(kind));
        const QStringList lines = reportText().split(QLatin1Char('\n'));
        QVERIFY2(lines.contains(line), qPrintable(lines.mid(0, 5).join(QLatin1Char('|'))));
        QCOMPARE(lines.contains(QStringLiteral("四柱： 甲辰年，丙寅月，癸亥日，丙辰时")), charted);
        QCOMPARE(lines.contains(QStringLiteral("出生时间未知，无法推算喜用神")), !charted);
    }

    void anUnknownDateMarksNothing() {
        QComboBox* kinds = box(QStringLiteral("组合框出生日1"));
        kinds->setCurrentIndex(kinds->findText(QStringLiteral("未知")));
        type(QStringLiteral("组合框时1"), QStringLiteral("24"));
        QVERIFY(markedBoxes().isEmpty());
        kinds->setCurrentIndex(kinds->findText(QStringLiteral("生日")));  // the hour counts again
        QCOMPARE(markedBoxes(), QStringList({"组合框时1"}));
    }
};

}  // namespace nwb::app

QTEST_MAIN(nwb::app::BirthProfileTest)
#include "birth_profile_test.moc"
