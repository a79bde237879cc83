// The four timed tasks of the tool's 事务 page: the eye-care reminder, the event reminder, the
// scheduled shutdown and the fixed time. Plain state driven by the window's one-second tick with
// "now" passed in, so tests run any schedule without waiting.
// A DeskTasks holds unguarded state: one thread at a time (the window thread) uses it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "birthchart/julian_day.h"

namespace nwb {

// What the page's boxes hold when 开始执行设定事务 is pressed (UTF-8 texts as typed).
struct DeskTaskSettings {
    bool eyeCare = false;        // 选择框1
    std::string eyeCareStart;    // 编辑框2, a Chinese date-time text
    std::string eyeCareMinutes;  // 编辑框3, whole minutes between reminders
    bool event = false;          // 选择框2
    std::string eventTime;       // 编辑框4
    std::string eventMessage;    // 编辑框5
    bool shutdown = false;       // 选择框3
    std::string shutdownTime;    // 编辑框6
    bool fixedTime = false;      // 选择框4
    std::string fixedMoment;     // 编辑框7
};

// Something a tick asks the window to do.
struct DeskTaskAction {
    enum class Kind {
        EyeCareNotice,  // show `text` titled 休息一会吧！
        EventNotice,    // show `text` (the user's message) titled 别忘了！
        PowerOff,       // power the computer off now
        SetClock,       // set the computer's local clock to `moment`
    };
    Kind kind;
    std::string text;
    CivilDateTime moment{};
};

struct ProgressBar {
    long long maximum = 0;
    long long position = 0;
};

class DeskTasks final {
public:
    // Arms each task whose box is ticked and disarms the others. A ticked task whose texts cannot
    // run (no date-time, an interval that is no positive number, an event or shutdown time that
    // has already passed) stays unarmed; the returned lines say why, one a task (UTF-8).
    // The count of eye-care reminders given is kept; the new schedule counts its intervals afresh
    // from its own start, so the next reminder is one interval after that start.
    std::vector<std::string> arm(const DeskTaskSettings& settings, const CivilDateTime& now);

    // Disarms every task at once and empties the progress bars; the count is kept.
    void disarmAll();

    // One second of the clock: updates the progress bars and returns what is due, in the order
    // eye-care, event, shutdown, fixed time. A reminder or shutdown whose second a late tick
    // skipped is still given on the next tick; an eye-care start more than one interval back gives
    // one reminder for the intervals missed, not one per interval.
    std::vector<DeskTaskAction> tick(const CivilDateTime& now);

    bool eyeCareArmed() const { return m_eyeCare.has_value(); }
    bool eventArmed() const { return m_event.has_value(); }
    bool shutdownArmed() const { return m_shutdown.has_value(); }
    bool fixedTimeArmed() const { return m_fixedMoment.has_value(); }
    bool anyArmed() const { return eyeCareArmed() || eventArmed() || shutdownArmed() || fixedTimeArmed(); }

    // The fixed-time task gives up (after its clock could not be set).
    void disarmFixedTime() { m_fixedMoment.reset(); }

    int eyeCareCount() const { return m_eyeCareCount; }  // reminders given since the window opened
    const ProgressBar& eyeCareProgress() const { return m_eyeCareBar; }
    const ProgressBar& eventProgress() const { return m_eventBar; }
    const ProgressBar& shutdownProgress() const { return m_shutdownBar; }

    // The eye-care message for an interval text: 你已经在电脑前面连续工作50分钟了，…
    static std::string eyeCareText(const std::string& minutesText);

private:
    struct EyeCare {
        CivilDateTime start;
        long long periodSeconds;
        std::string minutesText;
        long long intervalsDone;  // whole intervals since `start` already reminded of
    };
    struct Deadline {
        CivilDateTime armedAt;
        CivilDateTime due;
        std::string message;
    };

    std::optional<EyeCare> m_eyeCare;
    std::optional<Deadline> m_event;
    std::optional<Deadline> m_shutdown;
    std::optional<CivilDateTime> m_fixedMoment;
    int m_eyeCareCount = 0;
    ProgressBar m_eyeCareBar, m_eventBar, m_shutdownBar;
};

}  // namespace nwb
