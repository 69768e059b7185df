#pragma once

#include "kit/KitExport.h"

#include <QFont>
#include <QRect>
#include <QtGlobal>

// The design's scale from the desktop's font. The kit's and the windows'
// pixel sizes (fonts given in pixels, places, gaps, fixed boxes) were drawn
// for one font: the default of a Qt desktop without settings, 9 points on a
// 96-dpi screen, 12 pixels. A larger desktop font makes every such size grow
// in proportion, so texts keep the room the design gave them. A display scale
// (QT_SCALE_FACTOR, a high-dpi screen) needs nothing here: Qt already counts
// those sizes in logical pixels.
namespace KitScale QUORVANE_KIT_EXPORT {

// The pixel height of the font the design was drawn with.
constexpr double kDesignFontPixels = 12.0;

// The font's size in logical pixels: its pixel size, or its point size on
// the primary screen's logical resolution (96 dpi without a screen).
double pixelSizeOf(const QFont &f);

// f's size over the design font's: 1.0 for the design font; 1.0 for a font
// without a usable size.
double scaleFor(const QFont &f);
// The scale of the application's font (QGuiApplication::font()), which
// follows the desktop's.
double designScale();

// A length of the design, in pixels, at the scale: rounded to the nearest
// pixel, so that at 1.0 it is exactly the design's. Lengths of 0 and below
// are left as they are.
qint32 scaled(qint32 designPixels, double scale);
// The same at the application font's scale.
qint32 scaled(qint32 designPixels);
// A place of the design, its corner and its sides each grown as a length.
QRect scaled(const QRect &design, double scale);
QRect scaled(const QRect &design);

} // namespace KitScale
