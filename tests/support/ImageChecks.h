#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

class QWidget;

// Pixel checks shared by the drawing tests.
namespace ImageChecks {

// True when every pixel has the colour of the first one: nothing was drawn.
bool uniform(const QImage &image);

// What a widget shows now, one pixel per logical pixel whatever the screen's
// scale, with pixels that compare as plain ARGB values whatever its format.
QImage logicalImage(QWidget *widget);
// What a control's canvas shows now, as logicalImage.
QImage canvasImage(QWidget *canvas);

// The device pixels that show the logical pixel p in a picture taken at its
// device-pixel ratio: those whose centres lie inside it. One pixel at a ratio
// of 1; at any ratio of 1 or more, at least one.
QRect devicePixels(const QImage &image, const QPoint &p);
// Whether one of the device pixels that show the logical pixel p has the colour.
bool shows(const QImage &image, const QPoint &p, const QColor &colour);
// Whether none of the device pixels lying wholly inside the logical pixel p has
// the colour; at a ratio of 1 exactly when it does not show it. A device pixel
// astride two logical ones belongs to neither here, so a stroke filling its own
// logical pixel does not count against the next one.
bool lacks(const QImage &image, const QPoint &p, const QColor &colour);

// Where two pictures of the same size differ, cut to the box of the
// differences: white where they differ, black elsewhere; null when they are alike.
QImage differences(const QImage &a, const QImage &b);

} // namespace ImageChecks
