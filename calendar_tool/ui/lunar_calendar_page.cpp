// Page 农历: the lunar month calendar and its essay.
#include "calendar_tool/ui/lunar_calendar_page.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "calendar_tool/calendar_tool_texts.h"
#include "calendar_tool/ui/lunar_month_calendar.h"
#include "calendar_tool/ui/page_widgets.h"

namespace nwb::calendar_tool_ui {

using namespace page_widgets;

// Builds the lunar month calendar with the essay laid over it, a label for the selected day's
// lunar date, the two view buttons and 今天.
LunarCalendarPage::LunarCalendarPage(const SystemControl& system, QWidget* parent)
    : QWidget(parent), m_system(system) {
    m_calendar = named<LunarMonthCalendar>("农历月历1");
    m_calendar->setLocale(chineseLocale());
    m_essay = essayBox("编辑框农历", lunarCalendarEssay());
    m_selectionLabel = named<QLabel>("标签农历选中");
    auto* about = button("按钮公历说明", "农历说明");
    auto* gregorianView = named<QRadioButton>("单选框1", QStringLiteral("公历视图"));
    auto* lunarView = named<QRadioButton>("单选框2", QStringLiteral("农历视图"));
    auto* today = button("按钮2", "今天");
    // Checked before the connections below exist, so this does not reach setView.
    gregorianView->setChecked(true);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->addWidget(m_calendar, 0, 0, 1, 5);
    grid->addWidget(m_essay, 0, 0, 1, 5);  // laid over the calendar, shown instead of it
    grid->addWidget(m_selectionLabel, 1, 0, 1, 5);
    grid->addWidget(about, 2, 0);
    grid->addWidget(gregorianView, 2, 1);
    grid->addWidget(lunarView, 2, 2);
    grid->setColumnStretch(3, 1);
    grid->addWidget(today, 2, 4);

    connect(about, &QPushButton::clicked, this, &LunarCalendarPage::toggleEssay);
    // toggled fires for the button turned off as well; acting only on `on` sets the view once per
    // switch.
    connect(gregorianView, &QRadioButton::toggled, this, [this](bool on) {
        if (on) m_calendar->setView(LunarMonthCalendar::View::Gregorian);
    });
    connect(lunarView, &QRadioButton::toggled, this, [this](bool on) {
        if (on) m_calendar->setView(LunarMonthCalendar::View::Lunar);
    });
    connect(today, &QPushButton::clicked, this,
            [this] { m_calendar->setSelectedDate(qdate(m_system.now().date())); });
    // Every change of selection, by the user, 今天 or setSelectedDate below, rewrites the label and
    // emits dayPicked.
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, [this] {
        showSelection();
        emit dayPicked(pickedDay());
    });

    m_calendar->setSelectedDate(qdate(m_system.now().date()));
    // Called directly because setSelectedDate emits selectionChanged only when the date differs
    // from the one already selected.
    showSelection();
}

QDate LunarCalendarPage::pickedDay() const { return m_calendar->selectedDate(); }

void LunarCalendarPage::showCalendar() {
    m_essay->hide();
    m_calendar->show();
}

void LunarCalendarPage::showSelection() {
    const LunarDate lunar = m_calendar->selectedLunarDate();
    // A year of 0 means there is no lunar date for the day and the label is emptied; otherwise
    // year 2012, leap month 4, day 22 reads 农历2012年闰4月22日.
    m_selectionLabel->setText(lunar.year == 0 ? QString()
                                              : QStringLiteral("农历%1年%2%3月%4日")
                                                    .arg(lunar.year)
                                                    .arg(lunar.leap ? QStringLiteral("闰") : QString())
                                                    .arg(lunar.month)
                                                    .arg(lunar.day));
}

// Flips by the essay's current visibility; the calendar always takes the opposite state.
void LunarCalendarPage::toggleEssay() {
    const bool showEssay = !m_essay->isVisible();
    m_essay->setVisible(showEssay);
    m_calendar->setVisible(!showEssay);
}

}  // namespace nwb::calendar_tool_ui
