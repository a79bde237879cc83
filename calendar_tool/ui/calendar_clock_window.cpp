// The calendar and clock tool's window: its tabs, their sizes and its two timers.
#include "calendar_tool/ui/calendar_clock_window.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "calendar_tool/ui/calendar_card_page.h"
#include "calendar_tool/ui/clock_page.h"
#include "calendar_tool/ui/desk_tasks_page.h"
#include "calendar_tool/ui/gregorian_calendar_page.h"
#include "calendar_tool/ui/lunar_calendar_page.h"
#include "calendar_tool/ui/page_widgets.h"

namespace nwb::calendar_tool_ui {
namespace {

// The tab control's size on each page; it grows where the fonts need more room.
constexpr std::array<QSize, 5> kPageSizes = {QSize(380, 326), QSize(287, 218), QSize(250, 290),
                                             QSize(410, 312), QSize(380, 286)};
// The same margin is used on all four sides of the tab control.
constexpr int kWindowMargin = 7;

}  // namespace

// The tabs are added in the order of the Page enum, so a tab index can be compared directly with
// LunarPage … TasksPage.
CalendarClockWindow::CalendarClockWindow(SystemControl& system, TellUser tell, QWidget* parent)
    : QWidget(parent, Qt::Window), m_system(system) {
    using page_widgets::named;
    setObjectName(QStringLiteral("农历时钟工具"));
    setWindowTitle(QStringLiteral("农历时钟工具"));

    m_lunarCalendarPage = new LunarCalendarPage(system);
    m_gregorianCalendarPage = new GregorianCalendarPage(system);
    m_calendarCardPage = new CalendarCardPage(system);
    // tell is copied here and then moved into the tasks page on the next line; reversing that
    // order would hand ClockPage an empty function.
    m_clockPage = new ClockPage(system, tell);
    m_deskTasksPage = new DeskTasksPage(system, std::move(tell));
    m_tabs = named<QTabWidget>("万年历选择夹");
    m_tabs->addTab(m_lunarCalendarPage, QStringLiteral("农历"));
    m_tabs->addTab(m_gregorianCalendarPage, QStringLiteral("公历"));
    m_tabs->addTab(m_calendarCardPage, QStringLiteral("日历牌"));
    m_tabs->addTab(m_clockPage, QStringLiteral("时间"));
    m_tabs->addTab(m_deskTasksPage, QStringLiteral("事务"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kWindowMargin, kWindowMargin, kWindowMargin, kWindowMargin);
    layout->addWidget(m_tabs);
    // With SetFixedSize the window takes the size its layout asks for, so it grows and shrinks
    // with the fixed size fitToPage gives the tab control.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The card's converters and terms follow the day picked on page 农历; 公历说明 names the era
    // on the card; a new clock time shows at once.
    m_calendarCardPage->setPickedDay(m_lunarCalendarPage->pickedDay());
    connect(m_lunarCalendarPage, &LunarCalendarPage::dayPicked, m_calendarCardPage,
            &CalendarCardPage::setPickedDay);
    connect(m_gregorianCalendarPage, &GregorianCalendarPage::essayToggled, this,
            [this] { m_calendarCardPage->showEraMonth(m_system.now()); });
    connect(m_calendarCardPage, &CalendarCardPage::contentChanged, this, [this] { fitToPage(CardPage); });
    // After the clock is set, one tick runs at once, so the new time shows without waiting for the
    // next second.
    connect(m_clockPage, &ClockPage::clockSet, this, &CalendarClockWindow::clockTick);

    m_clockTimer = named<QTimer>("时钟1", this);
    m_clockTimer->setInterval(1000);
    m_cardTimer = named<QTimer>("时钟2", this);
    m_cardTimer->setInterval(60000);
    connect(m_clockTimer, &QTimer::timeout, this, &CalendarClockWindow::clockTick);
    connect(m_cardTimer, &QTimer::timeout, this, &CalendarClockWindow::cardTick);
    connect(m_tabs, &QTabWidget::currentChanged, this, &CalendarClockWindow::applyPageLayout);

    // The first page is laid out and the clocks filled before the timers start, so nothing shows
    // empty for the first second.
    applyPageLayout(m_tabs->currentIndex());
    clockTick();
    m_clockTimer->start();
    m_cardTimer->start();
}

CalendarClockWindow::~CalendarClockWindow() = default;

const DeskTasks& CalendarClockWindow::tasks() const { return m_deskTasksPage->tasks(); }

std::array<int, 3> CalendarClockWindow::clockState() const { return m_clockPage->clockState(); }

bool CalendarClockWindow::followsSystemTime() const { return m_clockPage->followsSystemTime(); }

// "Now" is read once per tick, so the clock page, the card and the tasks all see the same moment.
void CalendarClockWindow::clockTick() {
    const CivilDateTime now = m_system.now();
    m_clockPage->showTime(now);
    m_calendarCardPage->showTime(now);
    m_deskTasksPage->tick(now);
}

void CalendarClockWindow::cardTick() { m_calendarCardPage->fillCard(); }

// Entering page 时间 ends any unfinished clock edit. Entering 农历 or 公历 redraws that page's calendar.
void CalendarClockWindow::applyPageLayout(int page) {
    m_calendarCardPage->pageChanged(page == CardPage);
    if (page == LunarPage) m_lunarCalendarPage->showCalendar();
    if (page == GregorianPage) m_gregorianCalendarPage->showCalendar();
    if (page == TimePage) m_clockPage->endTimeEdit();
    fitToPage(page);
}

void CalendarClockWindow::fitToPage(int page) {
    // currentChanged reports -1 when there is no tab, and kPageSizes has an entry only for pages 0
    // to 4; any other index is ignored.
    if (page < 0 || page >= static_cast<int>(kPageSizes.size())) return;
    // Only the current page counts towards the tab control's size.
    for (int i = 0; i < m_tabs->count(); ++i) {
        // Pages with an Ignored policy stop counting, so the tab control is not sized to its
        // largest page.
        m_tabs->widget(i)->setSizePolicy(i == page ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                                         i == page ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    }
    QWidget* current = m_tabs->widget(page);
    // The size needed is the page's minimum size hint plus the tab bar's height and 4 pixels each
    // way. For example, on the card page (250×290) a hint of 240×300 with a 24-pixel tab bar needs
    // 244×328, so the tab control becomes 250×328.
    const QSize needed = current->minimumSizeHint() + QSize(4, m_tabs->tabBar()->sizeHint().height() + 4);
    m_tabs->setFixedSize(kPageSizes[page].expandedTo(needed));
}

}  // namespace nwb::calendar_tool_ui
