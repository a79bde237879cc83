// The tool's analogue clock: a dial picture with the three hands drawn for a time of day.
#pragma once

#include <QPixmap>
#include <QWidget>

#include "calendar_tool/clock_hands.h"

namespace nwb::calendar_tool_ui {

class AnalogueClockView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kCanvasSize = 160;
    static constexpr int kDialSize = 140;

    explicit AnalogueClockView(QWidget* parent = nullptr);

    // Redraws the hands for the time.
    void setTime(int hour, int minute, int second);
    ClockDrawing drawing() const { return clockDrawing(m_hour, m_minute, m_second, width(), height()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_dial;
    int m_hour = 0, m_minute = 0, m_second = 0;
};

}  // namespace nwb::calendar_tool_ui
