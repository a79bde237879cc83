// The lunar date picker's three lists.
#include "calendar_tool/ui/lunar_date_picker.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <algorithm>

#include "calendar_tool/lunar_months.h"
#include "calendar_tool/lunar_names.h"

namespace nwb::calendar_tool_ui {

// The year list is filled once, with the year as item data, so a year's index is its offset from
// kFirstLunarYear. Changing the year refills months and days, changing the month refills days;
// m_filling keeps the handlers from running while lists are cleared and refilled, and each user
// change ends in takePickedDate.
LunarDatePicker::LunarDatePicker(QWidget* parent) : QWidget(parent) {
    m_year = new QComboBox(this);
    m_month = new QComboBox(this);
    m_day = new QComboBox(this);
    m_year->setObjectName(QStringLiteral("农历年框"));
    m_month->setObjectName(QStringLiteral("农历月框"));
    m_day->setObjectName(QStringLiteral("农历日框"));
    for (int year = kFirstLunarYear; year <= kLastLunarYear; ++year)
        m_year->addItem(QStringLiteral("%1年").arg(year), year);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_year);
    layout->addWidget(m_month);
    layout->addWidget(m_day);
    connect(m_year, &QComboBox::currentIndexChanged, this, [this] {
        if (m_filling) return;
        m_filling = true;
        // The month is kept by position: with the 13th month of a leap year picked and a 12-month
        // year chosen, the 12th is picked, and where the leap month falls elsewhere the same
        // position can name another month.
        const int month = m_month->currentIndex();
        fillMonths(m_year->currentData().toInt());
        m_month->setCurrentIndex(std::clamp(month, 0, m_month->count() - 1));
        fillDays();
        m_filling = false;
        takePickedDate();
    });
    connect(m_month, &QComboBox::currentIndexChanged, this, [this] {
        if (m_filling) return;
        m_filling = true;
        fillDays();
        m_filling = false;
        takePickedDate();
    });
    connect(m_day, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling) takePickedDate();
    });
}

// The year's months in order, leap ones prefixed 闰; each item's data is its position in
// lunarMonthsOfYear's list.
void LunarDatePicker::fillMonths(int lunarYear) {
    m_month->clear();
    const auto months = lunarMonthsOfYear(lunarYear);
    for (std::size_t i = 0; i < months.size(); ++i) {
        const auto& span = months[i];
        m_month->addItem(QString::fromStdString((span.leap ? "闰" : "") + lunarMonthName(span.month) + "月"),
                         static_cast<int>(i));
    }
}

void LunarDatePicker::fillDays() {
    // Remembered before clear() resets it, then clamped to the new month's length: day 30 (index
    // 29) in a 29-day month becomes index 28, and no day yet (-1) becomes the first.
    const int day = m_day->currentIndex();
    m_day->clear();
    const auto months = lunarMonthsOfYear(m_year->currentData().toInt());
    const int index = m_month->currentIndex();
    // With no valid month selected the day list stays empty.
    if (index < 0 || index >= static_cast<int>(months.size())) return;
    for (int d = 1; d <= months[index].days; ++d) m_day->addItem(QString::fromStdString(lunarDayName(d)));
    m_day->setCurrentIndex(std::clamp(day, 0, m_day->count() - 1));
}

void LunarDatePicker::takePickedDate() {
    const auto months = lunarMonthsOfYear(m_year->currentData().toInt());
    const int index = m_month->currentIndex();
    if (index < 0 || index >= static_cast<int>(months.size()) || m_day->currentIndex() < 0) return;
    // The day index counts forward from the month's first day in Julian day numbers: index 2 is
    // two days after it.
    const CivilDate picked = dateOfJulianDay(julianDayNumber(months[index].firstDay) + m_day->currentIndex());
    if (picked == m_date) return;
    m_date = picked;
    emit dateChanged();
}

void LunarDatePicker::setDate(const CivilDate& date) {
    const LunarDate lunar = ChineseCalendar::lunarDateOf(date);
    // A date outside the listed lunar years leaves the picker and its value unchanged.
    if (lunar.year < kFirstLunarYear || lunar.year > kLastLunarYear) return;
    // m_filling holds through every list change below so no handler runs midway; the one
    // takePickedDate at the end sets the value and emits at most once.
    m_filling = true;
    m_year->setCurrentIndex(lunar.year - kFirstLunarYear);
    fillMonths(lunar.year);
    const auto months = lunarMonthsOfYear(lunar.year);
    for (std::size_t i = 0; i < months.size(); ++i) {
        if (months[i].month == lunar.month && months[i].leap == lunar.leap)
            m_month->setCurrentIndex(static_cast<int>(i));
    }
    fillDays();
    m_day->setCurrentIndex(lunar.day - 1);
    m_filling = false;
    takePickedDate();
}

}  // namespace nwb::calendar_tool_ui
