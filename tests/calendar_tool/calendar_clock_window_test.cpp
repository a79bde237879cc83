// The calendar and clock tool window driven by its controls' object names, offscreen, on a fake
// machine whose clock the test moves and whose clock setting and power-off are only recorded.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

#include "calendar_tool/ui/analogue_clock_view.h"
#include "calendar_tool/ui/calendar_clock_window.h"
#include "calendar_tool/ui/lunar_date_picker.h"
#include "calendar_tool/ui/lunar_month_calendar.h"
#include "calendar_tool/world_clocks.h"

using namespace nwb;
using namespace nwb::calendar_tool_ui;

namespace {

// Stands in for the machine. The window reads the time through now(), which returns `clock`. When
// `mayChangeClock` is true, setLocalTime appends the moment to `clockSetTo` and moves `clock` to
// it. When it is false, setLocalTime returns the permission Error and changes neither field.
// powerOff only counts its calls.
class FakeMachine final : public SystemControl {
public:
    // Every expected text in the tests is worked out from this start: Saturday 2012-05-12
    // 13:12:07, which is lunar 2012 month 4 day 22.
    CivilDateTime clock{2012, 5, 12, 13, 12, 7};
    // Tests set this to false to drive the window's permission-refused paths on the time page and
    // in the fixed-time task.
    bool mayChangeClock = true;
    // Holds one entry for each accepted setLocalTime call, in call order. Tests read its size to
    // see whether, and how often, the window set the clock.
    std::vector<CivilDateTime> clockSetTo;
    int powerOffs = 0;

    Status setLocalTime(const CivilDateTime& moment) override {
        if (!mayChangeClock) return Error{"没有修改系统时间的权限，系统时间未修改。"};
        clockSetTo.push_back(moment);
        clock = moment;
        return {};
    }
    Status powerOff() override {
        ++powerOffs;
        return {};
    }
    CivilDateTime now() const override { return clock; }
};

// Holds one message the window asked to show. The callback that openWindow hands to the window
// appends it to m_told, so tests check the icon, title and text there.
struct Told {
    QMessageBox::Icon icon;
    QString title;
    QString text;
};

}  // namespace

class CalendarClockWindowTest final : public QObject {
    Q_OBJECT

private:
    // init resets this member by assignment rather than replacing it, so the object stays at the
    // same address for the whole run.
    FakeMachine m_machine;
    std::vector<Told> m_told;
    // cleanup resets this after each test. aNewWindowStartsWithEveryTaskUnarmed also resets it and
    // reopens the window partway through its test.
    std::unique_ptr<CalendarClockWindow> m_window;

    // Looks up a child by its UTF-8 object name and type. If the name is missing, or it belongs to
    // a control of another type, findChild returns null and qFatal aborts the whole run, not just
    // one test.
    template <class T>
    T* find(const char* name) {
        T* widget = m_window->findChild<T*>(QString::fromUtf8(name));
        if (!widget) qFatal("no control %s", name);
        return widget;
    }
    QString textOf(const char* name) { return find<QLabel>(name)->text(); }
    void click(const char* name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    // Focuses the box and selects its text, so the typed text replaces it. QTest::keyClicks sends
    // real key events, so the box reacts as it would to a user typing.
    void setBox(const char* name, const QString& text) {
        auto* box = find<QLineEdit>(name);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // Shows the window as well as building it. Without show(), isVisible() would be false for
    // every child, and the visibility checks in the tests would mean nothing.
    void openWindow() {
        m_window = std::make_unique<CalendarClockWindow>(
            m_machine, [this](QWidget*, QMessageBox::Icon icon, const QString& title, const QString& text) {
                m_told.push_back({icon, title, text});
            });
        m_window->show();
    }
    // One second passes on the fake machine and the window's clock ticks.
    void secondPasses(int seconds = 1) {
        // No timer is involved: clockTick is called directly, once for each simulated second. Each
        // tick therefore sees a now() exactly one second later than the last, so
        // secondPasses(2999) stands for 2999 seconds.
        for (int i = 0; i < seconds; ++i) {
            m_machine.clock = addSeconds(m_machine.clock, 1);
            m_window->clockTick();
        }
    }

private slots:
    // Runs before each test. It restores the fake machine (the 13:12:07 clock, clock changes
    // allowed, nothing recorded), clears the captured messages and opens a fresh window.
    void init() {
        m_machine = FakeMachine{};
        m_told.clear();
        openWindow();
    }
    void cleanup() { m_window.reset(); }

    void creationFillsEveryBoxFromNow() {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("农历时钟工具"));
        QCOMPARE(find<QTabWidget>("万年历选择夹")->count(), 5);
        QCOMPARE(find<LunarMonthCalendar>("农历月历1")->selectedDate(), QDate(2012, 5, 12));
        QCOMPARE(find<QLabel>("标签农历选中")->text(), QStringLiteral("农历2012年4月22日"));
        QCOMPARE(find<LunarMonthCalendar>("农历月历1")->locale().language(), QLocale::Chinese);
        QCOMPARE(find<QCalendarWidget>("月历1")->locale().language(), QLocale::Chinese);
        QCOMPARE(find<QDateEdit>("公历日期框")->date(), QDate(2012, 5, 12));
        QCOMPARE(find<QDateEdit>("公历日期框1")->date(), QDate(2012, 5, 12));
        for (const char* name : {"公历时编辑框", "公历时1"})
            QCOMPARE(find<QLineEdit>(name)->text(), QStringLiteral("13"));
        for (const char* name : {"公历秒编辑框", "公历秒1"})
            QCOMPARE(find<QLineEdit>(name)->text(), QStringLiteral("7"));
        // 编辑框2 and 编辑框7 hold the current moment. 编辑框4 holds one hour later (14时12分7秒) and 编辑框6 ten
        // minutes later (13时22分7秒).
        QCOMPARE(find<QLineEdit>("编辑框2")->text(), QStringLiteral("2012年5月12日13时12分7秒"));
        QCOMPARE(find<QLineEdit>("编辑框7")->text(), QStringLiteral("2012年5月12日13时12分7秒"));
        QCOMPARE(find<QLineEdit>("编辑框4")->text(), QStringLiteral("2012年5月12日14时12分7秒"));
        QCOMPARE(find<QLineEdit>("编辑框6")->text(), QStringLiteral("2012年5月12日13时22分7秒"));
        QCOMPARE(find<QLineEdit>("编辑框3")->text(), QStringLiteral("50"));
        QCOMPARE(find<QLineEdit>("编辑框5")->text(), QStringLiteral("现在有一件重要的事情要办！"));
        QVERIFY(find<QPlainTextEdit>("编辑框农历")
                    ->toPlainText()
                    .startsWith(QStringLiteral("    中国是世界上最古老")));
        QCOMPARE(find<QPlainTextEdit>("编辑框农历")->textCursor().position(), 1);
        // The zone box holds the 78 time-zone list items and starts on the GMT+08:00 entry.
        QCOMPARE(find<QComboBox>("组合框1")->count(), 78);
        QCOMPARE(find<QComboBox>("组合框1")->currentText(),
                 QStringLiteral("(GMT+08:00)北京，重庆，香港特别行政区，乌鲁木齐"));
        QVERIFY(!m_window->tasks().anyArmed());
    }

    // On a Saturday the day number is drawn in #ff0000. After the clock jumps straight to Monday
    // 2012-05-14 with no clock tick, calling cardTick alone refreshes the weekday and both
    // colours.
    void cardShowsTodayInItsColours() {
        QCOMPARE(textOf("透明标签1"), QStringLiteral("2012年5月"));
        QCOMPARE(textOf("透明标签2"), QStringLiteral("12"));
        QCOMPARE(textOf("透明标签3"), QStringLiteral("星期六"));
        QCOMPARE(textOf("透明标签5"), QStringLiteral("农历:二零一二年四月廿二"));
        QCOMPARE(textOf("透明标签6"), QStringLiteral("四柱:壬辰 乙巳 癸酉 己未"));
        QVERIFY(find<QLabel>("透明标签2")->styleSheet().contains(QStringLiteral("#ff0000")));
        secondPasses();
        QCOMPARE(textOf("透明标签4"), QStringLiteral("13:12:08"));
        // The card follows the day on its minute tick: Monday is no weekend.
        m_machine.clock = {2012, 5, 14, 9, 0, 0};
        m_window->cardTick();
        QCOMPARE(textOf("透明标签3"), QStringLiteral("星期一"));
        QVERIFY(find<QLabel>("透明标签2")->styleSheet().contains(QStringLiteral("#008080")));
        QVERIFY(find<QLabel>("透明标签3")->styleSheet().contains(QStringLiteral("#000000")));
    }

    void pagesChangeTheWindowsSize() {
        auto* tabs = find<QTabWidget>("万年历选择夹");
        // Holds the smallest tab-widget size allowed for each page, indexed by page number.
        const QSize minimum[5] = {{380, 326}, {287, 218}, {250, 290}, {410, 312}, {380, 286}};
        QSet<int> widths;
        // Visits the pages from last to first. QTRY_COMPARE retries until the window width equals
        // the tab width plus 14, or it times out. At least three distinct widths show that
        // changing page really resizes the window.
        for (int page = 4; page >= 0; --page) {
            tabs->setCurrentIndex(page);
            QVERIFY(tabs->width() >= minimum[page].width());
            QVERIFY(tabs->height() >= minimum[page].height());
            QTRY_COMPARE(m_window->width(), tabs->width() + 14);
            widths.insert(tabs->width());
        }
        QVERIFY(widths.size() >= 3);
    }

    void lunarPageTogglesEssayViewAndToday() {
        auto* calendar = find<LunarMonthCalendar>("农历月历1");
        auto* essay = find<QPlainTextEdit>("编辑框农历");
        // The month calendar and the essay share one place: 按钮公历说明 shows one and hides the other
        // each time it is clicked.
        QVERIFY(calendar->isVisible() && !essay->isVisible());
        click("按钮公历说明");
        QVERIFY(!calendar->isVisible() && essay->isVisible());
        click("按钮公历说明");
        QVERIFY(calendar->isVisible() && !essay->isVisible());
        QTest::mouseClick(find<QRadioButton>("单选框2"), Qt::LeftButton);
        QCOMPARE(calendar->view(), LunarMonthCalendar::View::Lunar);
        // 2012-05-24 falls in the leap fourth month. lunarMonth() still returns 4; only the
        // label's 闰 shows the leap.
        calendar->setSelectedDate(QDate(2012, 5, 24));
        QCOMPARE(std::tuple(calendar->lunarYear(), calendar->lunarMonth(), calendar->lunarDay()),
                 std::tuple(2012, 4, 4));
        QCOMPARE(find<QLabel>("标签农历选中")->text(), QStringLiteral("农历2012年闰4月4日"));
        // A cell names the month on the month's first day (2012-05-21 opens the leap fourth month)
        // and the solar term on a term's day (立夏 on the 5th).
        QCOMPARE(LunarMonthCalendar::lunarCellText(QDate(2012, 5, 21)), QStringLiteral("闰四月"));
        QCOMPARE(LunarMonthCalendar::lunarCellText(QDate(2012, 5, 5)), QStringLiteral("立夏"));
        // 按钮2 selects today, which is the fake clock's date.
        click("按钮2");
        QCOMPARE(calendar->selectedDate(), QDate(2012, 5, 12));
    }

    void gregorianEssayNamesTheEraOnTheCard() {
        find<QTabWidget>("万年历选择夹")->setCurrentIndex(CalendarClockWindow::GregorianPage);
        auto* essay = find<QPlainTextEdit>("编辑框公历");
        // Showing the Gregorian essay hides 编辑框1 and 组合框2 and puts 公元 before the card's year and
        // month. After 按钮5 hides the essay, the plain text returns on the next cardTick.
        click("按钮4");
        QVERIFY(essay->isVisible());
        QVERIFY(!find<QLineEdit>("编辑框1")->isVisible() && !find<QComboBox>("组合框2")->isVisible());
        QCOMPARE(textOf("透明标签1"), QStringLiteral("公元2012年5月"));
        click("按钮5");
        QVERIFY(!essay->isVisible() && find<QComboBox>("组合框2")->isVisible());
        m_window->cardTick();
        QCOMPARE(textOf("透明标签1"), QStringLiteral("2012年5月"));
    }

    void solarTermsShowAndHideAndAreRefilledEachTime() {
        find<QTabWidget>("万年历选择夹")->setCurrentIndex(CalendarClockWindow::CardPage);
        auto* list = find<QListWidget>("选择列表框1");
        click("按钮7");
        QVERIFY(list->isVisible());
        QCOMPARE(list->count(), 24);
        // In time order: the year's January terms first.
        QCOMPARE(list->item(0)->text(), QStringLiteral("小寒:2012年1月6日6时43分56秒"));
        QCOMPARE(list->item(2)->text(), QStringLiteral("立春:2012年2月4日18时22分24秒"));
        // A row is added by hand while the list is shown. After the next toggle the list holds
        // exactly 24 rows, so the list is rebuilt rather than appended to.
        list->addItem(QStringLiteral("stale"));
        click("按钮7");
        QVERIFY(!list->isVisible());
        QCOMPARE(list->count(), 24);
        QVERIFY(find<QWidget>("图片框4")->isVisible());
    }

    void convertersFollowTheirBoxes() {
        find<QTabWidget>("万年历选择夹")->setCurrentIndex(CalendarClockWindow::CardPage);
        // 按钮8 swaps 图片框4 for the four-pillar panel. A second click at the end swaps them back.
        click("按钮8");
        QVERIFY(find<QWidget>("四柱换算面板")->isVisible());
        QVERIFY(!find<QWidget>("图片框4")->isVisible());
        QCOMPARE(textOf("透明标签11"), QStringLiteral("农历日期:2012年4月22日"));
        QCOMPARE(find<QLineEdit>("公历柱编辑框")->text(), QStringLiteral("壬辰 乙巳 癸酉 己未"));
        // From 23:00 the day pillar moves to the next day's (甲戌) and the hour pillar becomes 甲子.
        // Hour 25 is out of range, so the box is cleared.
        setBox("公历时编辑框", QStringLiteral("23"));
        QCOMPARE(find<QLineEdit>("公历柱编辑框")->text(), QStringLiteral("壬辰 乙巳 甲戌 甲子"));
        setBox("公历时编辑框", QStringLiteral("25"));
        QCOMPARE(find<QLineEdit>("公历柱编辑框")->text(), QString());
        // The lunar converter: pick the leap month's 初四 = 2012-05-24.
        auto* picker = find<LunarDatePicker>("农历日期框1");
        QCOMPARE(picker->date(), (CivilDate{2012, 5, 12}));
        // For 2012 the month box lists 正, 二, 三, 四 and 闰四, so index 4 is the leap month. Day index
        // 3 is 初四, which falls on 2012-05-24.
        find<QComboBox>("农历月框")->setCurrentIndex(4);
        QCOMPARE(find<QComboBox>("农历月框")->currentText(), QStringLiteral("闰四月"));
        find<QComboBox>("农历日框")->setCurrentIndex(3);
        QCOMPARE(picker->date(), (CivilDate{2012, 5, 24}));
        setBox("公历时1", QStringLiteral("23"));
        QCOMPARE(find<QLineEdit>("立春编辑框3")->text(), QStringLiteral("壬辰 乙巳 丙戌 戊子"));
        click("按钮8");
        QVERIFY(find<QWidget>("图片框4")->isVisible());
    }

    void timePageEditsAndSetsTheClock() {
        auto* tabs = find<QTabWidget>("万年历选择夹");
        tabs->setCurrentIndex(CalendarClockWindow::TimePage);
        // While the window follows the system time, only 按钮11 is enabled; 按钮9 and the date box
        // stay disabled until 按钮11 is clicked.
        QVERIFY(find<QPushButton>("按钮11")->isEnabled());
        QVERIFY(!find<QPushButton>("按钮9")->isEnabled() && !find<QDateEdit>("公历日期框1")->isEnabled());
        secondPasses();
        QCOMPARE(find<QLineEdit>("公历秒编辑框1")->text(), QStringLiteral("8"));
        // After one tick the two extra clocks show the same moment eight hours and sixteen hours
        // earlier than the machine's 13:12:08.
        QCOMPARE(textOf("标签6"), QStringLiteral("2012年5月12日5时12分8秒 星期六"));
        QCOMPARE(textOf("标签7"), QStringLiteral("2012年5月11日21时12分8秒 星期五"));

        // 按钮11 stops the page from following the clock, so the typed 15:30:00 stays in place. The
        // next tick's clock state and drawing come from those boxes.
        click("按钮11");
        QVERIFY(!m_window->followsSystemTime());
        setBox("公历时编辑框1", QStringLiteral("15"));
        setBox("公历分编辑框1", QStringLiteral("30"));
        setBox("公历秒编辑框1", QStringLiteral("0"));
        secondPasses();
        QCOMPARE(m_window->clockState(), (std::array<int, 3>{15, 30, 0}));
        QCOMPARE(find<AnalogueClockView>("画板1")->drawing().hour.angleDegrees, 15);
        find<QDateEdit>("公历日期框1")->setDate(QDate(2013, 1, 2));
        // 按钮9 joins the date box and the typed time into a single setLocalTime call. The page then
        // follows the system time again, with the buttons back in their first state.
        click("按钮9");
        QCOMPARE(m_machine.clockSetTo.size(), std::size_t(1));
        QCOMPARE(m_machine.clockSetTo[0], (CivilDateTime{2013, 1, 2, 15, 30, 0}));
        QVERIFY(m_window->followsSystemTime());
        QVERIFY(find<QPushButton>("按钮11")->isEnabled() && !find<QPushButton>("按钮9")->isEnabled());
        QVERIFY(m_told.empty());

        // Without the right to set the clock the user is told so.
        m_machine.mayChangeClock = false;
        // 按钮11 has to be clicked again before 按钮9 is enabled. The refusal reaches the user as one
        // message carrying the machine's error text.
        click("按钮11");
        click("按钮9");
        QCOMPARE(m_told.size(), std::size_t(1));
        QCOMPARE(m_told[0].title, QStringLiteral("修改时间"));
        QVERIFY(m_told[0].text.contains(QStringLiteral("没有修改系统时间的权限")));
    }

    void eyeCareRemindsAfterFiftyMinutes() {
        // The progress bar's maximum of 3000 is one tick per second for fifty minutes. The 3000th
        // tick raises the reminder and sets the bar back to 0. A further 3000 ticks raise a second
        // reminder, so the task keeps running after it fires.
        find<QCheckBox>("选择框1")->setChecked(true);
        click("按钮3");
        QVERIFY(m_window->tasks().eyeCareArmed());
        QCOMPARE(find<QProgressBar>("进度条1")->maximum(), 3000);
        secondPasses(2999);
        QVERIFY(m_told.empty());
        QCOMPARE(find<QProgressBar>("进度条1")->value(), 2999);
        secondPasses();
        QCOMPARE(m_told.size(), std::size_t(1));
        QCOMPARE(m_told[0].title, QStringLiteral("休息一会吧！"));
        QCOMPARE(m_told[0].icon, QMessageBox::Information);
        QVERIFY(m_told[0].text.startsWith(QStringLiteral("你已经在电脑前面连续工作50分钟了")));
        QCOMPARE(find<QProgressBar>("进度条1")->value(), 0);
        secondPasses(3000);
        QCOMPARE(m_told.size(), std::size_t(2));
        QCOMPARE(m_window->tasks().eyeCareCount(), 2);
    }

    void eventReminderFiresOnceAndPastTimesAreRefused() {
        find<QCheckBox>("选择框2")->setChecked(true);
        // The target 13:13:00 is 53 seconds after 13:12:07, which is the bar's maximum. In 200
        // ticks there is only one reminder, and the task is then unarmed.
        find<QLineEdit>("编辑框4")->setText(QStringLiteral("2012年5月12日13时13分"));
        find<QLineEdit>("编辑框5")->setText(QStringLiteral("去接宝宝"));
        click("按钮3");
        QCOMPARE(find<QProgressBar>("进度条2")->maximum(), 53);
        secondPasses(200);
        QCOMPARE(m_told.size(), std::size_t(1));
        QCOMPARE(m_told[0].title, QStringLiteral("别忘了！"));
        QCOMPARE(m_told[0].text, QStringLiteral("去接宝宝"));
        QVERIFY(!m_window->tasks().eventArmed());

        // A target already in the past (13:00) is refused with a message as soon as 按钮3 is
        // clicked. Nothing fires in the 100 ticks after it.
        find<QLineEdit>("编辑框4")->setText(QStringLiteral("2012年5月12日13时0分"));
        click("按钮3");
        QCOMPARE(m_told.size(), std::size_t(2));
        QCOMPARE(m_told[1].title, QStringLiteral("设定事务"));
        QVERIFY(m_told[1].text.contains(QStringLiteral("已经过去")));
        secondPasses(100);
        QCOMPARE(m_told.size(), std::size_t(2));
    }

    void shutdownFixedTimeAndCancel() {
        find<QCheckBox>("选择框3")->setChecked(true);
        find<QCheckBox>("选择框4")->setChecked(true);
        click("按钮3");
        // The status label names each armed task.
        QCOMPARE(find<QLabel>("标签事务状态")->text(), QStringLiteral("正在执行：定时关机、时间定身"));
        // The tick moves the clock to 13:12:08, and the fixed-time task sets it back to 编辑框7's
        // 13:12:07.
        secondPasses();
        QCOMPARE(m_machine.clockSetTo.size(), std::size_t(1));  // the clock is held at 编辑框7
        QCOMPARE(m_machine.clock, (CivilDateTime{2012, 5, 12, 13, 12, 7}));
        click("按钮6");
        QVERIFY(!find<QCheckBox>("选择框3")->isChecked());
        QVERIFY(!m_window->tasks().anyArmed());
        // 700 ticks run past the default power-off time of 13:22:07, which is 600 seconds after
        // the start. No power-off therefore shows that 按钮6 cancelled the task.
        secondPasses(700);
        QCOMPARE(m_machine.powerOffs, 0);
        QCOMPARE(m_machine.clockSetTo.size(), std::size_t(1));

        // From 13:00:00, 59 ticks reach 13:00:59 with no power-off. The 60th tick reaches the
        // 13:01:00 target and powers off.
        m_machine.clock = {2012, 5, 12, 13, 0, 0};
        find<QLineEdit>("编辑框6")->setText(QStringLiteral("2012年5月12日13时1分"));
        find<QCheckBox>("选择框3")->setChecked(true);
        click("按钮3");
        secondPasses(59);
        QCOMPARE(m_machine.powerOffs, 0);
        secondPasses();
        QCOMPARE(m_machine.powerOffs, 1);
    }

    void fixedTimeStopsWhenTheClockMayNotBeSet() {
        m_machine.mayChangeClock = false;
        find<QCheckBox>("选择框4")->setChecked(true);
        click("按钮3");
        // Refusing to set the clock gives one message, not one per tick, because the fixed-time
        // task disarms itself after the first failure.
        secondPasses(5);
        QCOMPARE(m_told.size(), std::size_t(1));
        QCOMPARE(m_told[0].title, QStringLiteral("时间定身法"));
        QVERIFY(!m_window->tasks().fixedTimeArmed());
    }

    void aNewWindowStartsWithEveryTaskUnarmed() {
        for (const char* box : {"选择框1", "选择框2", "选择框3", "选择框4"})
            find<QCheckBox>(box)->setChecked(true);
        click("按钮3");
        QVERIFY(m_window->tasks().anyArmed());
        // m_told is not cleared when the window is reopened. 4000 ticks run past both the
        // 3000-second eye-care interval and the default power-off time, so an empty m_told and no
        // power-off show that nothing carried over to the new window.
        m_window->close();
        m_window.reset();
        openWindow();
        QVERIFY(!m_window->tasks().anyArmed());
        for (const char* box : {"选择框1", "选择框2", "选择框3", "选择框4"})
            QVERIFY(!find<QCheckBox>(box)->isChecked());
        secondPasses(4000);
        QVERIFY(m_told.empty());
        QCOMPARE(m_machine.powerOffs, 0);
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test, calling init before
// each one and cleanup after it. The .moc include supplies the Q_OBJECT code for this class.
QTEST_MAIN(CalendarClockWindowTest)
#include "calendar_clock_window_test.moc"
