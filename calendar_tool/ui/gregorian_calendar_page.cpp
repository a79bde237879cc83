// Page 公历: the Gregorian month calendar and its essay.
#include "calendar_tool/ui/gregorian_calendar_page.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "calendar_tool/calendar_tool_texts.h"
#include "calendar_tool/ui/page_widgets.h"

namespace nwb::calendar_tool_ui {

using namespace page_widgets;

// The essay sits in the same grid cell as the month calendar, so only the visible one of the two
// fills it; the row below holds the buttons and the two boxes. Weeks start on Sunday and carry no
// week numbers.
GregorianCalendarPage::GregorianCalendarPage(const SystemControl& system, QWidget* parent)
    : QWidget(parent), m_system(system) {
    m_calendar = named<QCalendarWidget>("月历1");
    m_calendar->setLocale(chineseLocale());
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setFirstDayOfWeek(Qt::Sunday);
    m_essay = essayBox("编辑框公历", gregorianCalendarEssay());
    auto* about = button("按钮4", "公历说明");
    auto* today = button("按钮5", "今天");
    m_letterBox = named<QLineEdit>("编辑框1", QStringLiteral("N"));
    m_letterBox->setFixedWidth(24);
    m_monthBox = named<QComboBox>("组合框2");
    for (const char* month :
         {"一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "十二月"})
        m_monthBox->addItem(QString::fromUtf8(month));
    // Index -1 leaves the month list with no month chosen.
    m_monthBox->setCurrentIndex(-1);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->addWidget(m_calendar, 0, 0, 1, 5);
    grid->addWidget(m_essay, 0, 0, 1, 5);
    grid->addWidget(about, 1, 0);
    grid->addWidget(m_letterBox, 1, 1);
    grid->addWidget(m_monthBox, 1, 2);
    grid->setColumnStretch(3, 1);
    grid->addWidget(today, 1, 4);

    connect(about, &QPushButton::clicked, this, &GregorianCalendarPage::toggleEssay);
    // showCalendar comes first, so 今天 also brings the calendar back when the essay is in its
    // place.
    connect(today, &QPushButton::clicked, this, [this] {
        showCalendar();
        m_calendar->setSelectedDate(qdate(m_system.now().date()));
    });

    m_calendar->setSelectedDate(qdate(m_system.now().date()));
}

void GregorianCalendarPage::showCalendar() {
    m_essay->hide();
    m_calendar->show();
    m_letterBox->show();
    m_monthBox->show();
}

// The signal goes out on every press, before the flip; the essay's current visibility decides the
// direction, and the letter and month boxes hide and show with the calendar.
void GregorianCalendarPage::toggleEssay() {
    emit essayToggled();
    const bool showEssay = !m_essay->isVisible();
    m_essay->setVisible(showEssay);
    m_calendar->setVisible(!showEssay);
    m_letterBox->setVisible(!showEssay);
    m_monthBox->setVisible(!showEssay);
}

}  // namespace nwb::calendar_tool_ui
