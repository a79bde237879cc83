// The program's pictures: a rounded tile in one colour with a character on it, painted at run
// time so that every picture stays sharp at any size and needs no image files.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace nwb::app {

QPixmap glyphPixmap(const QString& glyph, const QColor& colour, int size);

// The same tile at the usual icon sizes.
QIcon glyphIcon(const QString& glyph, const QColor& colour);

// The program's own icon (window, tray).
QIcon programIcon();

}  // namespace nwb::app
