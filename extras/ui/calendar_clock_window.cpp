// The calendar and clock tool: construction, the three calendar pages and the page layouts.
#include "extras/ui/calendar_clock_window.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include "extras/calendar_card.h"
#include "extras/calendar_tool_texts.h"
#include "extras/chinese_date_time_text.h"
#include "extras/ui/analogue_clock_view.h"
#include "extras/ui/lunar_date_picker.h"
#include "extras/ui/lunar_month_calendar.h"
#include "extras/world_clocks.h"

namespace nwb::extras_ui {
namespace {

// The tab control's size on each page; it grows where the fonts need more room.
constexpr std::array<QSize, 5> kPageSizes = {QSize(380, 326), QSize(287, 218), QSize(250, 290),
                                             QSize(410, 312), QSize(380, 286)};
constexpr int kWindowMargin = 7;

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }
QDate qdate(const CivilDate& d) { return QDate(d.year, d.month, d.day); }
CivilDate civil(const QDate& d) { return {d.year(), d.month(), d.day()}; }
QColor colourOf(std::uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

template <class W, class... Args>
W* named(const char* name, Args&&... args) {
    auto* widget = new W(std::forward<Args>(args)...);
    widget->setObjectName(QString::fromUtf8(name));
    return widget;
}

QPushButton* button(const char* name, const char* caption) {
    return named<QPushButton>(name, QString::fromUtf8(caption));
}

QLineEdit* numberBox(const char* name) {
    auto* box = named<QLineEdit>(name);
    box->setMaxLength(2);
    box->setFixedWidth(30);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

QPlainTextEdit* essayBox(const char* name, const std::string& essay) {
    auto* box = named<QPlainTextEdit>(name);
    box->setReadOnly(true);
    box->clear();
    // The essay keeps CR LF; the box wants plain line ends.
    box->setPlainText(text(essay).remove(QLatin1Char('\r')));
    QTextCursor caret = box->textCursor();
    caret.setPosition(1);
    box->setTextCursor(caret);
    box->hide();
    return box;
}

// Month and weekday names in Chinese, whatever the desktop's language.
const QLocale kChinese(QLocale::Chinese, QLocale::China);

QDateEdit* datePicker(const char* name) {
    auto* picker = named<QDateEdit>(name);
    picker->setLocale(kChinese);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("yyyy年M月d日"));
    return picker;
}

}  // namespace

CalendarClockWindow::CalendarClockWindow(SystemControl& system, TellUser tell, QWidget* parent)
    : QWidget(parent, Qt::Window), m_system(system), m_tell(std::move(tell)) {
    setObjectName(QStringLiteral("农历时钟工具"));
    setWindowTitle(QStringLiteral("农历时钟工具"));

    m_tabs = named<QTabWidget>("万年历选择夹");
    m_tabs->addTab(buildLunarPage(), QStringLiteral("农历"));
    m_tabs->addTab(buildGregorianPage(), QStringLiteral("公历"));
    m_tabs->addTab(buildCardPage(), QStringLiteral("日历牌"));
    m_tabs->addTab(buildTimePage(), QStringLiteral("时间"));
    m_tabs->addTab(buildTasksPage(), QStringLiteral("事务"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kWindowMargin, kWindowMargin, kWindowMargin, kWindowMargin);
    layout->addWidget(m_tabs);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_clockTimer = named<QTimer>("时钟1", this);
    m_clockTimer->setInterval(1000);
    m_cardTimer = named<QTimer>("时钟2", this);
    m_cardTimer->setInterval(60000);
    connect(m_clockTimer, &QTimer::timeout, this, &CalendarClockWindow::clockTick);
    connect(m_cardTimer, &QTimer::timeout, this, &CalendarClockWindow::cardTick);
    connect(m_tabs, &QTabWidget::currentChanged, this, &CalendarClockWindow::applyPageLayout);

    fillAtCreation();
}

CalendarClockWindow::~CalendarClockWindow() = default;

void CalendarClockWindow::fillAtCreation() {
    const CivilDateTime now = m_system.now();
    m_lunarCalendar->setSelectedDate(qdate(now.date()));
    m_monthCalendar->setSelectedDate(qdate(now.date()));
    m_gregorianDate->setDate(qdate(now.date()));
    m_setDate->setDate(qdate(now.date()));
    m_lunarDate->setDate(now.date());
    for (auto* boxes : {&m_gregorianTime, &m_lunarTime}) {
        (*boxes)[0]->setText(QString::number(now.hour));
        (*boxes)[1]->setText(QString::number(now.minute));
        (*boxes)[2]->setText(QString::number(now.second));
    }
    m_eyeCareStart->setText(text(formatChineseDateTime(now)));
    m_fixedTime->setText(text(formatChineseDateTime(now)));
    m_eventTime->setText(text(formatChineseDateTime(addSeconds(now, 60 * 60))));
    m_shutdownTime->setText(text(formatChineseDateTime(addSeconds(now, 10 * 60))));
    showLunarSelection();
    recomputeConverters();
    applyPageLayout(m_tabs->currentIndex());
    fillCard();
    m_hour = now.hour;
    m_minute = now.minute;
    m_second = now.second;
    clockTick();
    m_clockTimer->start();
    m_cardTimer->start();
}

// ---- 农历 ----

QWidget* CalendarClockWindow::buildLunarPage() {
    auto* page = new QWidget;
    m_lunarCalendar = named<LunarMonthCalendar>("农历月历1");
    m_lunarCalendar->setLocale(kChinese);
    m_lunarEssay = essayBox("编辑框农历", lunarCalendarEssay());
    m_lunarSelection = named<QLabel>("标签农历选中");
    auto* about = button("按钮公历说明", "农历说明");
    auto* gregorianView = named<QRadioButton>("单选框1", QStringLiteral("公历视图"));
    auto* lunarView = named<QRadioButton>("单选框2", QStringLiteral("农历视图"));
    auto* today = button("按钮2", "今天");
    gregorianView->setChecked(true);

    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->addWidget(m_lunarCalendar, 0, 0, 1, 5);
    grid->addWidget(m_lunarEssay, 0, 0, 1, 5);  // laid over the calendar, shown instead of it
    grid->addWidget(m_lunarSelection, 1, 0, 1, 5);
    grid->addWidget(about, 2, 0);
    grid->addWidget(gregorianView, 2, 1);
    grid->addWidget(lunarView, 2, 2);
    grid->setColumnStretch(3, 1);
    grid->addWidget(today, 2, 4);

    connect(about, &QPushButton::clicked, this, &CalendarClockWindow::toggleLunarEssay);
    connect(gregorianView, &QRadioButton::toggled, this, [this](bool on) {
        if (on) m_lunarCalendar->setView(LunarMonthCalendar::View::Gregorian);
    });
    connect(lunarView, &QRadioButton::toggled, this, [this](bool on) {
        if (on) m_lunarCalendar->setView(LunarMonthCalendar::View::Lunar);
    });
    connect(today, &QPushButton::clicked, this,
            [this] { m_lunarCalendar->setSelectedDate(qdate(m_system.now().date())); });
    connect(m_lunarCalendar, &QCalendarWidget::selectionChanged, this,
            &CalendarClockWindow::showLunarSelection);
    return page;
}

void CalendarClockWindow::showLunarSelection() {
    const LunarDate lunar = m_lunarCalendar->selectedLunarDate();
    m_lunarSelection->setText(lunar.year == 0 ? QString()
                                              : QStringLiteral("农历%1年%2%3月%4日")
                                                    .arg(lunar.year)
                                                    .arg(lunar.leap ? QStringLiteral("闰") : QString())
                                                    .arg(lunar.month)
                                                    .arg(lunar.day));
}

void CalendarClockWindow::toggleLunarEssay() {
    const bool showEssay = !m_lunarEssay->isVisible();
    m_lunarEssay->setVisible(showEssay);
    m_lunarCalendar->setVisible(!showEssay);
}

// ---- 公历 ----

QWidget* CalendarClockWindow::buildGregorianPage() {
    auto* page = new QWidget;
    m_monthCalendar = named<QCalendarWidget>("月历1");
    m_monthCalendar->setLocale(kChinese);
    m_monthCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_monthCalendar->setFirstDayOfWeek(Qt::Sunday);
    m_gregorianEssay = essayBox("编辑框公历", gregorianCalendarEssay());
    auto* about = button("按钮4", "公历说明");
    auto* today = button("按钮5", "今天");
    m_smallEdit = named<QLineEdit>("编辑框1", QStringLiteral("N"));
    m_smallEdit->setFixedWidth(24);
    m_monthList = named<QComboBox>("组合框2");
    for (const char* month :
         {"一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "十二月"})
        m_monthList->addItem(QString::fromUtf8(month));
    m_monthList->setCurrentIndex(-1);

    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->addWidget(m_monthCalendar, 0, 0, 1, 5);
    grid->addWidget(m_gregorianEssay, 0, 0, 1, 5);
    grid->addWidget(about, 1, 0);
    grid->addWidget(m_smallEdit, 1, 1);
    grid->addWidget(m_monthList, 1, 2);
    grid->setColumnStretch(3, 1);
    grid->addWidget(today, 1, 4);

    connect(about, &QPushButton::clicked, this, &CalendarClockWindow::toggleGregorianEssay);
    connect(today, &QPushButton::clicked, this, [this] {
        m_gregorianEssay->hide();
        m_monthCalendar->show();
        m_smallEdit->show();
        m_monthList->show();
        m_monthCalendar->setSelectedDate(qdate(m_system.now().date()));
    });
    return page;
}

void CalendarClockWindow::toggleGregorianEssay() {
    const CivilDateTime now = m_system.now();
    // Until the next card refresh the card's month line names the era.
    m_cardLabels[0]->setText(QStringLiteral("公元%1年%2月").arg(now.year).arg(now.month));
    const bool showEssay = !m_gregorianEssay->isVisible();
    m_gregorianEssay->setVisible(showEssay);
    m_monthCalendar->setVisible(!showEssay);
    m_smallEdit->setVisible(!showEssay);
    m_monthList->setVisible(!showEssay);
}

// ---- 日历牌 ----

QWidget* CalendarClockWindow::buildCardPage() {
    auto* page = new QWidget;
    m_card = named<QFrame>("图片框4");
    m_card->setFrameShape(QFrame::Box);
    m_card->setAutoFillBackground(true);
    QPalette paper = m_card->palette();
    paper.setColor(QPalette::Window, QColor(255, 252, 240));
    m_card->setPalette(paper);
    const char* names[6] = {"透明标签1", "透明标签2", "透明标签3", "透明标签5", "透明标签4", "透明标签6"};
    auto* cardLayout = new QVBoxLayout(m_card);
    cardLayout->setSpacing(4);
    for (int i = 0; i < 6; ++i) {
        QLabel* label = named<QLabel>(names[i]);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        cardLayout->addWidget(label, i == 1 ? 1 : 0);
        m_cardLabels[i] = label;
    }
    // Stored in field order: 1 year-month, 2 day, 3 weekday, 4 time, 5 lunar line, 6 pillars.
    std::swap(m_cardLabels[3], m_cardLabels[4]);
    QFont dayFont = m_cardLabels[1]->font();
    dayFont.setPixelSize(64);
    dayFont.setBold(true);
    m_cardLabels[1]->setFont(dayFont);
    QFont bigger = m_cardLabels[0]->font();
    bigger.setPointSizeF(bigger.pointSizeF() * 1.25);
    m_cardLabels[0]->setFont(bigger);
    m_cardLabels[2]->setFont(bigger);

    m_converters = named<QWidget>("四柱换算面板");
    m_converterCaption = named<QLabel>("透明标签11");
    m_gregorianDate = datePicker("公历日期框");
    m_gregorianTime = {numberBox("公历时编辑框"), numberBox("公历分编辑框"), numberBox("公历秒编辑框")};
    m_gregorianPillars = named<QLineEdit>("公历柱编辑框");
    m_lunarDate = named<LunarDatePicker>("农历日期框1");
    m_lunarTime = {numberBox("公历时1"), numberBox("公历分1"), numberBox("公历秒1")};
    m_lunarPillars = named<QLineEdit>("立春编辑框3");
    m_gregorianPillars->setReadOnly(true);
    m_lunarPillars->setReadOnly(true);
    auto timeRow = [](const std::array<QLineEdit*, 3>& boxes) {
        auto* row = new QHBoxLayout;
        const char* units[3] = {"时", "分", "秒"};
        for (int i = 0; i < 3; ++i) {
            row->addWidget(boxes[i]);
            row->addWidget(new QLabel(QString::fromUtf8(units[i])));
        }
        row->addStretch(1);
        return row;
    };
    auto* converterLayout = new QVBoxLayout(m_converters);
    converterLayout->setContentsMargins(0, 0, 0, 0);
    converterLayout->addWidget(m_converterCaption);
    converterLayout->addWidget(new QLabel(QStringLiteral("公历日期:")));
    converterLayout->addWidget(m_gregorianDate);
    converterLayout->addLayout(timeRow(m_gregorianTime));
    converterLayout->addWidget(new QLabel(QStringLiteral("公历换算四柱为:")));
    converterLayout->addWidget(m_gregorianPillars);
    converterLayout->addWidget(new QLabel(QStringLiteral("农历日期:")));
    converterLayout->addWidget(m_lunarDate);
    converterLayout->addLayout(timeRow(m_lunarTime));
    converterLayout->addWidget(new QLabel(QStringLiteral("农历换算四柱为:")));
    converterLayout->addWidget(m_lunarPillars);
    converterLayout->addStretch(1);
    m_converters->hide();

    m_solarTerms = named<QListWidget>("选择列表框1");
    m_solarTerms->hide();

    auto* refresh = button("按钮10", "刷新");
    auto* pillars = button("按钮8", "四柱");
    auto* terms = button("按钮7", "节气");
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->addWidget(m_card, 0, 0, 1, 3);
    grid->addWidget(m_converters, 0, 0, 1, 3);
    grid->addWidget(m_solarTerms, 0, 0, 1, 3);
    grid->setRowStretch(0, 1);
    grid->addWidget(refresh, 1, 0);
    grid->addWidget(pillars, 1, 1);
    grid->addWidget(terms, 1, 2);

    connect(refresh, &QPushButton::clicked, this, &CalendarClockWindow::showCard);
    connect(pillars, &QPushButton::clicked, this, &CalendarClockWindow::togglePillarConverters);
    connect(terms, &QPushButton::clicked, this, &CalendarClockWindow::toggleSolarTerms);
    connect(m_gregorianDate, &QDateEdit::dateChanged, this, &CalendarClockWindow::recomputeConverters);
    connect(m_lunarDate, &LunarDatePicker::dateChanged, this, &CalendarClockWindow::recomputeConverters);
    for (QLineEdit* box : m_gregorianTime)
        connect(box, &QLineEdit::textChanged, this, &CalendarClockWindow::recomputeConverters);
    for (QLineEdit* box : m_lunarTime)
        connect(box, &QLineEdit::textChanged, this, &CalendarClockWindow::recomputeConverters);
    return page;
}

void CalendarClockWindow::fillCard() {
    const CalendarCard card = calendarCardOf(m_system.now());
    const std::array<const std::string*, 6> texts = {&card.yearMonth, &card.day,       &card.weekday,
                                                     &card.time,      &card.lunarLine, &card.pillarsLine};
    for (int i = 0; i < 6; ++i) m_cardLabels[i]->setText(text(*texts[i]));
    m_cardLabels[1]->setStyleSheet(QStringLiteral("color: %1;").arg(colourOf(card.dayColour).name()));
    m_cardLabels[2]->setStyleSheet(QStringLiteral("color: %1;").arg(colourOf(card.weekdayColour).name()));
}

void CalendarClockWindow::showCard() {
    fillCard();
    m_converters->hide();
    m_solarTerms->hide();
    m_card->show();
    fitToPage(CardPage);
}

void CalendarClockWindow::togglePillarConverters() {
    if (m_converters->isVisible()) {
        m_converters->hide();
        m_card->show();
    } else {
        m_card->hide();
        m_solarTerms->hide();
        m_converters->show();
    }
    const LunarDate lunar = m_lunarCalendar->selectedLunarDate();
    m_converterCaption->setText(
        QStringLiteral("农历日期:%1年%2月%3日").arg(lunar.year).arg(lunar.month).arg(lunar.day));
    recomputeConverters();
    fitToPage(CardPage);
}

void CalendarClockWindow::toggleSolarTerms() {
    m_solarTerms->clear();
    m_converters->hide();
    const bool show = !m_solarTerms->isVisible();
    m_solarTerms->setVisible(show);
    m_card->setVisible(!show);
    // Refilled on every press, shown or not, for the year of the day picked on page 农历.
    for (const std::string& item : solarTermListItems(m_lunarCalendar->selectedDate().year()))
        m_solarTerms->addItem(text(item));
    fitToPage(CardPage);
}

void CalendarClockWindow::recomputeConverters() {
    auto boxText = [](QLineEdit* box) { return box->text().trimmed().toStdString(); };
    const std::string gregorian =
        convertToPillars(civil(m_gregorianDate->date()), boxText(m_gregorianTime[0]),
                         boxText(m_gregorianTime[1]), boxText(m_gregorianTime[2]));
    const std::string lunar = convertToPillars(m_lunarDate->date(), boxText(m_lunarTime[0]),
                                               boxText(m_lunarTime[1]), boxText(m_lunarTime[2]));
    m_gregorianPillars->setText(text(gregorian));
    m_lunarPillars->setText(text(lunar));
}

// ---- page changes ----

void CalendarClockWindow::applyPageLayout(int page) {
    m_card->hide();
    switch (page) {
        case LunarPage:
            m_lunarEssay->hide();
            m_lunarCalendar->show();
            break;
        case GregorianPage:
            m_gregorianEssay->hide();
            m_monthCalendar->show();
            m_smallEdit->show();
            m_monthList->show();
            break;
        case CardPage:
            m_card->setVisible(!m_converters->isVisible() && !m_solarTerms->isVisible());
            break;
        case TimePage:
            // Coming back ends an edit left open, so the buttons and the clock tell the same story.
            endTimeEdit();
            break;
        default:
            break;
    }
    fitToPage(page);
}

void CalendarClockWindow::fitToPage(int page) {
    if (page < 0 || page >= static_cast<int>(kPageSizes.size())) return;
    // Only the current page counts towards the tab control's size.
    for (int i = 0; i < m_tabs->count(); ++i) {
        m_tabs->widget(i)->setSizePolicy(i == page ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                                         i == page ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    }
    QWidget* current = m_tabs->widget(page);
    const QSize needed = current->minimumSizeHint() + QSize(4, m_tabs->tabBar()->sizeHint().height() + 4);
    m_tabs->setFixedSize(kPageSizes[page].expandedTo(needed));
}

}  // namespace nwb::extras_ui
