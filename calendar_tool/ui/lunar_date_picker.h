// Picks a day by its lunar date (year, month with the leap months, day); its value is the
// Gregorian date of that day.
#pragma once

#include <QWidget>

#include "birthchart/julian_day.h"

class QComboBox;

namespace nwb::calendar_tool_ui {

class LunarDatePicker final : public QWidget {
    Q_OBJECT

public:
    explicit LunarDatePicker(QWidget* parent = nullptr);

    // The Gregorian date of the lunar date shown.
    CivilDate date() const { return m_date; }
    // Shows the lunar date of a Gregorian date; a date outside the calendar's lunar years is
    // ignored. Emits dateChanged when the value changes.
    void setDate(const CivilDate& date);

signals:
    void dateChanged();

private:
    void fillMonths(int lunarYear);
    void fillDays();
    void takePickedDate();

    QComboBox* m_year = nullptr;   // 2012年
    QComboBox* m_month = nullptr;  // 正月 .. 腊月 with 闰 months; data: index in the year's months
    QComboBox* m_day = nullptr;    // 初一 .. 三十
    CivilDate m_date{};
    bool m_filling = false;
};

}  // namespace nwb::calendar_tool_ui
