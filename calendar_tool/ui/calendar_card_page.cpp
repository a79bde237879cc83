// Page 日历牌: the calendar card, the four-pillar converters and the solar-term list.
#include "calendar_tool/ui/calendar_card_page.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "calendar_tool/calendar_card.h"
#include "calendar_tool/calendar_tool_texts.h"
#include "calendar_tool/ui/lunar_date_picker.h"
#include "calendar_tool/ui/page_widgets.h"
#include "knowledge/ui/qt_colour.h"

namespace nwb::calendar_tool_ui {
namespace {

using namespace page_widgets;

// Each line of the card is a centred label that wraps, so a long lunar or pillar line breaks
// instead of widening the card.
QLabel* cardLabel(const char* name) {
    auto* label = named<QLabel>(name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

// Each box is followed by its unit 时, 分 or 秒. The trailing stretch keeps the boxes at the left.
QHBoxLayout* timeRow(const std::array<QLineEdit*, 3>& boxes) {
    auto* row = new QHBoxLayout;
    const char* units[3] = {"时", "分", "秒"};
    for (int i = 0; i < 3; ++i) {
        row->addWidget(boxes[i]);
        row->addWidget(new QLabel(QString::fromUtf8(units[i])));
    }
    row->addStretch(1);
    return row;
}

}  // namespace

// The card, the converter panel and the term list all go into the same grid cell, and visibility
// chooses which one shows. The date and time boxes are connected before they are filled, so
// filling them already triggers recomputeConverters.
CalendarCardPage::CalendarCardPage(const SystemControl& system, QWidget* parent)
    : QWidget(parent), m_system(system) {
    m_card = named<QFrame>("图片框4");
    m_card->setFrameShape(QFrame::Box);
    // Without auto-fill, the frame would not paint the paper colour set on its palette's Window
    // role.
    m_card->setAutoFillBackground(true);
    QPalette paper = m_card->palette();
    paper.setColor(QPalette::Window, QColor(255, 252, 240));
    m_card->setPalette(paper);
    m_yearMonthLabel = cardLabel("透明标签1");
    m_dayLabel = cardLabel("透明标签2");
    m_weekdayLabel = cardLabel("透明标签3");
    m_timeLabel = cardLabel("透明标签4");
    m_lunarLineLabel = cardLabel("透明标签5");
    m_pillarsLabel = cardLabel("透明标签6");
    auto* cardLayout = new QVBoxLayout(m_card);
    cardLayout->setSpacing(4);
    // Top to bottom: month, day, weekday, lunar line, time, pillars; the day takes the room left.
    for (QLabel* label :
         {m_yearMonthLabel, m_dayLabel, m_weekdayLabel, m_lunarLineLabel, m_timeLabel, m_pillarsLabel})
        cardLayout->addWidget(label, label == m_dayLabel ? 1 : 0);
    QFont dayFont = m_dayLabel->font();
    dayFont.setPixelSize(64);
    dayFont.setBold(true);
    m_dayLabel->setFont(dayFont);
    QFont bigger = m_yearMonthLabel->font();
    // The month and weekday lines use a font 1.25 times the label's default point size.
    bigger.setPointSizeF(bigger.pointSizeF() * 1.25);
    m_yearMonthLabel->setFont(bigger);
    m_weekdayLabel->setFont(bigger);

    m_converterPanel = named<QWidget>("四柱换算面板");
    m_converterCaption = named<QLabel>("透明标签11");
    m_gregorianDateBox = datePicker("公历日期框");
    m_gregorianTimeBoxes = {numberBox("公历时编辑框"), numberBox("公历分编辑框"), numberBox("公历秒编辑框")};
    m_gregorianPillarsBox = named<QLineEdit>("公历柱编辑框");
    m_lunarDateBox = named<LunarDatePicker>("农历日期框1");
    m_lunarTimeBoxes = {numberBox("公历时1"), numberBox("公历分1"), numberBox("公历秒1")};
    m_lunarPillarsBox = named<QLineEdit>("立春编辑框3");
    // The pillar boxes only show results, so the user cannot type in them.
    m_gregorianPillarsBox->setReadOnly(true);
    m_lunarPillarsBox->setReadOnly(true);
    auto* converterLayout = new QVBoxLayout(m_converterPanel);
    converterLayout->setContentsMargins(0, 0, 0, 0);
    converterLayout->addWidget(m_converterCaption);
    converterLayout->addWidget(new QLabel(QStringLiteral("公历日期:")));
    converterLayout->addWidget(m_gregorianDateBox);
    converterLayout->addLayout(timeRow(m_gregorianTimeBoxes));
    converterLayout->addWidget(new QLabel(QStringLiteral("公历换算四柱为:")));
    converterLayout->addWidget(m_gregorianPillarsBox);
    converterLayout->addWidget(new QLabel(QStringLiteral("农历日期:")));
    converterLayout->addWidget(m_lunarDateBox);
    converterLayout->addLayout(timeRow(m_lunarTimeBoxes));
    converterLayout->addWidget(new QLabel(QStringLiteral("农历换算四柱为:")));
    converterLayout->addWidget(m_lunarPillarsBox);
    converterLayout->addStretch(1);
    // The page opens on the card; the converter panel and the term list stay hidden until their
    // buttons are pressed.
    m_converterPanel->hide();

    m_solarTermList = named<QListWidget>("选择列表框1");
    m_solarTermList->hide();

    auto* refresh = button("按钮10", "刷新");
    auto* pillars = button("按钮8", "四柱");
    auto* terms = button("按钮7", "节气");
    // Card, converter panel and term list overlap in row 0, which spans all three columns. Row 0
    // takes the spare height, and the three buttons share row 1.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->addWidget(m_card, 0, 0, 1, 3);
    grid->addWidget(m_converterPanel, 0, 0, 1, 3);
    grid->addWidget(m_solarTermList, 0, 0, 1, 3);
    grid->setRowStretch(0, 1);
    grid->addWidget(refresh, 1, 0);
    grid->addWidget(pillars, 1, 1);
    grid->addWidget(terms, 1, 2);

    connect(refresh, &QPushButton::clicked, this, &CalendarCardPage::showCard);
    connect(pillars, &QPushButton::clicked, this, &CalendarCardPage::togglePillarConverters);
    connect(terms, &QPushButton::clicked, this, &CalendarCardPage::toggleSolarTerms);
    connect(m_gregorianDateBox, &QDateEdit::dateChanged, this, &CalendarCardPage::recomputeConverters);
    connect(m_lunarDateBox, &LunarDatePicker::dateChanged, this, &CalendarCardPage::recomputeConverters);
    for (QLineEdit* box : m_gregorianTimeBoxes)
        connect(box, &QLineEdit::textChanged, this, &CalendarCardPage::recomputeConverters);
    for (QLineEdit* box : m_lunarTimeBoxes)
        connect(box, &QLineEdit::textChanged, this, &CalendarCardPage::recomputeConverters);

    // "Now" is read once, so both converters start from the same moment. The picked day starts at
    // today until page 农历 reports a day.
    const CivilDateTime now = m_system.now();
    m_pickedDay = qdate(now.date());
    m_gregorianDateBox->setDate(qdate(now.date()));
    m_lunarDateBox->setDate(now.date());
    for (TimeBoxes* boxes : {&m_gregorianTimeBoxes, &m_lunarTimeBoxes}) {
        (*boxes)[0]->setText(QString::number(now.hour));
        (*boxes)[1]->setText(QString::number(now.minute));
        (*boxes)[2]->setText(QString::number(now.second));
    }
    // The setters above emit signals only when a value actually changes, so the converters are
    // computed here once more in any case.
    recomputeConverters();
    fillCard();
}

void CalendarCardPage::setPickedDay(const QDate& day) { m_pickedDay = day; }

// The card always shows the system's now, not the picked day. The colours go in as style sheets
// using the #rrggbb name of each colour.
void CalendarCardPage::fillCard() {
    const CalendarCard card = calendarCardOf(m_system.now());
    m_yearMonthLabel->setText(text(card.yearMonth));
    m_dayLabel->setText(text(card.day));
    m_weekdayLabel->setText(text(card.weekday));
    m_timeLabel->setText(text(card.time));
    m_lunarLineLabel->setText(text(card.lunarLine));
    m_pillarsLabel->setText(text(card.pillarsLine));
    m_dayLabel->setStyleSheet(QStringLiteral("color: %1;").arg(toQColor(card.dayColour).name()));
    m_weekdayLabel->setStyleSheet(QStringLiteral("color: %1;").arg(toQColor(card.weekdayColour).name()));
}

void CalendarCardPage::showTime(const CivilDateTime& now) {
    m_timeLabel->setText(text(clockText(now.hour, now.minute, now.second)));
}

void CalendarCardPage::showEraMonth(const CivilDateTime& now) {
    m_yearMonthLabel->setText(QStringLiteral("公元%1年%2月").arg(now.year).arg(now.month));
}

void CalendarCardPage::pageChanged(bool current) {
    // The card is hidden first, so it never shows through on another page. On this page it returns
    // only when both overlays are hidden, which keeps one widget in the shared cell.
    m_card->hide();
    if (current) m_card->setVisible(!m_converterPanel->isVisible() && !m_solarTermList->isVisible());
}

// Refresh always returns to the card, whatever overlay was open. It emits contentChanged so the
// window fits the tab control again.
void CalendarCardPage::showCard() {
    fillCard();
    m_converterPanel->hide();
    m_solarTermList->hide();
    m_card->show();
    emit contentChanged();
}

// Opening the converters hides the card and the term list, since they share the cell. Closing the
// converters returns to the card, not to the list. Each press, opening or closing, rewrites the
// caption and the results.
void CalendarCardPage::togglePillarConverters() {
    if (m_converterPanel->isVisible()) {
        m_converterPanel->hide();
        m_card->show();
    } else {
        m_card->hide();
        m_solarTermList->hide();
        m_converterPanel->show();
    }
    // The caption shows the lunar year, month and day of the day picked on page 农历 as plain
    // numbers.
    const LunarDate lunar = ChineseCalendar::lunarDateOf(civil(m_pickedDay));
    m_converterCaption->setText(
        QStringLiteral("农历日期:%1年%2月%3日").arg(lunar.year).arg(lunar.month).arg(lunar.day));
    recomputeConverters();
    emit contentChanged();
}

// Pressing this while the converters are open closes them and shows the list. Pressing it while
// the list is open hides the list and shows the card.
void CalendarCardPage::toggleSolarTerms() {
    m_solarTermList->clear();
    m_converterPanel->hide();
    const bool show = !m_solarTermList->isVisible();
    m_solarTermList->setVisible(show);
    m_card->setVisible(!show);
    // Refilled on every press, shown or not, for the year of the day picked on page 农历.
    for (const std::string& item : solarTermListItems(m_pickedDay.year()))
        m_solarTermList->addItem(text(item));
    emit contentChanged();
}

void CalendarCardPage::recomputeConverters() {
    // Each box's trimmed text goes to convertToPillars as it is; reading the numbers is left to
    // that function.
    auto boxText = [](QLineEdit* box) { return box->text().trimmed().toStdString(); };
    const std::string gregorian =
        convertToPillars(civil(m_gregorianDateBox->date()), boxText(m_gregorianTimeBoxes[0]),
                         boxText(m_gregorianTimeBoxes[1]), boxText(m_gregorianTimeBoxes[2]));
    // The lunar picker's date is passed without civil(), unlike the QDate of the Gregorian box.
    const std::string lunar = convertToPillars(m_lunarDateBox->date(), boxText(m_lunarTimeBoxes[0]),
                                               boxText(m_lunarTimeBoxes[1]), boxText(m_lunarTimeBoxes[2]));
    m_gregorianPillarsBox->setText(text(gregorian));
    m_lunarPillarsBox->setText(text(lunar));
}

}  // namespace nwb::calendar_tool_ui
