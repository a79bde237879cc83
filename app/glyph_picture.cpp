// Painting the glyph tiles.
#include "app/glyph_picture.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace nwb::app {

// Draws on a transparent square of `size` pixels: a rounded tile shaded top to bottom from a
// lighter to a darker `colour`, with the glyph in bold white, centred.
QPixmap glyphPixmap(const QString& glyph, const QColor& colour, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    QRectF tile(0.5, 0.5, size - 1.0, size - 1.0);
    QLinearGradient shade(tile.topLeft(), tile.bottomLeft());
    shade.setColorAt(0, colour.lighter(125));
    shade.setColorAt(1, colour.darker(110));
    QPainterPath outline;
    outline.addRoundedRect(tile, size * 0.22, size * 0.22);
    painter.fillPath(outline, shade);

    QFont font = painter.font();
    // A glyph of more than one character gets a smaller font: at size 32 one character is 19 px
    // (19.84 truncated) and two are 12 px (12.16); 6 px is the floor.
    font.setPixelSize(std::max(6, static_cast<int>(size * (glyph.size() > 1 ? 0.38 : 0.62))));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(tile, Qt::AlignCenter, glyph);
    return pixmap;
}

QIcon glyphIcon(const QString& glyph, const QColor& colour) {
    QIcon icon;
    // Each size is painted separately, so QIcon can pick a sharp pixmap instead of scaling one.
    for (int size : {16, 24, 32, 48, 64}) icon.addPixmap(glyphPixmap(glyph, colour, size));
    return icon;
}

QIcon programIcon() {
    // The drawn icon needs Qt's SVG icon engine; without it the program still has an icon.
    QIcon icon(QStringLiteral(":/nwb/naming-workbench.svg"));
    if (!icon.pixmap(32).isNull()) return icon;
    return glyphIcon(QStringLiteral("名"), QColor(0x3a, 0x9a, 0x5b));
}

}  // namespace nwb::app
