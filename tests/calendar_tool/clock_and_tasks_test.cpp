// The analogue clock's geometry, the world clocks and the 事务 page's timed tasks on an injected
// clock, one tick a second.
#include <gtest/gtest.h>

#include "calendar_tool/clock_hands.h"
#include "calendar_tool/desk_tasks.h"
#include "calendar_tool/world_clocks.h"

namespace nwb {
namespace {

TEST(ClockHands, AnglesAndEndsOnTheCanvas) {
    struct Case {
        int hour, minute, second;
        int hourAngle;
        CanvasPoint hourEnd, minuteEnd, secondEnd, tailEnd;
    };
    const Case cases[] = {
        // c = 3·10 + 30 div 6 − 30 = 5: 15° below 3 o'clock; minute at 6, second at 12.
        {15, 30, 0, 15, {108, 87}, {80, 121}, {80, 33}, {80, 93}},
        {0, 0, 0, -90, {80, 51}, {80, 39}, {80, 33}, {80, 93}},
        {12, 0, 0, 270, {80, 51}, {80, 39}, {80, 33}, {80, 93}},
        {9, 45, 15, 201, {52, 69}, {39, 80}, {127, 80}, {67, 80}},
        {23, 59, 59, 267, {78, 51}, {75, 39}, {75, 33}, {81, 92}},
    };
    for (const Case& c : cases) {
        const ClockDrawing d = clockDrawing(c.hour, c.minute, c.second);
        EXPECT_EQ(d.hour.angleDegrees, c.hourAngle) << c.hour << ':' << c.minute;
        EXPECT_EQ(d.hour.to, c.hourEnd) << c.hour << ':' << c.minute;
        EXPECT_EQ(d.minute.to, c.minuteEnd) << c.hour << ':' << c.minute;
        EXPECT_EQ(d.second.to, c.secondEnd) << c.hour << ':' << c.minute;
        EXPECT_EQ(d.secondTail.to, c.tailEnd) << c.hour << ':' << c.minute;
        EXPECT_EQ(d.hour.from, (CanvasPoint{80, 80}));
    }
    const ClockDrawing d = clockDrawing(15, 30, 0);
    EXPECT_EQ(d.minute.angleDegrees, 90);
    EXPECT_EQ(d.second.angleDegrees, -90);
    EXPECT_EQ(std::tuple(d.hour.penWidth, d.minute.penWidth, d.second.penWidth), std::tuple(3, 2, 1));
    EXPECT_EQ(std::tuple(d.hour.colour, d.second.colour, d.secondTail.colour),
              std::tuple(Colour{0x000000}, Colour{0xFF8000}, Colour{0xFF8000}));
    EXPECT_EQ(d.capTopLeft, (CanvasPoint{77, 77}));
    EXPECT_EQ(d.capBottomRight, (CanvasPoint{83, 83}));
    // The hour hand steps by 3° every six minutes.
    EXPECT_EQ(clockDrawing(10, 5, 0).hour.angleDegrees, clockDrawing(10, 0, 0).hour.angleDegrees);
    EXPECT_EQ(clockDrawing(10, 6, 0).hour.angleDegrees, clockDrawing(10, 0, 0).hour.angleDegrees + 3);
}

TEST(WorldClocks, FixedOffsetsAcrossDayAndYearEnds) {
    const CivilDateTime now{2013, 1, 1, 7, 30, 0};
    EXPECT_EQ(worldClockText(now, 0), "2013年1月1日7时30分 星期二");
    EXPECT_EQ(worldClockText(now, -8), "2012年12月31日23时30分 星期一");
    EXPECT_EQ(worldClockText(now, -16), "2012年12月31日15时30分 星期一");
    EXPECT_EQ(worldClockText(now, -13), "2012年12月31日18时30分 星期一");
    EXPECT_EQ(secondsBetween(now, addSeconds(now, -3000)), -3000);
}

constexpr CivilDateTime kStart{2012, 5, 12, 10, 0, 0};

DeskTaskSettings eyeCareEvery(const char* minutes) {
    DeskTaskSettings settings;
    settings.eyeCare = true;
    settings.eyeCareStart = "2012年5月12日10时";
    settings.eyeCareMinutes = minutes;
    return settings;
}

// Ticks once a second from kStart + first to kStart + last and notes the seconds at which an
// action of `kind` came.
std::vector<long long> secondsWith(DeskTasks& tasks, long long first, long long last,
                                   DeskTaskAction::Kind kind, long long skip = -1) {
    std::vector<long long> seconds;
    for (long long s = first; s <= last; ++s) {
        if (s == skip) continue;
        for (const DeskTaskAction& action : tasks.tick(addSeconds(kStart, s)))
            if (action.kind == kind) seconds.push_back(s);
    }
    return seconds;
}

TEST(DeskTasks, EyeCareRemindsAfterEachInterval) {
    DeskTasks tasks;
    EXPECT_TRUE(tasks.arm(eyeCareEvery("50"), kStart).empty());
    EXPECT_EQ(tasks.eyeCareProgress().maximum, 3000);
    EXPECT_EQ(secondsWith(tasks, 1, 6500, DeskTaskAction::Kind::EyeCareNotice),
              (std::vector<long long>{3000, 6000}));
    EXPECT_EQ(tasks.eyeCareCount(), 2);
    EXPECT_EQ(tasks.eyeCareProgress().position, 500);
    const auto actions = tasks.tick(addSeconds(kStart, 9000));
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].text, "你已经在电脑前面连续工作50分钟了，为了保护眼睛\r\n和你的身体，请注意休息！");
}

TEST(DeskTasks, ALateTickStillGivesTheReminderOnce) {
    DeskTasks tasks;
    (void)tasks.arm(eyeCareEvery("1"), kStart);
    EXPECT_EQ(secondsWith(tasks, 1, 130, DeskTaskAction::Kind::EyeCareNotice, /*skip=*/60),
              (std::vector<long long>{61, 120}));
    // A start three intervals back gives one reminder, then one per interval again.
    DeskTasks late;
    (void)late.arm(eyeCareEvery("1"), addSeconds(kStart, 200));
    EXPECT_EQ(secondsWith(late, 201, 300, DeskTaskAction::Kind::EyeCareNotice),
              (std::vector<long long>{201, 240, 300}));
}

TEST(DeskTasks, EventReminderFiresOnceWithTheUsersMessage) {
    DeskTaskSettings settings;
    settings.event = true;
    settings.eventTime = "2012年5月12日10时1分";
    settings.eventMessage = "给宝宝打疫苗";
    DeskTasks tasks;
    EXPECT_TRUE(tasks.arm(settings, kStart).empty());
    EXPECT_EQ(tasks.eventProgress().maximum, 60);
    for (long long s = 1; s < 60; ++s) EXPECT_TRUE(tasks.tick(addSeconds(kStart, s)).empty());
    EXPECT_EQ(tasks.eventProgress().position, 59);
    const auto fired = tasks.tick(addSeconds(kStart, 60));
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].kind, DeskTaskAction::Kind::EventNotice);
    EXPECT_EQ(fired[0].text, "给宝宝打疫苗");
    EXPECT_FALSE(tasks.eventArmed());
    EXPECT_EQ(tasks.eventProgress().position, 0);
    EXPECT_TRUE(secondsWith(tasks, 61, 200, DeskTaskAction::Kind::EventNotice).empty());
}

TEST(DeskTasks, TimesThatCannotComeAreRefusedAndNeverFire) {
    DeskTaskSettings settings;
    settings.event = true;
    settings.eventTime = "2012年5月12日9时59分";  // a minute ago
    settings.shutdown = true;
    settings.shutdownTime = "2012年5月32日";
    settings.fixedTime = true;
    settings.fixedMoment = "不是时间";
    DeskTasks tasks;
    const auto problems = tasks.arm(settings, kStart);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0], "事务提醒：时间“2012年5月12日9时59分”已经过去。");
    EXPECT_FALSE(tasks.anyArmed());
    EXPECT_TRUE(secondsWith(tasks, 1, 100, DeskTaskAction::Kind::EventNotice).empty());
    for (const char* minutes : {"0", "-5", "", "五十"})
        EXPECT_EQ(tasks.arm(eyeCareEvery(minutes), kStart).size(), 1u) << minutes;
}

TEST(DeskTasks, ShutdownAndFixedTimeAndCancelling) {
    DeskTaskSettings settings;
    settings.shutdown = true;
    settings.shutdownTime = "2012年5月12日10时10分";
    settings.fixedTime = true;
    settings.fixedMoment = "2012年5月12日8时";
    DeskTasks tasks;
    EXPECT_TRUE(tasks.arm(settings, kStart).empty());
    EXPECT_EQ(tasks.shutdownProgress().maximum, 600);
    const auto first = tasks.tick(addSeconds(kStart, 1));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].kind, DeskTaskAction::Kind::SetClock);
    EXPECT_EQ(first[0].moment, (CivilDateTime{2012, 5, 12, 8, 0, 0}));
    EXPECT_EQ(secondsWith(tasks, 2, 700, DeskTaskAction::Kind::PowerOff), (std::vector<long long>{600}));
    // Cancelling disarms everything at once; the next press of the start button re-arms.
    tasks.disarmAll();
    EXPECT_FALSE(tasks.anyArmed());
    EXPECT_TRUE(tasks.tick(addSeconds(kStart, 701)).empty());
}

}  // namespace
}  // namespace nwb
