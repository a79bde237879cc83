// Page 时间: the clocks and setting the computer's clock.
#include "calendar_tool/ui/clock_page.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "calendar_tool/calendar_tool_texts.h"
#include "calendar_tool/chinese_date_time_text.h"
#include "calendar_tool/ui/analogue_clock_view.h"
#include "calendar_tool/ui/page_widgets.h"
#include "calendar_tool/world_clocks.h"

namespace nwb::calendar_tool_ui {
namespace {

using namespace page_widgets;

// The time boxes stay read-only until an edit starts, so their text just follows the clock.
QLineEdit* timeBox(const char* name) {
    auto* box = numberBox(name);
    box->setReadOnly(true);
    return box;
}

}  // namespace

ClockPage::ClockPage(SystemControl& system, TellUser tell, QWidget* parent)
    : QWidget(parent), m_system(system), m_tell(std::move(tell)) {
    m_analogueClock = named<AnalogueClockView>("画板1");

    auto* world = named<QGroupBox>("分组框2", QStringLiteral("世界时间"));
    auto* worldLayout = new QVBoxLayout(world);
    worldLayout->setSpacing(1);
    // Each world clock gets its caption label and then its value label; the value labels take
    // their names from valueNames in order.
    const char* valueNames[4] = {"标签5", "标签6", "标签7", "标签10"};
    for (std::size_t i = 0; i < kWorldClocks.size(); ++i) {
        worldLayout->addWidget(new QLabel(QString::fromUtf8(kWorldClocks[i].caption)));
        m_worldClockLabels[i] = named<QLabel>(valueNames[i]);
        m_worldClockLabels[i]->setStyleSheet(QStringLiteral("color: #004080;"));
        worldLayout->addWidget(m_worldClockLabels[i]);
    }

    m_timeZoneBox = named<QComboBox>("组合框1");
    for (std::string_view item : timeZoneItems()) m_timeZoneBox->addItem(QString::fromUtf8(item));
    m_timeZoneBox->setEditable(true);
    // Index -1 selects no item in the list, and the edit text then shows kInitialTimeZone in the
    // box.
    m_timeZoneBox->setCurrentIndex(-1);
    m_timeZoneBox->setEditText(QString::fromUtf8(kInitialTimeZone));
    m_timeZoneBox->setMaximumWidth(400);

    m_newDateBox = datePicker("公历日期框1");
    m_newTimeBoxes = {timeBox("公历时编辑框1"), timeBox("公历分编辑框1"), timeBox("公历秒编辑框1")};
    m_editTimeButton = named<QPushButton>("按钮11", QStringLiteral("修改时间"));
    m_cancelEditButton = named<QPushButton>("按钮1", QStringLiteral("取消时间修改"));
    m_confirmEditButton = named<QPushButton>("按钮9", QStringLiteral("确认时间修改"));
    auto* note = new QLabel(QStringLiteral("注意：本项修改会立即改动系统的日期和时间！"));
    note->setStyleSheet(QStringLiteral("color: #c00000;"));

    auto* top = new QHBoxLayout;
    top->addWidget(m_analogueClock, 0, Qt::AlignTop);
    top->addWidget(world, 1);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(new QLabel(QStringLiteral("修改公历日期:")));
    dateRow->addWidget(m_newDateBox);
    dateRow->addWidget(new QLabel(QStringLiteral("公历时间:")));
    const char* units[3] = {"时", "分", "秒"};
    for (int i = 0; i < 3; ++i) {
        dateRow->addWidget(m_newTimeBoxes[i]);
        dateRow->addWidget(new QLabel(QString::fromUtf8(units[i])));
    }
    dateRow->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(note, 1);
    buttons->addWidget(m_editTimeButton);
    buttons->addWidget(m_cancelEditButton);
    buttons->addWidget(m_confirmEditButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(top);
    layout->addWidget(m_timeZoneBox);
    layout->addLayout(dateRow);
    layout->addLayout(buttons);
    layout->addStretch(1);

    connect(m_editTimeButton, &QPushButton::clicked, this, &ClockPage::startTimeEdit);
    connect(m_cancelEditButton, &QPushButton::clicked, this, &ClockPage::endTimeEdit);
    connect(m_confirmEditButton, &QPushButton::clicked, this, &ClockPage::confirmTimeEdit);
    // part is captured by value, so each box reports its own index: 0 for hours, 1 for minutes, 2
    // for seconds.
    for (int part = 0; part < 3; ++part) {
        connect(m_newTimeBoxes[part], &QLineEdit::textChanged, this,
                [this, part](const QString& typed) { takeTimeBox(part, typed); });
    }

    m_newDateBox->setDate(qdate(m_system.now().date()));
}

// While following the system, now is copied into the dial's time and the boxes. m_writingTimeBoxes
// makes takeTimeBox ignore the textChanged signals these setText calls cause. During an edit the
// dial keeps the typed time, but the world clocks always show now.
void ClockPage::showTime(const CivilDateTime& now) {
    if (m_followSystem) {
        m_hour = now.hour;
        m_minute = now.minute;
        m_second = now.second;
        m_writingTimeBoxes = true;
        m_newTimeBoxes[0]->setText(QString::number(now.hour));
        m_newTimeBoxes[1]->setText(QString::number(now.minute));
        m_newTimeBoxes[2]->setText(QString::number(now.second));
        m_writingTimeBoxes = false;
    }
    m_analogueClock->setTime(m_hour, m_minute, m_second);
    for (std::size_t i = 0; i < kWorldClocks.size(); ++i)
        m_worldClockLabels[i]->setText(text(worldClockText(now, kWorldClocks[i].offsetHours)));
}

// Editing stops the clock from following the system, makes the date and time boxes editable, and
// leaves only cancel and confirm enabled.
void ClockPage::startTimeEdit() {
    m_followSystem = false;
    m_editTimeButton->setEnabled(false);
    m_cancelEditButton->setEnabled(true);
    m_confirmEditButton->setEnabled(true);
    m_newDateBox->setEnabled(true);
    for (QLineEdit* box : m_newTimeBoxes) box->setReadOnly(false);
}

// m_followSystem is set last; the next showTime then overwrites the boxes and the dial with the
// system time.
void ClockPage::endTimeEdit() {
    m_editTimeButton->setEnabled(true);
    m_cancelEditButton->setEnabled(false);
    m_confirmEditButton->setEnabled(false);
    m_newDateBox->setEnabled(false);
    for (QLineEdit* box : m_newTimeBoxes) box->setReadOnly(true);
    m_followSystem = true;
}

void ClockPage::takeTimeBox(int part, const QString& typed) {
    if (m_writingTimeBoxes) return;
    // The typed number, fraction dropped, so the dial shows the time being typed.
    bool ok = false;
    // The text is read as a number and its fraction dropped, so " 7.9 " gives 7. Text that is not
    // a number leaves the dial as it was.
    const int value = static_cast<int>(typed.trimmed().toDouble(&ok));
    if (!ok) return;
    (part == 0 ? m_hour : part == 1 ? m_minute : m_second) = value;
    m_analogueClock->setTime(m_hour, m_minute, m_second);
}

void ClockPage::confirmTimeEdit() {
    const QDate date = m_newDateBox->date();
    // The date and the three boxes become one text such as 2012年5月12日13时12分7秒, so
    // parseChineseDateTime checks them together.
    const QString wanted = QStringLiteral("%1年%2月%3日%4时%5分%6秒")
                               .arg(date.year())
                               .arg(date.month())
                               .arg(date.day())
                               .arg(m_newTimeBoxes[0]->text().trimmed(), m_newTimeBoxes[1]->text().trimmed(),
                                    m_newTimeBoxes[2]->text().trimmed());
    const auto moment = parseChineseDateTime(wanted.toStdString());
    // The edit ends before the clock is set, whether or not setting works, so the page follows the
    // system again.
    endTimeEdit();
    const Status set =
        moment ? m_system.setLocalTime(*moment)
               : Status(Error{"“" + wanted.toStdString() + "”不是有效的日期时间，系统时间未修改。"});
    // clockSet is emitted even when setting failed; the window answers with a tick, so the dial
    // shows the system time at once.
    emit clockSet();
    // The message appears only on failure, with the page's window as its parent.
    if (!set) m_tell(window(), QMessageBox::Warning, QStringLiteral("修改时间"), text(set.error()));
}

}  // namespace nwb::calendar_tool_ui
