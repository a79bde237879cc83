// The 事务 page's timed tasks.
#include "calendar_tool/desk_tasks.h"

#include <algorithm>

#include "calendar_tool/chinese_date_time_text.h"
#include "calendar_tool/world_clocks.h"
#include "knowledge/number_text.h"

namespace nwb {
namespace {

// The longest eye-care interval, in minutes (about two years): its seconds still fit the progress
// bar's int.
constexpr int kMostEyeCareMinutes = 999999;

// The bar's maximum is the seconds from arming to the due moment and its position starts at 0; a
// due moment equal to the arming moment gives a maximum of 0.
ProgressBar deadlineBar(const CivilDateTime& armedAt, const CivilDateTime& due) {
    return {secondsBetween(armedAt, due), 0};
}

// The position of a deadline's bar at `now`: the seconds gone since arming, within the bar.
long long deadlinePosition(const CivilDateTime& armedAt, const CivilDateTime& now, long long maximum) {
    // The upper bound is raised to at least 0, because std::clamp needs hi >= lo. A `now` before
    // arming shows 0, and one past the due moment shows a full bar.
    return std::clamp(secondsBetween(armedAt, now), 0LL, std::max(maximum, 0LL));
}

}  // namespace

std::string DeskTasks::eyeCareText(const std::string& minutesText) {
    // The interval text goes in exactly as typed, and the line break uses CR LF.
    return "你已经在电脑前面连续工作" + minutesText + "分钟了，为了保护眼睛\r\n和你的身体，请注意休息！";
}

std::vector<std::string> DeskTasks::arm(const DeskTaskSettings& settings, const CivilDateTime& now) {
    std::vector<std::string> problems;
    // Everything is disarmed first, so a task whose box is unticked or whose texts fail ends up
    // unarmed. The reminder count is left alone.
    disarmAll();
    if (settings.eyeCare) {
        const auto start = parseChineseDateTime(settings.eyeCareStart);
        const auto minutes = readWholeNumber<int>(settings.eyeCareMinutes);
        if (!start) {
            problems.push_back("保护视力：开始时间“" + settings.eyeCareStart + "”不是有效的日期时间。");
        } else if (!minutes || *minutes <= 0 || *minutes > kMostEyeCareMinutes) {
            problems.push_back("保护视力：间隔“" + settings.eyeCareMinutes + "”须为大于0的整数分钟。");
        } else {
            // intervalsDone starts at 0, so the first reminder comes one period after `start`. A
            // start several periods back is caught up by tick with a single reminder.
            m_eyeCare = EyeCare{*start, *minutes * 60LL, settings.eyeCareMinutes, 0};
            m_eyeCareBar = {m_eyeCare->periodSeconds, 0};
        }
    }
    // A deadline already passed would never come; saying so beats an armed task that waits forever.
    auto deadline = [&](bool ticked, const std::string& text, const char* what,
                        const std::string& message) -> std::optional<Deadline> {
        if (!ticked) return std::nullopt;
        const auto due = parseChineseDateTime(text);
        if (!due) {
            problems.push_back(std::string(what) + "：时间“" + text + "”不是有效的日期时间。");
            return std::nullopt;
        }
        // Only a moment strictly before `now` is refused; a due moment equal to `now` is armed and
        // fires on the next tick.
        if (*due < now) {
            problems.push_back(std::string(what) + "：时间“" + text + "”已经过去。");
            return std::nullopt;
        }
        return Deadline{now, *due, message};
    };
    m_event = deadline(settings.event, settings.eventTime, "事务提醒", settings.eventMessage);
    if (m_event) m_eventBar = deadlineBar(now, m_event->due);
    // A shutdown carries no message.
    m_shutdown = deadline(settings.shutdown, settings.shutdownTime, "定时关机", {});
    if (m_shutdown) m_shutdownBar = deadlineBar(now, m_shutdown->due);
    if (settings.fixedTime) {
        // The parse result is stored as it is, so a text that does not parse leaves the task
        // unarmed.
        m_fixedMoment = parseChineseDateTime(settings.fixedMoment);
        if (!m_fixedMoment)
            problems.push_back("时间定身：时间“" + settings.fixedMoment + "”不是有效的日期时间。");
    }
    return problems;
}

void DeskTasks::disarmAll() {
    m_eyeCare.reset();
    m_event.reset();
    m_shutdown.reset();
    m_fixedMoment.reset();
    m_eyeCareBar = m_eventBar = m_shutdownBar = {};
}

std::vector<DeskTaskAction> DeskTasks::tick(const CivilDateTime& now) {
    std::vector<DeskTaskAction> due;
    if (m_eyeCare) {
        const long long elapsed = secondsBetween(m_eyeCare->start, now);
        const long long period = m_eyeCare->periodSeconds;
        long long& done = m_eyeCare->intervalsDone;
        // Example: a period of 3000 s (50 minutes) with done = 0 fires at elapsed 3000. An elapsed
        // of 9500 sets done to 3 and gives one notice, and the next one comes at 12000. A start in
        // the future gives a negative elapsed, which never fires.
        if (elapsed >= (done + 1) * period) {
            // Counted before the notice is shown: later ticks run while its box is open.
            done = elapsed / period;
            ++m_eyeCareCount;
            m_eyeCareBar.position = 0;
            due.push_back({DeskTaskAction::Kind::EyeCareNotice, eyeCareText(m_eyeCare->minutesText)});
        } else {
            // Between reminders the bar shows the seconds into the current period, clamped to
            // 0..period.
            m_eyeCareBar.position = std::clamp(elapsed - done * period, 0LL, period);
        }
    }
    if (m_event) {
        m_eventBar.position = deadlinePosition(m_event->armedAt, now, m_eventBar.maximum);
        // The event fires once and is then disarmed, and its bar drops back to 0.
        if (now >= m_event->due) {
            due.push_back({DeskTaskAction::Kind::EventNotice, m_event->message});
            m_event.reset();
            m_eventBar.position = 0;
        }
    }
    if (m_shutdown) {
        m_shutdownBar.position = deadlinePosition(m_shutdown->armedAt, now, m_shutdownBar.maximum);
        if (now >= m_shutdown->due) {
            due.push_back({DeskTaskAction::Kind::PowerOff, {}});
            m_shutdown.reset();
        }
    }
    // While the fixed time is armed, every tick asks for the clock to be set again, until
    // disarmFixedTime or arm clears it.
    if (m_fixedMoment) due.push_back({DeskTaskAction::Kind::SetClock, {}, *m_fixedMoment});
    return due;
}

}  // namespace nwb
