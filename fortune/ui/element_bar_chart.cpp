// The element bar chart.
#include "fortune/ui/element_bar_chart.h"

#include <QPainter>

#include <algorithm>

namespace nwb::fortune_ui {
namespace {

// An element's label and bar colour, kept in the order 金 木 水 火 土 that setCounts uses.
struct ElementStyle {
    const char* name;
    QColor colour;
};
// The traditional colours: 金 white-gold, 木 green, 水 black-blue, 火 red, 土 yellow-brown.
const std::array<ElementStyle, 5> kStyles = {{{"金", QColor(0xC9, 0xA2, 0x27)},
                                              {"木", QColor(0x3A, 0x9A, 0x45)},
                                              {"水", QColor(0x2B, 0x5C, 0xB8)},
                                              {"火", QColor(0xD6, 0x3B, 0x2F)},
                                              {"土", QColor(0x9A, 0x6B, 0x36)}}};

}  // namespace

ElementBarChart::ElementBarChart(QWidget* parent) : QWidget(parent) {
    // The minimum leaves room for five columns with their labels above and below the bars.
    setMinimumSize(220, 160);
    setToolTip(QStringLiteral("八字中金、木、水、火、土各有几个"));
}

void ElementBarChart::setCounts(const std::array<int, 5>& counts) {
    // update() only schedules a repaint; paintEvent draws the new counts.
    m_counts = counts;
    m_hasCounts = true;
    update();
}

void ElementBarChart::clear() {
    // Zeroed counts and a cleared flag make paintEvent draw bars of height zero with no count
    // labels.
    m_counts = {};
    m_hasCounts = false;
    update();
}

void ElementBarChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().base());
    const QFontMetrics metrics(font());
    const int labelHeight = metrics.height() + 6;
    // The plot area leaves one label height plus margin above, for the counts, and below, for the
    // element names.
    const QRect plot = rect().adjusted(12, labelHeight + 4, -12, -labelHeight - 4);
    // The scale reaches at least 4 so a balanced chart does not look full.
    const int top = std::max(4, *std::max_element(m_counts.begin(), m_counts.end()));
    // Each element gets a fifth of the width. Its bar takes the middle three fifths of that slot,
    // with a fifth left on each side.
    const int slot = plot.width() / 5;
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    for (int e = 0; e < 5; ++e) {
        const QRect column(plot.left() + e * slot, plot.top(), slot, plot.height());
        const int height = m_hasCounts ? plot.height() * m_counts[e] / top : 0;
        const QRect bar(column.left() + slot / 5, plot.bottom() - height, slot * 3 / 5, height);
        painter.fillRect(bar, kStyles[e].colour);
        painter.setPen(palette().color(QPalette::Text));
        const QRect nameBox(column.left(), plot.bottom() + 4, slot, labelHeight);
        painter.drawText(nameBox, Qt::AlignCenter, QString::fromUtf8(kStyles[e].name));
        if (!m_hasCounts) continue;
        const QRect countBox(column.left(), bar.top() - labelHeight, slot, labelHeight);
        // A zero count is written as 缺 in red, marking a missing element.
        painter.setPen(m_counts[e] == 0 ? QColor(0xD0, 0x20, 0x20) : palette().color(QPalette::Text));
        painter.drawText(countBox, Qt::AlignCenter,
                         m_counts[e] == 0 ? QStringLiteral("缺") : QString::number(m_counts[e]));
    }
}

}  // namespace nwb::fortune_ui
