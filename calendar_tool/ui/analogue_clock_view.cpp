// Drawing the dial and the hands.
#include "calendar_tool/ui/analogue_clock_view.h"

#include <QPainter>
#include <QtMath>

#include "knowledge/ui/qt_colour.h"

namespace nwb::calendar_tool_ui {
namespace {

// The dial picture: a ring, minute marks, longer hour marks and the four quarter numbers.
QPixmap dialPicture(int size) {
    // The pixmap starts transparent, so the corners outside the round dial let the widget behind
    // show through.
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(size / 2.0, size / 2.0);
    // Two pixels are kept free so the 2-pixel ring is not clipped at the edge; a 140-pixel dial
    // gets radius 68.
    const double radius = size / 2.0 - 2;
    painter.setPen(QPen(QColor(90, 90, 110), 2));
    painter.setBrush(QColor(250, 248, 238));
    painter.drawEllipse(centre, radius, radius);
    // Sixty marks lie 6 degrees apart. Every fifth mark (0, 5, 10 …) is an hour mark, 9 pixels
    // long and 2 wide; the others are 4 long and 1 wide. Each mark ends one pixel inside the ring.
    for (int mark = 0; mark < 60; ++mark) {
        const double a = qDegreesToRadians(mark * 6.0);
        const bool hourMark = mark % 5 == 0;
        const double inner = radius - (hourMark ? 9 : 4);
        painter.setPen(QPen(QColor(70, 70, 90), hourMark ? 2 : 1));
        painter.drawLine(centre + QPointF(std::cos(a) * inner, std::sin(a) * inner),
                         centre + QPointF(std::cos(a) * (radius - 1), std::sin(a) * (radius - 1)));
    }
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(QColor(60, 60, 80));
    // The numbers sit 18 pixels inside the ring, which is 50 pixels from the centre on a 140-pixel
    // dial.
    const double numbers = radius - 18;
    const std::pair<int, double> quarters[] = {{12, -90}, {3, 0}, {6, 90}, {9, 180}};
    for (const auto& [number, degrees] : quarters) {
        const double a = qDegreesToRadians(degrees);
        const QPointF at = centre + QPointF(std::cos(a) * numbers, std::sin(a) * numbers);
        // Each number is centred in a 20-by-16 box around its point.
        painter.drawText(QRectF(at.x() - 10, at.y() - 8, 20, 16), Qt::AlignCenter, QString::number(number));
    }
    return picture;
}

void drawHand(QPainter& painter, const ClockHand& hand) {
    painter.setPen(QPen(toQColor(hand.colour), hand.penWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(hand.from.x, hand.from.y, hand.to.x, hand.to.y);
}

}  // namespace

// The dial is drawn once, here, and reused on every paint; only the hands are drawn anew each
// time.
AnalogueClockView::AnalogueClockView(QWidget* parent) : QWidget(parent), m_dial(dialPicture(kDialSize)) {
    setFixedSize(kCanvasSize, kCanvasSize);
}

void AnalogueClockView::setTime(int hour, int minute, int second) {
    m_hour = hour;
    m_minute = minute;
    m_second = second;
    // update() schedules a repaint instead of painting at once.
    update();
}

void AnalogueClockView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The dial is centred in the widget: (160 - 140) / 2 leaves 10 pixels on each side.
    painter.drawPixmap((width() - kDialSize) / 2, (height() - kDialSize) / 2, m_dial);
    // The hands come from clockDrawing for the current widget size. They are drawn hour, minute,
    // second, then tail, so the second hand lies on top, and the cap is drawn last over all of
    // them.
    const ClockDrawing hands = drawing();
    drawHand(painter, hands.hour);
    drawHand(painter, hands.minute);
    drawHand(painter, hands.second);
    drawHand(painter, hands.secondTail);
    painter.setPen(toQColor(hands.capOutline));
    painter.setBrush(toQColor(hands.capFill));
    painter.drawEllipse(QRect(QPoint(hands.capTopLeft.x, hands.capTopLeft.y),
                              QPoint(hands.capBottomRight.x, hands.capBottomRight.y)));
}

}  // namespace nwb::calendar_tool_ui
