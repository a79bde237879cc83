// A month calendar that writes the lunar day (or the solar term, or the lunar month on its first
// day) under each Gregorian day, with a Gregorian and a lunar view.
#pragma once

#include <QCalendarWidget>

#include "birthchart/chinese_calendar.h"

namespace nwb::calendar_tool_ui {

class LunarMonthCalendar final : public QCalendarWidget {
    Q_OBJECT

public:
    enum class View { Gregorian, Lunar };

    explicit LunarMonthCalendar(QWidget* parent = nullptr);

    // Gregorian view: the day number large, the lunar name small under it; lunar view: the
    // reverse. Redraws.
    void setView(View view);
    View view() const { return m_view; }

    // The lunar date of the selected day (zeros outside the calendar's range).
    LunarDate selectedLunarDate() const;
    int lunarYear() const { return selectedLunarDate().year; }
    int lunarMonth() const { return selectedLunarDate().month; }
    int lunarDay() const { return selectedLunarDate().day; }

    // The small text a cell shows for a day: the term that begins that day, else the lunar month
    // on its 初一 (四月, 闰四月), else the lunar day (廿二).
    static QString lunarCellText(const QDate& date);

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;

private:
    View m_view = View::Gregorian;
};

}  // namespace nwb::calendar_tool_ui
