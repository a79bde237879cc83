// Page 日历牌 of the calendar tool: the calendar card of today, or in its place the two four-pillar
// converters (from a Gregorian and from a lunar date) or the solar terms of a year. Window thread
// only.
#pragma once

#include <QDate>
#include <QWidget>

#include <array>

#include "calendar_tool/system_control.h"

class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;

namespace nwb::calendar_tool_ui {

class LunarDatePicker;

class CalendarCardPage final : public QWidget {
    Q_OBJECT

public:
    // Fills the card and the converters from `system`'s now; `system` must outlive the page.
    explicit CalendarCardPage(const SystemControl& system, QWidget* parent = nullptr);

    // The day picked on page 农历: its lunar date heads the converters, its year picks the terms.
    void setPickedDay(const QDate& day);
    // Refills the card from now (时钟2, every minute).
    void fillCard();
    // The card's time line (时钟1, every second).
    void showTime(const CivilDateTime& now);
    // The card's month line names the era (公元2012年5月) until the next refill.
    void showEraMonth(const CivilDateTime& now);
    // The tab control switched pages: the card shows only on this page, and only when neither
    // the converters nor the terms lie over it.
    void pageChanged(bool current);

signals:
    // What the page shows changed size: the tab control should fit it again.
    void contentChanged();

private:
    using TimeBoxes = std::array<QLineEdit*, 3>;  // hour, minute, second

    void showCard();
    void togglePillarConverters();
    void toggleSolarTerms();
    void recomputeConverters();

    const SystemControl& m_system;
    QDate m_pickedDay;
    QFrame* m_card = nullptr;                    // 图片框4
    QLabel* m_yearMonthLabel = nullptr;          // 透明标签1: 2012年5月
    QLabel* m_dayLabel = nullptr;                // 透明标签2: 12
    QLabel* m_weekdayLabel = nullptr;            // 透明标签3: 星期六
    QLabel* m_timeLabel = nullptr;               // 透明标签4: 13:12:07
    QLabel* m_lunarLineLabel = nullptr;          // 透明标签5: 农历:…
    QLabel* m_pillarsLabel = nullptr;            // 透明标签6: 四柱:…
    QWidget* m_converterPanel = nullptr;         // 四柱换算面板
    QLabel* m_converterCaption = nullptr;        // 透明标签11: the picked day's lunar date
    QDateEdit* m_gregorianDateBox = nullptr;     // 公历日期框
    TimeBoxes m_gregorianTimeBoxes{};            // 公历时编辑框, 公历分编辑框, 公历秒编辑框
    QLineEdit* m_gregorianPillarsBox = nullptr;  // 公历柱编辑框
    LunarDatePicker* m_lunarDateBox = nullptr;   // 农历日期框1
    TimeBoxes m_lunarTimeBoxes{};                // 公历时1, 公历分1, 公历秒1
    QLineEdit* m_lunarPillarsBox = nullptr;      // 立春编辑框3
    QListWidget* m_solarTermList = nullptr;      // 选择列表框1
};

}  // namespace nwb::calendar_tool_ui
