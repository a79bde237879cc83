// The calendar and clock tool's live half: the 时间 and 事务 pages and the two timers.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "extras/calendar_card.h"
#include "extras/calendar_tool_texts.h"
#include "extras/chinese_date_time_text.h"
#include "extras/ui/analogue_clock_view.h"
#include "extras/ui/calendar_clock_window.h"
#include "extras/world_clocks.h"

namespace nwb::extras_ui {
namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

template <class W, class... Args>
W* named(const char* name, Args&&... args) {
    auto* widget = new W(std::forward<Args>(args)...);
    widget->setObjectName(QString::fromUtf8(name));
    return widget;
}

QLineEdit* timeBox(const char* name) {
    auto* box = named<QLineEdit>(name);
    box->setMaxLength(2);
    box->setFixedWidth(30);
    box->setAlignment(Qt::AlignCenter);
    box->setReadOnly(true);
    return box;
}

QLineEdit* dateTimeBox(const char* name) {
    auto* box = named<QLineEdit>(name);
    // Room for the longest date-time text, so nothing of the moment is hidden.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("2026年12月31日23时59分59秒")) +
                         14);
    return box;
}

// A progress bar's range holds ints; a schedule of more than 68 years is shown as full.
int barValue(long long value) { return static_cast<int>(std::clamp(value, 0LL, 2147483647LL)); }

}  // namespace

// ---- 时间 ----

QWidget* CalendarClockWindow::buildTimePage() {
    auto* page = new QWidget;
    m_clock = named<AnalogueClockView>("画板1");

    auto* world = named<QGroupBox>("分组框2", QStringLiteral("世界时间"));
    auto* worldLayout = new QVBoxLayout(world);
    worldLayout->setSpacing(1);
    const char* valueNames[4] = {"标签5", "标签6", "标签7", "标签10"};
    for (std::size_t i = 0; i < kWorldClocks.size(); ++i) {
        worldLayout->addWidget(new QLabel(QString::fromUtf8(kWorldClocks[i].caption)));
        m_worldClocks[i] = named<QLabel>(valueNames[i]);
        m_worldClocks[i]->setStyleSheet(QStringLiteral("color: #004080;"));
        worldLayout->addWidget(m_worldClocks[i]);
    }

    m_timeZones = named<QComboBox>("组合框1");
    for (std::string_view item : timeZoneItems()) m_timeZones->addItem(QString::fromUtf8(item));
    m_timeZones->setEditable(true);
    m_timeZones->setCurrentIndex(-1);
    m_timeZones->setEditText(QString::fromUtf8(kInitialTimeZone));
    m_timeZones->setMaximumWidth(400);

    m_setDate = named<QDateEdit>("公历日期框1");
    m_setDate->setLocale(QLocale(QLocale::Chinese, QLocale::China));
    m_setDate->setCalendarPopup(true);
    m_setDate->setDisplayFormat(QStringLiteral("yyyy年M月d日"));
    m_setTime = {timeBox("公历时编辑框1"), timeBox("公历分编辑框1"), timeBox("公历秒编辑框1")};
    m_editTime = named<QPushButton>("按钮11", QStringLiteral("修改时间"));
    m_cancelEdit = named<QPushButton>("按钮1", QStringLiteral("取消时间修改"));
    m_confirmEdit = named<QPushButton>("按钮9", QStringLiteral("确认时间修改"));
    auto* note = new QLabel(QStringLiteral("注意:本项修改为立即修改系统日期和时间!"));
    note->setStyleSheet(QStringLiteral("color: #c00000;"));

    auto* top = new QHBoxLayout;
    top->addWidget(m_clock, 0, Qt::AlignTop);
    top->addWidget(world, 1);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(new QLabel(QStringLiteral("修改公历日期:")));
    dateRow->addWidget(m_setDate);
    dateRow->addWidget(new QLabel(QStringLiteral("公历时间:")));
    const char* units[3] = {"时", "分", "秒"};
    for (int i = 0; i < 3; ++i) {
        dateRow->addWidget(m_setTime[i]);
        dateRow->addWidget(new QLabel(QString::fromUtf8(units[i])));
    }
    dateRow->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(note, 1);
    buttons->addWidget(m_editTime);
    buttons->addWidget(m_cancelEdit);
    buttons->addWidget(m_confirmEdit);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(top);
    layout->addWidget(m_timeZones);
    layout->addLayout(dateRow);
    layout->addLayout(buttons);
    layout->addStretch(1);

    connect(m_editTime, &QPushButton::clicked, this, &CalendarClockWindow::startTimeEdit);
    connect(m_cancelEdit, &QPushButton::clicked, this, &CalendarClockWindow::endTimeEdit);
    connect(m_confirmEdit, &QPushButton::clicked, this, &CalendarClockWindow::confirmTimeEdit);
    for (int part = 0; part < 3; ++part) {
        connect(m_setTime[part], &QLineEdit::textChanged, this,
                [this, part](const QString& typed) { takeTimeBox(part, typed); });
    }
    return page;
}

void CalendarClockWindow::startTimeEdit() {
    m_followSystem = false;
    m_editTime->setEnabled(false);
    m_cancelEdit->setEnabled(true);
    m_confirmEdit->setEnabled(true);
    m_setDate->setEnabled(true);
    for (QLineEdit* box : m_setTime) box->setReadOnly(false);
}

void CalendarClockWindow::endTimeEdit() {
    m_editTime->setEnabled(true);
    m_cancelEdit->setEnabled(false);
    m_confirmEdit->setEnabled(false);
    m_setDate->setEnabled(false);
    for (QLineEdit* box : m_setTime) box->setReadOnly(true);
    m_followSystem = true;
}

void CalendarClockWindow::takeTimeBox(int part, const QString& typed) {
    if (m_writingTimeBoxes) return;
    // The typed number, fraction dropped, so the dial shows the time being typed.
    bool ok = false;
    const int value = static_cast<int>(typed.trimmed().toDouble(&ok));
    if (!ok) return;
    (part == 0 ? m_hour : part == 1 ? m_minute : m_second) = value;
    m_clock->setTime(m_hour, m_minute, m_second);
}

void CalendarClockWindow::confirmTimeEdit() {
    const QDate date = m_setDate->date();
    const QString wanted = QStringLiteral("%1年%2月%3日%4时%5分%6秒")
                               .arg(date.year())
                               .arg(date.month())
                               .arg(date.day())
                               .arg(m_setTime[0]->text().trimmed(), m_setTime[1]->text().trimmed(),
                                    m_setTime[2]->text().trimmed());
    const auto moment = parseChineseDateTime(wanted.toStdString());
    endTimeEdit();
    const Status set =
        moment ? m_system.setLocalTime(*moment)
               : Status(Error{"“" + wanted.toStdString() + "”不是有效的日期时间，系统时间未修改。"});
    const CivilDateTime now = m_system.now();
    m_hour = now.hour;
    m_minute = now.minute;
    m_second = now.second;
    clockTick();
    if (!set) m_tell(this, QMessageBox::Warning, QStringLiteral("修改时间"), text(set.error()));
}

// ---- 事务 ----

QWidget* CalendarClockWindow::buildTasksPage() {
    auto* page = new QWidget;
    m_taskBoxes = {named<QCheckBox>("选择框1", QStringLiteral("定时提醒保护视力")),
                   named<QCheckBox>("选择框2", QStringLiteral("定时提醒事务处理")),
                   named<QCheckBox>("选择框3", QStringLiteral("定时关机")),
                   named<QCheckBox>("选择框4", QStringLiteral("时间定身法"))};
    m_eyeCareStart = dateTimeBox("编辑框2");
    m_eyeCareMinutes = named<QLineEdit>("编辑框3", QStringLiteral("50"));
    m_eyeCareMinutes->setFixedWidth(40);
    m_eventTime = dateTimeBox("编辑框4");
    m_eventMessage = named<QLineEdit>("编辑框5", QStringLiteral("现在有一件重要的事情要办!"));
    m_shutdownTime = dateTimeBox("编辑框6");
    m_fixedTime = dateTimeBox("编辑框7");
    m_progress = {named<QProgressBar>("进度条1"), named<QProgressBar>("进度条2"),
                  named<QProgressBar>("进度条3")};
    for (QProgressBar* bar : m_progress) {
        bar->setRange(0, 1);
        bar->setValue(0);
        bar->setMaximumHeight(14);
        bar->setTextVisible(false);
    }
    m_taskState = named<QLabel>("标签事务状态", QStringLiteral("没有正在执行的事务。"));

    auto sentence = [](const char* before, QLineEdit* box, const char* after, QLineEdit* second = nullptr,
                       const char* end = nullptr) {
        auto* row = new QHBoxLayout;
        row->addSpacing(18);
        row->addWidget(new QLabel(QString::fromUtf8(before)));
        row->addWidget(box);
        row->addWidget(new QLabel(QString::fromUtf8(after)));
        if (second) row->addWidget(second);
        if (end) row->addWidget(new QLabel(QString::fromUtf8(end)));
        row->addStretch(1);
        return row;
    };
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(3);
    layout->addWidget(m_taskBoxes[0]);
    layout->addLayout(sentence("自", m_eyeCareStart, "起，每隔", m_eyeCareMinutes, "分钟提醒一次。"));
    layout->addWidget(m_progress[0]);
    layout->addWidget(m_taskBoxes[1]);
    layout->addLayout(sentence("在", m_eventTime, "时间到时，提醒内容为："));
    auto* messageRow = new QHBoxLayout;
    messageRow->addSpacing(18);
    messageRow->addWidget(m_eventMessage);
    layout->addLayout(messageRow);
    layout->addWidget(m_progress[1]);
    layout->addWidget(m_taskBoxes[2]);
    layout->addLayout(sentence("至", m_shutdownTime, "时，立即关闭计算机。"));
    layout->addWidget(m_progress[2]);
    layout->addWidget(m_taskBoxes[3]);
    layout->addLayout(sentence("将时间一直固定在:", m_fixedTime, "不变!"));
    auto* buttons = new QHBoxLayout;
    auto* start = named<QPushButton>("按钮3", QStringLiteral("开始执行设定事务"));
    auto* cancel = named<QPushButton>("按钮6", QStringLiteral("取消所有执行事务"));
    buttons->addWidget(m_taskState, 1);
    buttons->addWidget(start);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    layout->addStretch(1);

    connect(start, &QPushButton::clicked, this, &CalendarClockWindow::startTasks);
    connect(cancel, &QPushButton::clicked, this, &CalendarClockWindow::cancelTasks);
    return page;
}

void CalendarClockWindow::startTasks() {
    DeskTaskSettings settings;
    auto typed = [](QLineEdit* box) { return box->text().trimmed().toStdString(); };
    settings.eyeCare = m_taskBoxes[0]->isChecked();
    settings.eyeCareStart = typed(m_eyeCareStart);
    settings.eyeCareMinutes = typed(m_eyeCareMinutes);
    settings.event = m_taskBoxes[1]->isChecked();
    settings.eventTime = typed(m_eventTime);
    settings.eventMessage = m_eventMessage->text().toStdString();
    settings.shutdown = m_taskBoxes[2]->isChecked();
    settings.shutdownTime = typed(m_shutdownTime);
    settings.fixedTime = m_taskBoxes[3]->isChecked();
    settings.fixedMoment = typed(m_fixedTime);
    const std::vector<std::string> problems = m_tasks.arm(settings, m_system.now());
    showTaskProgress();
    if (!problems.empty()) {
        QString message = QStringLiteral("以下事务没有执行：");
        for (const std::string& problem : problems) message += QLatin1Char('\n') + text(problem);
        m_tell(this, QMessageBox::Warning, QStringLiteral("设定事务"), message);
    }
}

void CalendarClockWindow::cancelTasks() {
    for (QCheckBox* box : m_taskBoxes) box->setChecked(false);
    // Disarmed at once: a user who cancels expects nothing more to happen.
    m_tasks.disarmAll();
    showTaskProgress();
}

void CalendarClockWindow::showTaskProgress() {
    const std::array<const ProgressBar*, 3> bars = {&m_tasks.eyeCareProgress(), &m_tasks.eventProgress(),
                                                    &m_tasks.shutdownProgress()};
    for (std::size_t i = 0; i < bars.size(); ++i) {
        m_progress[i]->setRange(0, std::max(1, barValue(bars[i]->maximum)));
        m_progress[i]->setValue(barValue(bars[i]->position));
    }
    QStringList running;
    if (m_tasks.eyeCareArmed()) running << QStringLiteral("保护视力");
    if (m_tasks.eventArmed()) running << QStringLiteral("事务提醒");
    if (m_tasks.shutdownArmed()) running << QStringLiteral("定时关机");
    if (m_tasks.fixedTimeArmed()) running << QStringLiteral("时间定身");
    m_taskState->setText(running.isEmpty()
                             ? QStringLiteral("没有正在执行的事务。")
                             : QStringLiteral("正在执行：") + running.join(QStringLiteral("、")));
}

void CalendarClockWindow::runTaskActions(const std::vector<DeskTaskAction>& actions) {
    for (const DeskTaskAction& action : actions) {
        switch (action.kind) {
            case DeskTaskAction::Kind::EyeCareNotice:
                m_tell(this, QMessageBox::Information, QStringLiteral("休息一会吧！"), text(action.text));
                break;
            case DeskTaskAction::Kind::EventNotice:
                m_tell(this, QMessageBox::Information, QStringLiteral("别忘了！"), text(action.text));
                break;
            case DeskTaskAction::Kind::PowerOff:
                if (const Status off = m_system.powerOff(); !off)
                    m_tell(this, QMessageBox::Warning, QStringLiteral("定时关机"), text(off.error()));
                break;
            case DeskTaskAction::Kind::SetClock:
                if (const Status set = m_system.setLocalTime(action.moment); !set) {
                    // Said once, not every second.
                    m_tasks.disarmFixedTime();
                    showTaskProgress();
                    m_tell(this, QMessageBox::Warning, QStringLiteral("时间定身法"),
                           QStringLiteral("时间定身法已停止：") + text(set.error()));
                }
                break;
        }
    }
}

// ---- timers ----

void CalendarClockWindow::clockTick() {
    const CivilDateTime now = m_system.now();
    if (m_followSystem) {
        m_hour = now.hour;
        m_minute = now.minute;
        m_second = now.second;
        m_writingTimeBoxes = true;
        m_setTime[0]->setText(QString::number(now.hour));
        m_setTime[1]->setText(QString::number(now.minute));
        m_setTime[2]->setText(QString::number(now.second));
        m_writingTimeBoxes = false;
    }
    m_clock->setTime(m_hour, m_minute, m_second);
    m_cardLabels[3]->setText(text(clockText(now.hour, now.minute, now.second)));
    for (std::size_t i = 0; i < kWorldClocks.size(); ++i)
        m_worldClocks[i]->setText(text(worldClockText(now, kWorldClocks[i].offsetHours)));
    const std::vector<DeskTaskAction> due = m_tasks.tick(now);
    showTaskProgress();
    runTaskActions(due);
}

void CalendarClockWindow::cardTick() { fillCard(); }

}  // namespace nwb::extras_ui
