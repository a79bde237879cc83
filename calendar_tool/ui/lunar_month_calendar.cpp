// Painting the lunar month calendar's cells.
#include "calendar_tool/ui/lunar_month_calendar.h"

#include <QPainter>

#include "birthchart/solar_term.h"
#include "calendar_tool/lunar_names.h"

namespace nwb::calendar_tool_ui {
namespace {

// Copies a QDate field by field into a CivilDate.
CivilDate civil(const QDate& date) { return {date.year(), date.month(), date.day()}; }

}  // namespace

LunarMonthCalendar::LunarMonthCalendar(QWidget* parent) : QCalendarWidget(parent) {
    const CivilDate first = ChineseCalendar::kFirstDay, last = ChineseCalendar::kLastDay;
    // The range is limited to the days ChineseCalendar covers, so the user cannot page to months
    // it has no lunar dates for.
    setDateRange(QDate(first.year, first.month, first.day), QDate(last.year, last.month, last.day));
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setGridVisible(true);
    setFirstDayOfWeek(Qt::Sunday);
}

void LunarMonthCalendar::setView(View view) {
    m_view = view;
    // Every cell is repainted, since paintCell draws by m_view and QCalendarWidget itself does not
    // know the view changed.
    updateCells();
}

LunarDate LunarMonthCalendar::selectedLunarDate() const {
    return ChineseCalendar::lunarDateOf(civil(selectedDate()));
}

// A solar term falling on the day takes precedence, checked among the 24 terms of the day's
// Gregorian year; otherwise the first day of a lunar month shows its month name (闰 first for a
// leap month) and other days their day name.
QString LunarMonthCalendar::lunarCellText(const QDate& date) {
    for (int n = 1; n <= 24; ++n) {
        const CivilDateTime term = ChineseCalendar::solarTermMoment(date.year(), n);
        if (term.month == date.month() && term.day == date.day())
            return QString::fromUtf8(SolarTerm::fromNumber(n).name());
    }
    const LunarDate lunar = ChineseCalendar::lunarDateOf(civil(date));
    if (lunar.year == 0) return {};
    if (lunar.day == 1) {
        return QString::fromStdString((lunar.leap ? "闰" : "") + lunarMonthName(lunar.month) + "月");
    }
    return QString::fromStdString(lunarDayName(lunar.day));
}

void LunarMonthCalendar::paintCell(QPainter* painter, const QRect& rect, QDate date) const {
    // save and restore keep this cell's font and pen from reaching the cells painted after it.
    painter->save();
    const bool selected = date == selectedDate();
    const bool inMonth = date.month() == monthShown();
    const QPalette& colours = palette();
    if (selected) painter->fillRect(rect.adjusted(1, 1, -1, -1), colours.color(QPalette::Highlight));
    // dayOfWeek 6 and 7 are Saturday and Sunday, drawn red; days of the neighbouring months are
    // greyed, and the selected day's highlight colours override both.
    const bool weekend = date.dayOfWeek() >= 6;
    QColor dayColour = weekend ? QColor(200, 0, 0) : colours.color(QPalette::Text);
    QColor lunarColour(0, 110, 140);
    if (!inMonth) dayColour = lunarColour = colours.color(QPalette::PlaceholderText);
    if (selected) dayColour = lunarColour = colours.color(QPalette::HighlightedText);

    const QString number = QString::number(date.day());
    const QString lunar = lunarCellText(date);
    // The view decides which text is large on top: the day number in the Gregorian view, the lunar
    // text in the lunar view.
    const bool gregorianFirst = m_view == View::Gregorian;
    QFont big = font(), small = font();
    big.setPointSizeF(font().pointSizeF() * 1.1);
    big.setBold(true);
    small.setPointSizeF(font().pointSizeF() * 0.8);
    // The top part takes 11/20 of the cell's height, e.g. 22 of 40 pixels, and the bottom part the
    // rest below it.
    const QRect top(rect.left(), rect.top() + 1, rect.width(), rect.height() * 11 / 20);
    const QRect bottom(rect.left(), top.bottom(), rect.width(), rect.bottom() - top.bottom());
    painter->setFont(big);
    painter->setPen(gregorianFirst ? dayColour : lunarColour);
    painter->drawText(top, Qt::AlignHCenter | Qt::AlignBottom, gregorianFirst ? number : lunar);
    painter->setFont(small);
    painter->setPen(gregorianFirst ? lunarColour : dayColour);
    painter->drawText(bottom, Qt::AlignHCenter | Qt::AlignTop, gregorianFirst ? lunar : number);
    painter->restore();
}

}  // namespace nwb::calendar_tool_ui
