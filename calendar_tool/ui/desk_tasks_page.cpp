// Page 事务: the timed tasks.
#include "calendar_tool/ui/desk_tasks_page.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "calendar_tool/chinese_date_time_text.h"
#include "calendar_tool/ui/page_widgets.h"
#include "calendar_tool/world_clocks.h"

namespace nwb::calendar_tool_ui {
namespace {

using namespace page_widgets;

// A line edit for a moment typed as Chinese date-time text; the extra 14 pixels over the text's
// width leave room for the frame and margins.
QLineEdit* dateTimeBox(const char* name) {
    auto* box = named<QLineEdit>(name);
    // Room for the longest date-time text, so nothing of the moment is hidden.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("2026年12月31日23时59分59秒")) +
                         14);
    return box;
}

// A thin bar without text; the range 0..1 at value 0 draws it empty until showTaskProgress gives
// it the task's real range.
QProgressBar* progressBar(const char* name) {
    auto* bar = named<QProgressBar>(name);
    bar->setRange(0, 1);
    bar->setValue(0);
    bar->setMaximumHeight(14);
    bar->setTextVisible(false);
    return bar;
}

// A progress bar's range holds ints; a schedule of more than 68 years is shown as full.
int barValue(long long value) { return static_cast<int>(std::clamp(value, 0LL, 2147483647LL)); }

// An indented line of captions around one or two boxes.
QHBoxLayout* sentence(const char* before, QLineEdit* box, const char* after, QLineEdit* second = nullptr,
                      const char* end = nullptr) {
    // The 18-pixel spacing indents the row under its check box, and the closing stretch keeps the
    // captions packed to the left on a wide page; only the eye-care row passes a second box.
    auto* row = new QHBoxLayout;
    row->addSpacing(18);
    row->addWidget(new QLabel(QString::fromUtf8(before)));
    row->addWidget(box);
    row->addWidget(new QLabel(QString::fromUtf8(after)));
    if (second) row->addWidget(second);
    if (end) row->addWidget(new QLabel(QString::fromUtf8(end)));
    row->addStretch(1);
    return row;
}

}  // namespace

// Builds the four tasks top to bottom, each a check box and its sentence, with a bar under the
// first three; the boxes start filled from the clock so a task can be armed with one press.
DeskTasksPage::DeskTasksPage(SystemControl& system, TellUser tell, QWidget* parent)
    : QWidget(parent), m_system(system), m_tell(std::move(tell)) {
    m_eyeCareBox = named<QCheckBox>("选择框1", QStringLiteral("定时提醒保护视力"));
    m_eventBox = named<QCheckBox>("选择框2", QStringLiteral("定时提醒事务处理"));
    m_shutdownBox = named<QCheckBox>("选择框3", QStringLiteral("定时关机"));
    m_fixedTimeBox = named<QCheckBox>("选择框4", QStringLiteral("时间定身法"));
    m_eyeCareStartBox = dateTimeBox("编辑框2");
    m_eyeCareMinutesBox = named<QLineEdit>("编辑框3", QStringLiteral("50"));
    m_eyeCareMinutesBox->setFixedWidth(40);
    m_eventTimeBox = dateTimeBox("编辑框4");
    m_eventMessageBox = named<QLineEdit>("编辑框5", QStringLiteral("现在有一件重要的事情要办！"));
    m_shutdownTimeBox = dateTimeBox("编辑框6");
    m_fixedMomentBox = dateTimeBox("编辑框7");
    m_eyeCareBar = progressBar("进度条1");
    m_eventBar = progressBar("进度条2");
    m_shutdownBar = progressBar("进度条3");
    m_stateLabel = named<QLabel>("标签事务状态", QStringLiteral("没有正在执行的事务。"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(3);
    layout->addWidget(m_eyeCareBox);
    layout->addLayout(sentence("自", m_eyeCareStartBox, "起，每隔", m_eyeCareMinutesBox, "分钟提醒一次。"));
    layout->addWidget(m_eyeCareBar);
    layout->addWidget(m_eventBox);
    layout->addLayout(sentence("在", m_eventTimeBox, "时间到时，提醒内容为："));
    auto* messageRow = new QHBoxLayout;
    messageRow->addSpacing(18);
    messageRow->addWidget(m_eventMessageBox);
    layout->addLayout(messageRow);
    layout->addWidget(m_eventBar);
    layout->addWidget(m_shutdownBox);
    layout->addLayout(sentence("至", m_shutdownTimeBox, "时，立即关闭计算机。"));
    layout->addWidget(m_shutdownBar);
    layout->addWidget(m_fixedTimeBox);
    layout->addLayout(sentence("将时间一直固定在：", m_fixedMomentBox, "不变！"));
    auto* buttons = new QHBoxLayout;
    auto* start = named<QPushButton>("按钮3", QStringLiteral("开始执行设定事务"));
    auto* cancel = named<QPushButton>("按钮6", QStringLiteral("取消所有执行事务"));
    // Stretch 1 gives the state label all the room left of the two buttons.
    buttons->addWidget(m_stateLabel, 1);
    buttons->addWidget(start);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    layout->addStretch(1);

    connect(start, &QPushButton::clicked, this, &DeskTasksPage::startTasks);
    connect(cancel, &QPushButton::clicked, this, &DeskTasksPage::cancelTasks);

    // One reading of the clock fills all four boxes, so they agree: with now at 08:00:00 the start
    // and fixed moment show 08:00:00, the event 09:00:00 and the shutdown 08:10:00.
    const CivilDateTime now = m_system.now();
    m_eyeCareStartBox->setText(text(formatChineseDateTime(now)));
    m_fixedMomentBox->setText(text(formatChineseDateTime(now)));
    m_eventTimeBox->setText(text(formatChineseDateTime(addSeconds(now, 60 * 60))));
    m_shutdownTimeBox->setText(text(formatChineseDateTime(addSeconds(now, 10 * 60))));
}

// DeskTasks decides what is due at `now`; the bars and label are redrawn before the due actions
// run, so the page already shows this second's state when a message appears.
void DeskTasksPage::tick(const CivilDateTime& now) {
    const std::vector<DeskTaskAction> due = m_tasks.tick(now);
    showTaskProgress();
    runTaskActions(due);
}

// The typed moments and minutes are trimmed but the reminder message is kept exactly as typed.
// DeskTasks parses and arms the ticked tasks against the current time and returns one text for
// each task it refused.
void DeskTasksPage::startTasks() {
    DeskTaskSettings settings;
    auto typed = [](QLineEdit* box) { return box->text().trimmed().toStdString(); };
    settings.eyeCare = m_eyeCareBox->isChecked();
    settings.eyeCareStart = typed(m_eyeCareStartBox);
    settings.eyeCareMinutes = typed(m_eyeCareMinutesBox);
    settings.event = m_eventBox->isChecked();
    settings.eventTime = typed(m_eventTimeBox);
    settings.eventMessage = m_eventMessageBox->text().toStdString();
    settings.shutdown = m_shutdownBox->isChecked();
    settings.shutdownTime = typed(m_shutdownTimeBox);
    settings.fixedTime = m_fixedTimeBox->isChecked();
    settings.fixedMoment = typed(m_fixedMomentBox);
    const std::vector<std::string> problems = m_tasks.arm(settings, m_system.now());
    // Redrawn whatever the outcome; the refusals are then shown together in one warning, one per
    // line.
    showTaskProgress();
    if (!problems.empty()) {
        QString message = QStringLiteral("以下事务没有执行：");
        for (const std::string& problem : problems) message += QLatin1Char('\n') + text(problem);
        m_tell(window(), QMessageBox::Warning, QStringLiteral("设定事务"), message);
    }
}

void DeskTasksPage::cancelTasks() {
    // Unticking the boxes means the next 开始执行设定事务 arms only tasks the user ticks again.
    for (QCheckBox* box : {m_eyeCareBox, m_eventBox, m_shutdownBox, m_fixedTimeBox}) box->setChecked(false);
    // Disarmed at once: a user who cancels expects nothing more to happen.
    m_tasks.disarmAll();
    showTaskProgress();
}

void DeskTasksPage::showTaskProgress() {
    const std::array<std::pair<QProgressBar*, const ProgressBar*>, 3> bars = {
        {{m_eyeCareBar, &m_tasks.eyeCareProgress()},
         {m_eventBar, &m_tasks.eventProgress()},
         {m_shutdownBar, &m_tasks.shutdownProgress()}}};
    for (const auto& [bar, progress] : bars) {
        // The maximum is kept at least 1 because a QProgressBar with range 0..0 shows a busy
        // animation instead of an empty bar; barValue keeps both ends in int range, so a position
        // of -5 is drawn as 0.
        bar->setRange(0, std::max(1, barValue(progress->maximum)));
        bar->setValue(barValue(progress->position));
    }
    QStringList running;
    if (m_tasks.eyeCareArmed()) running << QStringLiteral("保护视力");
    if (m_tasks.eventArmed()) running << QStringLiteral("事务提醒");
    if (m_tasks.shutdownArmed()) running << QStringLiteral("定时关机");
    if (m_tasks.fixedTimeArmed()) running << QStringLiteral("时间定身");
    // With eye care and shutdown armed, for example, the label reads 正在执行：保护视力、定时关机.
    m_stateLabel->setText(running.isEmpty()
                              ? QStringLiteral("没有正在执行的事务。")
                              : QStringLiteral("正在执行：") + running.join(QStringLiteral("、")));
}

// Handles the due actions in the order given: the two reminders show DeskTasks' text, and
// power-off and clock setting go through SystemControl, with its error text shown when one fails.
void DeskTasksPage::runTaskActions(const std::vector<DeskTaskAction>& actions) {
    for (const DeskTaskAction& action : actions) {
        switch (action.kind) {
            case DeskTaskAction::Kind::EyeCareNotice:
                m_tell(window(), QMessageBox::Information, QStringLiteral("休息一会吧！"), text(action.text));
                break;
            case DeskTaskAction::Kind::EventNotice:
                m_tell(window(), QMessageBox::Information, QStringLiteral("别忘了！"), text(action.text));
                break;
            case DeskTaskAction::Kind::PowerOff:
                if (const Status off = m_system.powerOff(); !off)
                    m_tell(window(), QMessageBox::Warning, QStringLiteral("定时关机"), text(off.error()));
                break;
            case DeskTaskAction::Kind::SetClock:
                if (const Status set = m_system.setLocalTime(action.moment); !set) {
                    // Said once, not every second.
                    m_tasks.disarmFixedTime();
                    // Redrawn so the state label drops 时间定身 before the warning is shown.
                    showTaskProgress();
                    m_tell(window(), QMessageBox::Warning, QStringLiteral("时间定身法"),
                           QStringLiteral("时间定身法已停止：") + text(set.error()));
                }
                break;
        }
    }
}

}  // namespace nwb::calendar_tool_ui
