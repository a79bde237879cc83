// The calendar and clock tool opened from the main window: one window at a time, and a window
// opened again after closing starts with no task armed. Only the reminders are armed here, so the
// real machine's clock and power are never touched.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/calendar_tool_entry.h"
#include "app_test_support.h"
#include "calendar_tool/ui/calendar_clock_window.h"

namespace nwb::app {

class CalendarToolEntryTest : public QObject {
    Q_OBJECT

private slots:
    void theButtonOpensOneToolWindow() {
        test::StartedWorkbench started;
        QVERIFY(started.start());
        auto* button = started.find<QPushButton>("按钮农历时钟工具");
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("农历时钟工具"));
        auto* opener = started.window().findChild<CalendarToolOpener*>();
        QVERIFY(opener);
        QTest::mouseClick(button, Qt::LeftButton);
        QPointer<calendar_tool_ui::CalendarClockWindow> first = opener->window();
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->windowTitle(), QStringLiteral("农历时钟工具"));
        QVERIFY(!first->isModal());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(opener->window(), first.data());
        // The tool's card follows the program's clock.
        QCOMPARE(first->findChild<QLabel*>(QStringLiteral("透明标签2"))->text(), QStringLiteral("29"));
    }

    void reopeningLeavesEveryTaskUnarmed() {
        test::StartedWorkbench started;
        QVERIFY(started.start());
        auto* opener = started.window().findChild<CalendarToolOpener*>();
        opener->open();
        QPointer<calendar_tool_ui::CalendarClockWindow> tool = opener->window();
        for (const char* box : {"选择框1", "选择框2"})
            tool->findChild<QCheckBox*>(QString::fromUtf8(box))->setChecked(true);
        QTest::mouseClick(tool->findChild<QPushButton*>(QStringLiteral("按钮3")), Qt::LeftButton);
        QVERIFY(tool->tasks().eyeCareArmed() && tool->tasks().eventArmed());
        tool->close();
        QTRY_VERIFY(!tool);  // closing ends the window with its timers and tasks
        opener->open();
        QVERIFY(opener->window());
        QVERIFY(!opener->window()->tasks().anyArmed());
        QVERIFY(!opener->window()->findChild<QCheckBox*>(QStringLiteral("选择框1"))->isChecked());
    }
};

}  // namespace nwb::app

QTEST_MAIN(nwb::app::CalendarToolEntryTest)
#include "calendar_tool_entry_test.moc"
